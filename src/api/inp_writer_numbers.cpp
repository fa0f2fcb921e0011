// Numbers in the fixed columns of the input data file.
#include <charconv>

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

} // namespace

std::string Cycles_Field(double cycles) {
  char buffer[40];
  const auto scientific =
      std::to_chars(buffer, buffer + sizeof buffer, cycles, std::chars_format::scientific);
  std::string best = Drop_Leading_Zero(Compact_Exponent(Format_Real(cycles)));
  const std::string exponent_form =
      Drop_Leading_Zero(Compact_Exponent(std::string(buffer, scientific.ptr)));
  // The plain form reads more easily; the exponent form only when the plain one does not fit.
  if (best.size() > kCyclesFieldWidth && exponent_form.size() < best.size()) best = exponent_form;
  if (best.size() < kCyclesFieldWidth) best.insert(0, kCyclesFieldWidth - best.size(), ' ');
  return best;
}

} // namespace kavro::input_json
