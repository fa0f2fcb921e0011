// Reader primitives: keyword lines, fixed columns, free-format records and their input errors.
#include <gtest/gtest.h>

#include "input_test_support.h"

namespace kavro {
namespace {

using test::Reader_From_Text;

// Keyword_Matches requires the keyword at column one, in the same case and with single spaces.
// Only trailing spaces may follow it, so a tab, a doubled space, a leading blank or a trailing
// word each fail the match.
TEST(KeywordLine, MatchesOnlyTheExactKeywordFollowedByBlanks) {
  struct Case {
    const char* line;
    bool matches;
  };
  const Case cases[] = {{"SOIL LAYERS", true},  {"SOIL LAYERS    ", true}, {" SOIL LAYERS", false},
                        {"soil layers", false}, {"SOIL  LAYERS", false},   {"SOIL LAYERS x", false},
                        {"SOIL LAYER", false},  {"SOIL LAYERS\t", false}};
  for (const Case& c : cases)
    EXPECT_EQ(Keyword_Matches(c.line, "SOIL LAYERS"), c.matches) << c.line;
}

// Read_Keyword_Line keeps 256 characters of the 300-character line, strips the "\r\n", and
// advances line_number once per line. At end of file it returns false, sets status 190, and
// reports the next line number (3) with the caller's description.
TEST(KeywordLine, KeepsTheFirst256CharactersAndDropsTheLineEnd) {
  InputReader in = Reader_From_Text(std::string(300, 'x') + "\r\nnext\n");
  RunControl rc;
  std::string line;
  ASSERT_TRUE(Read_Keyword_Line(in, rc, "a line", line));
  EXPECT_EQ(line, std::string(256, 'x'));
  ASSERT_TRUE(Read_Keyword_Line(in, rc, "a line", line));
  EXPECT_EQ(line, "next");
  EXPECT_EQ(in.line_number, 2);
  EXPECT_FALSE(Read_Keyword_Line(in, rc, "the title", line));
  EXPECT_EQ(rc.status, 190);
  EXPECT_NE(rc.report.text.find("Problem:  Line 3 of the input data file: The input data file "
                                "ended where the title was expected."),
            std::string::npos);
}

TEST(FixedColumns, FieldsArePaddedAndNumbersReadWithoutImpliedDecimals) {
  // Columns are one-based and inclusive: in "Loading STATIC" columns 9 to 14 are "STATIC". A line
  // that ends before column 9 yields six blanks rather than an error.
  EXPECT_EQ(Column_Field("Loading STATIC", 9, 14), "STATIC");
  EXPECT_EQ(Column_Field("Load", 9, 14), "      ");
  struct Case {
    const char* field;
    bool ok;
    double value;
  };
  // A blank field reads as zero, and "     5" reads as 5, so a field without a point gets no
  // implied decimal places.
  const Case cases[] = {{"     5", true, 5.0},
                        {"    5.", true, 5.0},
                        {"      ", true, 0.0},
                        {" 2.5E1", true, 25.0},
                        {"  five", false, 0.0}};
  for (const Case& c : cases) {
    // The value is checked only when the parse succeeds; failing fields are judged by the return
    // value alone.
    double value = -1.0;
    EXPECT_EQ(Parse_Column_Real(c.field, value), c.ok) << c.field;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.field;
    }
  }
}

// The syntax of reals and integers is that of the C library's strtod and strtoll in the "C"
// locale, restricted to digits, point, signs and E or D exponents.
TEST(FreeFormat, NumberSyntax) {
  struct Case {
    const char* item;
    bool ok;
    double value;
  };
  // An underflow such as 1e-400 is accepted as zero and a subnormal value is kept, while an
  // overflow of either sign is rejected. A D or d exponent works like E, and hex or inf are
  // rejected even though strtod would take them.
  const Case reals[] = {{"+1.5", true, 1.5},
                        {".5", true, 0.5},
                        {"5.", true, 5.0},
                        {"-.5", true, -0.5},
                        {"+.5", true, 0.5},
                        {"1D3", true, 1000.0},
                        {"1d-3", true, 0.001},
                        {"-1.5E+2", true, -150.0},
                        {"00012.50", true, 12.5},
                        {"1e-400", true, 0.0},
                        {"4.9e-324", true, 4.9e-324},
                        {"1e", false, 0.0},
                        {"1e+", false, 0.0},
                        {"+-1", false, 0.0},
                        {"-+1", false, 0.0},
                        {"1.5.2", false, 0.0},
                        {"1e400", false, 0.0},
                        {"-1e400", false, 0.0},
                        {"1-2", false, 0.0},
                        {"E5", false, 0.0},
                        {".e5", false, 0.0},
                        {"+", false, 0.0},
                        {"0x10", false, 0.0},
                        {"inf", false, 0.0}};
  for (const Case& c : reals) {
    InputReader in = Reader_From_Text(std::string(c.item) + "\n");
    RunControl rc;
    FreeFormatRecord rec = Begin_Record(in, "real");
    double x = -7.0;
    EXPECT_EQ(Read_Real(rec, rc, x), c.ok) << c.item;
    if (c.ok) {
      EXPECT_EQ(x, c.value) << c.item;
    }
  }
  // Integers must fit in 32 bits: 2147483647 and -2147483648 pass, and 2147483648, one past the
  // maximum, fails. The expected values are held as doubles and cast back for the comparison.
  const Case integers[] = {{"+7", true, 7},
                           {"-0", true, 0},
                           {"-2147483648", true, -2147483648.0},
                           {"2147483647", true, 2147483647.0},
                           {"2147483648", false, 0},
                           {"+-7", false, 0},
                           {"7a", false, 0},
                           {"+", false, 0}};
  for (const Case& c : integers) {
    InputReader in = Reader_From_Text(std::string(c.item) + "\n");
    RunControl rc;
    FreeFormatRecord rec = Begin_Record(in, "integer");
    std::int32_t k = -7;
    EXPECT_EQ(Read_Int(rec, rc, k), c.ok) << c.item;
    if (c.ok) {
      EXPECT_EQ(k, static_cast<std::int32_t>(c.value)) << c.item;
    }
  }
}

TEST(FreeFormat, ItemsSeparatedByBlanksOrCommaWithQuotesAndExponents) {
  // Items are split by blanks or a comma, and the quoted word keeps its inner blank. 3.5D2 is 3.5
  // × 10^2 = 350.
  InputReader in = Reader_From_Text("  12, 3.5D2 ,'two words'  1E-3 -7 tail\nrest\n");
  RunControl rc;
  FreeFormatRecord rec = Begin_Record(in, "test record");
  std::int32_t i = 0;
  double a = 0, b = 0;
  std::string word;
  std::int32_t j = 0;
  ASSERT_TRUE(Read_Int(rec, rc, i));
  ASSERT_TRUE(Read_Real(rec, rc, a));
  ASSERT_TRUE(Read_Word(rec, rc, word));
  ASSERT_TRUE(Read_Real(rec, rc, b));
  ASSERT_TRUE(Read_Int(rec, rc, j));
  EXPECT_EQ(i, 12);
  EXPECT_EQ(a, 350.0);
  EXPECT_EQ(word, "two words");
  EXPECT_EQ(b, 1.0e-3);
  EXPECT_EQ(j, -7);
  // The rest of the line ("tail") is ignored: the next record starts on the next line.
  FreeFormatRecord next = Begin_Record(in, "next record");
  // The last argument limits the word's length, so "rest" is cut to its first three characters.
  ASSERT_TRUE(Read_Word(next, rc, word, 3));
  EXPECT_EQ(word, "res");
  EXPECT_EQ(rc.status, 0);
}

TEST(FreeFormat, ARecordContinuesOnTheNextLines) {
  InputReader in = Reader_From_Text("1\n\n2.5\n");
  RunControl rc;
  FreeFormatRecord rec = Begin_Record(in, "pair");
  std::int32_t n = 0;
  double x = 0;
  ASSERT_TRUE(Read_Int(rec, rc, n));
  ASSERT_TRUE(Read_Real(rec, rc, x));
  EXPECT_EQ(x, 2.5);
  EXPECT_EQ(in.line_number, 3);
}

// Each failure sets status 190 and writes error 90 to both the report and the messages. The
// wording names the record's description and says integer or number depending on what was asked
// for.
TEST(FreeFormat, WrongKindOrEndOfFileIsInputError90) {
  struct Case {
    const char* text;
    bool want_integer;
    const char* problem;
  };
  const Case cases[] = {
      {"1.5\n", true,
       "Line 1 of the input data file: The value \"1.5\" cannot be read as an "
       "integer in the load record."},
      {"abc\n", false,
       "Line 1 of the input data file: The value \"abc\" cannot be read as a "
       "number in the load record."},
      {"E5\n", false, "cannot be read as a number"},
      {"99999999999\n", true, "cannot be read as an integer"},
      {"", true,
       "Line 1 of the input data file: The input data file ended where load record "
       "was expected."}};
  for (const Case& c : cases) {
    InputReader in = Reader_From_Text(c.text);
    RunControl rc;
    FreeFormatRecord rec = Begin_Record(in, "load record");
    // Both targets start at 42 to show that a failed read leaves them unchanged, including the
    // integer that overflows 32 bits.
    std::int32_t i = 42;
    double x = 42.0;
    const bool ok = c.want_integer ? Read_Int(rec, rc, i) : Read_Real(rec, rc, x);
    EXPECT_FALSE(ok) << c.text;
    EXPECT_EQ(i, 42);
    EXPECT_EQ(x, 42.0);
    EXPECT_EQ(rc.status, 190);
    EXPECT_NE(rc.report.text.find("**** Input Data Error No. 90 ****"), std::string::npos);
    EXPECT_NE(rc.report.text.find(c.problem), std::string::npos) << rc.report.text;
    EXPECT_NE(rc.messages.text.find(c.problem), std::string::npos);
  }
}

TEST(TableRoom, CountOutsideTheTableIsInputError95) {
  RunControl rc;
  // The count may range from 0 up to the table size inclusive, so 40 of 40 and 0 both pass without
  // touching status.
  EXPECT_TRUE(Check_Table_Room(rc, "soil layers", 40, 40));
  EXPECT_TRUE(Check_Table_Room(rc, "soil layers", 0, 40));
  EXPECT_EQ(rc.status, 0);
  // One over the table size sets status 195 and writes a problem and a solution that quote the
  // valid range.
  EXPECT_FALSE(Check_Table_Room(rc, "soil layers", 41, 40));
  EXPECT_EQ(rc.status, 195);
  EXPECT_NE(rc.report.text.find("Problem:  The number of soil layers = 41 is outside the valid "
                                "range of 0 to 40.\nSolution: Correct the input value to be "
                                "between 0 and 40.\n"),
            std::string::npos)
      << rc.report.text;
  RunControl rc2;
  // With a fifth argument of 2, a count of 1 fails even though it is below the table size of 49,
  // so that argument raises the lowest allowed count.
  EXPECT_FALSE(Check_Table_Room(rc2, "points of a curve", 1, 49, 2));
}

} // namespace
} // namespace kavro
