// Pile sections, pile length and the pile property profile (SECTIONS block).
//
// The pile is a stack of sections from the head down. Each section record holds what its type
// reads (dimensions, concrete, bar cage or prestressing strands, elastic properties or user
// nonlinear EI curves); a member that the type does not read stays 0 or false. The profile holds
// two points per section, point 2k-1 at the top of section k and point 2k at its bottom, with the
// width that the soil sees and, for elastic sections and steel pipes, the bending properties.
//
// Every table keeps the input's 1-based numbering (section 1, bar 1, curve 1, point 1): it is
// sized room + 1 and index 0 is unused.
//
// Units are those of the input file, except that SI section dimensions are read in millimetres
// and stored in metres (areas in m2, moments of inertia in m4). USCS section lengths, tops,
// bottoms, the pile length and the profile depths are in feet until the conversion after the echo
// of input data turns them into inches. USCS material strengths and moduli are in psi.
#pragma once

#include <array>
#include <cstdint>

namespace kavro {

inline constexpr int kMaxSections = 20;
inline constexpr int kMaxPropertyPoints = 2 * kMaxSections;
inline constexpr int kMaxBars = 300;
inline constexpr int kMaxStrands = 150;
inline constexpr int kMaxConcreteCurvePoints = 99;
inline constexpr int kMaxUserEICurves = 100; // axial thrusts of a user-defined EI section
inline constexpr int kMaxUserEIPoints = 150; // points of one user-defined EI curve

// Section type codes as stored (-3 is stored as 3, -13 as 13).
enum SectionTypeCode : std::int32_t {
  kRectangularConcrete = 0,
  kDrilledShaft = 1,
  kCasedShaft = 2,
  kCasedShaftWithCore = 3,
  kSteelPipe = 4,
  kCircularPrestressed = 5,
  kCircularHollowPrestressed = 6,
  kSquarePrestressed = 7,
  kSquareHollowPrestressed = 8,
  kOctagonalPrestressed = 9,
  kOctagonalHollowPrestressed = 10,
  kElasticSection = 11,
  kElasticPlasticSection = 12,
  kUserEISection = 13,
  kMicropile = 14,
};

// Cross-section shapes of elastic and elastic-plastic sections.
enum ElasticShapeCode : std::int32_t {
  kShapeRectangular = 1,
  kShapeCircular = 2,
  kShapeCircularPipe = 3,
  kShapeStrongHPile = 4,
  kShapeWeakHPile = 5,
  kShapeEmbeddedPole = 6,
};

// Bars or strands of one section in the section frame (origin at the centre, y upward).
struct BarRows {
  std::array<std::int32_t, kMaxBars + 1> size{}; // size number of a bar, size code of a strand
  std::array<double, kMaxBars + 1> diameter{};
  std::array<double, kMaxBars + 1> area{};
  std::array<double, kMaxBars + 1> x{};
  std::array<double, kMaxBars + 1> y{};
};

// A stress-strain curve of concrete given by the user; kept for the echo, not used in the
// section analysis.
struct ConcreteCurvePoints {
  std::int32_t i_NumPoints = 0;
  std::array<double, kMaxConcreteCurvePoints + 1> strain{}; // first value of each point
  std::array<double, kMaxConcreteCurvePoints + 1> stress{}; // second value of each point
};

// Moment against bending stiffness at one axial thrust; one of the last two columns was entered,
// the other is derived from it.
struct UserEICurveRecord {
  double AxialThrust = 0.0;
  std::int32_t i_NumPoints = 0;
  std::array<double, kMaxUserEIPoints + 1> Moment{};
  std::array<double, kMaxUserEIPoints + 1> BendingStiffness{};
  std::array<double, kMaxUserEIPoints + 1> Curvature{};
};

struct PileSectionRecord {
  std::int32_t i_SectionType = 0;
  bool b_FillCoreWithConcrete = false;
  bool b_UserEI = false;
  bool b_InputMomentEI = false;
  bool b_InputMomentCurvature = false;

  // Position along the pile (pile length unit).
  double SectionLength = 0.0;
  double SectionTop = 0.0;
  double SectionBottom = 0.0;

