// Moment-curvature relation and nonlinear bending stiffness of a sliced pile section.
//
// For every axial thrust the curvature is raised in steps; at each step the depth of the neutral
// axis is found by Newton iteration so that the internal axial force of the slices equals the
// thrust, and the bending moment of the slice forces about mid-depth follows. EI is the moment
// divided by the curvature. The points go to the moment-curvature table that the pile model
// reads, and the nominal moment capacity of each thrust is taken where the extreme compressive
// strain reaches 0.003 (steel pipes: at the last point).
//
// Everything here works on fixed-size records: a curvature step evaluates the slice arrays a
// few times and allocates nothing. Stresses are in ksi (kPa), forces in kips (kN), moments in
// kip-in (kN-m), curvatures in rad/in (rad/m).
#pragma once

#include <array>
#include <cstdint>

#include "engine/run.h"
#include "section/capacities.h"
#include "section/section_slices.h"

namespace kavro {

inline constexpr int kMaxCurvatureSteps = kMaxCurvePoints;

// The working columns of the thrust being computed, one entry per curvature step (1-based).
struct CurvatureSteps {
  using Column = std::array<double, kMaxCurvatureSteps + 1>;
  std::int32_t n = 0;   // number of points
  bool stopped = false; // ended by the stop rule rather than by the point limit
  Column phi{};
  Column M{};
  Column EI{};
  Column cn{};       // neutral-axis depth below the compression edge
  Column eps_comp{}; // extreme compressive strain
  Column eps_tens{}; // extreme tensile strain
  Column max_concrete{};
  Column max_steel{};
  Column max_casing{};
  Column max_core{};
  Column bar_strain{};   // largest tensile strain of the bars (drilled shafts), else 0
  Column crack_strain{}; // extreme-fibre tensile strain of cracked concrete, else 0
  // Run-message letters of each step: C (cracked), T (tension-controlled), Y or Z.
  std::array<char, kMaxCurvatureSteps + 1> first{};
  std::array<char, kMaxCurvatureSteps + 1> second{};
  std::array<char, kMaxCurvatureSteps + 1> third{};
  double Mn = 0.0;           // nominal moment capacity
  double strain_at_Mn = 0.0; // extreme compressive strain at which it was taken
};

// Everything the moment-curvature computation of one section needs. Large: hold it on the heap.
struct NonlinearSection {
  SectionModel model;
  SectionCapacities cap;
  CurvatureSteps steps;
  // The section's working list of axial thrusts and, per thrust, its capacity summary.
  std::int32_t num_thrusts = 0;
  std::array<double, kMaxAxialThrusts + 1> P{};
  std::array<double, kMaxAxialThrusts + 1> Mn{};
  std::array<double, kMaxAxialThrusts + 1> strain_at_Mn{};
};

// Curvature step of section `section` at thrust P: set by the section depth, or for a steel pipe
// by its yield strain less the axial strain of the thrust.
double fn_Curvature_Increment(const SectionModel& model, const PileSectionRecord& section,
                              double P);

// Sets the slice strains for neutral-axis depth cn and curvature phi, the stresses and forces of
// every component of the shape, and returns the internal axial force (compression positive).
double Compute_Axial_Thrust_Force(SectionModel& model, double cn, double phi);

// Depth of the neutral axis at which the internal force equals P at curvature phi, starting
// from `start`. Runtime error 16 (and false) when 1000 iterations do not find it.
bool Find_Neutral_Axis(RunControl& rc, SectionModel& model, double P, double phi, double start,
                       double& cn);

// Moment of the slice forces about mid-depth, EI and the extreme strains of step i.
void Compute_Section_Moment(const SectionModel& model, CurvatureSteps& w, std::int32_t i);

// Clears the flags for a new thrust P; a tension beyond the cracking load pre-cracks a concrete
// section.
void Start_Axial_Thrust(NonlinearSection& ns, double P);

// All curvature steps of thrust P on the current model, then the nominal moment capacity.
// Records warnings -305, -306 and -355 as they arise; false after a runtime error.
bool Compute_Thrust_Curve(RunControl& rc, const PileSectionRecord& section, NonlinearSection& ns,
                          double P);

// Nominal moment capacity of the computed points (see the file comment). Returns false when
// the capacity had to be taken below a compressive strain of 0.003.
bool Compute_Nominal_Moment(const SectionModel& model, CurvatureSteps& w);

// Bending stiffness of `curve` at moment Mu, interpolated linearly in moment from the origin.
double fn_EI_At_Moment(const MomentCurvatureCurve& curve, double Mu);

// The moment-curvature stage of section s after its properties and capacities: thrust list and
// checks, the curves of every thrust with their report, plot records and files, the capacity
// summary, and the section's rows of `run.mct`. `ns.model` and `ns.cap` are set on entry.
void Compute_Nonlinear_EI(Run& run, std::int32_t s, NonlinearSection& ns);

} // namespace kavro
