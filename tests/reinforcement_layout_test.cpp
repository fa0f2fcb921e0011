// Bar cages on a circle, strands around a square, the strand table, bar spacings and the bar
// positions report.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/single_precision.h"
#include "input/options.h"
#include "section/reinforcement_layout.h"

namespace kavro {
namespace {

// Pi is written out in full, so the expected angles do not depend on the code under test.
constexpr double kPi = 3.141592653589793;

// Holds the outputs of one call to Calculate_Circular_Rebar_Positions. The arrays are read from
// index 1 (bar k at index k), so each has one extra slot. rc collects the status and the text of
// any error blocks.
struct Cage {
  std::array<double, kMaxBars + 1> x{};
  std::array<double, kMaxBars + 1> y{};
  RunControl rc;
  bool ok = false;
};

// Each test uses a fresh Cage, so error text from one call never piles onto another. The arguments
// are pile diameter, clear cover, bar diameter, number of bundles and bars per bundle.
void Place(Cage& c, double D, double cover, double db, int bundles, int per_bundle) {
  Calculate_Circular_Rebar_Positions(c.rc, c.x, c.y, D, cover, db, bundles, per_bundle, c.ok);
}

TEST(CircularCage, EightSingleBarsLieEvery45DegreesOnTheCageRadius) {
  // 36 in shaft, 3 in cover, 1 in bars: R = (36 - 1) / 2 - 3 = 14.5 in.
  Cage c;
  Place(c, 36.0, 3.0, 1.0, 8, 1);
  // ASSERT stops the test when the layout fails, so the coordinate checks below never read unset
  // arrays.
  ASSERT_TRUE(c.ok);
  EXPECT_EQ(c.rc.status, 0);
  EXPECT_DOUBLE_EQ(c.x[1], 14.5);
  EXPECT_DOUBLE_EQ(c.y[1], 0.0);
  // Bar k lies (k - 1) x 45 degrees counterclockwise from bar 1, which is on the +x axis. For
  // example, bar 2 is at (14.5 cos 45, 14.5 sin 45) = (10.253, 10.253).
  for (int k = 1; k <= 8; ++k) {
    const double angle = (k - 1) * kPi / 4.0;
    EXPECT_NEAR(c.x[k], 14.5 * std::cos(angle), 1e-12) << "bar " << k;
    EXPECT_NEAR(c.y[k], 14.5 * std::sin(angle), 1e-12) << "bar " << k;
  }
  EXPECT_NEAR(c.x[3], 0.0, 1e-12);
  EXPECT_NEAR(c.y[3], 14.5, 1e-12);
}

TEST(CircularCage, PairsStraddleTheirBundleAngleAndTriplesAddAnInnerBar) {
  // Bundle angle 60 degrees apart; each bar of a pair sits half a bar width (db / R radians)
  // off the bundle angle.
  const double R = 14.5;
  // This is the angular offset of each bar of a pair: half the 1 in bar over the cage radius, 0.5
  // / 14.5 = 0.0345 rad.
  const double half = 0.5 / R;
  Cage pairs;
  Place(pairs, 36.0, 3.0, 1.0, 6, 2);
  ASSERT_TRUE(pairs.ok);
  for (int k = 1; k <= 6; ++k) {
    const double th = (k - 1) * kPi / 3.0;
    // Bar 2k-1 is the first bar of bundle k and bar 2k the second. std::remainder wraps the
    // expected angle into the range of atan2. For example, bundle 4 sits at 180 degrees, so its
    // second bar is at pi + 0.0345, which atan2 reports as -pi + 0.0345.
    EXPECT_NEAR(std::atan2(pairs.y[2 * k - 1], pairs.x[2 * k - 1]),
                std::remainder(th - half, 2 * kPi), 1e-12);
    EXPECT_NEAR(std::atan2(pairs.y[2 * k], pairs.x[2 * k]), std::remainder(th + half, 2 * kPi),
                1e-12);
    EXPECT_NEAR(std::hypot(pairs.x[2 * k], pairs.y[2 * k]), R, 1e-12);
  }
  // With four bundles of three, bundle 2 at 90 degrees holds bars 4, 5 and 6. Bar 4 sits 0.0345
  // rad clockwise of the y axis, so its y is R cos(0.0345).
  Cage triples;
  Place(triples, 36.0, 3.0, 1.0, 4, 3);
  ASSERT_TRUE(triples.ok);
  // Bundle 2 is centred at 90 degrees: its third bar lies on the y axis, sqrt(3)/2 db inside.
  EXPECT_NEAR(triples.x[6], 0.0, 1e-12);
  // The expected distance from the centre is 14.5 - 0.866 = 13.634 in.
  EXPECT_NEAR(triples.y[6], R - std::sqrt(3.0) / 2.0, 1e-12);
  EXPECT_NEAR(triples.y[4], R * std::cos(half), 1e-12);
}

// With a single bundle, the bars are placed about the pile centre and not on the cage. A lone bar
// sits at the origin, and a pair sits half a bar diameter either side of it on the x axis,
// compared exactly.
TEST(CircularCage, ASingleBundleSitsAtTheCentre) {
  Cage one;
  Place(one, 24.0, 3.0, 1.0, 1, 1);
  EXPECT_EQ(one.x[1], 0.0);
  EXPECT_EQ(one.y[1], 0.0);
  Cage two;
  Place(two, 24.0, 3.0, 1.0, 1, 2);
  EXPECT_EQ(two.x[1], -0.5);
  EXPECT_EQ(two.x[2], 0.5);
  EXPECT_EQ(two.y[2], 0.0);
}

// The expected status is 200 plus the number of the last error block written. For example, blocks
// 41, 42 and 43 give 243.
TEST(CircularCage, RuntimeErrorsWriteTheirBlockAndStatus) {
  struct Case {
    double D, cover, db;
    int bundles, per_bundle;
    int status;
    std::vector<int> errors; // in the order their blocks are written
  };
  // D = -2 with db = -3 raises only 40, since -3 is not greater than -2. Cover 5 on D = 10 leaves
  // R = (10 - 1)/2 - 5 = -0.5, which raises 44. In the last case R = 17.5 + 1 = 18.5, so 44 is not
  // added; a per-bundle count of 0 still raises 43.
  const Case cases[] = {
      {1.0, 0.1, 2.0, 4, 1, 239, {39}},           // bar wider than the pile
      {-2.0, 0.1, -3.0, 4, 1, 240, {40}},         // negative pile diameter
      {0.0, 0.1, 0.0, 4, 1, 240, {40}},           // zero pile diameter
      {36.0, 0.0, 1.0, 4, 1, 241, {41}},          // zero cover counts as below zero
      {36.0, 3.0, 1.0, 0, 1, 242, {42}},          // no bundle
      {36.0, 3.0, 1.0, 301, 1, 242, {42}},        // more bundles than bars in the table
      {36.0, 3.0, 1.0, 4, 4, 243, {43}},          // four bars in a bundle
      {10.0, 5.0, 1.0, 4, 1, 244, {44}},          // cover leaves no cage radius
      {36.0, -1.0, 1.0, 0, 0, 243, {41, 42, 43}}, // 41 to 43 are all reported
  };
  // The detail texts are indexed by error number minus 39, so 39 maps to the first text and 44 to
  // the last.
  const char* detail[] = {
      "          Rebar diameter is greater than pile diameter.",
      "          Pile diameter is less than zero.",
      "          Clear cover over rebar is less than zero.",
      "          Number of bar bundles is less than zero or greater than 300.",
      "          Number of bars per bundle is less than zero or greater than 3.",
      "          Computed diameter of rebar circle is less than or equal to zero.",
  };
  for (const Case& tc : cases) {
    Cage c;
    Place(c, tc.D, tc.cover, tc.db, tc.bundles, tc.per_bundle);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.rc.status, tc.status);
    std::string expected;
    // Each block has a header, a PROBLEM line, the detail and a SOLUTION line. Only error 44
    // reports a calculation error; the others report an input error.
    for (int e : tc.errors) {
      expected += "**** RUNTIME ERROR NO. " + std::to_string(e) + " ****\n\n";
      expected += e == 44 ? "PROBLEM:  Calculation error for rebar positions.\n"
                          : "PROBLEM:  Input error for calculation of rebar positions.\n";
      expected += std::string(detail[e - 39]) + "\nSOLUTION: Correct pile geometry data.\n\n";
    }
    EXPECT_EQ(c.rc.report.text, expected) << "status " << tc.status;
  }
}

// Variant 1 places strands at the corners and side midpoints, counterclockwise from (-a, -a).
// Variant 2 places them at +-a/3 along each side, starting on the bottom side. In the cases here,
// the odd counts 5 and 7 end with a strand at the pile centre.
TEST(SquareStrands, CornerAndSideVariantsForEachRemainder) {
  // 12 in pile, 2 in cover, 0.5 in strands: half-width a = (12 - 0.5) / 2 - 2 = 3.75 in.
  const double a = 3.75;
  struct Case {
    int variant, n;
    std::vector<std::array<double, 2>> xy;
  };
  const Case cases[] = {
      {1, 8, {{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, a}, {0, a}, {-a, a}, {-a, 0}}},
      {2,
       8,
       {{-a / 3, -a},
        {a / 3, -a},
        {a, -a / 3},
        {a, a / 3},
        {a / 3, a},
        {-a / 3, a},
        {-a, a / 3},
        {-a, -a / 3}}},
      {1, 5, {{-a, -a}, {a, -a}, {a, a}, {-a, a}, {0, 0}}},
      {2, 6, {{-a / 3, -a}, {a / 3, -a}, {a, 0}, {a / 3, a}, {-a / 3, a}, {-a, 0}}},
      {2, 7, {{-a / 3, -a}, {a / 3, -a}, {a, 0}, {a / 3, a}, {-a / 3, a}, {-a, 0}, {0, 0}}},
  };
  for (const Case& tc : cases) {
    std::array<double, kMaxStrands + 1> x{};
    std::array<double, kMaxStrands + 1> y{};
    // The strand arrays are read from index 1, like the bar arrays.
    Calculate_Square_Strand_Positions(tc.variant, x, y, 12.0, 2.0, 0.5, tc.n);
    for (int i = 1; i <= tc.n; ++i) {
      EXPECT_NEAR(x[i], tc.xy[i - 1][0], 1e-12)
          << "variant " << tc.variant << " n " << tc.n << " strand " << i;
      EXPECT_NEAR(y[i], tc.xy[i - 1][1], 1e-12)
          << "variant " << tc.variant << " n " << tc.n << " strand " << i;
    }
  }
}

TEST(StrandTable, SizesStrengthsAndModuli) {
  struct Case {
    int type, size, units;
    double diameter, area, fpu, modulus;
  };
  // The SI expectations are the inch values scaled by m for lengths and by (m * m) for areas.
  // EXPECT_EQ compares exactly, so changing that grouping can change the expected bits.
  const double m = sp(0.0254f);
  const Case cases[] = {
      {1, 3, kUnitsUSCS, sp(0.5f), sp(0.153f), 270000.0, 28000.0},
      {0, 0, kUnitsUSCS, 0.3400000035762787, sp(0.058f), 250000.0, 28000.0},
      {2, 1, kUnitsUSCS, sp(0.438f), sp(0.115f), 300000.0, 28000.0},
      {4, 5, kUnitsUSCS, sp(1.375f), sp(1.485f), 160000.0, 29000.0},
      {5, 0, kUnitsUSCS, sp(0.625f), sp(0.28f), 157000.0, 29000.0},
      {5, 2, kUnitsUSCS, 1.0, sp(0.85f), 160000.0, 29000.0},
      {0, 5, kUnitsSI, 0.5 * m, sp(0.144f) * (m * m), 250000.0, 193053200.0},
      {3, 2, kUnitsSI, m, sp(0.785f) * (m * m), 145000.0, 199947760.0},
  };
  for (const Case& tc : cases) {
    StrandProperties p;
    ASSERT_TRUE(Set_Strand_Properties(tc.type, tc.size, tc.units, p));
    EXPECT_EQ(p.diameter, tc.diameter) << tc.type << "/" << tc.size;
    EXPECT_EQ(p.area, tc.area) << tc.type << "/" << tc.size;
    EXPECT_EQ(p.fpu, tc.fpu) << tc.type << "/" << tc.size;
    EXPECT_EQ(p.modulus, tc.modulus) << tc.type << "/" << tc.size;
  }
  // These type and size pairs lie outside the table. The call returns false and leaves p
  // unchanged, which is checked through its diameter staying 1.0.
  const int unknown[][2] = {{-1, 0}, {6, 0}, {0, 7}, {1, 8}, {2, 5}, {3, 6}, {5, -1}};
  for (const auto& u : unknown) {
    StrandProperties p{1.0, 2.0, 3.0, 4.0};
    EXPECT_FALSE(Set_Strand_Properties(u[0], u[1], kUnitsUSCS, p));
    EXPECT_EQ(p.diameter, 1.0);
  }
}

// Row i of the list becomes bar i + 1; any field not given keeps its default.
BarRows Bars(std::vector<std::array<double, 4>> rows) { // x, y, diameter, area
  BarRows b;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    b.x[i + 1] = rows[i][0];
    b.y[i + 1] = rows[i][1];
    b.diameter[i + 1] = rows[i][2];
    b.area[i + 1] = rows[i][3];
  }
  return b;
}

