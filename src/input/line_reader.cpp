// Reader primitives of the input data file.
#include "input/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "output/number_text.h"

namespace kavro {

namespace {

bool Is_Separator(char c) { return c == ' ' || c == ',' || c == '\t'; }
bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

// Moves past blanks and at most one comma: the gap between two items.
void Skip_Separators(const std::string& line, std::size_t& pos) {
  while (pos < line.size() && Is_Blank(line[pos])) ++pos;
  if (pos < line.size() && line[pos] == ',') {
    ++pos;
    while (pos < line.size() && Is_Blank(line[pos])) ++pos;
  }
}

// Finds the next item of the record, reading further lines while the current one is exhausted.
// `item` receives the item's text (quotes removed for a quoted text).
bool Next_Item(FreeFormatRecord& rec, RunControl& rc, std::string& item) {
  for (;;) {
    if (rec.started) {
      Skip_Separators(rec.line, rec.pos);
      if (rec.pos < rec.line.size()) break;
    }
    if (!Next_Line(*rec.in, rec.line)) {
      std::string problem = "The input data file ended where ";
      problem += rec.what;
      problem += " was expected.";
      Stop_Malformed_Input(rc, rec.in->line_number + 1, problem);
      return false;
    }
    rec.started = true;
    rec.pos = 0;
  }
  item.clear();
  const char quote = rec.line[rec.pos];
  if (quote == '\'' || quote == '"') {
    ++rec.pos;
    while (rec.pos < rec.line.size()) {
      const char c = rec.line[rec.pos++];
      if (c != quote) {
        item += c;
      } else if (rec.pos < rec.line.size() && rec.line[rec.pos] == quote) {
        item += quote;  // a doubled quote stands for itself
        ++rec.pos;
      } else {
        break;
      }
    }
    return true;
  }
  while (rec.pos < rec.line.size() && !Is_Separator(rec.line[rec.pos])) {
    item += rec.line[rec.pos++];
  }
  return true;
}

void Stop_Bad_Item(FreeFormatRecord& rec, RunControl& rc, std::string_view item,
                   std::string_view kind) {
  std::string problem = "The value \"";
  problem += item;
  problem += "\" cannot be read as ";
  problem += kind;
  problem += " in the ";
  problem += rec.what;
  problem += ".";
  Stop_Malformed_Input(rc, rec.in->line_number, problem);
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }
bool Is_C_Space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Integers as strtoll reads them in the "C" locale (leading white space, a sign, decimal digits),
// whatever locale the host process has set.
bool Parse_Integer(const std::string& text, std::int32_t& value) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && Is_C_Space(*p)) ++p;
  if (p < end && *p == '+') {
    ++p;
    if (p == end || !Is_Digit(*p)) return false;
  }
  long long v = 0;
  const auto r = std::from_chars(p, end, v);
  if (r.ec != std::errc() || r.ptr != end) return false;
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

// strtod of the whole text in the "C" locale; an overflow is refused, an underflow gives the
// nearest tiny value (or zero) as strtod does.
bool Strtod_Whole(const std::string& text, double& value) {
  errno = 0;
  int end = 0;
  const double v = Locale_Free_Strtod(text.data(), static_cast<int>(text.size()), end);
  if (errno == ERANGE && (v == HUGE_VAL || v == -HUGE_VAL)) return false;
  if (end != static_cast<int>(text.size())) return false;
  value = v;
  return true;
}

// Reals as a Fortran list-directed read takes them: digits with an optional point and an
// optional exponent written with E or D, read with the "C" locale's decimal point whatever
// locale the host process has set.
bool Parse_Real(std::string text, double& value) {
  if (text.empty()) return false;
  bool digit_seen = false;
  for (char& c : text) {
    if (c == 'd' || c == 'D') c = 'E';
    if (Is_Digit(c)) digit_seen = true;
    const bool allowed = Is_Digit(c) || c == '.' || c == '+' || c == '-' || c == 'E' || c == 'e';
    if (!allowed) return false;
  }
  if (!digit_seen) return false;
#if defined(__cpp_lib_to_chars)
  const char* p = text.data();
  const char* end = p + text.size();
  if (*p == '+') {
    ++p; // std::from_chars takes no '+': a digit or the point must follow it
    if (p == end || !(Is_Digit(*p) || *p == '.')) return false;
  }
  double v = 0.0;
  const auto r = std::from_chars(p, end, v);
  if (r.ec == std::errc::result_out_of_range) return Strtod_Whole(text, value);
  if (r.ec != std::errc() || r.ptr != end) return false;
  value = v;
  return true;
#else
  return Strtod_Whole(text, value);
#endif
}

}  // namespace

