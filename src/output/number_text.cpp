// Exact decimal texts of doubles: std::to_chars where the C++ library has it for floating point,
// snprintf with the decimal point put back to '.' elsewhere.
#include "output/number_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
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

// ---- Direct conversion with 128-bit integers ------------------------------------------------
// A finite double is m 2^e exactly (m below 2^53). Its value scaled by a power of ten is then a
// fraction of two integers, and the digits printf would print are that fraction rounded to the
// nearest integer, ties to even: exact, and much cheaper than a general conversion. Values whose
// fraction does not fit in 128 bits (very large or very small magnitudes, many digits) return -1
// and take the general conversion.
#if defined(__SIZEOF_INT128__)

using u128 = unsigned __int128;

constexpr std::uint64_t kPow10[] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL,
                                    10000000000000000ULL,
                                    100000000000000000ULL,
                                    1000000000000000000ULL,
                                    10000000000000000000ULL};
constexpr int kMaxPow10 = 19;

// m and e of |x| = m 2^e.
void Split_Double(double x, std::uint64_t& m, int& e) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  m = bits & ((1ULL << 52) - 1);
  if (biased == 0) {
    e = -1074;
  } else {
    m |= 1ULL << 52;
    e = biased - 1075;
  }
}

// round(m 2^e 10^p), ties to even, in q (and the value truncated in `whole_part`); false when
// the fraction does not fit.
bool Scaled_Round(std::uint64_t m, int e, int p, std::uint64_t& q, std::uint64_t& whole_part) {
  if (p > kMaxPow10 || -p > kMaxPow10) return false;
  u128 num = m;
  if (p >= 0) num *= kPow10[p];
  if (e >= 0) {
    if (e > 64 || (num >> (127 - e)) != 0) return false; // num 2^e must stay below 2^127
    num <<= e;
  }
  u128 r = 0;
  u128 den = 0;
  if (p >= 0) {
    if (e >= 0) {
      if (num >> 63) return false;
      q = static_cast<std::uint64_t>(num);
      whole_part = q;
      return true;
    }
    const int s = -e;
    if (s > 126) return false;
    const u128 whole = num >> s;
    r = num - (whole << s);
    den = static_cast<u128>(1) << s;
    if (whole >> 63) return false;
    q = static_cast<std::uint64_t>(whole);
  } else {
    den = kPow10[-p];
    if (e < 0) {
      if (-e > 63) return false; // den stays below 2^127
      den <<= -e;
    }
    const u128 whole = num / den;
    r = num - whole * den;
    if (whole >> 63) return false;
    q = static_cast<std::uint64_t>(whole);
  }
  whole_part = q;
  const u128 twice = r << 1;
  if (twice > den || (twice == den && (q & 1) != 0)) ++q;
  return true;
}

// "00" to "99": two digits per division shorten the chain of dependent divisions by half.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233"
    "34353637383940414243444546474849505152535455565758596061626364656667"
    "6869707172737475767778798081828384858687888990919293949596979899";

// Decimal digits of v, at least `min_digits` of them (leading zeros); returns the count.
int Write_Digits(char* out, std::uint64_t v, int min_digits) {
  char tmp[24];
  int n = 24; // tmp is filled from its end
  while (v >= 100) {
    const unsigned pair = static_cast<unsigned>(v % 100);
    v /= 100;
    tmp[--n] = kDigitPairs[2 * pair + 1];
    tmp[--n] = kDigitPairs[2 * pair];
  }
  if (v >= 10) {
    tmp[--n] = kDigitPairs[2 * v + 1];
    tmp[--n] = kDigitPairs[2 * v];
  } else {
    tmp[--n] = static_cast<char>('0' + v);
  }
  while (24 - n < min_digits) tmp[--n] = '0';
  std::memcpy(out, tmp + n, static_cast<std::size_t>(24 - n));
  return 24 - n;
}

int Fixed_Text_Direct(char* buf, double x, int d) {
  if (d < 0 || d > kMaxPow10 || !std::isfinite(x)) return -1;
  std::uint64_t m = 0;
  int e = 0;
  Split_Double(x, m, e);
  std::uint64_t q = 0, whole_part = 0;
  if (!Scaled_Round(m, e, d, q, whole_part)) return -1;
  int n = 0;
  if (std::signbit(x)) buf[n++] = '-';
  char digits[24];
  const int nd = Write_Digits(digits, q, d + 1);
  const int whole = nd - d;
  std::memcpy(buf + n, digits, static_cast<std::size_t>(whole));
  n += whole;
  if (d > 0) {
    buf[n++] = '.';
    std::memcpy(buf + n, digits + whole, static_cast<std::size_t>(d));
    n += d;
  }
  return n;
}

