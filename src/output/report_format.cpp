// Report number-formatting helpers, written on top of the record writer: every piece is one
// write ending at `$`, so the line stays open until End_Line.
#include "output/report_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kavro {

namespace {

// Writes x through a layout with one real field of the given kind, width and digits.
void put_real(Channel& channel, const char* kind, int w, int d, double x) {
  char layout[40];
  std::snprintf(layout, sizeof layout, "(1X,%s%d.%d,$)", kind, w, std::max(d, 0));
  put(channel, layout, x);
}

} // namespace

// The thresholds are single-precision values, as the column layout was tuned with them: for
// n >= 11 the "- 1" of A is lost (10^8 - 1 rounds to 10^8), and B, C are the float nearest to
// their power of ten (0.01f lies just below 0.01, so 0.01 itself takes the wider-range F form).
// Widths below 9 would leave no digit after the point; the digit counts are then held at zero.
void Write_Real(Channel& channel, double x, int n) {
  if (std::isnan(x)) {
    put(channel, "(A,$)", "  Not-a-Number");
    return;
  }
  if (std::fabs(x) < 1.0E-12) x = 0.0;
  const int w = std::max(n - 1, 1);
  const float a = static_cast<float>(std::pow(10.0, n - 3)) - 1.0f;
  const float b = static_cast<float>(std::pow(10.0, 9 - n));
  const float c = static_cast<float>(std::pow(10.0, 7 - n));
  const double ax = std::fabs(x);
  if (x == 0.0 || ax < 1.0E-25) {
    put_real(channel, "F", w, n - 8, x);
  } else if (ax > static_cast<double>(a)) {
    put_real(channel, "ES", w, n - 8, x);
  } else if (ax > 10000.0) {
    put_real(channel, "F", w, 0, x);
  } else if (ax > static_cast<double>(b)) {
    put_real(channel, "F", w, n - 7, x);
  } else if (ax >= static_cast<double>(c)) {
    put_real(channel, "F", w, n - 5, x);
  } else {
    put_real(channel, "ES", w, n - 8, x);
  }
}

void Write_Int(Channel& channel, long long k, int w) {
  if (w < 1 || w > 16) w = 10;
  char layout[16];
  std::snprintf(layout, sizeof layout, "(I%d,$)", w);
  put(channel, layout, k);
}

// Written as text, not as a move: the blanks stay even at the end of the line.
void Write_Blanks(Channel& channel, int n) {
  constexpr std::string_view kBlanks = "                                ";
  while (n > 0) {
    const int k = std::min(n, static_cast<int>(kBlanks.size()));
    put(channel, "(A,$)", kBlanks.substr(0, static_cast<std::size_t>(k)));
    n -= k;
  }
}

// Finishes the open line; with no line open it writes an empty line, as an empty layout does,
// so a caller that ends a line it never started still gets the blank line it asked for.
void End_Line(Channel& channel) {
  if (channel.line_open) {
    end_open_line(channel);
  } else {
    put(channel, "()");
  }
}

void Write_Text10(Channel& channel, std::string_view text) { put(channel, "(A10,$)", text); }

} // namespace kavro
