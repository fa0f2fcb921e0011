// Report number-formatting helpers. Each writes its piece straight into the open line, as the
// write of a one-field layout ending at `$` would, so the line stays open until End_Line. When
// the channel has an observer, the piece goes through that layout instead, so the observer sees
// every record as before.
#include "output/report_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "output/field_writer.h"

namespace kavro {

namespace {

// Writes x through a layout with one real field of the given kind, width and digits.
void put_real(Channel& channel, const char* kind, int w, int d, double x) {
  char layout[40];
  std::snprintf(layout, sizeof layout, "(1X,%s%d.%d,$)", kind, w, std::max(d, 0));
  put(channel, layout, x);
}

// The magnitude thresholds of Write_Real for one n. They are single-precision values, as the
// column layout was tuned with them: for n >= 11 the "- 1" of A is lost (10^8 - 1 rounds to
// 10^8), and B, C are the float nearest to their power of ten (0.01f lies just below 0.01, so
// 0.01 itself takes the wider-range F form).
struct RealThresholds {
  double a = 0.0, b = 0.0, c = 0.0;
};

RealThresholds Thresholds_For(int n) {
  return {static_cast<double>(static_cast<float>(std::pow(10.0, n - 3)) - 1.0f),
          static_cast<double>(static_cast<float>(std::pow(10.0, 9 - n))),
          static_cast<double>(static_cast<float>(std::pow(10.0, 7 - n)))};
}

// Thresholds of the widths in use, computed once (n beyond the table is computed on the spot).
constexpr int kTabledWidths = 64;
const RealThresholds& Thresholds(int n, RealThresholds& spare) {
  static const auto table = [] {
    std::array<RealThresholds, kTabledWidths> t{};
    for (int k = 0; k < kTabledWidths; ++k) t[static_cast<std::size_t>(k)] = Thresholds_For(k);
    return t;
  }();
  if (n >= 0 && n < kTabledWidths) return table[static_cast<std::size_t>(n)];
  spare = Thresholds_For(n);
  return spare;
}

} // namespace

// One blank, then x in n - 1 columns, fixed or scientific by magnitude. Widths below 9 would
// leave no digit after the point; the digit counts are then held at zero.
void Write_Real(Channel& channel, double x, int n) {
  if (channel.discard && channel.observer == nullptr) return;
  if (std::isnan(x)) {
    put(channel, "(A,$)", "  Not-a-Number");
    return;
  }
  if (std::fabs(x) < 1.0E-12) x = 0.0;
  RealThresholds spare;
  const RealThresholds& t = Thresholds(n, spare);
  const double ax = std::fabs(x);
  Descriptor ds;
  ds.has_w = true;
  ds.w = std::max(n - 1, 1);
  if (x == 0.0 || ax < 1.0E-25) {
    ds.edit = Edit::F;
    ds.d = n - 8;
  } else if (ax > t.a) {
    ds.edit = Edit::ES;
    ds.d = n - 8;
  } else if (ax > 10000.0) {
    ds.edit = Edit::F;
    ds.d = 0;
  } else if (ax > t.b) {
    ds.edit = Edit::F;
    ds.d = n - 7;
  } else if (ax >= t.c) {
    ds.edit = Edit::F;
    ds.d = n - 5;
  } else {
    ds.edit = Edit::ES;
    ds.d = n - 8;
  }
  ds.d = std::max(ds.d, 0);
  if (channel.observer != nullptr) {
    put_real(channel, ds.edit == Edit::F ? "F" : "ES", ds.w, ds.d, x);
    return;
  }
  start_write(channel);
  ++channel.column; // the 1X before the field
  write_field(channel, ds, Field(x));
  end_write_open(channel);
}

void Write_Int(Channel& channel, long long k, int w) {
  if (w < 1 || w > 16) w = 10;
  if (channel.observer != nullptr) {
    char layout[16];
    std::snprintf(layout, sizeof layout, "(I%d,$)", w);
    put(channel, layout, k);
    return;
  }
  if (channel.discard) return;
  Descriptor ds;
  ds.edit = Edit::I;
  ds.w = w;
  ds.has_w = true;
  start_write(channel);
  write_field(channel, ds, Field(k));
  end_write_open(channel);
}

// Written as text, not as a move: the blanks stay even at the end of the line.
void Write_Blanks(Channel& channel, int n) {
  constexpr std::string_view kBlanks = "                                ";
  while (n > 0) {
    const int k = std::min(n, static_cast<int>(kBlanks.size()));
    const std::string_view piece = kBlanks.substr(0, static_cast<std::size_t>(k));
    if (channel.observer != nullptr) {
      put(channel, "(A,$)", piece);
    } else if (!channel.discard) {
      start_write(channel);
      place_text(channel, piece);
      end_write_open(channel);
    }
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
