// The section driver: one call per pile section during the section stage.
//
// Sections with a cross-section to analyse (concrete piles and shafts, steel pipes, prestressed
// piles) get their dimensions and properties block, their axial capacities and their
// moment-curvature tables from the slice model; elastic, elastic-plastic and user-defined M-EI
// sections have no block and go straight to their table builders. Every section leaves its rows
// in the moment-curvature table together with the thrust list they were built for.
#include "section/section_driver.h"

#include <algorithm>
#include <memory>

#include "section/capacities.h"
#include "section/elastic_sections.h"
#include "section/moment_curvature.h"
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

// The thrusts the section's rows were built for (a user-defined section replaces the list).
void Record_Thrust_List(Run& run) {
  const AxialThrustList& list = run.data.loads.axial_thrusts;
  MomentCurvatureTable& mct = run.mct;
  mct.num_thrusts = std::clamp(list.i_NumAxialThrusts, 0, kMaxAxialThrusts);
  for (std::int32_t k = 1; k <= mct.num_thrusts; ++k) mct.P[k] = list.thrust[k];
}

// Sets up the cross-section, writes its capacities and computes its moment-curvature tables.
void Analyze_Nonlinear_Section(Run& run, std::int32_t s) {
  const PileSectionRecord& sec = run.data.sections.PileSection[s];
  const std::int32_t IUNITS = run.data.options.IUNITS;
  // The slice model is large; one per section, released when the section is done.
  auto ns = std::make_unique<NonlinearSection>();
  Initialize_EI_Vars(run.rc, sec, IUNITS, ns->model);
  if (failed(run.rc)) return;
  if (Has_Strands(ns->model.mat.kind)) {
    Compute_Prestress_Capacities(run.rc.report, sec, ns->model, ns->cap);
  } else {
    Compute_Axial_Capacities(run.rc.report, sec, ns->model.mat, IUNITS, ns->cap);
    Write_Section_Bars(run, s);
  }
  // Later stages (buckling) compare loads with the squash load of the section.
  PileSectionRecord& stored = run.data.sections.PileSection[s];
  stored.AxialCapacityCompression = ns->cap.Pc;
  stored.AxialCapacityTension = ns->cap.Pt;
  Compute_Nonlinear_EI(run, s, *ns);
}

} // namespace

void Analyze_Pile_Section(Run& run) {
  const std::int32_t s = run.driver.current_section;
  if (s < 1 || s > std::min(run.data.sections.i_NumSections, kMaxSections)) return;
  const std::int32_t type = run.data.sections.PileSection[s].i_SectionType;
  Set_Run_Section_Labels(run.units, run.data.options.IUNITS);

  if (type == kMicropile) {
    // A micropile has no cross-section model to slice.
    Stop_Not_Yet_Supported(run.rc, "The nonlinear bending stiffness of micropile sections");
    return;
  }
  if (type >= kRectangularConcrete && type <= kOctagonalHollowPrestressed) {
    Write_Section_Properties(run, s);
    Analyze_Nonlinear_Section(run, s);
    return;
  }
  // In LRFD runs the thrust list already holds the distinct factored axial forces.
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
