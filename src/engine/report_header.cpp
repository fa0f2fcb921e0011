// The report header: banner, the files of the run, and the date and time of the analysis.
#include "engine/report_header.h"

#include "engine/run_files.h"
#include "engine/version.h"

namespace kavro {

namespace {

// Indexed by std::tm::tm_mon, which runs from 0 for January to 11 for December.
constexpr std::string_view kMonthNames[12] = {"January", "February", "March",     "April",
                                              "May",     "June",     "July",      "August",
                                              "September", "October", "November", "December"};

// A path split as the header shows it: folder (with its drive) and file name with extension.
struct PathParts {
  // Empty when the path has no separator.
  std::string directory;        // up to and including the last separator
  std::string name_and_extension;
};

// Trailing blanks are trimmed first, and both '/' and '\' count as separators. For example,
// "C:\runs\pile.inputs" gives the directory "C:\runs\" and the name "pile.inpu", because only five
// characters from the period on are kept.
PathParts Split_Path(std::string_view path) {
  path = Trim_Right(path);
  const std::size_t slash = path.find_last_of("/\\");
  PathParts parts;
  const std::size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
  parts.directory = std::string(path.substr(0, name_start));
  std::string_view file = path.substr(name_start);
  // Only the file part is searched, so a period in a folder name is never taken for the
  // extension's.
  const std::size_t dot = file.find_last_of('.');
  if (dot == std::string_view::npos) {
    parts.name_and_extension = std::string(file);
  } else {
    // The extension is held in 5 characters, its period included.
    parts.name_and_extension =
        std::string(file.substr(0, dot)) + std::string(file.substr(dot, 5));
  }
  return parts;
}

void Write_Banner(Channel& report) {
  put(report,
      R"((80("="),/,/,15X,"   Kavro Plus for Windows, Version ",A,/,/,15X," Analysis of )"
      R"(Individual Piles and Drilled Shafts ",/,15X,"Subjected to Lateral Loading Using the )"
      R"(p-y Method",/,/,80("="),/))",
      Trim_Right(kVersionText));
}

// The folder comes from the input file alone. Each of the four entries of run.files.line adds only
// its name and extension, and the same lines go to both the report and the messages channel. The
// last label ends with two line breaks.
void Write_Files_Block(Run& run) {
  RunControl& rc = run.rc;
  put(rc.report, R"((80("-"),/,28X,"Files Used for Analysis",/,80("-")))");
  put(rc.messages, R"(("File Path and Names Used for Analysis:"))");
  const std::string directory = Split_Path(run.files.input()).directory;
  put(rc.report, R"((/,"Path to file locations:        ",A))", directory);
  put(rc.messages, R"(("Path to file locations:        ",A))", directory);
  constexpr std::string_view kLabels[4] = {
      "Name of input data file:       ", "Name of output report file:    ",
      "Name of plot output file:      ", "Name of runtime messeage file: "};
  for (int i = 0; i < 4; ++i) {
    const std::string name = Split_Path(run.files.line[i]).name_and_extension;
    const std::string_view layout = i < 3 ? R"((A,A))" : R"((A,A,/,/))";
    put(rc.report, layout, kLabels[i], name);
    put(rc.messages, layout, kLabels[i], name);
  }
}

}  // namespace

// The heading is written even when tm_mon is out of range; then only the date line is skipped. The
// year is tm_year + 1900, and minutes and seconds are padded to two digits.
void Write_Date_And_Time(Channel& report, const std::tm& now) {
  put(report, R"((80("-"),/,27X,"Date and Time of Analysis",/,80("-"),/))");
  if (now.tm_mon < 0 || now.tm_mon > 11) return;
  put(report, R"((15X,"Date:  ",A," ",I0,", ",I4,5X,"Time:  ",I2,":",I2.2,":",I2.2))",
      kMonthNames[now.tm_mon], now.tm_mday, now.tm_year + 1900, now.tm_hour, now.tm_min,
      now.tm_sec);
}

// The report channel is rewound first, so the header is written at the start of the report.
void Write_Report_Header(Run& run, const std::tm& now) {
  Rewind_Channel(run.rc.report);
  Write_Banner(run.rc.report);
  Write_Files_Block(run);
  Write_Date_And_Time(run.rc.report, now);
}

}  // namespace kavro