int Scientific_Text_Direct(char* buf, double x, int d) {
  if (d < 0 || d > 17 || !std::isfinite(x)) return -1;
  std::uint64_t m = 0;
  int e = 0;
  Split_Double(x, m, e);
  int k = 0; // decimal exponent of the leading digit
  std::uint64_t q = 0;
  if (m != 0) {
    // floor(log10 |x|): from the binary exponent (|x| lies in [2^b, 2^(b+1)), so it is
    // floor(b log10 2) or one more), then checked on the exact digits below.
    const int b = e + 63 - __builtin_clzll(m);
    k = (b * 78913) >> 18; // floor(b log10 2) for |b| < 1650
    if (k + 1 >= -kMaxPow10 && k + 1 <= kMaxPow10) {
      const double next = k + 1 >= 0 ? static_cast<double>(kPow10[k + 1])
                                     : 1.0 / static_cast<double>(kPow10[-(k + 1)]);
      if (std::fabs(x) >= next) ++k;
    }
    for (int tries = 0;; ++tries) {
      if (tries > 3) return -1;
      // k is right when the scaled value, truncated, has d + 1 digits.
      std::uint64_t whole_part = 0;
      if (!Scaled_Round(m, e, d - k, q, whole_part)) return -1;
      if (whole_part >= kPow10[d + 1]) {
        ++k;
      } else if (whole_part < kPow10[d]) {
        --k;
      } else {
        break;
      }
    }
    if (q == kPow10[d + 1]) { // rounding carried into a new digit
      q = kPow10[d];
      ++k;
    }
  }
  int n = 0;
  if (std::signbit(x)) buf[n++] = '-';
  char digits[24];
  Write_Digits(digits, q, d + 1);
  buf[n++] = digits[0];
  if (d > 0) {
    buf[n++] = '.';
    std::memcpy(buf + n, digits + 1, static_cast<std::size_t>(d));
    n += d;
  }
  buf[n++] = 'e';
  buf[n++] = k < 0 ? '-' : '+';
  const int mag = k < 0 ? -k : k;
  n += Write_Digits(buf + n, static_cast<std::uint64_t>(mag), 2);
  return n;
}

#else

int Fixed_Text_Direct(char*, double, int) { return -1; }
int Scientific_Text_Direct(char*, double, int) { return -1; }

#endif

} // namespace

int Fixed_Text_Fallback(char* buf, double x, int d) { return Printf_Text(buf, "%.*f", d, x); }

int Scientific_Text_Fallback(char* buf, double x, int d) { return Printf_Text(buf, "%.*e", d, x); }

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
  // Fixed: the digits with the point moved, zeros between it and them.
  const int fixed_len = (neg ? 1 : 0) + (k >= nd - 1 ? k + 1 : (k >= 0 ? nd + 1 : nd + 1 - k));
  if (fixed_len > ns) {
    std::memcpy(buf, sci_form, static_cast<std::size_t>(ns));
    return ns;
  }
  // An integer in fixed form is written with all its digits, exactly (5.7699532005698281e+19 as
  // 57699532005698281472, not 57699532005698280000).
  if (k >= nd - 1) return Fixed_Text_Fallback(buf, x, 0);
  int n = 0;
  if (neg) buf[n++] = '-';
  if (k >= 0) {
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

int Library_Fixed_Text(char* buf, double x, int d) {
  const auto r = std::to_chars(buf, buf + kNumberTextRoom, x, std::chars_format::fixed, d);
  return r.ec == std::errc() ? static_cast<int>(r.ptr - buf) : -1;
}

int Library_Scientific_Text(char* buf, double x, int d) {
  const auto r = std::to_chars(buf, buf + kNumberTextRoom, x, std::chars_format::scientific, d);
  return r.ec == std::errc() ? static_cast<int>(r.ptr - buf) : -1;
}

int Shortest_Text(char* buf, double x) {
  const auto r = std::to_chars(buf, buf + kNumberTextRoom, x);
  return r.ec == std::errc() ? static_cast<int>(r.ptr - buf) : -1;
}

#else

int Library_Fixed_Text(char* buf, double x, int d) { return Fixed_Text_Fallback(buf, x, d); }
int Library_Scientific_Text(char* buf, double x, int d) {
  return Scientific_Text_Fallback(buf, x, d);
}
int Shortest_Text(char* buf, double x) { return Shortest_Text_Fallback(buf, x); }

#endif

int Fixed_Text(char* buf, double x, int d) {
  const int n = Fixed_Text_Direct(buf, x, d);
  return n >= 0 ? n : Library_Fixed_Text(buf, x, d);
}

int Scientific_Text(char* buf, double x, int d) {
  const int n = Scientific_Text_Direct(buf, x, d);
  return n >= 0 ? n : Library_Scientific_Text(buf, x, d);
}

} // namespace kavro
