// Checks on report text: its lines, and the "label ... = value" lines of the curve blocks.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kavro::test {

inline std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A parameter line of a curve block: label, "= " at columns 56-57, the value.
inline std::string Value_Line(const std::string& label, const std::string& value) {
  return label + std::string(55 - label.size(), ' ') + "= " + value;
}

// True when `text` holds `line` as one whole line.
inline ::testing::AssertionResult Holds_Line(const std::string& text, const std::string& line) {
  for (const std::string& l : Lines_Of(text)) {
    if (l == line) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "line \"" << line << "\" not found in:\n" << text;
}

inline bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace kavro::test
