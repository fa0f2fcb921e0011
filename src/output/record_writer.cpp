// Record writer: runs a layout's compiled operations (compiled once per layout text) over the
// values of one write, so a call costs the formatting of its values and the copy of its texts.
#include "output/record_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "output/field_writer.h"
#include "output/layout_program.h"
#include "output/number_text.h"

namespace kavro {

namespace {

constexpr int kMaxDepth = 16;               // nesting of parenthesised groups
constexpr int kMaxWidth = kMaxFieldWidth;   // widths and digit counts of a layout
constexpr int kNumberBuf = kNumberTextRoom; // any fixed text of at most kMaxWidth digits
constexpr std::size_t kFileBuffer = 1 << 16;

// ---- Writing into the current line ----------------------------------------------------------

// Writes n characters at the current position: columns skipped by X/T become blanks, characters
// already there are overwritten.
void place(Channel& ch, const char* s, std::size_t n) {
  if (n == 0) return;
  if (ch.column == ch.line.size()) { // the usual case: the line grows at its end
    ch.line.append(s, n);
    ch.column += n;
    return;
  }
  if (ch.column > ch.line.size()) ch.line.resize(ch.column, ' ');
  const std::size_t over = std::min(n, ch.line.size() - ch.column);
  ch.line.replace(ch.column, over, s, n);
  ch.column += n;
}

void place_repeated(Channel& ch, char c, std::size_t n) {
  if (ch.column == ch.line.size()) {
    ch.line.append(n, c);
    ch.column += n;
    return;
  }
  char chunk[64];
  std::memset(chunk, c, sizeof chunk);
  while (n > 0) {
    const std::size_t k = std::min(n, sizeof chunk);
    place(ch, chunk, k);
    n -= k;
  }
}

// Writes text right-justified in w columns, or w asterisks when it does not fit; w = 0 means
// "as many columns as the text needs".
void place_right(Channel& ch, const char* s, int len, int w) {
  if (w == 0) {
    place(ch, s, static_cast<std::size_t>(len));
  } else if (len > w || len < 0) {
    place_repeated(ch, '*', static_cast<std::size_t>(w));
  } else {
    place_repeated(ch, ' ', static_cast<std::size_t>(w - len));
    place(ch, s, static_cast<std::size_t>(len));
  }
}

void place_stars(Channel& ch, int w) {
  place_repeated(ch, '*', static_cast<std::size_t>(std::max(w, 1)));
}

// Ends the current line: hands it with its newline to the file or to the in-memory text.
void finish_line(Channel& ch) {
  if (ch.file != nullptr) {
    ch.line.push_back('\n');
    if (std::fwrite(ch.line.data(), 1, ch.line.size(), ch.file) != ch.line.size()) {
      ch.write_failed = true;
    }
  } else {
    ch.text.append(ch.line);
    ch.text.push_back('\n');
  }
  ch.line.clear();
  ch.column = 0;
}

// ---- Number texts ---------------------------------------------------------------------------
// Each returns the length of the text written to buf (no padding); the caller justifies it.

// Iw.m: at least m digits (m < 0: no minimum; m = 0 and a zero value: no digits at all).
int integer_text(char* buf, std::int64_t v, int m) {
  std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  char digits[24];
  int nd = 0;
  while (mag > 0) {
    digits[nd++] = static_cast<char>('0' + mag % 10);
    mag /= 10;
  }
  if (nd == 0 && m != 0) digits[nd++] = '0';
  int len = 0;
  if (v < 0) buf[len++] = '-';
  for (int k = nd; k < m; ++k) buf[len++] = '0';
  while (nd > 0) buf[len++] = digits[--nd];
  return len;
}

// NaN and infinities in a real field of width w (0: minimal width), right-justified:
// "NaN"; "Infinity"/"Inf" and "-Infinity"/"-Inf" by the room available.
void place_infnan(Channel& ch, double x, int w) {
  const bool nan = std::isnan(x);
  const bool neg = !nan && std::signbit(x);
  if (w == 0) w = neg ? 4 : 3;
  const char* text;
  if (nan) {
    text = "NaN";
  } else if (neg) {
    text = w >= 9 ? "-Infinity" : "-Inf";
  } else {
    text = w >= 8 ? "Infinity" : "Inf";
  }
  place_right(ch, text, static_cast<int>(std::strlen(text)), w);
}

// Fw.d. Rounds the exact binary value to nearest, ties to even (the C library's conversion);
// the sign of a negative value is kept even when it rounds to zero ("-0.000"). The zero before
// the point of a magnitude below one is dropped only when the field has no room for it.
int fixed_text(char* buf, double x, int w, int d) {
  int len = Fixed_Text(buf, x, d);
  if (len < 0 || len >= kNumberBuf - 1) return -1;
  if (d == 0) buf[len++] = '.';
  const int lead = buf[0] == '-' ? 1 : 0;
  const bool optional_zero = d > 0 && buf[lead] == '0' && buf[lead + 1] == '.';
  if (optional_zero && (w == 0 || len > w)) {
    std::memmove(buf + lead, buf + lead + 1, static_cast<std::size_t>(len - lead));
    --len;
  }
  return len;
}

// Exponent part: "E+dd" for two digits, "+ddd" for three (the letter gives way), or with an
// explicit exponent width e: "E+" and e digits. Returns -1 when the exponent does not fit.
int exponent_text(char* buf, int exponent, int e) {
  const char sign = exponent < 0 ? '-' : '+';
  const int mag = std::abs(exponent);
  int len = 0;
  int digits = 0;
  if (e > 0) {
    digits = e;
    if (e < 9) {
      int limit = 1;
      for (int k = 0; k < e; ++k) limit *= 10;
      if (mag >= limit) return -1;
    }
    buf[len++] = 'E';
  } else if (mag <= 99) {
    digits = 2;
    buf[len++] = 'E';
  } else if (mag <= 999) {
    digits = 3;
  } else {
    return -1;
  }
  buf[len++] = sign;
  for (int k = digits - 1, rest = mag; k >= 0; --k, rest /= 10)
    buf[len + k] = static_cast<char>('0' + rest % 10);
  return len + digits;
}

// The 'e' of a scientific text, found from its end (the exponent is short, the digits may not be).
const char* exponent_mark(const char* text, int len) {
  for (int k = len - 1; k >= 0; --k) {
    if (text[k] == 'e') return text + k;
  }
  return nullptr;
}

// The signed exponent after the 'e' of a scientific text.
int exponent_of(const char* p, const char* end) {
  const bool neg = p < end && *p == '-';
  if (p < end && (*p == '-' || *p == '+')) ++p;
  int v = 0;
  for (; p < end; ++p) v = v * 10 + (*p - '0');
  return neg ? -v : v;
}

// ESw.d: one nonzero digit (zero for a zero value), the point, d digits, the exponent.
int scientific_text(char* buf, double x, int d, int e) {
  const int len = Scientific_Text(buf, x, d);
  if (len < 0) return -1;
  const char* mark = exponent_mark(buf, len);
  if (mark == nullptr) return -1;
  int mantissa = static_cast<int>(mark - buf);
  const int exponent = exponent_of(mark + 1, buf + len);
  if (d == 0) buf[mantissa++] = '.';
  const int tail = exponent_text(buf + mantissa, exponent, e);
  return tail < 0 ? -1 : mantissa + tail;
}

// Ew.d: "0." then d significant digits, the exponent one above the scientific one (zero for a
// zero value). The leading zero is dropped when the field has no room for it.
int exponential_text(char* buf, double x, int w, int d, int e) {
  if (d < 1) return -1;
  char sci[kNumberBuf];
  const int n = Scientific_Text(sci, x, d - 1);
  if (n < 0) return -1;
  const char* mark = exponent_mark(sci, n);
  if (mark == nullptr) return -1;
  int exponent = exponent_of(mark + 1, sci + n);
  if (x != 0.0) ++exponent;
  int len = 0;
  const char* p = sci;
  if (*p == '-') buf[len++] = *p++;
  buf[len++] = '0';
  buf[len++] = '.';
  for (; p < mark; ++p) {
    if (*p != '.') buf[len++] = *p;
  }
  const int tail = exponent_text(buf + len, exponent, e);
  if (tail < 0) return -1;
  len += tail;
  if (w > 0 && len > w) {
    const int zero = buf[0] == '-' ? 1 : 0;
    std::memmove(buf + zero, buf + zero + 1, static_cast<std::size_t>(len - zero - 1));
    --len;
  }
  return len;
}

// ---- Data edit descriptors ------------------------------------------------------------------

// 10^w for the widths a field can have, as std::pow gives it.
double power_of_ten(int w) {
  static const auto table = [] {
    std::array<double, kMaxWidth + 1> t{};
    for (int k = 0; k <= kMaxWidth; ++k) t[static_cast<std::size_t>(k)] = std::pow(10.0, k);
    return t;
  }();
  return table[static_cast<std::size_t>(std::clamp(w, 0, kMaxWidth))];
}

bool real_of(const Field& f, double& x) {
  switch (f.kind) {
  case Field::Kind::Real:
    x = f.real;
    return true;
  case Field::Kind::Integer:
    x = static_cast<double>(f.integer);
    return true;
  case Field::Kind::Logical:
    x = f.logical ? 1.0 : 0.0;
    return true;
  case Field::Kind::Text:
    return false;
  }
  return false;
}

// Integer value of a field: a real is truncated toward zero; false when it has no integer value.
bool integer_of(const Field& f, std::int64_t& v) {
  switch (f.kind) {
  case Field::Kind::Integer:
    v = f.integer;
    return true;
  case Field::Kind::Logical:
    v = f.logical ? 1 : 0;
    return true;
  case Field::Kind::Real:
    if (!(std::fabs(f.real) < 9.2e18)) return false; // also rejects NaN
    v = static_cast<std::int64_t>(f.real);
    return true;
  case Field::Kind::Text:
    return false;
  }
  return false;
}

void write_value(Channel& ch, const Descriptor& ds, const Field& f) {
  char buf[kNumberBuf];
  switch (ds.edit) {
  case Edit::I: {
    std::int64_t v = 0;
    if (!integer_of(f, v)) return place_stars(ch, ds.w);
    return place_right(ch, buf, integer_text(buf, v, ds.d), ds.w);
  }
  case Edit::F:
  case Edit::E:
  case Edit::ES: {
    double x = 0.0;
    if (!real_of(f, x)) return place_stars(ch, ds.w);
    if (!std::isfinite(x)) return place_infnan(ch, x, ds.w);
    const int d = std::max(ds.d, 0);
    int len = -1;
    if (ds.edit == Edit::F) {
      // A magnitude of 10^w or more cannot fit; 10^kMaxWidth bounds the text for F0.d.
      const int w = ds.w > 0 ? ds.w : kMaxWidth;
      if (std::fabs(x) < power_of_ten(w)) len = fixed_text(buf, x, ds.w, d);
    } else if (ds.edit == Edit::E) {
      len = exponential_text(buf, x, ds.w, d, ds.e);
    } else {
      len = scientific_text(buf, x, d, ds.e);
    }
    if (len < 0) return place_stars(ch, ds.w);
    return place_right(ch, buf, len, ds.w);
  }
  case Edit::L: {
    bool b = false;
    if (f.kind == Field::Kind::Logical) {
      b = f.logical;
    } else if (f.kind == Field::Kind::Integer) {
      b = f.integer != 0;
    } else if (f.kind == Field::Kind::Real) {
      b = f.real != 0.0;
    } else {
      return place_stars(ch, ds.w);
    }
    return place_right(ch, b ? "T" : "F", 1, std::max(ds.w, 1));
  }
  case Edit::A: {
    std::string_view text;
    if (f.kind == Field::Kind::Text) {
      text = f.text;
    } else if (f.kind == Field::Kind::Logical) {
      text = f.logical ? "T" : "F";
    } else if (f.kind == Field::Kind::Integer) {
      text = std::string_view(buf, static_cast<std::size_t>(integer_text(buf, f.integer, -1)));
    } else {
      const int n = Shortest_Text(buf, f.real); // shortest exact text
      text = std::string_view(buf, static_cast<std::size_t>(std::max(n, 0)));
    }
    if (!ds.has_w || ds.w == 0) return place(ch, text.data(), text.size());
    // Aw: a longer text is cut to its first w characters, a shorter one is padded on the right.
    const std::size_t w = static_cast<std::size_t>(ds.w);
    place(ch, text.data(), std::min(text.size(), w));
    if (text.size() < w) place_repeated(ch, ' ', w - text.size());
    return;
  }
  }
}

struct Group {
  std::size_t body; // first operation inside the parentheses
  std::size_t item; // the group's opening operation
  int left;         // repetitions still to do, this one included
};

} // namespace

void write_field(Channel& channel, const Descriptor& ds, const Field& value) {
  write_value(channel, ds, value);
}

void place_text(Channel& channel, std::string_view text) {
  place(channel, text.data(), text.size());
}

// One formatted WRITE. On a line continued after `$`, positions count from where this write
// started: Tn is column n of this write's part of the line and TL stops at its start, so a write
// never moves back into what earlier writes produced. A move still pending when a `$` write ends
// is dropped: the next write continues right after the last character written.
void put_fields(Channel& channel, std::string_view layout, std::span<const Field> values) {
  Channel& ch = channel;
  if (ch.observer != nullptr) ch.observer(ch.observer_context, layout, values);
  if (ch.discard) return;
  const LayoutProgram& program = Cached_Layout(layout);
  if (!ch.line_open) {
    ch.line.clear();
    ch.column = 0;
  }
  std::size_t left_limit = ch.column;

  const std::vector<LayoutItem>& items = program.items;
  const std::size_t end = items.size();
  Group stack[kMaxDepth];
  int depth = 0;
  int overflow = 0;         // groups nested too deeply: written once, not repeated
  std::size_t revert = 0;   // where the layout starts again when values remain at its end
  std::size_t next = 0;     // next value to write
  bool wrote_value = false; // some value was written since the layout was (re)started
  bool dollar = false;
  std::size_t pos = 0;

  auto new_line = [&] {
    finish_line(ch);
    left_limit = 0;
  };

  for (;;) {
    if (pos >= end) {
      // End of the layout: with values left, a new line and the layout again from `revert`
      // (its last top-level group with that group's repeat count, or its start).
      if (next < values.size() && wrote_value) {
        new_line();
        depth = 0;
        overflow = 0;
        pos = revert;
        wrote_value = false;
        continue;
      }
      break;
    }
    const LayoutItem& it = items[pos];
    const std::size_t here = pos++;
    switch (it.op) {
    case LayoutOp::GroupOpen:
      if (depth < kMaxDepth) {
        stack[depth++] = Group{pos, here, it.count};
      } else {
        ++overflow;
      }
      break;
    case LayoutOp::GroupClose:
      if (overflow > 0) {
        --overflow;
      } else if (depth > 0) {
        Group& g = stack[depth - 1];
        if (--g.left > 0) {
          pos = g.body;
        } else {
          --depth;
          if (depth == 0) revert = g.item;
        }
      }
      break;
    case LayoutOp::Text:
      for (int k = it.count; k > 0; --k) place(ch, program.texts.data() + it.a, it.b);
      break;
    case LayoutOp::NewLine:
      for (int k = it.count; k > 0; --k) new_line();
      break;
    case LayoutOp::Dollar:
      dollar = true;
      break;
    case LayoutOp::Colon:
      if (next >= values.size()) pos = end + 1;
      break;
    case LayoutOp::Skip:
      ch.column += static_cast<std::size_t>(it.count);
      break;
    case LayoutOp::Tab: {
      const std::size_t n = static_cast<std::size_t>(it.count);
      ch.column = left_limit + (n > 0 ? n - 1 : 0);
      break;
    }
    case LayoutOp::TabLeft: {
      const std::size_t n = static_cast<std::size_t>(it.count);
      ch.column = ch.column >= left_limit + n ? ch.column - n : left_limit;
      break;
    }
    case LayoutOp::TabRight:
      ch.column += static_cast<std::size_t>(it.count);
      break;
    case LayoutOp::Data:
      for (int k = it.count; k > 0; --k) {
        if (next >= values.size()) {
          pos = end + 1; // values exhausted: the write ends at this descriptor
          break;
        }
        write_value(ch, it.ds, values[next++]);
        wrote_value = true;
      }
      break;
    case LayoutOp::Stop:
      pos = end + 1;
      break;
    }
    if (pos > end) break;
  }

  if (dollar) {
    ch.line_open = true;
    ch.column = ch.line.size();
  } else {
    finish_line(ch);
    ch.line_open = false;
  }
}

bool open_channel(Channel& channel, const std::string& path) {
  if (channel.file != nullptr) close_channel(channel);
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (f == nullptr) return false;
  // Lines go to the file in blocks of kFileBuffer bytes: a report of a large run is written in
  // a few hundred system calls instead of tens of thousands.
  std::setvbuf(f, nullptr, _IOFBF, kFileBuffer);
  channel.file = f;
  channel.owns_file = true;
  channel.line.clear();
  channel.column = 0;
  channel.line_open = false;
  return true;
}

// A channel that does not own its file (the console) keeps it attached and is only flushed.
void close_channel(Channel& channel) {
  end_open_line(channel);
  if (channel.file == nullptr) return;
  if (channel.owns_file) {
    if (std::fclose(channel.file) != 0) channel.write_failed = true;
    channel.file = nullptr;
    channel.owns_file = false;
  } else if (std::fflush(channel.file) != 0) {
    channel.write_failed = true;
  }
}

void end_open_line(Channel& channel) {
  if (!channel.line_open) return;
  finish_line(channel);
  channel.line_open = false;
}

} // namespace kavro
