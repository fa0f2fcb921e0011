// The input model of one run, filled block by block by the reader of the input data file.
//
// Values are in the units of the file until the conversion to computation units after the echo
// of input data (feet to inches and so on for USCS; SI section dimensions are converted from
// millimetres while they are read).
#pragma once

#include "input/interaction_data.h"
#include "input/load_data.h"
#include "input/options.h"
#include "input/section_data.h"
#include "input/soil_data.h"

namespace kavro {

struct ProblemData {
  TitleLines title;
  AnalysisOptions options;
  SectionInput sections;
  SoilInput soil;
  LoadInput loads;
  InteractionInput interaction;
  // Set once the values have been converted to computation units (at most once per run).
  bool b_UnitsConverted = false;
};

}  // namespace kavro
