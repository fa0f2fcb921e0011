// `kavro viz`: lets a front end's run folder (NAMES.DAT and the files it names) be replayed from
// the shell, with the same summary line and exit status as `kavro run`.
#include "cli/viz_command.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "cli/names_file.h"
#include "cli/run_outcome.h"
#include "kavro/viz.h"

namespace kavro {

namespace {

// Status of a run whose outputs could not be written completely (engine runtime error 80).
constexpr std::int32_t kOutputNotWritten = 280;

// What tells whether a file was written since: its existence and its change time (opening it
// for writing truncates it, which sets the change time).
struct FileStamp {
  bool exists = false;
  timespec changed{};
};

FileStamp Stamp_Of(const std::string& path) {
  FileStamp stamp;
  struct stat st {};
  if (!path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    stamp.exists = true;
    stamp.changed = st.st_ctim;
  }
  return stamp;
}

bool Written_Since(const FileStamp& before, const FileStamp& after) {
  if (!after.exists) return false;
  return !before.exists || after.changed.tv_sec != before.changed.tv_sec ||
         after.changed.tv_nsec != before.changed.tv_nsec;
}

} // namespace

int Viz_Command() {
  // Read before the call: the summary names the report the engine was told to write, and only
  // when this call wrote it (a report left by an earlier run is not this run's).
  const std::string report = Read_Report_Name(kNamesFileName);
  const FileStamp before = Stamp_Of(report);
  std::int32_t key = KAVRO_VIZ_KEY;
  const std::int32_t result = VIZ(&key);
  const bool written = result != kOutputNotWritten && Written_Since(before, Stamp_Of(report));
  std::printf("%s\n", Summary_Line(result, written ? report : "").c_str());
  return Exit_Status_For_Result(result);
}

} // namespace kavro
