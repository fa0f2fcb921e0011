// Nominal axial capacities, tensile cracking loads, prestress estimates and the axial thrust
// checks, against hand calculations.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/single_precision.h"
#include "input/options.h"
#include "section/capacities.h"
#include "section/materials.h"

namespace kavro {
namespace {

// Pi in double, used only to work out the area of concrete inside the core in the hollow-core
// test.
constexpr double kPi = 3.141592653589793;

// Section records carry the user EI tables and are large: keep them on the heap.
std::unique_ptr<PileSectionRecord> Section(std::int32_t type, double D) {
  // The materials are in psi (4 ksi concrete, 60 ksi bars, 36 ksi casing and core, 29000 ksi
  // moduli); each case sets its own dimensions, and any it leaves alone stay at the record's
  // defaults.
  auto s = std::make_unique<PileSectionRecord>();
  s->i_SectionType = type;
  s->SectionDiameter = D;
  s->ConcreteStrength = 4000.0;
  s->RebarYieldStress = 60000.0;
  s->RebarModulus = 29000000.0;
  s->CasingYieldStress = 36000.0;
  s->CasingModulus = 29000000.0;
  s->CoreYieldStress = 36000.0;
  s->CoreModulus = 29000000.0;
  return s;
}

// The bar table is 1-based, so bars fill entries 1 to n. Only the areas are set, so the axial
// capacities here depend on the total steel area, e.g. 12 bars of 1.0 give As = 12 sq. in.
void Bars(PileSectionRecord& s, int n, double area) {
  s.NumBars = n;
  for (int k = 1; k <= n; ++k) s.BarTable.area[k] = area;
}

// Material constants have to be set before the capacities are computed, since the second call
// takes them. The report lines go to a local channel and are copied out only when `report` is
// given; the results are in kips.
SectionCapacities Capacities(const PileSectionRecord& s, std::string* report = nullptr) {
  MaterialConstants mat;
  Set_Material_Constants(s, kUnitsUSCS, mat);
  Channel channel;
  SectionCapacities cap;
  Compute_Axial_Capacities(channel, s, mat, kUnitsUSCS, cap);
  if (report != nullptr) *report = channel.text;
  return cap;
}

// The section is held by unique_ptr, so cases are moved, not copied. Compressive capacities are
// positive and tensile or cracking loads negative.
struct CapacityCase {
  const char* name;
  std::unique_ptr<PileSectionRecord> section;
  double Pc, Pt, Pcr; // kips, by hand
};

// Hand values: 4 ksi concrete has Ec = 57 sqrt(4000) = 3604.997 ksi and a fracture strain of
// -1.1537e-4; 5 ksi concrete -1.2899e-4 (with Ec = 4030.5 ksi).
std::array<CapacityCase, 5> Capacity_Cases() {
  // Rectangle 24 by 12: Pc = 0.85 x 4 x 288 = 979.2 kips, and Pcr = 3604.997 x 288 x (-1.1537e-4)
  // = -119.78 kips.
  auto rect = Section(kRectangularConcrete, 24.0);
  rect->SectionDepth = 24.0;
  rect->SectionWidth = 12.0;

  // Ag = pi x 18^2 = 1017.876 sq. in. With As = 12: Pc = 0.85 x 4 x (1017.876 - 12) + 60 x 12 =
  // 4139.98, and Pt = -60 x 12 = -720.
  auto shaft = Section(kDrilledShaft, 36.0);
  Bars(*shaft, 12, 1.0);

  // Steel area = pi/4 x (24^2 - 23^2) = 36.914 sq. in., and 36 x 36.914 = 1328.89 kips both ways.
  // With no concrete there is no cracking load.
  auto pipe = Section(kSteelPipe, 24.0);
  pipe->CasingThickness = 0.5;

  auto cased = Section(kCasedShaft, 48.0);
  cased->ConcreteStrength = 5000.0;
  cased->CasingThickness = 0.5;
  Bars(*cased, 16, 1.27);

  // Same as the cased shaft plus a 12.75 in core with a 0.5 in wall, filled with concrete.
  auto cored = Section(kCasedShaftWithCore, 48.0);
  cored->ConcreteStrength = 5000.0;
  cored->CasingThickness = 0.5;
  cored->CoreDiameter = 12.75;
  cored->CoreThickness = 0.5;
  cored->b_FillCoreWithConcrete = true;
  Bars(*cored, 16, 1.27);

  // Plain concrete: squash load 0.85 f'c W D, no tensile capacity, cracking at Ec W D epst.
  return {CapacityCase{"rectangle without bars", std::move(rect), 979.20003, 0.0, -119.78196},
          CapacityCase{"drilled shaft", std::move(shaft), 4139.97856, -720.0, -458.50234},
          CapacityCase{"steel pipe", std::move(pipe), 1328.89369, -1328.89369, 0.0},
          CapacityCase{"cased shaft", std::move(cased), 11192.41623, -3905.26172, -1111.11511},
          CapacityCase{"cased shaft with filled core", std::move(cored), 11803.35782, -4597.98290,
                       -1166.35770}};
}

// The tolerance 1e-4 is in kips, against hand values given to five decimals.
TEST(AxialCapacities, MatchHandCalculationsForEveryShape) {
  for (const CapacityCase& c : Capacity_Cases()) {
    const SectionCapacities cap = Capacities(*c.section);
    EXPECT_NEAR(cap.Pc, c.Pc, 1e-4) << c.name;
    EXPECT_NEAR(cap.Pt, c.Pt, 1e-4) << c.name;
    EXPECT_NEAR(cap.Pcr, c.Pcr, 1e-4) << c.name;
  }
}

// The hollow record is a full copy of the filled one with only the fill flag changed. So the drop
// in Pc is 0.85 f'c over the core's inside diameter, 12.75 - 2 x 0.5 = 11.75 in, with 0.85 taken
// through sp like the code under test.
TEST(AxialCapacities, HollowCoreLosesTheConcreteInsideTheCore) {
  auto filled = Section(kCasedShaftWithCore, 48.0);
  filled->ConcreteStrength = 5000.0;
  filled->CasingThickness = 0.5;
  filled->CoreDiameter = 12.75;
  filled->CoreThickness = 0.5;
  filled->b_FillCoreWithConcrete = true;
  Bars(*filled, 16, 1.27);
  auto hollow = std::make_unique<PileSectionRecord>(*filled);
  hollow->b_FillCoreWithConcrete = false;
  const double core_concrete = sp(0.85f) * 5.0 * kPi * 11.75 * 11.75 / 4.0;
  EXPECT_NEAR(Capacities(*filled).Pc - Capacities(*hollow).Pc, core_concrete, 1e-6);
  EXPECT_NEAR(Capacities(*hollow).Pcr, -1116.10795, 1e-4);
}

// The text is matched exactly, trailing spaces included: compression, then cracking, then tension.
TEST(AxialCapacities, ReportLinesOfADrilledShaft) {
  auto shaft = Section(kDrilledShaft, 36.0);
  Bars(*shaft, 12, 1.0);
  std::string report;
  Capacities(*shaft, &report);
  EXPECT_EQ(report,
            "\nAxial Structural Capacities:\n"
            "----------------------------\n\n"
            "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     4139.979 kips   \n"
            "Tensile Load for Cracking of Concrete                  =     -458.502 kips   \n"
            "Nominal Axial Tensile Capacity                         =     -720.000 kips   \n"
            "\n");
}

// Square prestressed pile, 18 in, 12 half-inch PCI 270 strands, 372 kips initial prestress with
// 20 percent loss, 6 ksi concrete.
TEST(PrestressCapacities, EffectivePrestressAndPciEstimates) {
  // Pe = 372 x (1 - 0.2) = 297.6 kips. The strand modulus 28000 enters the hand steel strain as
  // written, 297.6 / (28000 x 1.836) = 0.005789.
  auto pile = Section(kSquarePrestressed, 18.0);
  pile->ConcreteStrength = 6000.0;
  pile->i_StrandType = 1;
  pile->i_NumStrands = 12;
  pile->StrandFpu = 270000.0;
  pile->RebarModulus = 28000.0;
  pile->InitialPrestressForce = 372000.0;
  pile->PrestressLossFraction = 0.2;
  // Twelve strands on the perimeter of the square at +-5.75 in, with the inner strands of each
  // side at the third points, 5.75 / 3 = 1.9167. There are four per side, and each corner is
  // shared by two sides.
  const double xs[] = {-5.75, -1.9167, 1.9167,  5.75,  5.75,  5.75,
                       5.75,  1.9167,  -1.9167, -5.75, -5.75, -5.75};
  const double ys[] = {-5.75, -5.75, -5.75, -5.75, -1.9167, 1.9167,
                       5.75,  5.75,  5.75,  5.75,  1.9167,  -1.9167};
  for (int k = 1; k <= 12; ++k) {
    pile->BarTable.x[k] = xs[k - 1];
    pile->BarTable.y[k] = ys[k - 1];
    pile->BarTable.diameter[k] = sp(0.5f);
    pile->BarTable.area[k] = sp(0.153f);
  }
  // Initialize_EI_Vars fills the section model that Compute_Prestress_Capacities reads, so it must
  // run first and succeed.
  RunControl rc;
  auto model = std::make_unique<SectionModel>();
  Initialize_EI_Vars(rc, *pile, kUnitsUSCS, *model);
  ASSERT_EQ(rc.status, 0);
  Channel report;
  SectionCapacities cap;
  Compute_Prestress_Capacities(report, *pile, *model, cap);
  // As = 12 x 0.153 = 1.836 sq. in., Ac = 324 - 1.836; Pe = 297.6 kips;
  // eps_pe = -297.6 / (28000 x 1.836), eps_pc = 297.6 / (4415.201 x 322.164), f_pc = 0.92375 ksi.
  EXPECT_NEAR(cap.Pc, 1472.82243, 1e-4);
  // The tensile capacity is As fpu = 1.836 x 270 = 495.72 kips, as a negative value.
  EXPECT_NEAR(cap.Pt, -495.71999, 1e-4);
  EXPECT_EQ(cap.Pcr, 0.0);
  const std::string& t = report.text;
  // For example, N = (0.33 x 6 - 0.27 x 0.92375) x 324 = 560.71 kips on the gross area, and Mn =
  // 0.37 x 18 x 1.836 x 270 = 3301.5 in-kip.
  for (const char* line :
       {"Effective Prestressing Force                           =      297.600 kips\n",
        "Area of Concrete, Ac                                   =      322.164 Sq. in  \n",
        "Stress in Concrete After Losses, f_pc                  =        0.924 ksi    \n",
        "Stress in Steel After Losses                           =     -162.092 ksi    \n",
        "Compressive Strain in Concrete                         =    0.0002092\n",
        "Tensile Strain in Steel                                =    0.0057890\n\n",
        "Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag  =      560.710 kips\n",
        "Nom. Moment Capacity, Mn = 0.37 D As fpu               =     3301.495 in-kip\n\n"}) {
    EXPECT_NE(t.find(line), std::string::npos) << line << "\n" << t;
  }
}

// The status is 200 plus the runtime error number shown in the block, e.g. 224 for No. 24.
struct ThrustCheckCase {
  bool lrfd;
  std::array<double, 3> P; // thrusts 1 and 2 (entry 0 unused), kips
  std::int32_t status;
  const char* lines; // the error block, empty when the thrusts pass
};

TEST(AxialThrustChecks, StopAtTheFirstThrustBeyondACapacity) {
  // Compressive capacity 100 kips and tensile -50 kips, as the expected error blocks show.
  const SectionCapacities cap{100.0, -50.0, 0.0, 0.0};
  // A thrust equal to a capacity passes, so only a strict excess fails. In the fourth case thrust
  // 2 (200) also exceeds 100, yet only error 25 for thrust 1 is written.
  const ThrustCheckCase cases[] = {
      {false, {0.0, 100.0, -50.0}, 0, ""}, // equal to a capacity: passes
      {true, {0.0, -50.0, 100.0}, 0, ""},
      {false,
       {0.0, 0.0, 100.5},
       224,
       "\n\n**** Runtime Error No. 24 ****\n\n"
       "PROBLEM:  The axial thrust load for load case no. 2 exceeds the axial structural "
       "capacity in compression.\n"
       "          Axial thrust load                  =         100.500 kips   \n"
       "          Nominal axial compressive capacity =         100.000 kips   \n\n"
       "SOLUTION: Change the properties of the section to increase the axial structural "
       "capacity.\n\n"},
      {false,
       {0.0, -50.5, 200.0},
       225,
       "\n\n**** Runtime Error No. 25 ****\n\n"
       "PROBLEM:  The axial thrust load for LRFD load case no. 1 exceeds the axial structural "
       "capacity in tension.\n"
       "          Axial thrust load              =         -50.500 kips   \n"
       "          Nominal axial tensile capacity =         -50.000 kips   \n\n"
       "SOLUTION: Change the properties of the section to increase the axial structural "
       "capacity.\n\n"},
      {true,
       {0.0, 101.0, 0.0},
       226,
       "\n\n**** Runtime Error No. 26 ****\n\n"
       "PROBLEM:  The axial thrust loading for LRFD load case no. 1 exceeds the nominal axial "
       "compression capacity.\n"
       "          Factored axial thrust loading      =         101.000 kips   \n"
       "          Nominal axial compression capacity =         100.000 kips   \n\n"
       "SOLUTION: Change the properties of the section to increase the axial structural "
       "capacity.\n\n"},
      {true,
       {0.0, 0.0, -60.0},
       227,
       "\n\n**** Runtime Error No. 27 ****\n\n"
       "PROBLEM:  The axial thrust load for LRFD load case no. 2 exceeds the nominal axial "
       "tension capacity.\n"
       "          Factored axial thrust load     =         -60.000 kips   \n"
       "          Nominal axial tensile capacity =         -50.000 kips   \n\n"
       "SOLUTION: Change the properties of the section to increase the axial structural "
       "capacity.\n\n"},
  };
  // Each case gets a fresh RunControl so its status and report start empty. The checks cover
  // thrusts 1 to 2, and each value is followed by the label " kips   ".
  for (const ThrustCheckCase& c : cases) {
    RunControl rc;
    Check_Axial_Thrusts(rc, cap, c.P, 2, c.lrfd, " kips   ");
    EXPECT_EQ(rc.status, c.status) << c.P[1] << " " << c.P[2];
    EXPECT_EQ(rc.report.text, c.lines);
  }
}

} // namespace
} // namespace kavro
