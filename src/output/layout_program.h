// A layout in edit-descriptor notation compiled into a list of operations, so that writing a
// record costs its numbers and a copy, not a parse of the layout text.
//
// The operations are the layout's items in order, with group boundaries kept as operations:
// the record writer walks them exactly as it would walk the text (repeat counts, format
// reversion at the last top-level group, `:` and `$`).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavro {

// Field widths and digit counts of a layout are clamped to this.
inline constexpr int kMaxFieldWidth = 256;

enum class Edit : std::uint8_t { I, F, E, ES, L, A };

// One data edit descriptor.
struct Descriptor {
  Edit edit = Edit::A;
  int w = 0;  // field width; 0: as wide as needed (I0, F0.d) or the text length (A)
  int d = -1; // digits after the point; for I the minimum digit count (-1: none given)
  int e = 0;  // exponent digits for E/ES (0: the default form)
  bool has_w = false;
};

enum class LayoutOp : std::uint8_t {
  Data,       // `count` values through `ds`
  Text,       // the quoted text texts[a, a + b), written `count` times
  NewLine,    // `/`, `count` times
  Dollar,     // `$`: the line stays open
  Colon,      // `:`: the write ends here when no value is left
  Skip,       // nX: move right by `count`
  Tab,        // Tn: column n of this write's part of the line (`count` = n)
  TabLeft,    // TLn
  TabRight,   // TRn
  GroupOpen,  // `(` with its repeat count; `a` is the index after the matching GroupClose
  GroupClose, // `)`
  Stop,       // a repeat count with nothing after it: the write ends here
};

struct LayoutItem {
  LayoutOp op = LayoutOp::Text;
  int count = 1;
  std::uint32_t a = 0;
  std::uint32_t b = 0;
  Descriptor ds;
};

struct LayoutProgram {
  std::vector<LayoutItem> items;
  std::string texts; // the quoted texts, doubled quotes already made single
};

// Compiles a layout (its outer parentheses may be left out).
LayoutProgram Compile_Layout(std::string_view layout);

// The compiled form of `layout`, compiled once per distinct layout text and thread: every thread
// keeps its own table, so analyses running side by side in several threads share nothing.
const LayoutProgram& Cached_Layout(std::string_view layout);

} // namespace kavro
