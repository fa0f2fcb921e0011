// Numbers in the fixed columns of the input data file.
#include <charconv>
#include <cstdio>

#include "api/inp_writer.h"

namespace kavro::input_json {

namespace {

constexpr std::size_t kCyclesFieldWidth = 6;

// "1.5e+03" -> "1.5e3": the reader takes an exponent without sign or leading zeros.
std::string Compact_Exponent(std::string text) {
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  std::string exponent = text.substr(e + 1);
  const bool negative = !exponent.empty() && exponent[0] == '-';
  if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.erase(0, 1);
  while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
  text.resize(e + 1);
  if (negative) text += '-';
  text += exponent;
  return text;
}

// "0.5" -> ".5", "-0.5" -> "-.5".
std::string Drop_Leading_Zero(std::string text) {
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

// The shortest exact text of a value in exponent form ("1.5e+03").
std::string Shortest_Scientific(double value) {
#if defined(__cpp_lib_to_chars)
  char buffer[40];
  const auto scientific =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return std::string(buffer, scientific.ptr);
#else
  // Without floating-point std::to_chars: the shortest text's digits, moved into exponent form.
  std::string text = Format_Real(value);
  if (text.find('e') != std::string::npos) return text;
  std::string sign;
  if (!text.empty() && text[0] == '-') {
    sign = "-";
    text.erase(0, 1);
  }
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  std::string digits = whole + fraction;
  int exponent = static_cast<int>(whole.size()) - 1;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return sign + "0e+00";
  digits.erase(0, first);
  exponent -= static_cast<int>(first);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string mantissa = digits.substr(0, 1);
  if (digits.size() > 1) mantissa += "." + digits.substr(1);
  char exponent_text[8];
  std::snprintf(exponent_text, sizeof exponent_text, "e%c%02d", exponent < 0 ? '-' : '+',
                exponent < 0 ? -exponent : exponent);
  return sign + mantissa + exponent_text;
#endif
}

} // namespace

std::string Cycles_Field(double cycles) {
  std::string best = Drop_Leading_Zero(Compact_Exponent(Format_Real(cycles)));
  const std::string exponent_form =
      Drop_Leading_Zero(Compact_Exponent(Shortest_Scientific(cycles)));
  // The plain form reads more easily; the exponent form only when the plain one does not fit.
  if (best.size() > kCyclesFieldWidth && exponent_form.size() < best.size()) best = exponent_form;
  if (best.size() < kCyclesFieldWidth) best.insert(0, kCyclesFieldWidth - best.size(), ' ');
  return best;
}

} // namespace kavro::input_json
