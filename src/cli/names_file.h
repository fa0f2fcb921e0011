// The handshake file NAMES.DAT that tells the engine which files a run uses.
//
// Six lines: input data file, output report, plot output file, run message file, user name and
// company name. The engine reads only the first 256 characters of a line and drops trailing
// blanks, so a path that is longer, ends in a blank or holds a line break cannot be passed.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kavro {

inline constexpr std::size_t kMaxNamesFileLine = 256;
inline constexpr char kNamesFileName[] = "NAMES.DAT";

struct RunFileNames {
  std::string input;
  std::string report;
  std::string plot;
  std::string messages;
};

// True when the engine would read `path` back exactly from a line of NAMES.DAT.
bool Fits_Names_File(std::string_view path);

// Writes the six lines into `names_file`; false when the file cannot be written.
bool Write_Names_File(const std::filesystem::path& names_file, const RunFileNames& names);

// The report path on line 2 of `names_file` as the engine will read it (first 256 characters,
// trailing blanks dropped); empty when the file or the line is missing.
std::string Read_Report_Name(const std::filesystem::path& names_file);

} // namespace kavro
