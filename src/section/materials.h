// Stress-strain laws of the section materials and the constants they use.
//
// Compression is positive. Concrete follows a parabola up to its peak strain, a straight
// descending branch down to 0.85 f'c at a strain of 0.0038 and is crushed beyond; in tension it
// follows the mirrored parabola until the modulus of rupture is reached, after which the section
// is cracked. Mild bars, casing, pipe and core steel are elastic-perfectly plastic. Strands and
// prestressing bars follow their grade's law on the strain they carry in addition to the
// effective prestress. The column functions that apply these laws to every slice are declared in
// section_slices.h.
#pragma once

#include "engine/run_control.h"
#include "engine/single_precision.h"
#include "input/section_data.h"
#include "section/section_slices.h"

namespace kavro {

inline constexpr double kKPaPerKsi = 6894.75732421875;

// Compressive strain beyond which concrete is crushed, and the stress it keeps then.
inline constexpr double kCrushingStrain = sp(0.0038f);
inline constexpr double kCrushedStress = sp(0.001f);

// Compression branch of concrete (0 < eps): parabola, descending line to 0.0038, crushed.
double fn_Concrete_Compression_Stress(double eps, double fc, double eps0);

// Compression branch of core-filling concrete: the parabola up to 0.0038, crushed beyond.
double fn_Core_Concrete_Compression_Stress(double eps, double fc, double eps0);

// Tension parabola of concrete at eps <= 0 (a negative stress, before any cracking test).
double fn_Concrete_Tension_Stress(double eps, double fc, double eps0);

// Elastic-perfectly plastic steel; `limited` tells whether the yield stress was reached.
double fn_Steel_Stress(double eps, double E, double fy, bool& limited);

// Stress in ksi of a strand or prestressing bar of kind `kind` (4 to 9) at total strain epsps;
// fyb is the yield stress in ksi of deformed bars (kind 9).
double fn_Strand_Stress_Ksi(ReinforcementKind kind, double epsps, double fyb);

// Ec, fr, eps0 and epst from mat.fc for the reinforcement kind mat.kind.
void Set_Concrete_Constants(MaterialConstants& mat, std::int32_t IUNITS);

// Strengths and moduli of `section` in the units of the section analysis, the reinforcement
// kind, the deformed-bar yield stress and the core concrete model.
void Set_Material_Constants(const PileSectionRecord& section, std::int32_t IUNITS,
                            MaterialConstants& mat);

// Effective prestress: Pe, the initial strand and concrete strains and their stresses, from the
// concrete and steel area totals of the slice table. Runtime errors 14 and 15 when a total is
// not positive.
void Calculate_Strains_Due_To_Prestressing(RunControl& rc, const PileSectionRecord& section,
                                           SectionModel& model);

} // namespace kavro
