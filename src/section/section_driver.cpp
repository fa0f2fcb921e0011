// The section driver: one call per pile section during the section stage.
//
// Sections with a cross-section to analyse (concrete piles and shafts, steel pipes, prestressed
// piles) get their dimensions and properties block; elastic, elastic-plastic and user-defined
// M-EI sections have no block and go straight to their table builders. Every section leaves its
// rows in the moment-curvature table together with the thrust list they were built for.
#include "section/section_driver.h"

#include <algorithm>
#include <string_view>

#include "section/elastic_sections.h"
#include "section/section_properties_report.h"

namespace kavro {

namespace {

// From the first section on, moments are reported in kip-in (kN-m) and material stresses in
// psi (kPa).
void Set_Run_Section_Labels(UnitLabels& units, std::int32_t IUNITS) {
  if (IUNITS == kUnitsUSCS) {
    units.moment = " in-kip ";
    units.material_stress = "psi ";
  } else if (IUNITS == kUnitsSI) {
    units.moment = " kN-m   ";
    units.material_stress = "kPa ";
  }
}

// What the runtime error names for a section whose nonlinear bending stiffness this build cannot
// compute yet.
std::string_view Nonlinear_Section_Text(std::int32_t type) {
  switch (type) {
  case kRectangularConcrete:
    return "The nonlinear bending stiffness of rectangular concrete pile sections";
  case kDrilledShaft:
    return "The nonlinear bending stiffness of drilled shaft sections";
  case kCasedShaft:
    return "The nonlinear bending stiffness of cased drilled shaft sections";
  case kCasedShaftWithCore:
    return "The nonlinear bending stiffness of cased drilled shaft with core sections";
  case kSteelPipe:
    return "The nonlinear bending stiffness of steel pipe pile sections";
  case kCircularPrestressed:
  case kCircularHollowPrestressed:
  case kSquarePrestressed:
  case kSquareHollowPrestressed:
  case kOctagonalPrestressed:
  case kOctagonalHollowPrestressed:
    return "The nonlinear bending stiffness of prestressed concrete pile sections";
  default:
    return "The nonlinear bending stiffness of micropile sections";
  }
}

// The thrusts the section's rows were built for (a user-defined section replaces the list).
void Record_Thrust_List(Run& run) {
  const AxialThrustList& list = run.data.loads.axial_thrusts;
  MomentCurvatureTable& mct = run.mct;
  mct.num_thrusts = std::clamp(list.i_NumAxialThrusts, 0, kMaxAxialThrusts);
  for (std::int32_t k = 1; k <= mct.num_thrusts; ++k) mct.P[k] = list.thrust[k];
}

} // namespace

void Analyze_Pile_Section(Run& run) {
  const std::int32_t s = run.driver.current_section;
  if (s < 1 || s > std::min(run.data.sections.i_NumSections, kMaxSections)) return;
  const std::int32_t type = run.data.sections.PileSection[s].i_SectionType;
  Set_Run_Section_Labels(run.units, run.data.options.IUNITS);

  const bool elastic_kind =
      type == kElasticSection || type == kElasticPlasticSection || type == kUserEISection;
  if (!elastic_kind) {
    // The block says what is known before the capacities; the micropile has no block.
    Write_Section_Properties(run, s);
    Stop_Not_Yet_Supported(run.rc, Nonlinear_Section_Text(type));
    return;
  }
  if (run.data.options.b_UseLRFD) {
    // The factored thrust list of the load combinations is not built by this version.
    Stop_Not_Yet_Supported(run.rc, "The LRFD load combinations");
    return;
  }
  if (type == kElasticSection) {
    Compute_Elastic_Section_MPhi(run, s);
  } else if (type == kElasticPlasticSection) {
    Compute_Elastic_Plastic_MPhi(run, s);
  } else {
    Build_User_MEI_Table(run, s);
  }
  Record_Thrust_List(run);
}

} // namespace kavro
