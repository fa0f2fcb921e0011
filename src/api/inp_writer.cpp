// The input data file written from the input model: identification, TITLE and OPTIONS, the
// loading blocks and END, with the other blocks written by their own files.
//
// The blocks come in the order in which the reader compares the headers (the order front ends
// write them in), OPTIONS before every block whose reading depends on an option; the progress
// lines of the run message file follow that order. A block that the model does not need is left
// out: reading the file then leaves its members as a fresh run has them, which is what the model
// holds.
#include "api/inp_writer.h"
#include "api/input_json.h"
#include "api/input_json_model.h"
#include "input/read_input.h"

namespace kavro {

namespace input_json {

namespace {

std::string Yes_No(std::string_view keyword, bool value) {
  return std::string(keyword) + (value ? " YES" : " NO");
}

void Write_Options_Block(InpText& t, const ProblemData& pd) {
  const AnalysisOptions& o = pd.options;
  t.line("OPTIONS");
  t.line("Units " + std::string(Name_Of(kUnitNames, o.IUNITS)));
  t.line(Yes_No("UseLRFD", o.b_UseLRFD));
  t.line(Yes_No("ComputeKmatrix", o.b_ComputeKmatrix));
  t.line(Yes_No("UseTipShear", pd.interaction.i_NumTipShearPoints > 0));
  t.line(Yes_No("UseSoilMovement", o.b_UseSoilMovement));
  t.line(Yes_No("UsePYModifiers", o.i_NumPYMultipliers > 0));
  t.line(Yes_No("ComputeEIOnly", o.i_Analysis_Type == kAnalysisEIOnly));
  t.line(std::string("Loading ") + (o.b_CyclicLoading ? "CYCLIC" : "STATIC") +
         Cycles_Field(o.NumberOfCycles));
  t.record({"MaxIterations", Int_Text(o.i_MaxIterations)});
  t.record({"MaxDeflection", t.real(o.MaxAllowableDeflection)});
  t.record({"Tolerance", t.real(o.ConvergenceTolerance)});
  t.record({"Increments", Int_Text(o.i_NumPileIncrements)});
  t.line(Yes_No("PrintSummaryOnly", o.b_PrintSummaryOnly));
  t.record({"PrintIncrement", Int_Text(o.i_PrintIncrement)});
  t.line(Yes_No("PrintPYCurves", o.b_PrintPYCurves));
  t.line(Yes_No("ComputeInteraction", o.b_ComputeInteraction));
  if (o.b_ComputeInteraction) {
    t.record({"Code", std::string(Name_Of(kInteractionCodeNames, o.i_InteractionCode))});
  }
  t.line(Yes_No("ComputePushover", o.b_ComputePushover));
  t.line(Yes_No("ComputePileBuckling", o.b_ComputePileBuckling));
}

void Write_Axial_Thrust_Block(InpText& t, const LoadInput& loads) {
  if (!Loads_Are_Thrusts_Only(loads)) return;
  t.line("AXIAL THRUST LOADS");
  if (Thrust_List_Is_Default(loads)) {
    t.record({"0"}); // one thrust of 0, without a thrust record
    return;
  }
  t.record({Int_Text(loads.i_NumLoads)});
  for (int i = 1; i <= loads.i_NumLoads; ++i) {
    t.record({Int_Text(i), t.real(loads.load[i].AxialThrust)});
  }
}

void Write_Loading_Block(InpText& t, const LoadInput& loads) {
  if (Loads_Are_Thrusts_Only(loads) || !Has_Loading(loads)) return;
  t.line("LOADING");
  t.record({Int_Text(loads.i_NumLoads)});
  for (int i = 1; i <= loads.i_NumLoads; ++i) {
    const PileHeadLoad& l = loads.load[i];
    // Length-study code: 1 runs no study, 2 runs it.
    t.record({Int_Text(i), Int_Text(l.i_LoadingType), t.real(l.Condition1), t.real(l.Condition2),
              t.real(l.AxialThrust), l.b_ComputeYtopVsLength ? "2" : "1"});
  }
  const DistributedLoad& d = loads.distributed;
  t.record({Int_Text(d.i_NumDistLoadPoints)});
  for (int j = 1; j <= d.i_NumDistLoadPoints; ++j) {
    t.record({Int_Text(j), t.real(d.depth[j]), t.real(d.intensity[j])});
  }
}

void Write_LRFD_Blocks(InpText& t, const LoadInput& loads) {
  if (loads.i_NumLRFDLoads > 0) {
    t.line("LRFD LOADS");
    t.record({Int_Text(loads.i_NumLRFDLoads)});
    for (int g = 1; g <= loads.i_NumLRFDLoads; ++g) {
      const LRFDLoad& l = loads.lrfd_load[g];
      t.record({Int_Text(g), Int_Text(l.i_LRFDLoadType), t.real(l.HorizontalForce),
                t.real(l.Moment), t.real(l.AxialForce), Int_Text(l.i_NumDistLoadPoints)});
      for (int j = 1; j <= l.i_NumDistLoadPoints; ++j) {
        t.record({Int_Text(j), t.real(l.depth[j]), t.real(l.intensity[j])});
      }
    }
  }
  if (loads.i_NumLRFDCombinations > 0) {
    t.line("LRFD FACTORS AND CASES");
    t.record({Int_Text(loads.i_NumLRFDCombinations)});
    for (int i = 1; i <= loads.i_NumLRFDCombinations; ++i) {
      const LRFDCombination& c = loads.combination[i];
      std::string record = Int_Text(i);
      for (int f = 1; f <= kNumLRFDLoadTypes; ++f) record += " " + t.real(c.LoadFactor[f]);
      record += " " + t.real(c.PhiFlexure) + " " + t.real(c.PhiShear);
      t.line(record);
      t.line(Combination_Name_Text(c));
    }
  }
}

} // namespace

} // namespace input_json

std::string Problem_To_Inp_Text(const ProblemData& pd) {
  using namespace input_json;
  InpText t;
  t.units = pd.options.IUNITS;
  t.line(kIdentification);
  t.line("TITLE");
  for (const std::string& line : pd.title) t.line(line);
  if (Has_Options(pd.options)) Write_Options_Block(t, pd);
  Write_Sections_Block(t, pd.sections);
  Write_Axial_Thrust_Block(t, pd.loads);
  Write_Soil_Layers_Block(t, pd.soil);
  Write_Soil_Interaction_Blocks(t, pd);
  Write_LRFD_Blocks(t, pd.loads);
  Write_Loading_Block(t, pd.loads);
  Write_Analysis_Blocks(t, pd);
  t.line("END");
  return t.out;
}

} // namespace kavro
