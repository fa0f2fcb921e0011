// The message block of a fatal error.
#include "api/error_text.h"

#include <algorithm>
#include <string_view>

namespace kavro {

namespace {

// Accepts a line holding "Error No" or the upper-case "ERROR" anywhere in it, so both a runtime
// error heading and an input error heading qualify; the test is case-sensitive, so a lower-case
// "error" does not.
bool Is_Error_Heading(std::string_view line) {
  return line.find("Error No") != std::string_view::npos ||
         line.find("ERROR") != std::string_view::npos;
}

// A heading of another fatal stop ("**** Analysis Stopped: Massive Rock ****"), not a warning.
bool Is_Other_Heading(std::string_view line) {
  // After leading blanks the line must open with "**"; a line of only blanks gives npos and is
  // rejected, and a "**** Warning" heading is turned away by the Warning test.
  const std::size_t first = line.find_first_not_of(' ');
  return first != std::string_view::npos && line.substr(first, 2) == "**" &&
         line.find("Warning") == std::string_view::npos;
}

// The start of the first line of `text` before `end` that `heading` accepts.
template <class Heading>
std::size_t Find_Heading(std::string_view text, std::size_t end, Heading heading) {
  // `end` limits only where a line may start, so an accepted line may run past it; npos when no
  // line matches.
  for (std::size_t at = 0; at < end;) {
    std::size_t next = text.find('\n', at);
    if (next == std::string_view::npos) next = text.size();
    if (heading(text.substr(at, next - at))) return at;
    // With no final newline, next equals the text size, so this step moves past it and ends the
    // loop.
    at = next + 1;
  }
  return std::string_view::npos;
}

std::string Message_Block(std::string_view text) {
  // An error heading anywhere wins; an "**" heading, even an earlier one, is used only when the
  // text holds no error heading.
  std::size_t heading = Find_Heading(text, text.size(), Is_Error_Heading);
  if (heading == std::string_view::npos) heading = Find_Heading(text, text.size(), Is_Other_Heading);
  if (heading == std::string_view::npos) return {};
  // The block stops at the first end-of-run text after the heading, or at the end of the text,
  // whichever comes first; that end text is not included.
  const std::size_t end = std::min({text.find("The analysis ended due to", heading),
                                    text.find("Kavro ended prematurely", heading), text.size()});
  std::string block;
  for (std::size_t at = heading; at < end;) {
    std::size_t next = text.find('\n', at);
    if (next == std::string_view::npos || next > end) next = end;
    std::size_t last = next;
    while (last > at && text[last - 1] == ' ') --last;
    block.append(text.substr(at, last - at));
    block.push_back('\n');
    at = next + 1;
  }
  while (!block.empty() && block.back() == '\n') block.pop_back();
  return block;
}

}  // namespace

// The report is searched first; the messages are used only when the report has no heading, and
// both failing gives an empty string.
std::string Error_Text(const std::string& report, const std::string& messages) {
  std::string text = Message_Block(report);
  return text.empty() ? Message_Block(messages) : text;
}

}  // namespace kavro
