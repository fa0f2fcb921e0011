// Compiles layouts into operation lists, and keeps one compiled form per layout text and thread.
#include "output/layout_program.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace kavro {

namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

void skip_blanks(std::string_view s, std::size_t& pos, std::size_t end) {
  while (pos < end && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
}

// Reads an unsigned number (blanks between digits are ignored, as in any layout); -1 if none.
int read_number(std::string_view s, std::size_t& pos, std::size_t end) {
  skip_blanks(s, pos, end);
  if (pos >= end || !is_digit(s[pos])) return -1;
  int v = 0;
  while (pos < end && is_digit(s[pos])) {
    v = std::min(v * 10 + (s[pos] - '0'), 1000000);
    ++pos;
    skip_blanks(s, pos, end);
  }
  return v;
}

// Position just past the quoted text that starts at `pos` (a doubled quote stays inside).
std::size_t skip_quoted(std::string_view s, std::size_t pos, std::size_t end) {
  const char q = s[pos++];
  while (pos < end) {
    if (s[pos] == q) {
      if (pos + 1 < end && s[pos + 1] == q) {
        pos += 2;
        continue;
      }
      return pos + 1;
    }
    ++pos;
  }
  return end;
}

// Appends the quoted text that starts at `pos` to `out`, a doubled quote giving one quote.
void append_quoted(std::string& out, std::string_view s, std::size_t pos, std::size_t end) {
  const char q = s[pos++];
  while (pos < end) {
    if (s[pos] == q) {
      if (pos + 1 < end && s[pos + 1] == q) {
        out += q;
        pos += 2;
        continue;
      }
      return;
    }
    out += s[pos++];
  }
}

// The layout without its outer parentheses, when it has them.
void layout_body(std::string_view s, std::size_t& begin, std::size_t& end) {
  begin = 0;
  end = s.size();
  skip_blanks(s, begin, end);
  while (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\t')) --end;
  if (begin >= end || s[begin] != '(' || s[end - 1] != ')') return;
  int depth = 0;
  for (std::size_t p = begin; p < end;) {
    const char c = s[p];
    if (c == '"' || c == '\'') {
      p = skip_quoted(s, p, end);
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) {
      if (p == end - 1) { // the first parenthesis closes at the very end: it encloses all
        ++begin;
        --end;
      }
      return;
    }
    ++p;
  }
}

Descriptor read_descriptor(std::string_view s, std::size_t& pos, std::size_t end, Edit edit) {
  Descriptor ds;
  ds.edit = edit;
  const int w = read_number(s, pos, end);
  ds.has_w = w >= 0;
  ds.w = std::min(std::max(w, 0), kMaxFieldWidth);
  skip_blanks(s, pos, end);
  if (pos < end && s[pos] == '.') {
    ++pos;
    ds.d = std::min(std::max(read_number(s, pos, end), 0), kMaxFieldWidth);
  }
  if (edit == Edit::E || edit == Edit::ES) {
    std::size_t look = pos;
    skip_blanks(s, look, end);
    if (look + 1 < end && upper(s[look]) == 'E') {
      ++look;
      const int e = read_number(s, look, end);
      if (e >= 0) {
        ds.e = std::min(e, 9);
        pos = look;
      }
    }
  }
  return ds;
}

LayoutItem item_of(LayoutOp op, int count) {
  LayoutItem it;
  it.op = op;
  it.count = count;
  return it;
}

// One item of the layout at `pos` (after its repeat count), appended to `p`.
void compile_item(LayoutProgram& p, std::string_view s, std::size_t& pos, std::size_t end,
                  int count) {
  const char c = upper(s[pos]);
  const int times = std::max(count, 1);
  if (c == '(') {
    ++pos;
    p.items.push_back(item_of(LayoutOp::GroupOpen, times));
  } else if (c == ')') {
    ++pos;
    p.items.push_back(item_of(LayoutOp::GroupClose, 1));
  } else if (c == '"' || c == '\'') {
    LayoutItem it = item_of(LayoutOp::Text, times);
    it.a = static_cast<std::uint32_t>(p.texts.size());
    append_quoted(p.texts, s, pos, end);
    it.b = static_cast<std::uint32_t>(p.texts.size() - it.a);
    p.items.push_back(it);
    pos = skip_quoted(s, pos, end);
  } else if (c == '/') {
    ++pos;
    p.items.push_back(item_of(LayoutOp::NewLine, times));
  } else if (c == '$' || c == '\\') { // a backslash is the older spelling of `$`
    ++pos;
    p.items.push_back(item_of(LayoutOp::Dollar, 1));
  } else if (c == ':') {
    ++pos;
    p.items.push_back(item_of(LayoutOp::Colon, 1));
  } else if (c == 'X') {
    ++pos;
    p.items.push_back(item_of(LayoutOp::Skip, count < 0 ? 1 : count));
  } else if (c == 'T') {
    ++pos;
    skip_blanks(s, pos, end);
    const char how = pos < end ? upper(s[pos]) : ' ';
    if (how == 'L' || how == 'R') ++pos;
    const int n = std::max(read_number(s, pos, end), 0);
    const LayoutOp op = how == 'L'   ? LayoutOp::TabLeft
                        : how == 'R' ? LayoutOp::TabRight
                                     : LayoutOp::Tab;
    p.items.push_back(item_of(op, n));
  } else if (c == 'I' || c == 'F' || c == 'E' || c == 'L' || c == 'A') {
    ++pos;
    Edit edit = Edit::A;
    if (c == 'I') edit = Edit::I;
    if (c == 'F') edit = Edit::F;
    if (c == 'L') edit = Edit::L;
    if (c == 'E') {
      edit = Edit::E;
      skip_blanks(s, pos, end);
      if (pos < end && upper(s[pos]) == 'S') {
        edit = Edit::ES;
        ++pos;
      }
    }
    LayoutItem it = item_of(LayoutOp::Data, times);
    it.ds = read_descriptor(s, pos, end, edit);
    p.items.push_back(it);
  } else {
    // Anything else (a scale factor, sign or blank control, an unknown letter) is skipped
    // together with its numbers.
    ++pos;
    while (pos < end && (is_digit(s[pos]) || s[pos] == '.' || s[pos] == ' ')) ++pos;
  }
}

} // namespace

LayoutProgram Compile_Layout(std::string_view layout) {
  LayoutProgram p;
  std::size_t begin = 0;
  std::size_t end = 0;
  layout_body(layout, begin, end);
  const std::string_view s = layout;
  std::size_t pos = begin;
  for (;;) {
    while (pos < end && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == ',')) ++pos;
    if (pos >= end) break;
    const int count = read_number(s, pos, end);
    if (pos >= end) {
      p.items.push_back(item_of(LayoutOp::Stop, 1));
      break;
    }
    compile_item(p, s, pos, end, count);
  }
  return p;
}

