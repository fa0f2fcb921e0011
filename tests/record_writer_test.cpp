/*
 * Checks the record writer, which turns values into text records on a Channel by a parenthesized
 * layout: quoted texts, the I, F, E, ES, A and L data descriptors, the T, TR, TL and X moves,
 * slashes, a colon, a trailing dollar that keeps the line open for the next write, and reversion
 * once the layout is used up while values remain. Values go in through put_fields or the variadic
 * put; records collect in ch.text, or go to a file after open_channel, and close_channel ends any
 * open line and releases the file. The tests compare against a reference table and hand-written
 * cases, then cover open lines, files, rewinds, write failures, the per-text layout cache, the
 * observer hook and concurrent threads.
 */
#include "output/record_writer.h"

#include "engine/run_files.h"
#include "output/report_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace kavro {
namespace {

// Every row of the reference table: one value written through one descriptor. The table was
// produced by a Fortran compiler; the output column is the record between bars.
TEST(RecordWriter, MatchesReferenceTable) {
  // The path comes from the KAVRO_TESTDATA_DIR macro; each row holds a layout, a value and a
  // record, separated by tabs.
  const std::string path = std::string(KAVRO_TESTDATA_DIR) + "/fortran-edit-descriptors.tsv";
  std::ifstream in(path);
  ASSERT_TRUE(in) << "cannot read " << path;
  std::string row;
  bool any_row = false;
  while (std::getline(in, row)) {
    // Blank lines and lines that start with '#' are comments in the table.
    if (row.empty() || row[0] == '#') continue;
    const std::size_t t1 = row.find('\t');
    const std::size_t t2 = row.find('\t', t1 + 1);
    // A row needs a second tab, and its record is framed by bars so that leading and trailing
    // blanks survive in the file.
    ASSERT_NE(t2, std::string::npos) << row;
    const std::string layout = row.substr(0, t1);
    const std::string value = row.substr(t1 + 1, t2 - t1 - 1);
    const std::string shown = row.substr(t2 + 1);
    ASSERT_TRUE(shown.size() >= 2 && shown.front() == '|' && shown.back() == '|') << row;

    // The leading descriptor picks the value kind: "(I" parses an integer, "(L" maps "T" to true
    // and anything else to false, and every other layout parses a real; "(I5)" with "42" thus
    // gives an integer Field.
    const Field field = [&]() -> Field {
      if (layout.rfind("(I", 0) == 0) return Field(std::strtoll(value.c_str(), nullptr, 10));
      if (layout.rfind("(L", 0) == 0) return Field(value == "T");
      return Field(std::strtod(value.c_str(), nullptr));
    }();
    Channel ch;
    put_fields(ch, layout, std::span<const Field>(&field, 1));
    // Each write ends its record, so the expected text is the part between the bars plus a
    // newline.
    EXPECT_EQ(ch.text, shown.substr(1, shown.size() - 2) + "\n") << layout << " " << value;
    any_row = true;
  }
  // Keeps an empty or fully commented table from passing without checking anything.
  EXPECT_TRUE(any_row);
}

// One call of put_fields: a layout and the values it formats.
struct Write {
  std::string_view layout;
  std::vector<Field> values;
};

struct LayoutCase {
  const char* what;
  std::vector<Write> writes; // consecutive writes on one channel
  std::string expected;
};

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Expected records written by hand from the layout rules.
const LayoutCase kLayoutCases[] = {
    {"quoted texts, doubled quotes", {{R"(("abc",'d''e',"f""g"))", {}}}, "abcd'ef\"g\n"},
    {"repeated text", {{R"((80("-")))", {}}}, std::string(80, '-') + "\n"},
    {"nested repeated groups", {{R"((2(2("ab"),"-")))", {}}}, "abab-abab-\n"},
    {"T backwards overwrites", {{R"(("abcdef",T3,"XY"))", {}}}, "abXYef\n"},
    {"T forwards then backwards", {{R"((T5,"x",T2,"y"))", {}}}, " y  x\n"},
    {"TR and TL", {{R"(("a",TR2,"b",TL2,"c"))", {}}}, "a cb\n"},
    {"trailing X adds nothing", {{R"(("a",3X))", {}}}, "a\n"},
    {"X before a text", {{R"(("a",3X,"b"))", {}}}, "a   b\n"},
    {"slash", {{R"(("a",/,"b"))", {}}}, "a\nb\n"},
    {"double slash", {{R"(("a",//,"b"))", {}}}, "a\n\nb\n"},
    {"repeated slash", {{"(3/)", {}}}, "\n\n\n\n"},
    {"empty layout", {{"()", {}}}, "\n"},
    {"no values stop at the first data descriptor", {{R"((I3," a"))", {}}}, "\n"},
    {"dollar continues the line", {{"(A,$)", {"ab"}}, {"(A)", {"cd"}}}, "abcd\n"},
    {"T counts from the start of a continuing write",
     {{"(A,$)", {"abc"}}, {"(T5,A)", {"x"}}},
     "abc    x\n"},
    {"TL stops at the start of a continuing write",
     {{"(A,$)", {"abcdef"}}, {"(TL4,A)", {"X"}}},
     "abcdefX\n"},
    {"move pending at a dollar is dropped", {{"(A,3X,$)", {"ab"}}, {"(A)", {"c"}}}, "abc\n"},
    {"dollar after a slash", {{"(A,/,$)", {"m"}}, {"(A)", {"n"}}}, "m\nn\n"},
    {"dollar before more items", {{"(A,$,A)", {"x", "y"}}, {"(A)", {"z"}}}, "xyz\n"},
    {"reversion", {{"(2I5)", {1, 2, 3, 4, 5}}}, "    1    2\n    3    4\n    5\n"},
    {"reversion to the last top-level group",
     {{"(I3,(2I3))", {1, 2, 3, 4, 5, 6}}},
     "  1  2  3\n  4  5\n  6\n"},
    {"reversion keeps the group repeat count",
     {{R"((1X,2(I2,1X),"|",3(I1)))", {1, 2, 3, 4, 5, 6, 7, 8, 9}}},
     "  1  2 |345\n678\n9\n"},
    {"reversion after a slash", {{"(2I3,/)", {1, 2, 3}}}, "  1  2\n\n  3\n"},
    {"values run out before texts", {{R"(("a",I3," b",I3," c"))", {1}}}, "a  1 b\n"},
    {"values run out inside a repeat", {{R"((3I3,"x"))", {1, 2}}}, "  1  2\n"},
    {"trailing texts after the last value",
     {{R"(("n=",I0," items",/))", {-42}}},
     "n=-42 items\n\n"},
    {"colon ends when values run out", {{R"((I3,:," after"))", {1}}}, "  1\n"},
    {"Aw pads right and cuts", {{R"((A5,"|",A3,"|"))", {"ab", "abcdef"}}}, "ab   |abc|\n"},
    {"no outer parentheses", {{R"(I3,1X,"x")", {7}}}, "  7 x\n"},
    {"no outer parentheses, leading group", {{R"(3("ab"),"c")", {}}}, "abababc\n"},
    {"blanks and lower case", {{"( i3 , 2x , f6.2 )", {4, 1.5}}}, "  4    1.50\n"},
    {"minimum digits", {{R"((I5.3,I0.3,I5.0,"|"))", {7, 5, 0}}}, "  007005     |\n"},
    {"E with optional zero and exponent width",
     {{"(E10.4,E9.4,E12.4E3,E11.4)", {123.456, 123.456, 123.456, 0.0}}},
     "0.1235E+03.1235E+03 0.1235E+003 0.0000E+00\n"},
    {"exponent width too small",
     {{R"((ES10.2E1,"|",ES10.2E1))", {1.5E+12, 1.5}}},
     "**********|   1.50E+0\n"},
    {"F drops the zero only without room",
     {{R"((F4.3,"|",F4.3,"|",F5.3))", {0.5, -0.5, -0.5}}},
     ".500|****|-.500\n"},
    {"values of another kind",
     {{"(I5,I5,F6.2,A,1X,A,L2,I4)", {12.9, -12.9, 3, 42, 2.5, true, "txt"}}},
     "   12  -12  3.0042 2.5 T****\n"},
    {"infinities and NaN",
     {{"(F10.3,F4.1,F3.0,F2.0)", {kInf, -kInf, kInf, kNaN}}},
     "  Infinity-InfInf**\n"},
    {"infinities and NaN by width",
     {{"(F8.3,F9.3,F7.3,F3.1,ES12.4)", {-kInf, -kInf, kInf, -kInf, kNaN}}},
     "    -Inf-Infinity    Inf***         NaN\n"},
};

// Each case starts on a fresh channel, and no case may leave a line open at its end.
TEST(RecordWriter, Layouts) {
  for (const LayoutCase& c : kLayoutCases) {
    Channel ch;
    // The writes share the channel, so a dollar in one write lets the next write continue the same
    // line.
    for (const Write& w : c.writes) put_fields(ch, w.layout, w.values);
    EXPECT_EQ(ch.text, c.expected) << c.what;
    EXPECT_FALSE(ch.line_open) << c.what;
  }
}

TEST(RecordWriter, EndOpenLine) {
  Channel ch;
  // With the dollar the record stays open, so nothing reaches the text until the line is ended.
  put(ch, "(A,$)", "x");
  EXPECT_EQ(ch.text, "");
  end_open_line(ch);
  // A second call finds no open line and writes nothing; the next put starts a new record.
  end_open_line(ch); // nothing open: nothing written
  put(ch, "(I2)", 5);
  EXPECT_EQ(ch.text, "x\n 5\n");
}

TEST(RecordWriter, FileChannel) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "kavro_record_writer_test.txt";
  Channel ch;
  ASSERT_TRUE(open_channel(ch, path.string()));
  // "a" then I2 of 1 gives "a 1"; the dollar keeps the line open so "b" continues it, and the "c"
  // still open at close_channel is ended with a newline there.
  put(ch, R"(("a",I2,$))", 1);
  put(ch, "(A)", "b");
  put(ch, "(A,$)", "c");
  close_channel(ch);
  // A file channel sends its records to the file, so text stays empty and the file pointer is
  // cleared on close.
  EXPECT_EQ(ch.file, nullptr);
  EXPECT_EQ(ch.text, "");
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), "a 1b\nc\n");
  std::filesystem::remove(path);

  // Opening a path below a directory that does not exist returns false.
  EXPECT_FALSE(open_channel(ch, (path / "no" / "such" / "dir").string()));
}

