// Nominal axial capacities of a nonlinear pile section and the axial checks of its thrusts.
//
// Concrete and steel sections get a squash load in compression, a tensile capacity (the steel
// alone) and, for sections with mild bars, the tension that cracks the concrete. They bound the
// axial thrusts at which the moment-curvature relation is computed, decide whether a tension
// thrust alone cracks the section, and stop a lateral run whose load case asks for more axial
// force than the section can carry. Prestressed sections get the PCI estimates instead, from the
// effective prestress after losses.
//
// Forces are in the units of the section analysis: kips for USCS (ksi times square inches), kN
// for SI (kPa times square metres).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/run_control.h"
#include "input/section_data.h"
#include "section/section_slices.h"

namespace kavro {

struct SectionCapacities {
  double Pc = 0.0;  // nominal axial compressive capacity, positive
  double Pt = 0.0;  // nominal axial tensile capacity, negative
  double Pcr = 0.0; // tension that cracks the concrete, negative (0 when not computed)
  double As = 0.0;  // total area of the bars: the sum of the bar table, not of the slices
};

// Modulus and tensile strain at fracture of concrete of strength fc (ksi, or kPa for SI), as the
// capacity lines use them: the section with mild bars, its modulus of rupture 7.5 sqrt(f'c psi).
struct ConcreteTension {
  double Ec = 0.0;
  double epst = 0.0; // negative
};
ConcreteTension fn_Concrete_Tension_Constants(double fc, std::int32_t IUNITS);

// Pc of section types 0 to 4 with its block of lines, then Pt and Pcr with theirs. `mat` holds
// the strengths and moduli in the units of the section analysis.
void Compute_Axial_Capacities(Channel& report, const PileSectionRecord& section,
                              const MaterialConstants& mat, std::int32_t IUNITS,
                              SectionCapacities& cap);

// Capacities of a prestressed section from the effective prestress of `model` (set by
// Initialize_EI_Vars), with the loss-of-prestress block and the PCI estimates.
void Compute_Prestress_Capacities(Channel& report, const PileSectionRecord& section,
                                  const SectionModel& model, SectionCapacities& cap);

// Checks thrusts P[1 .. n] of a lateral analysis against Pc and Pt, in list order; the first
// thrust beyond a capacity writes its runtime error (26 and 27 in LRFD runs, else 24 and 25)
// and stops the run. `force` is the section's force label.
void Check_Axial_Thrusts(RunControl& rc, const SectionCapacities& cap, std::span<const double> P,
                         std::int32_t n, bool lrfd, std::string_view force);

} // namespace kavro
