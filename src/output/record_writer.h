// Record writer: prints values through layouts written in Fortran edit-descriptor notation.
//
// Every line of the report, the plot file and the run message file is produced by one call of
// `put`, whose layout is a near-verbatim copy of the record's layout, for example
//
//   put(rc.report, R"((/,"Depth below pile head",T56,"= ",F12.3,1X,A))", x_ft, "ft");
//
// Supported: Iw, Iw.m, I0, Fw.d, Ew.d, ESw.d, Lw, A, Aw, nX, Tn, TLn, TRn, /, $, quoted texts
// ("..." or '...', a doubled quote stands for itself), repeat counts (4I5, 80("-"), 3(...)), and
// format reversion. The outer parentheses of a layout may be left out.
//
// Semantics follow Fortran formatted output:
// - each call starts a new line, unless the previous call on the channel ended with `$`;
// - when the values run out, the layout is still followed up to the next descriptor that needs
//   a value (so trailing texts, / and positioning are written), then the line is ended unless
//   the layout stopped at `$`;
// - when a call has more values than its layout, the layout is used again on a new line;
// - X and T only move the position: skipped columns become blanks once something is written
//   after them, so a trailing nX adds nothing to the line; on a line continued after `$`, Tn
//   and TLn count from where the continuing call started;
// - a layout reused for remaining values restarts at its last top-level group (with that
//   group's repeat count), or at its start when it has no group;
// - numbers that do not fit their field are written as w asterisks.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace kavro {

struct Field;

// Sees the values of every record written to a channel, before they are formatted. The library
// API collects its results this way, at the very place the plot records are written, so the
// plot file and the returned data cannot disagree.
using RecordObserver = void (*)(void* context, std::string_view layout,
                                std::span<const Field> values);

// One output channel: a text file, or an in-memory buffer when no file is attached.
struct Channel {
  std::FILE* file = nullptr;  // finished lines are written here when set
  bool owns_file = false;     // false for the console (standard error): never closed here
  std::string text;           // ... and appended here otherwise (tests, channels without a file)
  std::string line;           // the current line, not yet ended
  std::size_t column = 0;     // write position in `line` (0-based); may lie beyond its end
                              // during a call, never after one
  bool line_open = false;     // the last write ended with `$`: the next write continues the line
  bool discard = false;       // nothing is formatted or kept (an output nobody asked for)
  bool write_failed = false;  // a write, flush or close of `file` failed
  RecordObserver observer = nullptr; // called for every record, also when discarding
  void* observer_context = nullptr;
};

// A value handed to a layout. Built implicitly from the argument types of `put`.
struct Field {
  enum class Kind { Integer, Real, Text, Logical };
  Kind kind;
  std::int64_t integer = 0;
  double real = 0.0;
  std::string_view text;
  bool logical = false;

  Field(int v) : kind(Kind::Integer), integer(v) {}
  Field(long v) : kind(Kind::Integer), integer(v) {}
  Field(long long v) : kind(Kind::Integer), integer(v) {}
  Field(double v) : kind(Kind::Real), real(v) {}
  Field(const char* v) : kind(Kind::Text), text(v) {}
  Field(std::string_view v) : kind(Kind::Text), text(v) {}
  Field(const std::string& v) : kind(Kind::Text), text(v) {}
  Field(bool v) : kind(Kind::Logical), logical(v) {}
};

// Writes `values` through `layout` to `channel` (one Fortran WRITE statement).
void put_fields(Channel& channel, std::string_view layout, std::span<const Field> values);

template <class... Values>
void put(Channel& channel, std::string_view layout, const Values&... values) {
  if constexpr (sizeof...(Values) == 0) {
    put_fields(channel, layout, {});
  } else {
    const Field fields[] = {Field(values)...};
    put_fields(channel, layout, fields);
  }
}

// Attaches a file to the channel, created or replaced; false when it cannot be opened.
bool open_channel(Channel& channel, const std::string& path);

// Writes out a line left open by `$`, then closes the file if the channel owns it (a console
// channel is only flushed and stays attached). The channel can be reused.
void close_channel(Channel& channel);

// Ends the current line if one is open (used where a record must be finished without a layout).
void end_open_line(Channel& channel);

}  // namespace kavro