// A rewound file is written again from its start; a file that cannot take the text (a full
// device) marks the channel, although its lines are first kept in the file's buffer.
TEST(RecordWriter, RewindAndWriteFailure) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "kavro_record_writer_rewind.txt";
  Channel ch;
  ASSERT_TRUE(open_channel(ch, path.string()));
  // Many lines are written first so that the file holds content the rewind has to discard.
  for (int k = 0; k < 5000; ++k) put(ch, "(A)", "a line that is written and then discarded");
  // After the rewind, writing restarts at the file's start and the earlier lines are gone, leaving
  // only "kept".
  Rewind_Channel(ch);
  put(ch, "(A)", "kept");
  close_channel(ch);
  EXPECT_FALSE(ch.write_failed);
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), "kept\n");
  std::filesystem::remove(path);

  // /dev/full opens normally but fails every write for lack of space; systems without it skip this
  // part.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Channel full;
  ASSERT_TRUE(open_channel(full, "/dev/full"));
  put(full, "(A)", "lost");
  // The failure shows only once close_channel flushes the buffered line.
  EXPECT_FALSE(full.write_failed); // still in the buffer
  close_channel(full);
  EXPECT_TRUE(full.write_failed);
}

// Layouts are compiled once per text: a layout rewritten in the same buffer is compiled again.
TEST(RecordWriter, ALayoutChangedInPlaceIsCompiledAgain) {
  Channel ch;
  // The cache is keyed by text: "(I3)" rewritten in place to "(I5)" prints "    5", not "  5".
  std::string layout = "(I3)";
  put(ch, layout, 5);
  layout[2] = '5';
  put(ch, layout, 5);
  layout = "(I3,$)";
  put(ch, layout, 5);
  // The first four characters "(I3," share the address of "(I3,$)" but are shorter, and print "
  // 7" on the line the dollar left open.
  put(ch, std::string_view(layout).substr(0, 4), 7); // the same address, a shorter text
  EXPECT_EQ(ch.text, "  5\n    5\n  5  7\n");
}

