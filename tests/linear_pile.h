// The linear pile of the special-analysis tests: an elastic section on a uniform subgrade, and
// the exact head values it must reproduce (defined in pile_head_stiffness_test.cpp).
#pragma once

#include <memory>

#include "engine/run.h"
#include "input/section_data.h"
#include "output/unit_labels.h"

namespace kavro::test {

// The input of a vertical pile of one elastic section of uniform stiffness EI, width b and
// length L, in USCS units, with no soil layers and no load case.
inline std::unique_ptr<Run> Elastic_Pile_Input(double EI, double L, int increments,
                                               double b = 12.0) {
  auto run = std::make_unique<Run>();
  AnalysisOptions& opt = run->data.options;
  opt.IUNITS = kUnitsUSCS;
  opt.i_Analysis_Type = kAnalysisLateral;
  opt.i_NumPileIncrements = increments;
  opt.i_MaxIterations = 100;
  opt.ConvergenceTolerance = 1.0E-5;
  opt.MaxAllowableDeflection = 100.0;
  Set_Unit_Labels(run->units, kUnitsUSCS);
  SectionInput& sec = run->data.sections;
  sec.i_NumSections = 1;
  sec.PileLength = L;
  sec.PileSection[1].i_SectionType = kElasticSection;
  sec.PileSection[1].SectionBottom = L;
  PropertyProfilePoints& pp = sec.PilePropertyProfile;
  pp.i_NumPropertyPoints = 2;
  for (int p = 1; p <= 2; ++p) {
    pp.Depth[p] = (p - 1) * L;
    pp.Diameter[p] = b;
    pp.Inertia[p] = 1.0;
    pp.Modulus[p] = EI;
    pp.Area[p] = 1.0;
  }
  return run;
}

struct LinearPileHead {
  double y, slope, moment, shear;
};

// Head values of a pile of length L on a subgrade k with axial thrust Q and a free tip, for the
// head conditions of loading type 1 to 5 with condition values c1 and c2.
LinearPileHead Exact_Linear_Pile_Head(double EI, double k, double Q, double L, int type, double c1,
                                      double c2);

// A vertical pile of one elastic section of stiffness EI and length L without soil layers (the
// initial soil modulus then acts as a linear subgrade), in USCS units, with one load case.
std::unique_ptr<Run> Linear_Pile_Run(double EI, double L, int increments, double V, double Q);

}  // namespace kavro::test
