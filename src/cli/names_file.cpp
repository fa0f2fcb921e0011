// Writing and reading NAMES.DAT for the command-line program.
#include "cli/names_file.h"

#include <fstream>

namespace kavro {

namespace {

// The user and company lines appear in no output; the front end's login is of no use here.
constexpr char kUserName[] = "kavro";
constexpr char kCompanyName[] = "";

std::string Trim_Trailing_Blanks(std::string text) {
  // A NAMES.DAT written on Windows ends its lines with a carriage return.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
  return text;
}

} // namespace

bool Fits_Names_File(std::string_view path) {
  if (path.empty() || path.size() > kMaxNamesFileLine) return false;
  if (path.back() == ' ') return false;
  return path.find_first_of("\r\n") == std::string_view::npos;
}

bool Write_Names_File(const std::filesystem::path& names_file, const RunFileNames& names) {
  std::ofstream out(names_file, std::ios::binary | std::ios::trunc);
  out << names.input << '\n'
      << names.report << '\n'
      << names.plot << '\n'
      << names.messages << '\n'
      << kUserName << '\n'
      << kCompanyName << '\n';
  out.close();
  return !out.fail();
}

std::string Read_Report_Name(const std::filesystem::path& names_file) {
  std::ifstream in(names_file, std::ios::binary);
  std::string line;
  for (int number = 1; number <= 2; ++number) {
    if (!std::getline(in, line)) return {};
  }
  return Trim_Trailing_Blanks(line.substr(0, kMaxNamesFileLine));
}

} // namespace kavro
