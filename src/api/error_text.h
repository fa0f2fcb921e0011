// The message block of a fatal error, for the result of a failed analysis.
#pragma once

#include <string>

namespace kavro {

// The error's lines (without trailing blanks) from its heading ("**** Runtime Error No. 10 ****",
// "***** INPUT ERROR *****", ...) up to the end line of the run: from the report when it holds
// the block, otherwise from the run message file.
std::string Error_Text(const std::string& report, const std::string& messages);

}  // namespace kavro
