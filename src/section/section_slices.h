// Cross-section of a nonlinear pile section cut into horizontal slices, with the material
// constants and state that the stress-strain laws work on.
//
// Bending always compresses the top of the section. The outline (circle, rectangle or polygon)
// is cut into NSLICES strips of equal height stacked from the compression edge down; every slice
// carries the area that concrete, bars or strands, casing, steel core and core-filling concrete
// occupy inside it. The moment-curvature computation sets a strain in every slice from the
// neutral-axis depth and the curvature, calls the stress laws (materials.h) to fill the stress
// columns, and integrates forces and moments over the slices.
//
// Coordinates: origin at the centre of the outline, y upward; depths d(i) are measured downward
// from the compression edge. Units are those of the section analysis: inches, square inches and
// ksi for USCS, metres, square metres and kPa for SI. Every table keeps the numbering from 1:
// slice 1 is the top slice, entry 0 of the per-slice columns is unused except for the boundary
// column yb, whose entry 0 is the top edge.
//
// The whole model is a fixed-size plain record: set up once per section (and again per axial
// thrust), then only read and overwritten in place, so the curvature steps allocate nothing.
#pragma once

#include <array>
#include <cstdint>

#include "engine/run_control.h"
#include "input/section_data.h"

namespace kavro {

inline constexpr int NSLICES = 100;
inline constexpr int kMaxPolygonVertices = 300;
inline constexpr int kMaxSectionVoids = 4; // circular voids or steel cores of one section

// Geometric shape of a sliced section. Codes 1 to 8 are concrete shapes; 4 and 8 are unused.
enum class SectionShape : std::int32_t {
  NotSliced = 0, // elastic, elastic-plastic and user-defined EI sections
  Rectangle = 1,
  RectangleWithVoid = 2,
  Circle = 3,
  CircleWithCore = 5,
  CircleWithCasing = 6,
  CircleWithCasingAndCore = 7,
  SteelPipe = 9,
  Polygon = 10,
  PolygonWithVoid = 11,
};

inline bool Is_Concrete_Shape(SectionShape s) {
  return static_cast<std::int32_t>(s) >= 1 && static_cast<std::int32_t>(s) <= 8;
}

// Kind of longitudinal reinforcement; 3 is unused.
enum class ReinforcementKind : std::int32_t {
  None = 1,     // steel pipe pile
  MildBars = 2, // rectangular concrete piles and drilled shafts
  PCI250 = 4,   // prestressing strands
  PCI270 = 5,
  PCI300 = 6,
  Smooth145 = 7, // smooth prestressing bars
  Smooth160 = 8,
  Deformed = 9, // deformed prestressing bars, 150 to 160 ksi
};

inline bool Has_Strands(ReinforcementKind k) {
  return static_cast<std::int32_t>(k) >= 4 && static_cast<std::int32_t>(k) <= 9;
}

// Stress-strain model of the concrete that fills a steel core.
enum class ConcreteModel : std::int32_t {
  None = 1,       // no concrete in the core (hollow core or no core)
  Unconfined = 2, // ascending parabola, crushed beyond 0.0038
};

// A circular void or steel core: centre, outside diameter and wall thickness (0 for a void).
// first_slice and last_slice are the slices its outside circle spans, set with its areas.
struct CircularOpening {
  double x = 0.0;
  double y = 0.0;
  double Dc = 0.0;
  double tc = 0.0;
  std::int32_t first_slice = 0;
  std::int32_t last_slice = 0;
};

struct SectionGeometry {
  SectionShape shape = SectionShape::NotSliced;
  double D = 0.0; // extent of the outline in y (circle diameter, rectangle or polygon depth)
  double W = 0.0; // rectangle width
  // Outline polygon, vertices 1 .. num_vertices in order.
  std::int32_t num_vertices = 0;
  std::array<double, kMaxPolygonVertices + 1> vx{};
  std::array<double, kMaxPolygonVertices + 1> vy{};
  // Voids of hollow piles and the steel core of a cased shaft, 1 .. num_voids.
  std::int32_t num_voids = 0;
  std::array<CircularOpening, kMaxSectionVoids + 1> voids{};
  bool b_FillCoreWithConcrete = false;
  double tcas = 0.0;      // casing wall, or the wall of a steel pipe
  double pipe_area = 0.0; // steel pipe: (pi/4)(D^2 - (D - 2t)^2)
  // Bars or strands, 1 .. num_bars (x, y, diameter, area; size code of strands).
  std::int32_t num_bars = 0;
  BarRows bars;
};

// The slice table. Slice i lies between yb[i] (below) and yb[i-1] (above).
struct SectionSlices {
  double h = 0.0; // slice height
  std::array<double, NSLICES + 1> yb{};
  std::array<double, NSLICES + 1> d{}; // centroid depth below the compression edge
  // Area of each material in each slice.
  std::array<double, NSLICES + 1> area_concrete{}; // net concrete
  std::array<double, NSLICES + 1> area_rebar{};    // bars or strands
  std::array<double, NSLICES + 1> area_casing{};   // casing, or the pipe wall
  std::array<double, NSLICES + 1> area_core{};     // steel core
  std::array<double, NSLICES + 1> area_core_concrete{};
  // Strain (compression positive) and, per material, stress and force of each slice.
  std::array<double, NSLICES + 1> strain{};
  std::array<double, NSLICES + 1> stress_concrete{};
  std::array<double, NSLICES + 1> stress_rebar{};
  std::array<double, NSLICES + 1> stress_casing{};
  std::array<double, NSLICES + 1> stress_core{};
  std::array<double, NSLICES + 1> stress_core_concrete{};
  std::array<double, NSLICES + 1> force_concrete{};
  std::array<double, NSLICES + 1> force_rebar{};
  std::array<double, NSLICES + 1> force_casing{};
  std::array<double, NSLICES + 1> force_core{};
  std::array<double, NSLICES + 1> force_core_concrete{};
  // Totals of the net concrete column and of the bar column (not kept for a steel pipe).
  double concrete_area = 0.0;
  double steel_area = 0.0;
};

// Material constants of the section, in ksi (USCS) or kPa (SI); strains are dimensionless,
// compression positive.
struct MaterialConstants {
  ReinforcementKind kind = ReinforcementKind::MildBars;
  ConcreteModel core_concrete = ConcreteModel::None;
  double fc = 0.0;   // concrete compressive strength
  double Ec = 0.0;   // concrete modulus (0 for a steel pipe)
  double fr = 0.0;   // modulus of rupture, negative
  double eps0 = 0.0; // strain at peak compressive stress
  double epst = 0.0; // tensile strain at fracture, negative
  double fy = 0.0;   // bar yield stress; fpu of strands
  double Es = 0.0;   // bar or strand modulus
  double fy_casing = 0.0;
  double E_casing = 0.0;
  double fy_core = 0.0;
  double E_core = 0.0;
  double fyb = 0.0; // deformed prestressing bars: yield stress of the first bar's size, ksi
  // Effective prestress (sections with strands).
  double Pe = 0.0;     // effective prestressing force after losses (lb or kN)
  double eps_pe = 0.0; // initial strand strain, negative
  double eps_pc = 0.0; // initial concrete strain, positive
  double f_pc = 0.0;   // concrete stress after losses
  double f_ps = 0.0;   // strand stress after losses
  // Strand laws give ksi; this turns the result into the section's stress unit.
  double strand_stress_factor = 1.0;
};

// Section-wide flags raised by the stress laws; cleared at the start of every axial thrust.
struct SectionFlags {
  bool cracked = false;     // concrete cracked in tension (last concrete evaluation)
  bool yielded = false;     // mild bars, casing, pipe or core steel limited at yield
  bool pre_cracked = false; // the axial thrust alone cracks the section in tension
};

struct SectionModel {
  std::int32_t IUNITS = 0;
  SectionGeometry geometry;
  SectionSlices slices;
  MaterialConstants mat;
  SectionFlags flags;
  double eps_ext = 0.0; // extreme-fibre tensile strain of the last concrete evaluation
};

// --- set-up, once per section and again for every new axial thrust -------------------------

// The shape that section `section` is sliced as (NotSliced for types without a cross-section).
SectionShape fn_Section_Shape(const PileSectionRecord& section);

// Geometry, slice layout, all area columns, material constants and, for prestressed sections,
// the effective prestress of `section`. Clears the strain, stress and force columns and sets
// eps_pe afresh; the flags are left alone, so the state of a new axial thrust (flags cleared,
// pre-cracking, eps_pe of a tension thrust) is set after this call. A failure (prestress with no
// concrete or no strand area) is the run status.
void Initialize_EI_Vars(RunControl& rc, const PileSectionRecord& section, std::int32_t IUNITS,
                        SectionModel& model);

// Outline, voids, casing and bar table of `section` in the units of the section analysis.
void Set_Section_Geometry(const PileSectionRecord& section, SectionGeometry& g);

// Slice height, boundaries yb and centroid depths d of the current outline.
void Calculate_Slice_Depths(SectionModel& model);

// Clears and fills every area column for the current shape, then the two totals.
void Calculate_Section_Slice_Areas(RunControl& rc, SectionModel& model);

// Adds each bar's area to the slices it spans and takes the bar column out of the concrete.
void Calculate_Rebar_Slice_Areas(RunControl& rc, SectionModel& model);

// Casing ring (outer circle D, wall tcas) per slice; taken out of the concrete except for a pipe.
void Calculate_Casing_Slice_Areas(RunControl& rc, SectionModel& model);

// Void or core k: removes its outside circle from the concrete; a steel wall goes to the core
// column and the concrete filling of a filled core to the core-concrete column.
void Calculate_Core_Slice_Areas(RunControl& rc, SectionModel& model, std::int32_t k);

// The slice that contains y (yb[i] < y <= yb[i-1]); outside the section it reports the point
// and returns NSLICES.
std::int32_t fn_FindSliceY(RunControl& rc, const SectionSlices& slices, double y);

// Area of a circle of diameter Dcirc above a horizontal chord at depth h below its top.
double fn_Circle_Segment_Area(double Dcirc, double h);

// Area of the outline polygon above the horizontal line at y.
double fn_Polygon_Area_Above(const SectionGeometry& g, double y);

// --- stress-strain laws over all slices (materials.cpp) ------------------------------------

// Sets every slice strain for neutral-axis depth cn and curvature phi: (cn - d(i)) phi.
void Set_Slice_Strains(SectionModel& model, double cn, double phi);

// Concrete stress of every slice for trial neutral-axis depth c and curvature phi; sets
// eps_ext and the cracked flag.
void Compute_Concrete_Stress(SectionModel& model, double c, double phi);

// Stress of the concrete inside a steel core (ascending parabola only); may raise the cracked
// flag, never clears it.
void Compute_Core_Concrete_Stress(SectionModel& model, double c, double phi);

// Stress of the bars or strands of every slice, by reinforcement kind (nothing for kind None).
void Compute_Rebar_Stress(SectionModel& model);

// Mild bars: elastic-perfectly plastic; may raise the yielded flag.
void Compute_Mild_Steel_Stress(SectionModel& model);

// Strands and prestressing bars at strain eps + eps_pe; never raise the yielded flag.
void Compute_Strand_Stress(SectionModel& model);

// Casing or pipe steel over all slices (when the wall is thicker than 0); may raise yielded.
void Compute_Casing_Stress(SectionModel& model);

// Core steel over the slices the core spans (when its wall is thicker than 0); may raise
// yielded.
void Compute_Core_Stress(SectionModel& model);

} // namespace kavro
