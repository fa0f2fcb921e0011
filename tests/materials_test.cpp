// Stress-strain laws of concrete, steel and strands, the concrete constants, the cracked and
// yielded flags and the effective prestress.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/single_precision.h"
#include "input/options.h"
#include "section/materials.h"

namespace kavro {
namespace {

// A 10 in deep rectangle with 100 slices of 0.1 in and plain concrete constants.
std::unique_ptr<SectionModel> Test_Model() {
  auto m = std::make_unique<SectionModel>();
  m->IUNITS = kUnitsUSCS;
  m->geometry.shape = SectionShape::Rectangle;
  m->geometry.D = 10.0;
  m->geometry.W = 10.0;
  // Calculate_Slice_Depths is given the model only after shape and D are set, so the slices follow
  // this 10 in rectangle.
  Calculate_Slice_Depths(*m);
  m->mat.fc = 4.0;
  m->mat.eps0 = 0.002;
  m->mat.fr = -0.4;
  // With r = 1 - sqrt(0.9) = 0.0513167, 2r - r^2 = 0.1, so the tension parabola gives 4 x 0.1 =
  // 0.4 ksi, the magnitude of fr.
  m->mat.epst = -0.002 * (1.0 - std::sqrt(0.9)); // parabola reaches fr here: -1.0263e-4
  return m;
}

// Only the section type is set; every other field of the record keeps its default.
std::unique_ptr<PileSectionRecord> Record(std::int32_t type) {
  auto s = std::make_unique<PileSectionRecord>();
  s->i_SectionType = type;
  return s;
}

TEST(ConcreteConstants, FromStrengthInPsiForMildBarsAndStrands) {
  MaterialConstants m;
  m.kind = ReinforcementKind::MildBars;
  m.fc = 4.0;
  Set_Concrete_Constants(m, kUnitsUSCS);
  EXPECT_NEAR(m.Ec, 3604.9965, 1e-4); // 57 sqrt(4000)
  EXPECT_NEAR(m.fr, -0.474342, 1e-6); // 7.5 sqrt(4000) psi
  // The expected eps0 equals 1.7 x 4 / 3604.9965.
  EXPECT_NEAR(m.eps0, 0.00188627, 1e-8);
  // epst is where the tension parabola reaches fr: 2r - r^2 = 0.474342 / 4 gives r = 0.061163, and
  // r x eps0 = 1.15370e-4.
  EXPECT_NEAR(m.epst, -1.15370e-4, 1e-9);
  m.kind = ReinforcementKind::PCI270;
  Set_Concrete_Constants(m, kUnitsUSCS);
  EXPECT_NEAR(m.fr, -0.252982, 1e-6); // 4 sqrt(4000) psi
  m.kind = ReinforcementKind::None;
  Set_Concrete_Constants(m, kUnitsUSCS);
  // With kind None the modulus stays zero.
  EXPECT_EQ(m.Ec, 0.0);
}

TEST(ConcreteConstants, SiValuesAreTheKsiValuesConverted) {
  MaterialConstants m;
  m.kind = ReinforcementKind::MildBars;
  m.fc = 27579.03; // 4 ksi
  Set_Concrete_Constants(m, kUnitsSI);
  // 3604.9965 ksi x 6894.757 kPa per ksi is about 24855575 kPa.
  EXPECT_NEAR(m.Ec, 24855576.0, 1.0);
  EXPECT_NEAR(m.fr, -0.474342 * kKPaPerKsi, 0.01);
  // Strains are ratios, so they match the USCS values exactly.
  EXPECT_NEAR(m.eps0, 0.00188627, 1e-8);
  EXPECT_NEAR(m.epst, -1.15370e-4, 1e-9);
}

TEST(ConcreteLaw, ParabolaDescendingLineAndCrushing) {
  struct Point {
    double eps;
    double stress;
  };
  // f'c = 4 ksi, eps0 = 0.002.
  const Point points[] = {
      {0.001, 3.0},       // 4 (2 x 0.5 - 0.25)
      {0.002, 4.0},       // peak
      {0.0029, 3.7},      // half way down the line to 0.85 f'c
      {sp(0.0038f), 3.4}, // 0.85 f'c
      {0.00381, 0.001},   // crushed
  };
  // Each row is checked with f'c 4 ksi and eps0 0.002. For the 0.0029 row, (0.0029 - 0.002) /
  // (0.0038 - 0.002) = 0.5 of the way down the line, so 4 - 0.5 x 0.6 = 3.7.
  for (const Point& p : points) {
    EXPECT_NEAR(fn_Concrete_Compression_Stress(p.eps, 4.0, 0.002), p.stress, 1e-7)
        << "eps = " << p.eps;
  }
  // The concrete inside a core keeps the parabola to the crushing strain: 4 (3.8 - 3.61).
  EXPECT_NEAR(fn_Core_Concrete_Compression_Stress(sp(0.0038f), 4.0, 0.002), 0.76, 1e-6);
  // Below eps0 the core law gives the same parabola as the plain law: r = 0.5 gives 3.0.
  EXPECT_NEAR(fn_Core_Concrete_Compression_Stress(0.001, 4.0, 0.002), 3.0, 1e-12);
  // Past the crushing strain the core law also returns the residual 0.001 ksi.
  EXPECT_NEAR(fn_Core_Concrete_Compression_Stress(0.0039, 4.0, 0.002), 0.001, 1e-9);
  // Tension parabola: 4 (0.1 - 0.0025).
  EXPECT_NEAR(fn_Concrete_Tension_Stress(-1e-4, 4.0, 0.002), -0.39, 1e-12);
}

TEST(ConcreteLaw, SlicesCrackOnlyWhenTheExtremeFibreOrASliceExceedsRupture) {
  auto m = Test_Model();
  SectionSlices& s = m->slices;
  // Small curvature about mid-depth: the extreme fibre strain -5e-5 is above epst.
  Set_Slice_Strains(*m, 5.0, 1e-5);
  // The neutral axis is at 5 in and the curvature is 1e-5, so the fibre at depth 10 has (5 - 10) x
  // 1e-5 = -5e-5. Slice 1, centred at 0.05 in, has 4.95e-5, r = 0.02475, and 4 (0.0495 -
  // 0.00061256) = 0.19554975.
  Compute_Concrete_Stress(*m, 5.0, 1e-5);
  EXPECT_FALSE(m->flags.cracked);
  EXPECT_DOUBLE_EQ(m->eps_ext, -5e-5);
  EXPECT_NEAR(s.stress_concrete[1], 0.19554975, 1e-9);    // r = 0.02475
  EXPECT_NEAR(s.stress_concrete[100], -0.19554975, 1e-9); // uncracked tension parabola
  // Ten times the curvature: the extreme fibre is past epst, no tension slice carries stress.
  Set_Slice_Strains(*m, 5.0, 1e-4);
  Compute_Concrete_Stress(*m, 5.0, 1e-4);
  EXPECT_TRUE(m->flags.cracked);
  // r = 0.2475 gives 4 (0.495 - 0.06125625) = 1.734975.
  EXPECT_NEAR(s.stress_concrete[1], 1.734975, 1e-9); // r = 0.2475
  // Slices 51 to 100 lie below the neutral axis at 5 in, so they are in tension and carry zero
  // once the section is cracked.
  for (int i = 51; i <= NSLICES; ++i) EXPECT_EQ(s.stress_concrete[i], 0.0) << "slice " << i;
  // The flag follows the last evaluation only.
  Set_Slice_Strains(*m, 5.0, 1e-5);
  Compute_Concrete_Stress(*m, 5.0, 1e-5);
  // Compute_Concrete_Stress clears the flag again when the new strains stay within rupture.
  EXPECT_FALSE(m->flags.cracked);
  // A section cracked by a tension thrust carries no concrete tension at all.
  m->flags.pre_cracked = true;
  // The strains are still the small ones set for curvature 1e-5, yet pre_cracked alone marks the
  // section cracked and zeroes the tension side while compression stays.
  Compute_Concrete_Stress(*m, 5.0, 1e-5);
  EXPECT_TRUE(m->flags.cracked);
  EXPECT_EQ(s.stress_concrete[100], 0.0);
  EXPECT_GT(s.stress_concrete[1], 0.0);
}

TEST(ConcreteLaw, StressAtRuptureHoldsAndEverythingBelowTheFirstCrackIsZero) {
  auto m = Test_Model();
  SectionSlices& s = m->slices;
  m->mat.eps_pc = 1.0; // keeps the extreme fibre from deciding
  // This fr is exactly the parabola's stress at -1e-4, so slice 98 sits at rupture.
  m->mat.fr = fn_Concrete_Tension_Stress(-1e-4, 4.0, 0.002); // -0.39
  // Every slice is in compression except 97 to 100, which are given tension strains next.
  for (int i = 1; i <= NSLICES; ++i) s.strain[i] = 0.001;
  s.strain[97] = -1e-6;
  s.strain[98] = -1e-4;
  s.strain[99] = -1.1e-4;
  s.strain[100] = -1e-6;
  Compute_Concrete_Stress(*m, 5.0, 1e-5);
  // r = -5e-4 gives -4 (0.001 - 2.5e-7) = -0.003999: this slice lies above the first crack and
  // keeps its stress.
  EXPECT_NEAR(s.stress_concrete[97], -0.003999, 1e-12);
  // A slice that reaches rupture without passing it keeps exactly fr.
  EXPECT_EQ(s.stress_concrete[98], m->mat.fr);
  EXPECT_EQ(s.stress_concrete[99], 0.0);
  // Slice 100 has a tiny strain, but it lies below the cracked slice 99, so it carries nothing.
  EXPECT_EQ(s.stress_concrete[100], 0.0);
  EXPECT_TRUE(m->flags.cracked);
}

TEST(CoreConcreteLaw, RaisesTheCrackedFlagButNeverClearsIt) {
  auto m = Test_Model();
  Set_Slice_Strains(*m, 5.0, 1e-5);
  m->flags.cracked = true;
  // The core law starts from the existing flag, so a preset true stays true even though the
  // strains are small.
  Compute_Core_Concrete_Stress(*m, 5.0, 1e-5);
  EXPECT_TRUE(m->flags.cracked);
  // Starting from the flag, tension slices carry nothing.
  EXPECT_EQ(m->slices.stress_core_concrete[100], 0.0);
  m->flags.cracked = false;
  Compute_Core_Concrete_Stress(*m, 5.0, 1e-5);
  EXPECT_FALSE(m->flags.cracked);
  // With the flag clear and small strains, the tension parabola value matches the plain law.
  EXPECT_NEAR(m->slices.stress_core_concrete[100], -0.19554975, 1e-9);
  Set_Slice_Strains(*m, 5.0, 1e-4);
  // A curvature of 1e-4 exceeds rupture at the extreme fibre and sets the flag.
  Compute_Core_Concrete_Stress(*m, 5.0, 1e-4);
  EXPECT_TRUE(m->flags.cracked);
}

TEST(SteelLaw, ElasticPerfectlyPlasticAndTheYieldFlag) {
  auto m = Test_Model();
  SectionSlices& s = m->slices;
  m->mat.kind = ReinforcementKind::MildBars;
  m->mat.Es = 29000.0;
  m->mat.fy = 60.0; // yield strain 0.0020690
  m->geometry.num_bars = 1;
  // Odd slices get +0.002 and even slices -0.002, both below the yield strain, so the stress is
  // 29000 x 0.002 = 58.
  for (int i = 1; i <= NSLICES; ++i) s.strain[i] = (i % 2 ? 0.002 : -0.002);
  Compute_Rebar_Stress(*m);
  EXPECT_DOUBLE_EQ(s.stress_rebar[1], 58.0);
  EXPECT_DOUBLE_EQ(s.stress_rebar[2], -58.0);
  EXPECT_FALSE(m->flags.yielded);
  s.strain[3] = 0.0021;
  s.strain[4] = -0.0021;
  // 0.0021 is above 60 / 29000, so the stress is capped at plus or minus 60 and the flag is
  // raised.
  Compute_Rebar_Stress(*m);
  EXPECT_DOUBLE_EQ(s.stress_rebar[3], 60.0);
  EXPECT_DOUBLE_EQ(s.stress_rebar[4], -60.0);
  EXPECT_TRUE(m->flags.yielded);
  // Without bars the limit is reached but nothing has yielded.
  m->flags.yielded = false;
  m->geometry.num_bars = 0;
  // With num_bars 0 the flag stays false even though the strains still exceed yield.
  Compute_Rebar_Stress(*m);
  EXPECT_FALSE(m->flags.yielded);
}

TEST(SteelLaw, CasingAndCoreLawsRunOnlyWhereTheirWallExists) {
  auto m = Test_Model();
  SectionSlices& s = m->slices;
  for (int i = 1; i <= NSLICES; ++i) s.strain[i] = 0.003;
  m->mat.E_casing = 29000.0;
  m->mat.fy_casing = 36.0;
  m->mat.E_core = 29000.0;
  m->mat.fy_core = 50.0;
  // No casing thickness and no voids are set yet, so no stress is produced and nothing yields.
  Compute_Casing_Stress(*m); // no casing wall
  Compute_Core_Stress(*m);   // no core
  EXPECT_EQ(s.stress_casing[1], 0.0);
  EXPECT_FALSE(m->flags.yielded);

  m->geometry.tcas = 0.5;
  m->geometry.num_voids = 1;
  // The checks below expect core stress only in slices 40 to 60, the last two values given here.
  m->geometry.voids[1] = CircularOpening{0.0, 0.0, 2.0, 0.25, 40, 60};
  Compute_Casing_Stress(*m);
  Compute_Core_Stress(*m);
  // 0.003 exceeds both 36 / 29000 and 50 / 29000, so every wall slice sits at its yield stress.
  EXPECT_EQ(s.stress_casing[1], 36.0);
  EXPECT_EQ(s.stress_casing[NSLICES], 36.0);
  EXPECT_EQ(s.stress_core[39], 0.0);
  EXPECT_EQ(s.stress_core[40], 50.0);
  EXPECT_EQ(s.stress_core[60], 50.0);
  EXPECT_EQ(s.stress_core[61], 0.0);
  EXPECT_TRUE(m->flags.yielded);
}

struct StrandPoint {
  ReinforcementKind kind;
  double epsps;
  double stress; // ksi, by hand
};

TEST(StrandLaw, EveryGradeAtHandCheckedStrains) {
  // The elastic rows follow from the modulus: 0.005 x 28500 = 142.5, 0.0086 x 28500 = 245.1,
  // 0.0076 x 28500 = 216.6 and 0.0088 x 28500 = 250.8, while the smooth and deformed rows use
  // 29000. Negative strains mirror positive ones.
  const StrandPoint points[] = {
      {ReinforcementKind::PCI270, 0.005, 142.5},
      {ReinforcementKind::PCI270, -0.0086, -245.1},
      {ReinforcementKind::PCI270, -0.01, -256.6667}, // -(270 - 0.04 / 0.003)
      {ReinforcementKind::PCI270, 0.01, 256.6667},
      {ReinforcementKind::PCI250, 0.0076, 216.6},
      {ReinforcementKind::PCI250, -0.01, -238.8889}, // -(250 - 0.04 / 0.0036)
      {ReinforcementKind::PCI300, 0.0088, 250.8},
      {ReinforcementKind::PCI300, -0.01, -271.2069}, // -(300 - 0.0835 / 0.0029)
      {ReinforcementKind::Smooth145, 0.004, 116.0},
      {ReinforcementKind::Smooth145, 0.006, 145.0},
      {ReinforcementKind::Smooth145, -0.006, -145.0},
      {ReinforcementKind::Smooth160, 0.0055, 159.5},
      {ReinforcementKind::Smooth160, 0.006, 160.0},
      {ReinforcementKind::Deformed, 0.005, 145.0},
      {ReinforcementKind::Deformed, -0.006, -157.0},
  };
  for (const StrandPoint& p : points) {
    // The third argument, 157, is the cap for the Deformed rows: -0.006 x 29000 would be -174, but
    // the expected value is -157.
    EXPECT_NEAR(fn_Strand_Stress_Ksi(p.kind, p.epsps, 157.0), p.stress, 1e-4)
        << "kind " << static_cast<int>(p.kind) << " at " << p.epsps;
  }
}

TEST(StrandLaw, ColumnAddsTheEffectivePrestressAndConvertsSiStresses) {
  auto m = Test_Model();
  SectionSlices& s = m->slices;
  m->mat.kind = ReinforcementKind::PCI270;
  m->mat.eps_pe = -0.005;
  m->geometry.num_bars = 4;
  s.strain[1] = 0.001;
  s.strain[2] = -0.02;
  Compute_Rebar_Stress(*m);
  // Slice 1 has 0.001 plus eps_pe -0.005, so the strand sees -0.004.
  EXPECT_NEAR(s.stress_rebar[1], -114.0, 1e-9);    // 28500 x -0.004
  // -0.02 - 0.005 = -0.025, and 0.025 - 0.007 gives the 0.018 in the denominator.
  EXPECT_NEAR(s.stress_rebar[2], -267.7778, 1e-4); // -(270 - 0.04 / 0.018)
  // Strand stress past the knee of the curve does not raise the yield flag.
  EXPECT_FALSE(m->flags.yielded);
  m->mat.strand_stress_factor = kKPaPerKsi;
  // The strand stress in ksi is multiplied by strand_stress_factor, so 6894.757 gives kPa.
  Compute_Rebar_Stress(*m);
  EXPECT_NEAR(s.stress_rebar[1], -114.0 * 6894.75732421875, 1e-6);
}

TEST(MaterialConstants, SectionValuesInTheUnitsOfTheSectionAnalysis) {
  auto shaft = Record(kCasedShaftWithCore);
  shaft->ConcreteStrength = 4000.0;
  shaft->RebarYieldStress = 60000.0;
  shaft->RebarModulus = 29000000.0;
  shaft->CasingYieldStress = 36000.0;
  shaft->CoreModulus = 29000000.0;
  shaft->b_FillCoreWithConcrete = true;
  MaterialConstants m;
  Set_Material_Constants(*shaft, kUnitsUSCS, m);
  EXPECT_EQ(m.kind, ReinforcementKind::MildBars);
  // USCS inputs in psi come out in ksi: 4000 becomes 4.0.
  EXPECT_DOUBLE_EQ(m.fc, 4.0);
  EXPECT_DOUBLE_EQ(m.fy, 60.0);
  EXPECT_DOUBLE_EQ(m.Es, 29000.0);
  EXPECT_DOUBLE_EQ(m.fy_casing, 36.0);
  EXPECT_DOUBLE_EQ(m.E_core, 29000.0);
  EXPECT_EQ(m.core_concrete, ConcreteModel::Unconfined);
  shaft->b_FillCoreWithConcrete = false;
  Set_Material_Constants(*shaft, kUnitsUSCS, m);
  // Core concrete is modelled only when the fill flag is set.
  EXPECT_EQ(m.core_concrete, ConcreteModel::None);

  auto pile = Record(kSquarePrestressed);
  pile->i_StrandType = 1;
  pile->StrandFpu = 270000.0;
  pile->RebarModulus = 28000.0; // strand modulus, already in ksi
  Set_Material_Constants(*pile, kUnitsUSCS, m);
  EXPECT_EQ(m.kind, ReinforcementKind::PCI270);
  EXPECT_DOUBLE_EQ(m.fy, 270.0);
  // Unlike the psi fields, the strand modulus is used as given.
  EXPECT_DOUBLE_EQ(m.Es, 28000.0);
  EXPECT_DOUBLE_EQ(m.strand_stress_factor, 1.0);
  // In SI the strength becomes kPa, and the factor is stored so the strand law's ksi result can be
  // converted.
  Set_Material_Constants(*pile, kUnitsSI, m);
  EXPECT_DOUBLE_EQ(m.fy, 270.0 * 6894.75732421875);
  EXPECT_DOUBLE_EQ(m.strand_stress_factor, 6894.75732421875);

  // Deformed bars take the grade of the first bar's size: size 0 is the 157 ksi bar.
  pile->i_StrandType = 5;
  pile->BarTable.size[1] = 0;
  Set_Material_Constants(*pile, kUnitsUSCS, m);
  EXPECT_EQ(m.kind, ReinforcementKind::Deformed);
  EXPECT_DOUBLE_EQ(m.fyb, 157.0);

  // A steel pipe has no reinforcement kind.
  Set_Material_Constants(*Record(kSteelPipe), kUnitsUSCS, m);
  EXPECT_EQ(m.kind, ReinforcementKind::None);
}

TEST(Prestress, EffectiveStrainsOfASquarePileByHand) {
  // 12 in square pile, f'c 6000 psi, four 0.153 sq. in. PCI 270 strands, 100 kips initial
  // prestress with 20 percent losses: Pe = 80 kips, As = 0.612, Ac = 143.388 sq. in.
  auto s = Record(kSquarePrestressed);
  s->SectionDiameter = 12.0;
  s->ConcreteStrength = 6000.0;
  s->i_StrandType = 1;
  s->i_NumStrands = 4;
  s->StrandFpu = 270000.0;
  s->RebarModulus = 28000.0;
  s->InitialPrestressForce = 100000.0;
  s->PrestressLossFraction = 0.2;
  const double xs[] = {4.0, -4.0, -4.0, 4.0};
  const double ys[] = {-4.0, -4.0, 4.0, 4.0};
  for (int k = 1; k <= 4; ++k) {
    s->BarTable.x[k] = xs[k - 1];
    s->BarTable.y[k] = ys[k - 1];
    s->BarTable.diameter[k] = sp(0.5f);
    s->BarTable.area[k] = sp(0.153f);
  }
  RunControl rc;
  auto m = std::make_unique<SectionModel>();
  // Initialize_EI_Vars fills the whole model from the record. The report text is printed if the
  // status is not zero.
  Initialize_EI_Vars(rc, *s, kUnitsUSCS, *m);
  ASSERT_EQ(rc.status, 0) << rc.report.text;
  const MaterialConstants& mat = m->mat;
  // The steel area is 4 x 0.153 = 0.612, and the concrete area is 144 - 0.612 = 143.388.
  EXPECT_NEAR(m->slices.steel_area, 0.612, 1e-7);
  EXPECT_NEAR(m->slices.concrete_area, 143.388, 1e-7);
  // 100000 lb x (1 - 0.2) = 80000 lb.
  EXPECT_DOUBLE_EQ(mat.Pe, 80000.0);
  EXPECT_NEAR(mat.Ec, 4415.2010, 1e-4);       // 57 sqrt(6000)
  EXPECT_NEAR(mat.eps_pe, -0.00466853, 1e-8); // -80000 / (28000e3 x 0.612)
  EXPECT_NEAR(mat.eps_pc, 1.263650e-4, 1e-9); // 80000 / (4415.201e3 x 143.388)
  EXPECT_NEAR(mat.f_pc, 0.557927, 1e-6);      // 80 kips / 143.388
  EXPECT_NEAR(mat.f_ps, -130.71896, 1e-4);    // 80 kips / 0.612
}

TEST(Prestress, NoConcreteOrNoStrandAreaStopsTheRun) {
  struct Case {
    double Ac;
    double As;
    const char* text;
    std::int32_t status;
  };
  const Case cases[] = {
      {0.0, 1.0,
       "**** Runtime Error No. 14 ****\n\nAn error occurred in prestressing computations\n"
       "The computed area of concrete in the section is less than 0.0 =         0.00000\n",
       214},
      {100.0, 0.0,
       "**** Runtime Error No. 15 ****\n\nAn error occurred in prestressing computations\n"
       "The computed area of steel in the section is less than 0.0 =         0.00000\n",
       215},
  };
  for (const Case& c : cases) {
    RunControl rc;
    auto m = Test_Model();
    m->mat.kind = ReinforcementKind::PCI270;
    // The areas are set directly on the model, so Calculate_Strains_Due_To_Prestressing has to
    // reject the zero one.
    m->slices.concrete_area = c.Ac;
    m->slices.steel_area = c.As;
    auto s = Record(kSquarePrestressed);
    Calculate_Strains_Due_To_Prestressing(rc, *s, *m);
    // In both cases the status is 200 plus the runtime error number, and the report text must
    // match exactly, spaces included.
    EXPECT_EQ(rc.status, c.status);
    EXPECT_EQ(rc.report.text, c.text);
  }
}

} // namespace
} // namespace kavro
