// Stages of the analysis that this build does not run yet.
#include "engine/pending_stages.h"

namespace kavro {

void Write_Input_Echo(Run& run) {
  Stop_Not_Yet_Supported(run.rc, "The echo of input data");
}

// Prepare_Pile_Model and Analyze_Load_Case use the same phrase, so the report names the lateral
// analysis whichever of them is reached first.
void Prepare_Pile_Model(Run& run) {
  Stop_Not_Yet_Supported(run.rc, "The lateral analysis of the pile");
}

void Analyze_Pile_Section(Run& run) {
  Stop_Not_Yet_Supported(run.rc, "The nonlinear bending stiffness of pile sections");
}

// The load case number is ignored, so every case stops with the same phrase.
void Analyze_Load_Case(Run& run, int) {
  Stop_Not_Yet_Supported(run.rc, "The lateral analysis of the pile");
}

void Write_Summary_Tables(Run& run) {
  Stop_Not_Yet_Supported(run.rc, "The summary tables of the load cases");
}

void Compute_Pile_Head_Stiffness(Run& run) {
  Stop_Not_Yet_Supported(run.rc, "The pile-head stiffness matrix");
}

void Compute_Pushover(Run& run) { Stop_Not_Yet_Supported(run.rc, "The pushover analysis"); }

void Compute_Pile_Buckling(Run& run) {
  Stop_Not_Yet_Supported(run.rc, "The pile buckling analysis");
}

}  // namespace kavro
