// Exact decimal texts of doubles: std::to_chars where the C++ library has it for floating point,
// snprintf with the decimal point put back to '.' elsewhere.
#include "output/number_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kavro {

namespace {

// Replaces the locale's decimal point (it may be several bytes) by '.'; returns the new length.
int Point_To_Dot(char* buf, int len) {
  const char* point = std::localeconv()->decimal_point;
  if (point == nullptr || std::strcmp(point, ".") == 0) return len;
  const int n = static_cast<int>(std::strlen(point));
  if (n == 0) return len;
  char* at = std::strstr(buf, point); // buf ends with the NUL that snprintf wrote
  if (at == nullptr) return len;
  *at = '.';
  std::memmove(at + 1, at + n, static_cast<std::size_t>(buf + len - (at + n)));
  return len - (n - 1);
}

int Printf_Text(char* buf, const char* format, int d, double x) {
  const int len = std::snprintf(buf, kNumberTextRoom, format, d, x);
  if (len < 0 || len >= kNumberTextRoom) return -1;
  return Point_To_Dot(buf, len);
}

int Copy_Text(char* buf, const char* text) {
  const int n = static_cast<int>(std::strlen(text));
  std::memcpy(buf, text, static_cast<std::size_t>(n));
  return n;
}

} // namespace

int Fixed_Text_Fallback(char* buf, double x, int d) { return Printf_Text(buf, "%.*f", d, x); }

int Scientific_Text_Fallback(char* buf, double x, int d) {
  return Printf_Text(buf, "%.*e", d, x);
}

// The fewest significant digits that read back to x (each candidate is the correctly rounded
// one of its length), then the fixed form when it is not longer than the scientific one.
int Shortest_Text_Fallback(char* buf, double x) {
  if (std::isnan(x)) return Copy_Text(buf, std::signbit(x) ? "-nan" : "nan");
  if (std::isinf(x)) return Copy_Text(buf, x < 0 ? "-inf" : "inf");
  if (x == 0.0) return Copy_Text(buf, std::signbit(x) ? "-0" : "0");
  char sci[64];
  int len = 0;
  for (int p = 0; p <= 17; ++p) {
    len = Scientific_Text_Fallback(sci, x, p);
    int end = 0;
    if (Locale_Free_Strtod(sci, len, end) == x) break;
  }
  // Digits and decimal exponent of the scientific text.
  char digits[24] = {};
  int nd = 0;
  const char* mark = static_cast<const char*>(std::memchr(sci, 'e', static_cast<std::size_t>(len)));
  for (const char* p = sci; p < mark; ++p) {
    if (*p >= '0' && *p <= '9') digits[nd++] = *p;
  }
  const int k = std::atoi(mark + 1);
  const bool neg = sci[0] == '-';
  // Scientific: d[.ddd]e+XX.
  char sci_form[64];
  int ns = 0;
  if (neg) sci_form[ns++] = '-';
  sci_form[ns++] = digits[0];
  if (nd > 1) {
    sci_form[ns++] = '.';
    for (int i = 1; i < nd; ++i) sci_form[ns++] = digits[i];
  }
  ns += std::snprintf(sci_form + ns, sizeof sci_form - static_cast<std::size_t>(ns), "e%c%02d",
                      k < 0 ? '-' : '+', std::abs(k));
  // Fixed: the digits with the point moved, zeros filling up to it.
  const int fixed_len = (neg ? 1 : 0) + (k >= nd - 1 ? k + 1 : (k >= 0 ? nd + 1 : nd + 1 - k));
  if (fixed_len > ns) {
    std::memcpy(buf, sci_form, static_cast<std::size_t>(ns));
    return ns;
  }
  int n = 0;
  if (neg) buf[n++] = '-';
  if (k >= nd - 1) {
    for (int i = 0; i < nd; ++i) buf[n++] = digits[i];
    for (int i = nd; i <= k; ++i) buf[n++] = '0';
  } else if (k >= 0) {
    for (int i = 0; i < nd; ++i) {
      buf[n++] = digits[i];
      if (i == k) buf[n++] = '.';
    }
  } else {
    buf[n++] = '0';
    buf[n++] = '.';
    for (int i = 1; i < -k; ++i) buf[n++] = '0';
    for (int i = 0; i < nd; ++i) buf[n++] = digits[i];
  }
  return n;
}

double Locale_Free_Strtod(const char* text, int length, int& end) {
  const char* point = std::localeconv()->decimal_point;
  std::string local;
  local.reserve(static_cast<std::size_t>(length) + 8);
  int dot = -1;
  for (int i = 0; i < length; ++i) {
    if (text[i] == '.' && dot < 0) {
      dot = i;
      local += point;
    } else {
      local += text[i];
    }
  }
  char* stop = nullptr;
  const double v = std::strtod(local.c_str(), &stop);
  int read = static_cast<int>(stop - local.c_str());
  const int extra = static_cast<int>(std::strlen(point)) - 1;
  if (dot >= 0 && read > dot) read -= extra;
  end = read;
  return v;
}

#if defined(__cpp_lib_to_chars)

int Fixed_Text(char* buf, double x, int d) {
  const auto r = std::to_chars(buf, buf + kNumberTextRoom, x, std::chars_format::fixed, d);
  return r.ec == std::errc() ? static_cast<int>(r.ptr - buf) : -1;
}

int Scientific_Text(char* buf, double x, int d) {
  const auto r = std::to_chars(buf, buf + kNumberTextRoom, x, std::chars_format::scientific, d);
  return r.ec == std::errc() ? static_cast<int>(r.ptr - buf) : -1;
}

int Shortest_Text(char* buf, double x) {
  const auto r = std::to_chars(buf, buf + kNumberTextRoom, x);
  return r.ec == std::errc() ? static_cast<int>(r.ptr - buf) : -1;
}

#else

int Fixed_Text(char* buf, double x, int d) { return Fixed_Text_Fallback(buf, x, d); }
int Scientific_Text(char* buf, double x, int d) { return Scientific_Text_Fallback(buf, x, d); }
int Shortest_Text(char* buf, double x) { return Shortest_Text_Fallback(buf, x); }

#endif

} // namespace kavro
