// Section stage: moment-curvature tables of elastic, elastic-plastic and user-defined M-EI
// sections, plastic moments of the nodes, and the properties blocks of the concrete and steel
// sections. Expected numbers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/run.h"
#include "run_folder.h"
#include "section/elastic_sections.h"
#include "section/reinforcement_layout.h"
#include "section/section_driver.h"

namespace kavro {
namespace {

// A report line: the label, then the rest from column 56.
std::string L(const std::string& label, const std::string& rest) {
  return label + std::string(55 - label.size(), ' ') + rest;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A one-section run in computation units, positioned on section 1.
std::unique_ptr<Run> One_Section_Run(std::int32_t units, std::int32_t type) {
  auto run = std::make_unique<Run>();
  run->data.options.IUNITS = units;
  run->data.options.i_Analysis_Type = kAnalysisLateral;
  Set_Unit_Labels(run->units, units);
  run->data.sections.i_NumSections = 1;
  run->data.sections.PileSection[1].i_SectionType = type;
  run->driver.current_section = 1;
  return run;
}

PileSectionRecord& Section1(Run& run) { return run.data.sections.PileSection[1]; }

void Set_Thrusts(Run& run, std::vector<double> thrusts) {
  AxialThrustList& list = run.data.loads.axial_thrusts;
  list.i_NumAxialThrusts = static_cast<std::int32_t>(thrusts.size());
  for (std::size_t k = 0; k < thrusts.size(); ++k) list.thrust[k + 1] = thrusts[k];
}

// The report up to the capacities of a nonlinear section: its dimensions and properties block.
std::string Properties_Block(const Run& run) {
  const std::string& text = run.rc.report.text;
  const std::size_t capacities = text.find("\nAxial Structural Capacities:");
  const std::size_t prestress = text.find("\nComputation of Loss of Prestress:");
  return text.substr(0, std::min(capacities, prestress));
}

// --- elastic section ---------------------------------------------------------------------------

// E I = 1e6 psi x 2000 in^4 = 2e9 lb-in^2: in kip units EI = 2e6 at every point, M = 10 j EI,
// so M(1) = 2e7 and M(150) = 3e9 kip-in; the capacity is stored in lb-in: 3e12.
TEST(ElasticSection, TableIsTheStraightLineOfTheTopStiffnessForEveryThrust) {
  auto run = One_Section_Run(kUnitsUSCS, kElasticSection);
  Section1(*run).ElasticModulus = 1.0e6;
  Section1(*run).TopInertia = 2000.0;
  Section1(*run).BottomInertia = 500.0; // the table takes the top value only
  Set_Thrusts(*run, {0.0, 50.0});
  Analyze_Pile_Section(*run);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;

  for (int k = 1; k <= 2; ++k) {
    const MomentCurvatureCurve& c = run->mct.curve[1][k];
    EXPECT_EQ(c.n, 150);
    EXPECT_DOUBLE_EQ(c.EI[1], 2.0e6);
    EXPECT_DOUBLE_EQ(c.EI[150], 2.0e6);
    EXPECT_DOUBLE_EQ(c.phi[1], 10.0);
    EXPECT_DOUBLE_EQ(c.phi[150], 1500.0);
    EXPECT_DOUBLE_EQ(c.M[1], 2.0e7);
    EXPECT_DOUBLE_EQ(c.M[150], 3.0e9);
    EXPECT_DOUBLE_EQ(c.Mn, 3.0e12);
  }
  EXPECT_EQ(run->mct.num_thrusts, 2);
  EXPECT_DOUBLE_EQ(run->mct.P[2], 50.0);
  EXPECT_EQ(run->rc.report.text,
            "Moment-curvature properties were derived from elastic section properties\n\n\n");

  const std::string plot = run->rc.plot.text;
  const std::string pad45 = std::string(104 - 45, ' ');
  const std::string head =
      "    2" + std::string(99, ' ') +
      "Line 3d : Total number of axial thrusts for elastic section\n" + "  150          " +
      "  0.0000000E+00  3.0000000E+09" + pad45 +
      "Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) "
      "for linear EI pile at top of section\n" +
      "  2.0000000E+07  2.0000000E+06  1.0000000E+01" + pad45 +
      "Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, "
      "CurvPnt#=1\n";
  EXPECT_EQ(plot.substr(0, head.size()), head);
  // One count record, then per thrust one Line 4 and 150 Line 5 records.
  EXPECT_EQ(std::count(plot.begin(), plot.end(), '\n'), 1 + 2 * 151);
  EXPECT_NE(plot.find("  5.0000000E+01  3.0000000E+09"), std::string::npos);
}

// --- elastic-plastic section -------------------------------------------------------------------

// Mp = 1000, EI0 = 1e6 (SI): phi_y = 1e-3; point 100 reaches Mp at phi_y; the plateau ends at
// 11 phi_y = 0.011 with M = 1000 (1 + 50 x 2e-8) = 1000.001 and EI = 1000.001 / 0.011.
TEST(ElasticPlasticSection, CurveRisesToThePlasticMomentThenStaysThere) {
  MomentCurvatureCurve c;
  Fill_Elastic_Plastic_Curve(1.0e6, 1000.0, 1.0, c);
  EXPECT_EQ(c.n, 150);
  EXPECT_DOUBLE_EQ(c.phi[1], 1.0e-5);
  EXPECT_DOUBLE_EQ(c.M[1], 10.0);
  EXPECT_DOUBLE_EQ(c.phi[100], 1.0e-3);
  EXPECT_DOUBLE_EQ(c.M[100], 1000.0);
  EXPECT_DOUBLE_EQ(c.EI[100], 1.0e6);
  EXPECT_DOUBLE_EQ(c.phi[101], 1.2e-3);
  EXPECT_DOUBLE_EQ(c.phi[150], 1.1e-2);
  EXPECT_DOUBLE_EQ(c.M[150], 1000.001);
  EXPECT_DOUBLE_EQ(c.EI[150], 1000.001 / 0.011);
  EXPECT_DOUBLE_EQ(c.Mn, 1000.001);
  for (int j = 2; j <= 150; ++j) EXPECT_GT(c.M[j], c.M[j - 1]) << j;
}

// USCS: Mp = 2e6 lb-in, EI0 = 4e9 lb-in^2 give M(100) = 2000 kip-in, EI = 4e6 kip-in^2, and the
// capacity back in lb-in.
TEST(ElasticPlasticSection, UscsTableIsInKipUnitsAndCapacityInPoundInches) {
  MomentCurvatureCurve c;
  Fill_Elastic_Plastic_Curve(4.0e9, 2.0e6, 1000.0, c);
  EXPECT_DOUBLE_EQ(c.M[100], 2000.0);
  EXPECT_DOUBLE_EQ(c.EI[1], 4.0e6);
  EXPECT_DOUBLE_EQ(c.phi[100], 5.0e-4);
  EXPECT_DOUBLE_EQ(c.Mn, 2.0e6 * (1.0 + 1.0e-6));
}

struct NodeCase {
  const char* name;
  std::int32_t shape;
  double top_width, bottom_width, top_depth, bottom_depth, top_inertia;
  double bottom_over_top; // Mp of the bottom node / Mp_top, by hand
};

// Nodes at s = 0, 60, 120 along a 120-in section whose top carries Mp_top = 1e6 lb-in.
// Rectangle 12 wide, 24 -> 12 deep: Mp ~ b h^2, (12/24)^2 = 1/4.
// Round 24 -> 12 diameter: Mp ~ D^3, 1/8. Pipe 24 diameter, wall 0.5 -> 0.25: Mp ~ I / c with
// I ~ 24^4 - 23^4 = 51935 at the top and 24^4 - 23.5^4 = 26795.9375 at the bottom.
// H-pile: prismatic, every node carries Mp_top.
TEST(ElasticPlasticSection, NodePlasticMomentsFollowTheShapeDownTheSection) {
  const double pi64 = 3.141592653589793 / 64.0;
  const NodeCase cases[] = {
      {"rectangle", kShapeRectangular, 12, 12, 24, 12, 12.0 * 24 * 24 * 24 / 12, 0.25},
      {"round", kShapeCircular, 24, 12, 0, 0, pi64 * 24 * 24 * 24 * 24, 0.125},
      {"pipe", kShapeCircularPipe, 24, 24, 0.5, 0.25, pi64 * 51935.0, 26795.9375 / 51935.0},
      {"H-pile", kShapeStrongHPile, 12, 12, 12, 12, 500.0, 1.0},
  };
  for (const NodeCase& nc : cases) {
    PileSectionRecord sec;
    sec.i_ElasticShape = nc.shape;
    sec.TopWidth = nc.top_width;
    sec.BottomWidth = nc.bottom_width;
    sec.TopDepth = nc.top_depth;
    sec.BottomDepth = nc.bottom_depth;
    sec.TopInertia = nc.top_inertia;
    sec.TopPlasticMoment = 1.0e6;
    sec.SectionTop = 0.0;
    sec.SectionBottom = 120.0;
    auto nodes = std::make_unique<NodeArrays>();
    nodes->n = 3;
    nodes->s[1] = 0.0;
    nodes->s[2] = 60.0;
    nodes->s[3] = 120.0;
    Channel messages;
    Set_Node_Plastic_Moments(sec, true, *nodes, nodes->Mp, messages);
    EXPECT_DOUBLE_EQ(nodes->Mp[1], 1.0e6) << nc.name;
    EXPECT_NEAR(nodes->Mp[3] / 1.0e6, nc.bottom_over_top, 1e-12) << nc.name;
    EXPECT_EQ(std::count(messages.text.begin(), messages.text.end(), '\n'), 3) << nc.name;
  }
}

// Round section 0.6 m -> 0.3 m: the node half-way has D = 0.45, Mp = 1000 (0.45/0.6)^3 = 421.875.
TEST(ElasticPlasticSection, NodesOutsideTheSectionKeepTheirValuesAndEachNodeIsReported) {
  PileSectionRecord sec;
  sec.i_ElasticShape = kShapeCircular;
  sec.TopWidth = 0.6;
  sec.BottomWidth = 0.3;
  sec.TopInertia = 3.141592653589793 / 64.0 * 0.6 * 0.6 * 0.6 * 0.6;
  sec.TopPlasticMoment = 1000.0;
  sec.SectionTop = 10.0;
  sec.SectionBottom = 20.0;
  auto nodes = std::make_unique<NodeArrays>();
  nodes->n = 5;
  const double s[] = {0.0, 10.0, 15.0, 20.0, 25.0};
  for (int k = 1; k <= 5; ++k) {
    nodes->s[k] = s[k - 1];
    nodes->Mp[k] = -1.0;
  }
  Channel messages;
  // Not the top section: node 1 is left to the section that holds the pile head.
  Set_Node_Plastic_Moments(sec, false, *nodes, nodes->Mp, messages);
  EXPECT_EQ(nodes->Mp[1], -1.0);
  EXPECT_EQ(nodes->Mp[2], -1.0); // on the top boundary: belongs to the section above
  EXPECT_NEAR(nodes->Mp[3], 421.875, 1e-9);
  EXPECT_NEAR(nodes->Mp[4], 125.0, 1e-9);
  EXPECT_EQ(nodes->Mp[5], -1.0);
  EXPECT_EQ(messages.text, "Node   3   Mcap =           421.9\n"
                           "Node   4   Mcap =           125.0\n");
}

// Weak H-pile, EI0 = 2e8 x 5e-3 = 1e6 kN-m^2, Mp = 1000 kN-m: the capacity record shows
// 1000 (1 + 50 x 2e-8) = 1000.001, the first point M = 10 at phi = 1e-5.
TEST(ElasticPlasticSection, DriverWritesNodeOneNoteAndSiRecords) {
  auto run = One_Section_Run(kUnitsSI, kElasticPlasticSection);
  PileSectionRecord& sec = Section1(*run);
  sec.i_ElasticShape = kShapeWeakHPile;
  sec.ElasticModulus = 2.0e8;
  sec.TopInertia = 5.0e-3; // EI0 = 1e6 kN-m^2
  sec.TopPlasticMoment = 1000.0;
  sec.SectionBottom = 10.0;
  Set_Thrusts(*run, {100.0});
  Analyze_Pile_Section(*run);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
  EXPECT_EQ(run->rc.messages.text, "Node   1   Mcap =          1000.0\n");
  EXPECT_EQ(run->rc.report.text, "Moment-curvature properties were derived from elastic-plastic "
                                 "section properties\n\n\n");
  const std::string pad45 = std::string(104 - 45, ' ');
  const std::string head =
      "    1" + std::string(99, ' ') +
      "Line 3a : Total number of axial thrusts for elastic-plastic section\n" + "  150          " +
      "  1.0000000E+02  1.0000010E+03" + pad45 +
      "Line 4a : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) for "
      "elastic-plastic EI at top of section\n" +
      "  1.0000000E+01  1.0000000E+06  1.0000000E-05" + pad45 +
      "Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, "
      "CurvPnt#=1\n";
  EXPECT_EQ(run->rc.plot.text.substr(0, head.size()), head);
}

// --- user-defined M-EI section -----------------------------------------------------------------

struct UserCurveCase {
  const char* name;
  std::vector<double> M;
  std::vector<double> EI;
  int stored; // points stored, by hand
};

// 3 points from M = 0: m = 2 intervals, q = 147 / 2 = 73, 2 x 73 + 1 = 147 points.
// 3 points from M = 5: origin added, m = 3, q = 147 / 3 = 49, 148 points.
// 1 point at M = 5: origin added, m = 1, q = 149, 150 points.
// 80 points: q = 70 / 79 = 0, stored as given.
TEST(UserEISection, RefinementFillsTheTableFromTheInputIntervals) {
  std::vector<double> M80, EI80;
  for (int i = 1; i <= 80; ++i) {
    M80.push_back(10.0 * i);
    EI80.push_back(1000.0 - i);
  }
  const UserCurveCase cases[] = {
      {"from zero", {0.0, 1.0e6, 2.0e6}, {1.0e9, 1.0e9, 5.0e8}, 147},
      {"from five", {5.0, 10.0, 20.0}, {100.0, 80.0, 40.0}, 148},
      {"one point", {5.0}, {100.0}, 150},
      {"eighty points", M80, EI80, 80},
  };
  for (const UserCurveCase& uc : cases) {
    UserEICurveRecord in;
    in.i_NumPoints = static_cast<std::int32_t>(uc.M.size());
    for (std::size_t i = 0; i < uc.M.size(); ++i) {
      in.Moment[i + 1] = uc.M[i];
      in.BendingStiffness[i + 1] = uc.EI[i];
      in.Curvature[i + 1] = -1.0; // never used: curvature follows from M / EI
    }
    MomentCurvatureCurve c;
    Fill_User_Curve(in, c);
    EXPECT_EQ(c.n, uc.stored) << uc.name;
    EXPECT_DOUBLE_EQ(c.M[c.n], uc.M.back()) << uc.name;
    EXPECT_DOUBLE_EQ(c.Mn, uc.M.back()) << uc.name;
    for (int j = 1; j <= c.n; ++j) EXPECT_DOUBLE_EQ(c.phi[j], c.M[j] / c.EI[j]) << uc.name;
  }
}

// 3 points from M = 5 (EI 100, 80, 40), q = 49: the origin (0, 100), then steps of 5/49 in M;
// point 50 is the first input point (5, 100); point 51 = (5 + 5/49, 100 - 20/49).
TEST(UserEISection, MomentAndStiffnessAreSteppedTogether) {
  UserEICurveRecord in;
  in.i_NumPoints = 3;
  const double M[] = {5.0, 10.0, 20.0};
  const double EI[] = {100.0, 80.0, 40.0};
  for (int i = 0; i < 3; ++i) {
    in.Moment[i + 1] = M[i];
    in.BendingStiffness[i + 1] = EI[i];
  }
  MomentCurvatureCurve c;
  Fill_User_Curve(in, c);
  EXPECT_EQ(c.M[1], 0.0);
  EXPECT_EQ(c.EI[1], 100.0);
  EXPECT_EQ(c.phi[1], 0.0);
  EXPECT_DOUBLE_EQ(c.M[2], 5.0 / 49.0);
  EXPECT_DOUBLE_EQ(c.M[50], 5.0);
  EXPECT_DOUBLE_EQ(c.M[51], 5.0 + 5.0 / 49.0);
  EXPECT_DOUBLE_EQ(c.EI[51], 100.0 - 20.0 / 49.0);
  EXPECT_DOUBLE_EQ(c.phi[148], 0.5);
}

// USCS curves in lb-in and lb-in^2 with thrusts in pounds: the run's thrust list becomes the
// section's thrusts in kips, the table is in kip units, the capacity stays in lb-in.
TEST(UserEISection, DriverReplacesTheThrustListAndWritesNoteAndRecords) {
  auto run = One_Section_Run(kUnitsUSCS, kUserEISection);
  Set_Thrusts(*run, {0.0, 10.0, 20.0});
  PileSectionRecord& sec = Section1(*run);
  sec.i_NumUserThrusts = 2;
  const double thrust[] = {0.0, 1.0e5};
  for (int k = 1; k <= 2; ++k) {
    UserEICurveRecord& in = sec.UserEICurve[k];
    in.AxialThrust = thrust[k - 1];
    in.i_NumPoints = 3;
    in.Moment[2] = 1.0e6;
    in.Moment[3] = 2.0e6 * k;
    in.BendingStiffness[1] = in.BendingStiffness[2] = 1.0e9;
    in.BendingStiffness[3] = 5.0e8;
  }
  Analyze_Pile_Section(*run);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;

  const AxialThrustList& list = run->data.loads.axial_thrusts;
  EXPECT_EQ(list.i_NumAxialThrusts, 2);
  EXPECT_EQ(list.thrust[2], 100.0);
  EXPECT_EQ(run->mct.num_thrusts, 2);
  EXPECT_EQ(run->mct.P[2], 100.0);
  const MomentCurvatureCurve& c2 = run->mct.curve[1][2];
  EXPECT_EQ(c2.n, 147);
  EXPECT_DOUBLE_EQ(c2.M[147], 4000.0);
  EXPECT_DOUBLE_EQ(c2.EI[147], 5.0e5);
  EXPECT_DOUBLE_EQ(c2.phi[147], 4.0e6 / 5.0e8);
  EXPECT_DOUBLE_EQ(c2.Mn, 4.0e6);

  EXPECT_EQ(run->rc.report.text,
            Lines({"Moment-Curvature properties for Section 1 were determined from input "
                   "nonlinear ",
                   "M-EI properties. Bending stiffness values for computations will be "
                   "determined by ",
                   "interpolation along and in between curves using curvature and axial thrust "
                   "values. ",
                   ""}));
  const std::string pad45 = std::string(80 - 45, ' ');
  const std::string head =
      "    2" + std::string(75, ' ') +
      "Line 3 : Total number of axial thrusts for input M-EI section\n" + "  147          " +
      "  0.0000000E+00  2.0000000E+06" + pad45 +
      "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for "
      "input M-EI pile, Section 1\n" +
      "  0.0000000E+00  1.0000000E+09  0.0000000E+00" + pad45 +
      "Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1\n";
  EXPECT_EQ(run->rc.plot.text.substr(0, head.size()), head);
  EXPECT_NE(run->rc.plot.text.find("  147            1.0000000E+02  4.0000000E+06"),
            std::string::npos);
}

// --- properties blocks of the concrete and steel sections --------------------------------------

// Pipe 12 in x 0.5 in, fy 36 ksi, E 29000 ksi, 50 ft long:
// A = pi/4 (144 - 121) = 18.06416; I = pi/64 (20736 - 14641) = 299.18761; EI = 8676440.8;
// Z = 1728/6 - 1331/6 = 66.16667; fy Z = 2382.
TEST(SectionProperties, SteelPipePropertiesBlock) {
  auto run = One_Section_Run(kUnitsUSCS, kSteelPipe);
  PileSectionRecord& sec = Section1(*run);
  sec.SectionLength = 600.0;
  sec.SectionDiameter = 12.0;
  sec.CasingThickness = 0.5;
  sec.CasingYieldStress = 36000.0;
  sec.CasingModulus = 29.0e6;
  Analyze_Pile_Section(*run);
  EXPECT_EQ(run->rc.status, 0);
  EXPECT_EQ(Properties_Block(*run),
            Lines({"", "Dimensions and Properties of Steel Pipe Pile:", std::string(45, '-'), "",
                   L("Length of Section", "=     50.00000 ft"),
                   L("Outer Diameter of Pipe", "=     12.00000 in     "),
                   L("Pipe Wall Thickness", "=      0.50000 in     "),
                   L("Yield Stress of Pipe", "=     36.00000 ksi    "),
                   L("Elastic Modulus", "=       29000. ksi    "),
                   L("Cross-sectional Area", "=     18.06416 sq. in."),
                   L("Moment of Inertia", "=    299.18761 in^4   "),
                   L("Elastic Bending Stiffness", "=     8676441. kip-in^2"),
                   L("Plastic Modulus, Z", "=     66.16667 in^3"),
                   L("Plastic Moment Capacity = Fy Z", "=   2382.00000 in-kip")}));
  EXPECT_EQ(run->units.moment, " in-kip ");
}

// 36 in shaft, 10 bars of 1.0 sq. in. (1.128 in) with 3 in cover: gross area pi 36^2/4 =
// 1017.87602, ratio 1000 / 1017.876 = 0.98 percent; bar circle radius (36 - 1.128)/2 - 3 =
// 14.436, neighbouring bars 2 R sin 18 deg - 1.128 = 7.79394 apart, 10.39 aggregate sizes.
TEST(SectionProperties, DrilledShaftBlockWithComputedCage) {
  auto run = One_Section_Run(kUnitsUSCS, kDrilledShaft);
  PileSectionRecord& sec = Section1(*run);
  sec.SectionLength = 480.0;
  sec.SectionDiameter = 36.0;
  sec.RebarYieldStress = 60000.0;
  sec.RebarModulus = 29.0e6;
  sec.b_BarPositionsComputed = true;
  sec.i_NumBarBundles = 10;
  sec.i_BarsPerBundle = 1;
  sec.NumBars = 10;
  sec.BarDiameter = 1.128;
  sec.CoverThickness = 3.0;
  sec.MaxAggregateSize = 0.75;
  bool ok = false;
  Calculate_Circular_Rebar_Positions(run->rc, sec.BarTable.x, sec.BarTable.y, 36.0, 3.0, 1.128, 10,
                                     1, ok);
  ASSERT_TRUE(ok);
  for (int i = 1; i <= 10; ++i) {
    sec.BarTable.diameter[i] = 1.128;
    sec.BarTable.area[i] = 1.0;
  }
  Analyze_Pile_Section(*run);
  EXPECT_EQ(run->rc.status, 0);
  EXPECT_EQ(
      Properties_Block(*run),
      Lines({"", "Dimensions and Properties of Drilled Shaft (Bored Pile):", std::string(56, '-'),
             "", L("Length of Section", "=     40.00000 ft"),
             L("Shaft Diameter ", "=     36.00000 in     "),
             L("Concrete Cover Thickness", "=      3.00000 in     "),
             L("Number of Reinforcing Bars", "=           10 bars   "),
             L("Yield Stress of Reinforcing Bars", "=     60.00000 ksi    "),
             L("Modulus of Elasticity of Reinforcing Bars", "=       29000. ksi    "),
             L("Gross Area of Shaft", "=   1017.87602 sq. in."),
             L("Total Area of Reinforcing Steel", "=     10.00000 sq. in."),
             L("Area Ratio of Steel Reinforcement ", "=         0.98 percent"),
             L("Edge-to-Edge Bar Spacing", "=      7.79394 in     "),
             L("Maximum Concrete Aggregate Size", "=      0.75000 in     "),
             L("Ratio of Bar Spacing to Aggregate Size", "=        10.39"),
             L("Offset of Center of Rebar Cage from Center of Pile", "=       0.0000 in     ")}));
}

// Square prestressed pile 18 in with 0.75 in chamfer and four PCI 270 strands (fpu 270000 psi).
TEST(SectionProperties, SquarePrestressedBlockAndStrandDetails) {
  auto run = One_Section_Run(kUnitsUSCS, kSquarePrestressed);
  PileSectionRecord& sec = Section1(*run);
  sec.SectionLength = 600.0;
  sec.SectionDiameter = 18.0;
  sec.CornerChamfer = 0.75;
  sec.b_AutopositionStrands = true;
  sec.i_StrandType = 1;
  sec.StrandFpu = 270000.0;
  sec.i_NumStrands = 4;
  sec.StrandArea = 0.153;
  sec.StrandCover = 3.0;
  const double x[] = {-6.0, 6.0, 6.0, -6.0};
  const double y[] = {-6.0, -6.0, 6.0, 6.0};
  for (int i = 1; i <= 4; ++i) {
    sec.BarTable.diameter[i] = 0.5;
    sec.BarTable.area[i] = 0.153;
    sec.BarTable.x[i] = x[i - 1];
    sec.BarTable.y[i] = y[i - 1];
  }
  Analyze_Pile_Section(*run);
  EXPECT_EQ(run->rc.status, 0);
  EXPECT_EQ(Properties_Block(*run),
            Lines({"Dimensions of Square Prestressed Pile Section:",
                   std::string(46, '-'),
                   "",
                   L("Length of Section", "=     50.000 ft"),
                   L("Pile Width", "=     18.000in  "),
                   L("Corner Chamfer", "=      0.750in  "),
                   "",
                   "",
                   "Prestressing Strand Details:",
                   "----------------------------",
                   "",
                   L("Strand Type", "=    PCI 270"),
                   L("Yield Stress, fpu", "=       270.  ksi"),
                   "Stress-strain curve for reinforcement defined ssing PCI 270 Lo-lax equation",
                   "If eps > 0.008 fpu = 268 - 0.075/(eps-0.0065) < 0.98 fpu (ksi)",
                   L("Number of Reinforcing Strands", "=          4"),
                   L("Cross-sectional Area of Single Strand", "=      0.153 sq. in."),
                   L("Concrete Cover Thickness Over Strands", "=      3.000 in"),
                   "",
                   "Prestressing Strand Geometry:",
                   "-----------------------------",
                   "",
                   "Strand     Diameter       Area            X             Y",
                   "  No.      in               Sq. in        in            in ",
                   "------    ---------    ----------    ----------    ----------",
                   "   1         0.500         0.153        -6.000        -6.000",
                   "   2         0.500         0.153         6.000        -6.000",
                   "   3         0.500         0.153         6.000         6.000",
                   "   4         0.500         0.153        -6.000         6.000"}));
}

struct BlockCase {
  const char* name;
  std::int32_t type;
  bool filled_core;
  std::vector<std::string> lines; // whole lines the block must hold, by hand
};

// Shared fixture: 36 in outline, 0.5 in casing (Acas = pi/4 (36^2 - 35^2) = 55.76327),
// 12 in x 0.5 in core (Acore = pi/4 (144 - 121) = 18.06416), f'c 4 ksi, no bars unless the
// rectangle (24 x 18 with four 1 sq. in. bars: 4 / 4.32 = 0.92593 percent; modulus of rupture
// -0.0075 sqrt(4000) = -0.47434 ksi).
// Hollow core: concrete = pi 36^2/4 - pi 12^2/4 - Acas = 849.01541; filled: 1017.87602 - Acas
// - Acore = 944.04859.
TEST(SectionProperties, EachSectionTypeWritesItsBlock) {
  const BlockCase cases[] = {
      {"rectangle",
       kRectangularConcrete,
       false,
       {"Dimensions and Properties of Rectangular Concrete Pile:",
        L("Area Ratio of Steel Reinforcement", "=      0.92593 percent"),
        L("Modulus of Rupture of Concrete", "=     -0.47434 ksi    ")}},
      {"cased shaft",
       kCasedShaft,
       false,
       {"Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:",
        L("Yield Stress of Casing", "=     36.00000  ksi"),
        L("Cross-sectional Area of Steel Casing", "=     55.76327 sq. in.")}},
      {"hollow core",
       kCasedShaftWithCore,
       false,
       {"Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:",
        std::string(71, '-'), L("Area of Concrete", "=    849.01541 sq. in."),
        "Note that the core is assumed to be void of concrete"}},
      {"filled core",
       kCasedShaftWithCore,
       true,
       {"Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:",
        L("Area of Concrete", "=    944.04859 sq. in."),
        L("Cross-sectional Area of Steel Core", "=     18.06416 sq. in."),
        "Note that the core is assumed to be filled with concrete"}},
      {"circular prestressed",
       kCircularPrestressed,
       false,
       {"Dimensions and Properties of Circular Prestressed Pile:",
        L("Diameter", "=     36.000 in")}},
      {"hollow circular prestressed",
       kCircularHollowPrestressed,
       false,
       {"Dimensions and Properties of Hollow Core Circular Prestressed Pile:",
        L("Inside Diameter", "=     12.000 in")}},
      {"hollow square prestressed",
       kSquareHollowPrestressed,
       false,
       {"Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:",
        L("Inside Void Diameter", "=     12.000 in")}},
      {"octagonal prestressed",
       kOctagonalPrestressed,
       false,
       {"Dimensions and Properties of Octagonal Prestressed Pile:",
        L("Length of Section", "=     10.000 ft")}},
      {"hollow octagonal prestressed",
       kOctagonalHollowPrestressed,
       false,
       {"Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:",
        L("Pile Width", "=     36.000 in")}},
  };
  for (const BlockCase& bc : cases) {
    auto run = One_Section_Run(kUnitsUSCS, bc.type);
    PileSectionRecord& sec = Section1(*run);
    sec.SectionLength = 120.0;
    sec.b_FillCoreWithConcrete = bc.filled_core;
    sec.SectionDiameter = 36.0;
    sec.VoidDiameter = 12.0;
    sec.CasingThickness = 0.5;
    sec.CasingYieldStress = 36000.0;
    sec.CoreDiameter = 12.0;
    sec.CoreThickness = 0.5;
    sec.ConcreteStrength = 4000.0;
    if (bc.type == kRectangularConcrete) {
      sec.SectionDepth = 24.0;
      sec.SectionWidth = 18.0;
      sec.NumBars = 4;
      for (int i = 1; i <= 4; ++i) sec.BarTable.area[i] = 1.0;
    }
    // The block is written before any computation; the prestressed records here have no strands,
    // so their prestress computation stops the run afterwards.
    Analyze_Pile_Section(*run);
    const std::string block = "\n" + Properties_Block(*run) + "\n";
    for (const std::string& line : bc.lines) {
      EXPECT_NE(block.find("\n" + line + "\n"), std::string::npos) << bc.name << ": " << line;
    }
  }
}

TEST(SectionProperties, MicropileStopsAtOnce) {
  auto run = One_Section_Run(kUnitsUSCS, kMicropile);
  Analyze_Pile_Section(*run);
  EXPECT_EQ(run->rc.status, 299);
  EXPECT_EQ(run->rc.report.text.rfind("\n\n**** Runtime Error No. 99", 0), 0u);
  EXPECT_NE(run->rc.report.text.find("The nonlinear bending stiffness of micropile sections"),
            std::string::npos);
}

// --- the section stage of a whole run -----------------------------------------------------------

// A nonlinear-EI-only run: an elastic-plastic H-pile (Mp 5e6 lb-in, capacity 5e6 (1 + 50 x 2e-8)
// = 5000.005 kip-in) above a user M-EI section with one curve of 2 points from M = 1e6 (origin
// added, q = 74: 149 points). The user section replaces the two thrusts (0 and 50 kips) by its
// own one.
TEST(SectionStage, ElasticPlasticAndUserSectionsOfAnEIOnlyRun) {
  const std::string input =
      Lines({"KAVROP7", "TITLE", "EI only", "", "", "", "", "OPTIONS", "Units USCS", "UseLRFD NO",
             "ComputeKmatrix NO", "UseTipShear NO", "UseSoilMovement NO", "UsePYModifiers NO",
             "ComputeEIOnly YES", "Loading STATIC     0", "MaxIterations 100",
             "MaxDeflection 100.0", "Tolerance 1.0E-5", "Increments 100", "PrintSummaryOnly NO",
             "PrintIncrement 5", "PrintPYCurves NO", "ComputeInteraction NO", "ComputePushover NO",
             "ComputePileBuckling NO", "SECTIONS", "2",
             // section 1: H-pile, E, Mp, flange width, depth, flange and web thickness, area, I
             "1", "12", "40", "4", "29000000", "5000000", "12", "12", "0.5", "0.5", "15.5", "200",
             // section 2: length, diameter, one curve at thrust 0 of two (M, EI) points
             "2", "13", "20", "12", "1", "0", "2", "1000000", "2000000000", "2000000", "1000000000",
             "AXIAL THRUST LOADS", "2", "1 0", "2 50000", "END"});
  test::RunFolder folder;
  ASSERT_EQ(folder.Run_Input(input), 0) << folder.Report();
  EXPECT_NE(folder.Messages().find("\nNode   1   Mcap =       5000000.0\n"), std::string::npos);
  const std::string report = folder.Report();
  EXPECT_NE(report.find("Pile Section No. 1:\n-------------------\nMoment-curvature properties "
                        "were derived from elastic-plastic section properties\n\n\n"),
            std::string::npos);
  EXPECT_NE(report.find("Pile Section No. 2:\n-------------------\nMoment-Curvature properties "
                        "for Section 2 were determined from input nonlinear \n"),
            std::string::npos);
  const std::string plot = folder.Plot();
  EXPECT_NE(plot.find("\n    2" + std::string(99, ' ') + "Line 3a :"), std::string::npos);
  EXPECT_NE(plot.find("\n  150            5.0000000E+01  5.0000050E+03"), std::string::npos);
  EXPECT_NE(plot.find("\n  149            0.0000000E+00  2.0000000E+06"), std::string::npos);
  EXPECT_EQ(plot.find("Line 3 : "), std::string::npos); // the user section is not section 1
  EXPECT_EQ(std::count(plot.begin(), plot.end(), '\n'), 2 + 1 + 2 * 151 + 150);
}

} // namespace
} // namespace kavro
