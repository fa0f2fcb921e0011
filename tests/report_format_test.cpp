#include "output/report_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kavro {
namespace {

struct RealCase {
  double x;
  int n;
  std::string expected; // exactly n columns
};

// Expected texts written by hand from the magnitude bands of Write_Real.
const RealCase kRealCases[] = {
    {0.0123, 11, "     0.0123"},   // above B: F10.4
    {0.005, 11, "   0.005000"},    // between C and B: F10.6
    {123456.7, 11, "    123457."}, // above 10000: F10.0 with its point
    {1.5E+12, 11, "  1.500E+12"},  // above A: ES10.3
    {0.00005, 11, "  5.000E-05"},  // below C: ES10.3
    {0.0, 11, "      0.000"},      // zero: F10.3
    {-1.0E-13, 11, "      0.000"}, // below 1E-12 counts as zero, sign dropped
    {-123.456, 11, "  -123.4560"},
    {10000.0, 11, " 10000.0000"}, // 10000 itself stays in the F10.4 band
    {10000.4, 11, "     10000."},
    {1.0E+8, 11, " 100000000."}, // A is 1E8 (the -1 is lost in single precision)
    {100000001.0, 11, "  1.000E+08"},
    {0.01, 11, "     0.0100"},   // 0.01 lies above the single-precision B
    {1.0E-4, 11, "   0.000100"}, // 1E-4 lies above the single-precision C
    {9.0E-5, 11, "  9.000E-05"},
    {9999999.0, 10, "  9999999."}, // n = 10: A = 9999999 exactly
    {9999999.5, 10, "  1.00E+07"},
    {1.5, 13, "     1.500000"},
    {std::numeric_limits<double>::infinity(), 11, "   Infinity"},
    {std::numeric_limits<double>::quiet_NaN(), 11, "  Not-a-Number"},
};

TEST(ReportFormat, WriteReal) {
  for (const RealCase& c : kRealCases) {
    Channel ch;
    Write_Real(ch, c.x, c.n);
    EXPECT_TRUE(ch.line_open) << c.x;
    End_Line(ch);
    EXPECT_EQ(ch.text, c.expected + "\n") << c.x << " n=" << c.n;
  }
}

TEST(ReportFormat, WriteInt) {
  struct IntCase {
    long long k;
    int w;
    std::string expected;
  };
  const IntCase cases[] = {
      {42, 5, "   42"},       {-7, 3, " -7"},     {42, 0, "        42"},
      {42, 17, "        42"}, {123456, 3, "***"}, {5, 16, std::string(15, ' ') + "5"},
  };
  for (const IntCase& c : cases) {
    Channel ch;
    Write_Int(ch, c.k, c.w);
    End_Line(ch);
    EXPECT_EQ(ch.text, c.expected + "\n") << c.k << " w=" << c.w;
  }
}

TEST(ReportFormat, PiecesOfALine) {
  Channel ch;
  Write_Int(ch, 3, 4);
  Write_Real(ch, 2.5, 11);
  Write_Text10(ch, "ft");
  Write_Text10(ch, "abcdefghijkl");
  Write_Blanks(ch, 3);
  End_Line(ch);
  EXPECT_EQ(ch.text, "   3     2.5000ft        abcdefghij   \n");

  Channel blanks;
  Write_Blanks(blanks, 40);
  End_Line(blanks);
  EXPECT_EQ(blanks.text, std::string(40, ' ') + "\n");
}

TEST(ReportFormat, EndLineWithoutOpenLineWritesEmptyLine) {
  Channel ch;
  Write_Blanks(ch, 0);
  Write_Blanks(ch, -2);
  End_Line(ch);
  Write_Text10(ch, "x");
  End_Line(ch);
  End_Line(ch);
  EXPECT_EQ(ch.text, "\nx         \n\n");
}

} // namespace
} // namespace kavro