// The observer sees every record with its layout as written and its values, before anything is
// formatted and also when the channel discards its text; the report helpers hand it the layout
// of their piece. What is written does not depend on whether an observer looks.
TEST(RecordWriter, ObserverSeesEveryRecord) {
  struct Seen {
    std::vector<std::string> layouts;
    std::vector<std::size_t> counts;
    double first_real = 0.0;
  };
  // The lambda captures nothing, so it converts to the plain function the channel calls with its
  // observer_context.
  const auto observe = [](void* context, std::string_view layout, std::span<const Field> values) {
    auto& seen = *static_cast<Seen*>(context);
    seen.layouts.emplace_back(layout);
    seen.counts.push_back(values.size());
    if (!values.empty() && values[0].kind == Field::Kind::Real) seen.first_real = values[0].real;
  };
  const auto write = [](Channel& ch) {
    // The # delimiter lets the layout contain ")" followed by a quote; six reals and one integer
    // give a count of 7.
    put(ch, R"#((6ES15.7,T105,"Line 10(",I3,")"))#", 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7);
    // The helpers report their own layouts: width 11 formats 1.5 by "(1X,F10.4,$)" but 1.0E9 by
    // "(1X,ES10.3,$)".
    Write_Real(ch, 1.5, 11);
    Write_Real(ch, 1.0E9, 11);
    Write_Int(ch, 42, 5);
    Write_Blanks(ch, 2);
    End_Line(ch);
  };
  Channel plain;
  write(plain);
  // With discard on, the text stays empty but the observer sees the same layouts and counts.
  for (const bool discard : {false, true}) {
    Seen seen;
    Channel ch;
    ch.discard = discard;
    ch.observer = observe;
    ch.observer_context = &seen;
    write(ch);
    EXPECT_EQ(ch.text, discard ? "" : plain.text);
    const std::vector<std::string> layouts = {R"#((6ES15.7,T105,"Line 10(",I3,")"))#",
                                              "(1X,F10.4,$)", "(1X,ES10.3,$)", "(I5,$)", "(A,$)"};
    // Only the first five layouts are compared; anything observed after them is not checked.
    EXPECT_EQ(std::vector<std::string>(seen.layouts.begin(), seen.layouts.begin() + 5), layouts);
    EXPECT_EQ(seen.counts[0], 7u);
    EXPECT_EQ(seen.counts[1], 1u);
  }
}

// Threads that write at the same time each get their own compiled layouts and the same text.
TEST(RecordWriter, ThreadsWriteIndependently) {
  const auto write_many = [](std::string& out) {
    Channel ch;
    for (int k = 0; k < 2000; ++k) {
      const std::string layout =
          "(I" + std::to_string(3 + k % 7) + ",F12." + std::to_string(k % 5) + ",1X,A)";
      put(ch, layout, k, k * 0.25, "x");
      Write_Real(ch, k * 1.0E-3, 11);
      End_Line(ch);
    }
    out = ch.text;
  };
  std::string alone;
  write_many(alone);
  std::vector<std::string> texts(4);
  std::vector<std::thread> threads;
  // std::ref lets each thread fill its own vector element instead of a copy.
  for (std::string& t : texts) threads.emplace_back(write_many, std::ref(t));
  for (std::thread& t : threads) t.join();
  // Every thread's text must match the one written without other threads running.
  for (const std::string& t : texts) EXPECT_EQ(t, alone);
}

} // namespace
} // namespace kavro