namespace {

// Compiled layouts of one thread, found by their text; a small table indexed by the address of
// the text (a layout is nearly always a literal at its call site) answers most look-ups with one
// comparison of the text.
struct LayoutCache {
  struct Slot {
    const char* data = nullptr;
    std::size_t size = 0;
    const std::pair<const std::string, LayoutProgram>* entry = nullptr;
  };
  static constexpr std::size_t kSlots = 512;
  static constexpr std::size_t kMaxLayouts = 20000; // beyond this, the table starts afresh
  std::unordered_map<std::string, LayoutProgram> by_text;
  Slot slots[kSlots];
};

} // namespace

const LayoutProgram& Cached_Layout(std::string_view layout) {
  thread_local LayoutCache cache;
  const auto address = reinterpret_cast<std::uintptr_t>(layout.data());
  LayoutCache::Slot& slot = cache.slots[((address >> 3) ^ layout.size()) % LayoutCache::kSlots];
  if (slot.entry != nullptr && slot.data == layout.data() && slot.size == layout.size() &&
      std::memcmp(slot.entry->first.data(), layout.data(), layout.size()) == 0) {
    return slot.entry->second;
  }
  auto found = cache.by_text.find(std::string(layout));
  if (found == cache.by_text.end()) {
    if (cache.by_text.size() >= LayoutCache::kMaxLayouts) {
      cache.by_text.clear();
      for (auto& s : cache.slots) s = LayoutCache::Slot{};
    }
    found = cache.by_text.emplace(std::string(layout), Compile_Layout(layout)).first;
  }
  slot = LayoutCache::Slot{layout.data(), layout.size(), &*found};
  return found->second;
}

} // namespace kavro
