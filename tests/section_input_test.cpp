// The SECTIONS block: dimension lines by type, sub-blocks, stacking along the pile, SI scaling
// while reading, the USCS conversion, and the input errors of the block.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "input/problem_data.h"
#include "input/section_reader.h"
#include "input_test_support.h"

namespace kavro {
namespace {

using Lines = std::vector<std::string>;

// Joins two line lists. `a` is taken by value, so the caller's first list is left as it was; the
// tests build each block by chaining sections and sub-blocks with it.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Ends every line with a newline, the last one included, so the reader sees complete lines just as
// it would in an input file.
std::string Text(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The problem data are megabytes: they live on the heap, as in a run.
struct Read {
  std::unique_ptr<ProblemData> pd = std::make_unique<ProblemData>();
  RunControl rc;
  InputReader in;
  // Indexes PileSection directly by the section number as read, which starts at 1 in every block
  // here, so section(1) is the first section of the input.
  const PileSectionRecord& section(int k) const { return pd->sections.PileSection[k]; }
  // The profile arrays are indexed from 1 as well. Each section in these tests adds a top point
  // and a bottom point.
  const PropertyProfilePoints& profile() const { return pd->sections.PilePropertyProfile; }
};

// Reads `lines` as a SECTIONS block into `r`, whose problem data are not cleared.
void Read_Into(Read& r, const Lines& lines, int units = kUnitsUSCS) {
  // Set before reading because the reader scales SI values as it reads them. Millimetre dimensions
  // become metres at once, not in a later step.
  r.pd->options.IUNITS = units;
  // A fresh RunControl makes status, messages and report reflect only this read, even when `r` is
  // reused.
  r.rc = RunControl{};
  r.in = test::Reader_From_Text(Text(lines));
  Read_Sections(r.in, *r.pd, r.rc);
}

// Each call gets its own heap-held problem data, so cases cannot see one another's leftovers.
std::unique_ptr<Read> Read_Block(const Lines& lines, int units = kUnitsUSCS) {
  auto r = std::make_unique<Read>();
  Read_Into(*r, lines, units);
  return r;
}

// Section number, type code and dimension lines.
Lines Section(int k, const std::string& type, const Lines& dims) {
  // The reader expects the section number line first, then the type code, then as many dimension
  // lines as that type needs.
  return Lines{std::to_string(k), type} + dims;
}

// Compressive strength, aggregate size, the tensile-strength option and the stress-strain option,
// in that order. In SI only the aggregate size is scaled (0.75 becomes 0.00075); the strength
// stays 4000.
const Lines kConcrete = {"4000", "0.75", "Use default concrete tensile strength",
                         "Use internal stress-strain curve for concrete"};
const Lines kNoRebar = {"No rebar"};

// Lines in reading order: continuation option, pattern, two steel property lines, bundle count,
// bars per bundle, bar diameter 1, bar area 0.79, cover and cage offset.
Lines Circle_Cage(const std::string& bundles, const std::string& per_bundle,
                  const std::string& cover, const std::string& offset) {
  return {"Rebar Arrangement Not Same As Section Above",
          "Rebar in circle",
          "60000",
          "29000000",
          bundles,
          per_bundle,
          "1",
          "0.79",
          cover,
          offset};
}

// Section 1 spans 0 to 10 ft and section 2 spans 10 to 30 ft. The profile therefore holds four
// points, with depth 10 appearing twice so the diameter can step from 36 to 30 at one depth.
TEST(SectionInput, TwoSectionsStackAlongThePileAndConvertFromFeet) {
  const Lines block = Lines{"2"} + Section(1, "1", {"10", "36"}) + kConcrete + kNoRebar +
                      Section(2, "1", {"20", "30"}) + kConcrete + kNoRebar;
  auto r = Read_Block(block);
  ASSERT_EQ(r->rc.status, 0) << r->rc.report.text;
  const SectionInput& s = r->pd->sections;
  EXPECT_EQ(s.i_NumSections, 2);
  EXPECT_EQ(s.PileLength, 30.0);
  EXPECT_EQ(r->profile().i_NumPropertyPoints, 4);
  const double depths_ft[] = {0, 10, 10, 30};
  const double diameters[] = {36, 36, 30, 30};
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(r->profile().Depth[j], depths_ft[j - 1]) << j;
    EXPECT_EQ(r->profile().Diameter[j], diameters[j - 1]) << j;
  }
  EXPECT_EQ(r->section(2).SectionTop, 10.0);
  EXPECT_EQ(r->section(2).SectionBottom, 30.0);
  EXPECT_EQ(r->section(1).NumBars, 0);

  // The USCS conversion turns feet into inches, 10 ft into 120 and 30 ft into 360. Diameters were
  // read in inches and are left as they are.
  Convert_Section_Units(*r->pd);
  EXPECT_EQ(s.PileLength, 360.0);
  const double depths_in[] = {0, 120, 120, 360};
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(r->profile().Depth[j], depths_in[j - 1]) << j;
  EXPECT_EQ(r->section(2).SectionLength, 240.0);
  EXPECT_EQ(r->section(2).SectionTop, 120.0);
  EXPECT_EQ(r->section(2).SectionBottom, 360.0);
  EXPECT_EQ(r->section(1).SectionDiameter, 36.0); // section dimensions are already in inches

  // Three progress lines per section, in the order the sub-blocks are read; the rebar line appears
  // even for "No rebar".
  EXPECT_EQ(r->rc.messages.text, "Reading section properties for Section 1\n"
                                 "Reading concrete property data for Section 1\n"
                                 "Reading rebar property data for Section 1\n"
                                 "Reading section properties for Section 2\n"
                                 "Reading concrete property data for Section 2\n"
                                 "Reading rebar property data for Section 2\n");
}

// 900 mm becomes a 0.9 m diameter while reading, and the 12 m length is kept. The later conversion
// therefore leaves PileLength at 12.
TEST(SectionInput, SIDimensionsAreReadInMillimetresAndNotConvertedAfterwards) {
  const Lines block = Lines{"1"} + Section(1, "1", {"12", "900"}) + kConcrete + kNoRebar;
  auto r = Read_Block(block, kUnitsSI);
  ASSERT_EQ(r->rc.status, 0);
  EXPECT_EQ(r->section(1).SectionDiameter, 0.9);
  EXPECT_EQ(r->section(1).SectionLength, 12.0);
  EXPECT_EQ(r->section(1).MaxAggregateSize, 0.75 / 1000.0);
  EXPECT_EQ(r->section(1).ConcreteStrength, 4000.0);
  Convert_Section_Units(*r->pd);
  EXPECT_EQ(r->pd->sections.PileLength, 12.0);
}

// Type 0 reads length, depth and width. The profile takes the width (18), not the 24 depth, as the
// width the soil sees.
TEST(SectionInput, RectangularPileShowsItsWidthToTheSoil) {
  const Lines block = Lines{"1"} + Section(1, "0", {"40", "24", "18"}) + kConcrete + kNoRebar;
  auto r = Read_Block(block);
  ASSERT_EQ(r->rc.status, 0);
  EXPECT_EQ(r->section(1).SectionDiameter, 24.0);
  EXPECT_EQ(r->section(1).SectionWidth, 18.0);
  EXPECT_EQ(r->profile().Diameter[1], 18.0);
  EXPECT_EQ(r->profile().Diameter[2], 18.0);
}

TEST(SectionInput, SignedTypeCodesSelectCoreFillingAndUserCurveKind) {
  const Lines cored = {"30", "48", "0.5", "36000", "29000000", "20", "0.5", "36000", "29000000"};
  // Both signs give type 3. The sign alone decides whether the core is filled, and the last of the
  // nine dimension lines is the core modulus.
  for (const char* code : {"3", "-3"}) {
    auto r = Read_Block(Lines{"1"} + Section(1, code, cored) + kConcrete + kNoRebar);
    ASSERT_EQ(r->rc.status, 0) << code;
    EXPECT_EQ(r->section(1).i_SectionType, 3);
    EXPECT_EQ(r->section(1).b_FillCoreWithConcrete, std::string(code) == "3");
    EXPECT_EQ(r->section(1).CoreModulus, 29000000.0);
  }
  // Moment-EI input derives the curvature; moment-curvature input derives the stiffness, and
  // a curve starting at the origin takes the stiffness of its next point there.
  const Lines ei = {"1", "0", "2", "100", "1000", "300", "1500"};
  auto r13 = Read_Block(Lines{"1"} + Section(1, "13", {"30", "24"}) + ei);
  ASSERT_EQ(r13->rc.status, 0);
  const UserEICurveRecord& c13 = r13->section(1).UserEICurve[1];
  EXPECT_TRUE(r13->section(1).b_UserEI && r13->section(1).b_InputMomentEI);
  EXPECT_EQ(c13.Curvature[1], 0.1);
  EXPECT_EQ(c13.Curvature[2], 0.2);
  // The -13 code reads moment and curvature instead. Stiffness is moment over curvature: 100/0.01
  // = 10000 and 150/0.03 = 5000. The origin point borrows 10000 from point 2.
  const Lines phi = {"1", "50", "3", "0", "0", "100", "0.01", "150", "0.03"};
  auto r_13 = Read_Block(Lines{"1"} + Section(1, "-13", {"30", "24"}) + phi);
  ASSERT_EQ(r_13->rc.status, 0);
  const PileSectionRecord& s = r_13->section(1);
  EXPECT_EQ(s.i_SectionType, 13);
  EXPECT_TRUE(s.b_InputMomentCurvature && !s.b_InputMomentEI);
  EXPECT_EQ(s.UserEICurve[1].AxialThrust, 50.0);
  EXPECT_EQ(s.UserEICurve[1].BendingStiffness[1], 10000.0);
  EXPECT_EQ(s.UserEICurve[1].BendingStiffness[2], 10000.0);
  EXPECT_EQ(s.UserEICurve[1].BendingStiffness[3], 5000.0);
}

TEST(SectionInput, UserCurvesReadTwoLinesPerPoint) {
  // 2 thrusts of 3 points: 1 + 2 x (2 + 3 x 2) = 17 lines after the diameter line.
  Lines curves = {"2"};
  for (int k = 1; k <= 2; ++k) {
    curves = curves + Lines{std::to_string(100 * k), "3"};
    for (int j = 1; j <= 3; ++j) curves = curves + Lines{std::to_string(j), "1000"};
  }
  // Guards the arithmetic of the comment above, so that the line-number check below really tests
  // the line count per point.
  ASSERT_EQ(curves.size(), 17u);
  // Section 2 is type 11 with length 5, followed by the elastic shape code 2 and its property
  // lines.
  const Lines block = Lines{"2"} + Section(1, "13", {"10", "24"}) + curves +
                      Section(2, "11", {"5"}) +
                      Lines{"2", "29000000", "24", "24", "100", "100", "500", "500"};
  auto r = Read_Block(block);
  ASSERT_EQ(r->rc.status, 0) << r->rc.report.text;
  // Every line was consumed and none was left over, which shows each curve point took exactly two
  // lines.
  EXPECT_EQ(r->in.line_number, static_cast<int>(block.size()));
  EXPECT_EQ(r->section(1).i_NumUserThrusts, 2);
  EXPECT_EQ(r->section(1).UserEICurve[2].AxialThrust, 200.0);
  // Point 3 of thrust 2 has moment 3 and EI 1000, giving curvature 0.003.
  EXPECT_EQ(r->section(1).UserEICurve[2].Curvature[3], 0.003);
  // Section 2 starts where section 1's length of 10 ends, even after a user-curve section with no
  // concrete sub-block.
  EXPECT_EQ(r->section(2).SectionTop, 10.0);
}

TEST(SectionInput, NoRebarEndsTheSubBlockAndSameAsAboveStillReadsTheBars) {
  // Eight single-bar bundles of diameter 1 with cover 3. Even with "Same As Section Above", the
  // reader consumes and uses these lines.
  const Lines same = {"Rebar Arrangement Same As Section Above",
                      "Rebar in circle",
                      "60000",
                      "29000000",
                      "8",
                      "1",
                      "1",
                      "0.79",
                      "3",
                      "0"};
  const Lines block = Lines{"2"} + Section(1, "1", {"10", "36"}) + kConcrete + kNoRebar +
                      Section(2, "1", {"10", "36"}) + kConcrete + same;
  auto r = Read_Block(block);
  ASSERT_EQ(r->rc.status, 0) << r->rc.report.text;
  EXPECT_EQ(r->section(1).NumBars, 0);
  EXPECT_TRUE(r->section(2).b_RebarSameAsAbove);
  EXPECT_EQ(r->section(2).NumBars, 8);
  // Cage radius = 36/2 - 3 - 1/2 = 14.5. Bar 1 sits at angle 0, so x = 14.5.
  EXPECT_DOUBLE_EQ(r->section(2).BarTable.x[1], 14.5);
}

TEST(SectionInput, CircularCageOfPairsIsShiftedByTheCageOffset) {
  const Lines block =
      Lines{"1"} + Section(1, "1", {"10", "36"}) + kConcrete + Circle_Cage("6", "2", "3", "2");
  auto r = Read_Block(block);
  ASSERT_EQ(r->rc.status, 0) << r->rc.report.text;
  const PileSectionRecord& s = r->section(1);
  // ASSERT rather than EXPECT, so the loop below cannot index past a shorter bar table.
  ASSERT_EQ(s.NumBars, 12);
  EXPECT_TRUE(s.b_BarPositionsComputed);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(s.BarTable.diameter[i], 1.0);
    EXPECT_EQ(s.BarTable.area[i], 0.79);
  }
  // Cage radius 14.5 in; bar 1 sits half a bar (0.5 / 14.5 rad) below the 0 degree bundle.
  EXPECT_NEAR(s.BarTable.y[1], 14.5 * std::sin(-0.5 / 14.5) + 2.0, 1e-12);
  EXPECT_NEAR(s.BarTable.y[2], 14.5 * std::sin(0.5 / 14.5) + 2.0, 1e-12);
  EXPECT_NEAR(s.BarTable.x[1], 14.5 * std::cos(0.5 / 14.5), 1e-12);
}

TEST(SectionInput, EnteredBarsAndConcreteCurveInSI) {
  // SI stresses are not scaled. The curve lines may be separated by spaces or by commas, and the
  // override value 3000 is kept as entered.
  const Lines concrete = {"27600",
                          "19",
                          "Override concrete tensile strength",
                          "3000",
                          "Input stress-strain curve for concrete",
                          "2",
                          "1 0.001 15000",
                          "2, 0.002, 27600"};
  // Each bar line gives number, size, diameter, area, x and y in millimetres. They become 0.025 m,
  // 500e-6 m², 0.2 m and -0.15 m.
  const Lines bars = {"Rebar Arrangement Not Same As Section Above",
                      "Rebar in noncircular pattern",
                      "414000",
                      "200000000",
                      "2",
                      "1 8 25 500 -200 150",
                      "7 8 25 500 200 -150"};
  auto r =
      Read_Block(Lines{"1"} + Section(1, "0", {"10", "600", "450"}) + concrete + bars, kUnitsSI);
  ASSERT_EQ(r->rc.status, 0) << r->rc.report.text;
  const PileSectionRecord& s = r->section(1);
  EXPECT_FALSE(s.b_DefaultTensileStrength);
  EXPECT_EQ(s.ConcreteTensileStrength, 3000.0);
  EXPECT_EQ(s.ConcreteCurve.i_NumPoints, 2);
  EXPECT_EQ(s.ConcreteCurve.stress[2], 27600.0);
  EXPECT_EQ(s.NumBars, 2);
  EXPECT_FALSE(s.b_BarPositionsComputed);
  EXPECT_EQ(s.BarTable.size[2], 8);
  EXPECT_EQ(s.BarTable.diameter[2], 0.025);
  EXPECT_EQ(s.BarTable.area[2], 500 / 1.0e6);
  EXPECT_EQ(s.BarTable.x[2], 0.2);
  EXPECT_EQ(s.BarTable.y[2], -0.15);
  // The 450 mm width of the type 0 section, scaled to metres, is what the profile records.
  EXPECT_EQ(r->profile().Diameter[1], 0.45);
}

TEST(SectionInput, StrandsFromTheTableAutopositionedOrEntered) {
  // Square pile 14 in, 2 in cover, eight 0.5 in PCI 270 strands on the corners and mid-sides.
  const Lines autopos = {"Autoposition strands", "1", "3", "8", "200000", "0.2", "2", "1"};
  auto a = Read_Block(Lines{"1"} + Section(1, "7", {"40", "14", "0"}) + kConcrete + autopos);
  ASSERT_EQ(a->rc.status, 0) << a->rc.report.text;
  const PileSectionRecord& s = a->section(1);
  EXPECT_EQ(s.i_NumStrands, 8);
  EXPECT_EQ(s.StrandDiameter, 0.5);
  // Table values are compared as floats widened to double, so an exact match needs the same float
  // constant.
  EXPECT_EQ(s.StrandArea, static_cast<double>(0.153f));
  EXPECT_EQ(s.StrandFpu, 270000.0);
  EXPECT_EQ(s.RebarModulus, 28000.0);
  EXPECT_EQ(s.BarTable.area[8], static_cast<double>(0.153f));
  // Centre-to-corner distance of the strand centres: half the side, less half a strand, less the
  // cover.
  const double half = (14.0 - 0.5) / 2 - 2; // 4.75
  // Strand 1 is a corner at (-4.75, -4.75), strand 2 is a mid-side at x = 0, and strand 5 lies on
  // the far side at y = 4.75.
  EXPECT_EQ(s.BarTable.x[1], -half);
  EXPECT_EQ(s.BarTable.y[1], -half);
  EXPECT_EQ(s.BarTable.x[2], 0.0);
  EXPECT_EQ(s.BarTable.y[5], half);

  const Lines entered = {
      "Manually-positioned strands", "5", "2", "100", "0.1", "1 0 -5 0", "2 4 5 0"};
  auto m = Read_Block(Lines{"1"} + Section(1, "5", {"40", "16"}) + kConcrete + entered);
  ASSERT_EQ(m->rc.status, 0) << m->rc.report.text;
  const PileSectionRecord& d = m->section(1);
  EXPECT_FALSE(d.b_AutopositionStrands);
  EXPECT_EQ(d.BarTable.diameter[1], 0.625);
  EXPECT_EQ(d.BarTable.diameter[2], 1.25);
  EXPECT_EQ(d.StrandFpu, 160000.0); // the grade of the last strand set
  EXPECT_EQ(d.BarTable.x[2], 5.0);
}

TEST(SectionInput, ElasticShapesSetTheWidthThatTheSoilSees) {
  struct Case {
    const char* type;
    const char* shape;
    Lines lines;
    // Expected profile widths at the section's top and bottom, and the pole width at the top,
    // where only the pole shape sets one.
    double top_width, bottom_width, pole_top;
  };
  const Case cases[] = {
      // strong-axis H-pile: flange width; weak-axis: section depth; bottom values = top values
      {"11", "4", {"29000000", "10.2", "9.7", "0.42", "0.42", "15.5", "271"}, 10.2, 10.2, 0},
      {"11", "5", {"29000000", "10.2", "9.7", "0.42", "0.42", "15.5", "271"}, 9.7, 9.7, 0},
      {"12",
       "4",
       {"29000000", "2.0e6", "10.2", "9.7", "0.42", "0.42", "15.5", "271"},
       10.2,
       10.2,
       0},
      {"11", "1", {"3.0e6", "12", "10", "14", "13", "168", "130", "2744", "1830"}, 12, 10, 0},
      {"12",
       "6",
       {"1.5e6", "1.0e6", "8.0e5", "12", "10", "113", "78.5", "1018", "491", "30"},
       30,
       30,
       12},
  };
  for (const Case& tc : cases) {
    // Elastic types take only a length, then the shape code line, then the shape's property lines.
    auto r = Read_Block(Lines{"1"} + Section(1, tc.type, {"20"}) + Lines{tc.shape} + tc.lines);
    ASSERT_EQ(r->rc.status, 0) << tc.type << "/" << tc.shape << r->rc.report.text;
    const PileSectionRecord& s = r->section(1);
    EXPECT_EQ(r->profile().Diameter[1], tc.top_width) << tc.type << "/" << tc.shape;
    EXPECT_EQ(r->profile().Diameter[2], tc.bottom_width) << tc.type << "/" << tc.shape;
    EXPECT_EQ(r->profile().PoleWidth[1], tc.pole_top) << tc.type << "/" << tc.shape;
    // Modulus, bottom area and top inertia are copied from the section record into the profile.
    EXPECT_EQ(r->profile().Modulus[2], s.ElasticModulus);
    EXPECT_EQ(r->profile().Area[2], s.BottomArea);
    EXPECT_EQ(r->profile().Inertia[1], s.TopInertia);
  }
  // Shape 5 with type 12 reads one plastic moment, inertia and area, and the bottom values repeat
  // the top ones.
  auto h = Read_Block(Lines{"1"} + Section(1, "12", {"20"}) + Lines{"5"} + cases[2].lines);
  EXPECT_EQ(h->section(1).TopPlasticMoment, 2.0e6);
  EXPECT_EQ(h->section(1).BottomPlasticMoment, 2.0e6);
  EXPECT_EQ(h->section(1).BottomInertia, 271.0);
  EXPECT_EQ(h->section(1).BottomArea, 15.5);
  EXPECT_EQ(h->section(1).WebThickness, 0.42);
  // For the pole, the third value is the bottom plastic moment, and SectionDiameter takes the
  // width 30.
  auto pole = Read_Block(Lines{"1"} + Section(1, "12", {"20"}) + Lines{"6"} + cases[4].lines);
  EXPECT_EQ(pole->section(1).BottomPlasticMoment, 8.0e5);
  EXPECT_EQ(pole->section(1).SectionDiameter, 30.0);
}

TEST(SectionInput, SteelPipeProfileAndMicropile) {
  const Lines block = Lines{"2"} + Section(1, "4", {"30", "24", "0.5", "36000", "29000000"}) +
                      Section(2, "14", {"10"});
  auto r = Read_Block(block);
  ASSERT_EQ(r->rc.status, 0) << r->rc.report.text;
  // D = 24, d = 23: area = pi/4 (576 - 529), I = pi/64 (331776 - 279841).
  EXPECT_NEAR(r->profile().Area[1], 3.141592653589793 / 4 * 47, 1e-12);
  EXPECT_NEAR(r->profile().Inertia[2], 3.141592653589793 / 64 * 51935, 1e-9);
  EXPECT_EQ(r->profile().Modulus[1], 29000000.0);
  // The micropile adds neither length nor width.
  EXPECT_EQ(r->pd->sections.PileLength, 30.0);
  // The micropile still occupies profile points 3 and 4, but both stay at depth 0 and width 0.
  EXPECT_EQ(r->profile().Depth[4], 0.0);
  EXPECT_EQ(r->profile().Diameter[3], 0.0);
  EXPECT_EQ(r->profile().i_NumPropertyPoints, 4);
}

TEST(SectionInput, NoSectionsReadsNothingMore) {
  // A count of 0 stops the block after its first line, so the next block's header is not consumed.
  auto r = Read_Block({"0", "SOIL LAYERS"});
  EXPECT_EQ(r->rc.status, 0);
  EXPECT_EQ(r->profile().i_NumPropertyPoints, 0);
  EXPECT_EQ(r->in.line_number, 1);
}

TEST(SectionInput, InputErrorsOfTheBlock) {
  // The shared prefixes let each error case add only the line or lines that trigger its error.
  const Lines shaft = Section(1, "1", {"10", "36"});
  const Lines not_same = {"Rebar Arrangement Not Same As Section Above"};
  const Lines concrete_head = {"4000", "0.75", "Use default concrete tensile strength"};
  const Lines curve_head = {"Input stress-strain curve for concrete"};
  Lines many_bars = {"Rebar in noncircular pattern", "60000", "29000000", "301"};
  struct Case {
    const char* name;
    Lines block;
    int status;
    std::string message;
  };
  // Status 195 marks a rejected value, 241 a runtime error raised while building the cage, and 190
  // input that ended early or could not be parsed. Each count case uses a value the reader
  // rejects.
  const Case cases[] = {
      {"section out of order", Lines{"2"} + Section(2, "1", {"10", "36"}), 195,
       "SECTION DATA OUT-OF-ORDER\n\nExpecting section number 1, but section number 2 was found\n"},
      {"tensile strength option",
       Lines{"1"} + shaft + Lines{"4000", "0.75", "Use default tensile strength"}, 195,
       "\nINPUT ERROR - Unrecognized command for concrete tensile strength option\n"},
      {"concrete curve option", Lines{"1"} + shaft + concrete_head + Lines{"Internal curve"}, 195,
       "\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n"},
      {"concrete curve sequence",
       Lines{"1"} + shaft + concrete_head + curve_head + Lines{"3", "1 0 0", "3 0 0"}, 195,
       "\nINPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n\n"
       "Expecting line no. 2 but line no. 3 was read\n"},
      {"rebar continuation", Lines{"1"} + shaft + kConcrete + Lines{"Rebar as above"}, 195,
       "\nINPUT ERROR - Unrecognized command for rebar continuation from section above option\n"},
      {"strand layout", Lines{"1"} + Section(1, "5", {"40", "16"}) + kConcrete + Lines{"Strands"},
       195, "INPUT ERROR - Unrecognized input for strand no. 1\n"},
      {"strand out of order",
       Lines{"1"} + Section(1, "5", {"40", "16"}) + kConcrete +
           Lines{"Manually-positioned strands", "1", "3", "100", "0.1", "1 3 -5 0", "3 3 5 0"},
       195, "INPUT ERROR - Input lines out-of-order for strand no. 2\n"},
      {"unknown type", Lines{"1"} + Section(1, "15", {}), 195,
       "\nINPUT ERROR - Unrecognized section type 15 for Section 1\n"},
      {"unknown elastic shape", Lines{"1"} + Section(1, "11", {"10"}) + Lines{"7"}, 195,
       "\nINPUT ERROR - Unrecognized elastic section shape 7 for Section 1\n"},
      {"unknown strand pattern",
       Lines{"1"} + Section(1, "7", {"40", "14", "0"}) + kConcrete +
           Lines{"Autoposition strands", "1", "3", "8", "200000", "0.2", "2", "3"},
       195, "\nINPUT ERROR - Unrecognized strand pattern 3 for Section 1\n"},
      {"unknown strand size",
       Lines{"1"} + Section(1, "7", {"40", "14", "0"}) + kConcrete +
           Lines{"Autoposition strands", "2", "5", "8", "200000", "0.2", "2", "1"},
       195,
       "\nINPUT ERROR - Unrecognized strand type 2 or size code 5 for strand no. 1 of Section 1\n"},
      {"user curve with one point at zero moment",
       Lines{"1"} + Section(1, "13", {"10", "24"}) + Lines{"1", "0", "1", "0", "1000"}, 195,
       "\nINPUT ERROR - Nonlinear EI curve 1 of Section 1 has a single point at zero moment\n"},
      {"zero stiffness",
       Lines{"1"} + Section(1, "13", {"10", "24"}) + Lines{"1", "0", "2", "10", "1000", "20", "0"},
       195,
       "\nINPUT ERROR - Bending stiffness undefined at point 2 of nonlinear EI curve 1 of "
       "Section 1\n"},
      {"zero curvature under a moment",
       Lines{"1"} + Section(1, "-13", {"10", "24"}) + Lines{"1", "0", "2", "10", "0", "20", "0.01"},
       195,
       "\nINPUT ERROR - Bending stiffness undefined at point 1 of nonlinear EI curve 1 of "
       "Section 1\n"},
      {"21 sections", Lines{"21"}, 195, "The number of pile sections = 21"},
      {"301 bars", Lines{"1"} + shaft + kConcrete + not_same + many_bars, 195,
       "The number of bars in a section = 301"},
      {"circular cage over the bar table",
       Lines{"1"} + shaft + kConcrete + Circle_Cage("101", "3", "3", "0"), 195,
       "The number of bars in a section = 303"},
      {"151 strands",
       Lines{"1"} + Section(1, "5", {"40", "16"}) + kConcrete +
           Lines{"Manually-positioned strands", "1", "151"},
       195, "The number of strands in a section = 151"},
      {"100 concrete curve points", Lines{"1"} + shaft + concrete_head + curve_head + Lines{"100"},
       195, "The number of points of the concrete stress-strain curve = 100"},
      {"101 user curves", Lines{"1"} + Section(1, "13", {"10", "24"}) + Lines{"101"}, 195,
       "The number of nonlinear EI curves of a section = 101"},
      {"151 user curve points",
       Lines{"1"} + Section(1, "13", {"10", "24"}) + Lines{"1", "0", "151"}, 195,
       "The number of points of a nonlinear EI curve = 151"},
      {"zero cover of a circular cage",
       Lines{"1"} + shaft + kConcrete + Circle_Cage("8", "1", "0", "0"), 241,
       "**** RUNTIME ERROR NO. 41 ****\n"},
      {"end of file in the concrete sub-block", Lines{"1"} + Section(1, "1", {"10", "36"}), 190,
       "ended where the concrete compressive strength was expected"},
      {"garbled diameter", Lines{"1"} + Section(1, "1", {"10", "thirty"}), 190,
       "\"thirty\" cannot be read"},
  };
  for (const Case& tc : cases) {
    auto r = Read_Block(tc.block);
    EXPECT_EQ(r->rc.status, tc.status) << tc.name << "\n" << r->rc.report.text;
    // Only a substring of the report is matched, so surrounding headings and context lines do not
    // have to agree.
    EXPECT_NE(r->rc.report.text.find(tc.message), std::string::npos) << tc.name << "\n"
                                                                     << r->rc.report.text;
  }
}

TEST(SectionInput, EveryTruncationOfAValidBlockIsAnInputError) {
  // Nine sections of length 10 cover most types, options and sub-block forms. The micropile adds
  // nothing, so the pile is 80 long.
  const Lines block =
      Lines{"9"} + Section(1, "1", {"10", "36"}) + kConcrete + Circle_Cage("6", "2", "3", "1") +
      Section(2, "0", {"10", "24", "18"}) +
      Lines{"4000",
            "0.75",
            "Override concrete tensile strength",
            "400",
            "Input stress-strain curve for concrete",
            "2",
            "1 0.001 3000",
            "2 0.002 4000",
            "Rebar Arrangement Same As Section Above",
            "Rebar in noncircular pattern",
            "60000",
            "29000000",
            "2",
            "1 8 1 0.79 -8 -8",
            "2 8 1 0.79 8 8"} +
      Section(3, "8", {"10", "18", "6", "1"}) + kConcrete +
      Lines{"Autoposition strands", "1", "3", "8", "200000", "0.2", "2", "2"} +
      Section(4, "6", {"10", "24", "12"}) + kConcrete +
      Lines{"Manually-positioned strands", "0", "2", "100", "0.1", "1 2 -8 0", "2 2 8 0"} +
      Section(5, "4", {"10", "24", "0.5", "36000", "29000000"}) + Section(6, "12", {"10"}) +
      Lines{"3",   "29000000", "1.0e6", "9.0e5", "24",   "24",
            "0.5", "0.5",      "36.9",  "36.9",  "2500", "2500"} +
      Section(7, "-3", {"10", "48", "0.5", "36000", "29000000", "20", "0.5", "36000", "29000000"}) +
      kConcrete + kNoRebar + Section(8, "-13", {"10", "24"}) +
      Lines{"1", "0", "2", "0", "0", "100", "0.001"} + Section(9, "14", {"10"});
  auto whole = Read_Block(block);
  ASSERT_EQ(whole->rc.status, 0) << whole->rc.report.text;
  // The full block must read cleanly and end exactly at its last line; only then do its
  // truncations mean anything.
  EXPECT_EQ(whole->in.line_number, static_cast<int>(block.size()));
  EXPECT_EQ(whole->pd->sections.PileLength, 80.0);
  // One set of problem data serves every cut: what a cut leaves behind must not matter.
  Read r;
  for (std::size_t n = 0; n < block.size(); ++n) {
    // The cut runs from 0 lines up to one line short of the full block, so even a missing final
    // line must be reported.
    const Lines cut(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(n));
    Read_Into(r, cut);
    // Problem data stay from earlier cuts, so the error must come from the missing input, not from
    // a clean start.
    EXPECT_GT(r.rc.status, 0) << "block cut after " << n << " lines";
  }
}

} // namespace
} // namespace kavro