InputLoad Load_Input_File(InputReader& in, const std::string& path) {
  in.content.clear();
  in.offset = 0;
  in.line_number = 0;
  // Non-blocking, so that opening a FIFO without a writer does not wait; fstat then tells what
  // was opened without a race between the test and the read.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return InputLoad::CannotRead;
  struct stat st {};
  InputLoad result = InputLoad::Loaded;
  if (fstat(fd, &st) != 0) {
    result = InputLoad::CannotRead;
  } else if (!S_ISREG(st.st_mode)) {
    result = InputLoad::NotRegularFile;
  } else if (static_cast<std::uint64_t>(st.st_size) > kMaxInputFileBytes) {
    result = InputLoad::TooLarge;
  }
  char buffer[65536];
  while (result == InputLoad::Loaded) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno != EINTR) result = InputLoad::CannotRead;
      continue;
    }
    in.content.append(buffer, static_cast<std::size_t>(n));
    if (in.content.size() > kMaxInputFileBytes) result = InputLoad::TooLarge;  // a growing file
  }
  close(fd);
  if (result != InputLoad::Loaded) in.content.clear();
  return result;
}

bool Next_Line(InputReader& in, std::string& line) {
  if (in.offset >= in.content.size()) return false;
  std::size_t end = in.content.find('\n', in.offset);
  if (end == std::string::npos) end = in.content.size();
  std::size_t stop = end;
  if (stop > in.offset && in.content[stop - 1] == '\r') --stop;  // files written on Windows
  line.assign(in.content, in.offset, stop - in.offset);
  in.offset = end + 1;
  ++in.line_number;
  return true;
}

bool Read_Keyword_Line(InputReader& in, RunControl& rc, std::string_view what, std::string& line) {
  if (!Next_Line(in, line)) {
    std::string problem = "The input data file ended where ";
    problem += what;
    problem += " was expected.";
    Stop_Malformed_Input(rc, in.line_number + 1, problem);
    return false;
  }
  if (line.size() > kKeywordLineLength) line.resize(kKeywordLineLength);
  return true;
}

bool Keyword_Matches(std::string_view line, std::string_view keyword) {
  if (line.substr(0, keyword.size()) != keyword) return false;
  for (std::size_t i = keyword.size(); i < line.size(); ++i) {
    if (line[i] != ' ') return false;
  }
  return true;
}

std::string Column_Field(std::string_view line, int first, int last) {
  std::string field(static_cast<std::size_t>(last - first + 1), ' ');
  for (int col = first; col <= last; ++col) {
    const std::size_t i = static_cast<std::size_t>(col - 1);
    if (i < line.size()) field[static_cast<std::size_t>(col - first)] = line[i];
  }
  return field;
}

bool Parse_Column_Real(std::string_view field, double& value) {
  const std::string_view trimmed = Trim_Right(field);
  std::size_t start = 0;
  while (start < trimmed.size() && trimmed[start] == ' ') ++start;
  if (start == trimmed.size()) {
    value = 0.0;
    return true;
  }
  return Parse_Real(std::string(trimmed.substr(start)), value);
}

std::string_view Trim_Right(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t')) --n;
  return text.substr(0, n);
}

FreeFormatRecord Begin_Record(InputReader& in, std::string_view what) {
  FreeFormatRecord rec{&in, what, {}, 0, false};
  return rec;
}

bool Read_Int(FreeFormatRecord& rec, RunControl& rc, std::int32_t& value) {
  std::string item;
  if (!Next_Item(rec, rc, item)) return false;
  if (!Parse_Integer(item, value)) {
    Stop_Bad_Item(rec, rc, item, "an integer");
    return false;
  }
  return true;
}

bool Read_Real(FreeFormatRecord& rec, RunControl& rc, double& value) {
  std::string item;
  if (!Next_Item(rec, rc, item)) return false;
  if (!Parse_Real(item, value)) {
    Stop_Bad_Item(rec, rc, item, "a number");
    return false;
  }
  return true;
}

bool Read_Word(FreeFormatRecord& rec, RunControl& rc, std::string& value,
               std::size_t max_length) {
  std::string item;
  if (!Next_Item(rec, rc, item)) return false;
  if (item.size() > max_length) item.resize(max_length);
  value = item;
  return true;
}

void Stop_Malformed_Input(RunControl& rc, int line_number, std::string_view problem) {
  constexpr std::string_view layout =
      R"((/,"**** Input Data Error No. 90 ****",/,/,"Problem:  Line ",I0,)"
      R"(" of the input data file: ",A,/,)"
      R"("Solution: Correct the input data file (a line is missing or holds a value )"
      R"(of the wrong kind).",/))";
  put(rc.report, layout, line_number, problem);
  put(rc.messages, layout, line_number, problem);
  Error_Stop(rc, "INP00090", 190);
}

bool Check_Table_Room(RunControl& rc, std::string_view table, std::int64_t count, int room,
                      int minimum) {
  if (count >= minimum && count <= room) return true;
  constexpr std::string_view layout =
      R"((/,"***** Input Data Error No. 95 *****",/,/,"Problem:  The number of ",A," = ",I0,)"
      R"(" is outside the valid range of ",I0," to ",I0,".",/,)"
      R"("Solution: Correct the input value to be between ",I0," and ",I0,".",/))";
  put(rc.report, layout, table, static_cast<long long>(count), minimum, room, minimum, room);
  put(rc.messages, layout, table, static_cast<long long>(count), minimum, room, minimum, room);
  Error_Stop(rc, "INP00095", 195);
  return false;
}

}  // namespace kavro