  // Outline (section length unit).
  double SectionDiameter = 0.0;
  double SectionDepth = 0.0;
  double SectionWidth = 0.0;
  double CornerChamfer = 0.0;
  double VoidDiameter = 0.0;

  // Permanent casing of a drilled shaft, or the wall of a steel pipe.
  double CasingThickness = 0.0;
  double CasingYieldStress = 0.0;
  double CasingModulus = 0.0;
  // Steel core inside a cased shaft.
  double CoreDiameter = 0.0;
  double CoreThickness = 0.0;
  double CoreYieldStress = 0.0;
  double CoreModulus = 0.0;

  // Concrete.
  double ConcreteStrength = 0.0;
  double MaxAggregateSize = 0.0;
  bool b_DefaultTensileStrength = false;
  double ConcreteTensileStrength = 0.0;
  bool b_InputConcreteCurve = false;
  ConcreteCurvePoints ConcreteCurve;

  // Mild reinforcing bars.
  bool b_RebarSameAsAbove = false;
  bool b_BarPositionsComputed = false;
  double RebarYieldStress = 0.0;
  double RebarModulus = 0.0; // prestressed sections: strand modulus of the strand table (ksi USCS)
  std::int32_t i_NumBarBundles = 0;
  std::int32_t i_BarsPerBundle = 0;
  std::int32_t NumBars = 0;
  double BarDiameter = 0.0;
  double BarArea = 0.0;
  double CoverThickness = 0.0;
  double CageOffset = 0.0; // centre of the bar cage above the centre of the pile
  BarRows BarTable;        // bars, or strands of a prestressed section

  // Prestressing strands.
  bool b_AutopositionStrands = false;
  std::int32_t i_StrandType = 0;
  std::int32_t i_StrandSize = 0;
  std::int32_t i_NumStrands = 0;
  double InitialPrestressForce = 0.0;
  double PrestressLossFraction = 0.0;
  double StrandCover = 0.0;
  std::int32_t i_StrandPattern = 0; // 0 circle, 1 and 2 the two square layouts
  double StrandDiameter = 0.0;
  double StrandArea = 0.0;
  double StrandFpu = 0.0; // psi in every unit system

  // Elastic and elastic-plastic sections.
  std::int32_t i_ElasticShape = 0;
  double ElasticModulus = 0.0;
  double TopWidth = 0.0;
  double BottomWidth = 0.0;
  double TopDepth = 0.0;
  double BottomDepth = 0.0;
  double FlangeThickness = 0.0;
  double WebThickness = 0.0;
  double TopArea = 0.0;
  double BottomArea = 0.0;
  double TopInertia = 0.0;
  double BottomInertia = 0.0;
  double TopPlasticMoment = 0.0;
  double BottomPlasticMoment = 0.0;

  // Nominal axial capacities, written back by the section stage.
  double AxialCapacityCompression = 0.0;
  double AxialCapacityTension = 0.0;

  // User-defined nonlinear EI: one curve per axial thrust.
  std::int32_t i_NumUserThrusts = 0;
  std::array<UserEICurveRecord, kMaxUserEICurves + 1> UserEICurve{};
};

// Width and bending properties at the tops and bottoms of the sections, interpolated in depth by
// the pile model.
struct PropertyProfilePoints {
  std::int32_t i_NumPropertyPoints = 0;                   // 2 per section
  std::array<double, kMaxPropertyPoints + 1> Depth{};     // below the pile head
  std::array<double, kMaxPropertyPoints + 1> Diameter{};  // width that the soil sees
  std::array<double, kMaxPropertyPoints + 1> PoleWidth{}; // embedded pole: width of the pole
  std::array<double, kMaxPropertyPoints + 1> Inertia{};
  std::array<double, kMaxPropertyPoints + 1> Modulus{};
  std::array<double, kMaxPropertyPoints + 1> Area{};
};

// Note the size: the user EI curves make this record several megabytes; hold it inside a
// heap-allocated run, never as a local variable.
struct SectionInput {
  std::int32_t i_NumSections = 0;
  double PileLength = 0.0; // sum of the section lengths: pile head to tip
  std::array<PileSectionRecord, kMaxSections + 1> PileSection{};
  PropertyProfilePoints PilePropertyProfile;
};

} // namespace kavro