TEST(BarSpacing, TouchingBarsAreSkippedWhenTheSmallestSpacingIsSought) {
  // Bars 1 and 2 touch (clear spacing 0); bar 3 is 5 above bar 1 (clear 4) and sqrt(26) from
  // bar 2 (clear 4.099).
  const BarRows b = Bars({{0, 0, 1, 1}, {1, 0, 1, 1}, {0, 5, 1, 1}});
  // Clear spacing is the centre distance less half of each diameter: 1 - 1 = 0, 5 - 1 = 4 and
  // sqrt(26) - 1 = 4.099. The zero is skipped, so bars 1 and 3 give the minimum.
  const BarSpacing s = fn_Min_Clear_Bar_Spacing(b, 3);
  EXPECT_DOUBLE_EQ(s.spacing, 4.0);
  EXPECT_EQ(s.bar_i, 1);
  EXPECT_EQ(s.bar_j, 3);
  // With one bar there is no pair, and the spacing comes back as 0.
  EXPECT_EQ(fn_Min_Clear_Bar_Spacing(b, 1).spacing, 0.0);
}

TEST(BarSpacing, EdgeToEdgeSpacingOfNeighbouringBundles) {
  Cage c;
  Place(c, 36.0, 3.0, 1.0, 8, 1);
  BarRows b;
  // Only the coordinates are copied; the diameter and area arrays keep their defaults.
  b.x = c.x;
  b.y = c.y;
  // Chord of 45 degrees on a 14.5 in radius, less one bar diameter.
  EXPECT_NEAR(fn_Edge_To_Edge_Bar_Spacing(b, 8, 1.0, 1), 29.0 * std::sin(kPi / 8.0) - 1.0, 1e-12);
  EXPECT_EQ(fn_Edge_To_Edge_Bar_Spacing(b, 1, 1.0, 1), 0.0);
}

