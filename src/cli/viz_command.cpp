// `kavro viz`: lets a front end's run folder (NAMES.DAT and the files it names) be replayed from
// the shell, with the same summary line and exit status as `kavro run`.
#include "cli/viz_command.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "cli/names_file.h"
#include "cli/run_outcome.h"
#include "kavro/viz.h"

namespace kavro {

int Viz_Command() {
  // Read before the call: the summary names the report the engine was told to write.
  const std::string report = Read_Report_Name(kNamesFileName);
  std::int32_t key = KAVRO_VIZ_KEY;
  const std::int32_t result = VIZ(&key);
  std::error_code ec;
  const bool written = !report.empty() && std::filesystem::exists(report, ec);
  std::printf("%s\n", Summary_Line(result, written ? report : "").c_str());
  return Exit_Status_For_Result(result);
}

} // namespace kavro