TEST(BarPositionsReport, ListsBarsNoteAndSpacing) {
  // The centres are 10 in apart and the bars 1 in wide, so the clear spacing is 9. Bar 2's y of
  // 0.000001 prints as 0.00000 at five decimals.
  const BarRows b = Bars({{-5, 0, 1, 0.79}, {5, 0.000001, 1, 0.79}});
  RunControl rc;
  // With the flag true, the note says computed and the spacing lines follow. The ratio is 9 / 0.75
  // = 12.
  Write_Bar_Positions_Report(rc, b, 2, true, 0.75, kUnitsUSCS);
  const std::string expected =
      "Reinforcing Bar Dimensions and Positions Used in Computations:\n"
      "\n"
      "     Bar          Bar Diam.      Bar Area          X              Y     \n"
      "    Number         inches         sq. in.        inches         inches  \n"
      "  ----------     ----------     ----------     ----------     ----------\n"
      "      1             1.00000        0.79000       -5.00000        0.00000\n"
      "      2             1.00000        0.79000        5.00000        0.00000\n"
      "\n"
      "\n"
      "NOTE: The positions of the above rebars were computed by Kavro\n"
      "\n"
      "Minimum spacing between any two bars not equal to zero =      9.00000 inches between "
      "Bars 1 and 2\n"
      "\n"
      "Spacing to aggregate size ratio =     12.00000\n"
      "\n";
  EXPECT_EQ(rc.report.text, expected);

  RunControl none;
  // With no bars, nothing at all is written, not even the heading.
  Write_Bar_Positions_Report(none, b, 0, false, 0.0, kUnitsSI);
  EXPECT_EQ(none.report.text, "");

  RunControl si;
  // With one bar and the flag false, the headings use SI units, the note says input by the user
  // and no minimum spacing line appears.
  Write_Bar_Positions_Report(si, b, 1, false, 0.0, kUnitsSI);
  EXPECT_NE(si.report.text.find("    Number         meters         sq. m.         meters"),
            std::string::npos);
  EXPECT_NE(si.report.text.find("NOTE: The positions of the above rebars were input by the user\n"),
            std::string::npos);
  EXPECT_EQ(si.report.text.find("Minimum spacing"), std::string::npos);
}

} // namespace
} // namespace kavro
