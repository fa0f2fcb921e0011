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
  // Each line holds one option: its line names the option's key.
  const auto at = [&t](std::string_view key) { t.path = "options." + std::string(key); };
  t.path = "options";
  t.line("OPTIONS");
  at("units");
  t.line("Units " + std::string(Name_Of(kUnitNames, o.IUNITS)));
  at("use_lrfd");
  t.line(Yes_No("UseLRFD", o.b_UseLRFD));
  at("compute_stiffness_matrix");
  t.line(Yes_No("ComputeKmatrix", o.b_ComputeKmatrix));
  t.path = "tip_shear";
  t.line(Yes_No("UseTipShear", pd.interaction.i_NumTipShearPoints > 0));
  at("use_soil_movement");
  t.line(Yes_No("UseSoilMovement", o.b_UseSoilMovement));
  t.path = "py_modifiers";
  t.line(Yes_No("UsePYModifiers", o.i_NumPYMultipliers > 0));
  at("compute_ei_only");
  t.line(Yes_No("ComputeEIOnly", o.i_Analysis_Type == kAnalysisEIOnly));
  at("cyclic_loading");
  t.line(std::string("Loading ") + (o.b_CyclicLoading ? "CYCLIC" : "STATIC") +
         Cycles_Field(o.NumberOfCycles));
  at("max_iterations");
  t.record({"MaxIterations", Int_Text(o.i_MaxIterations)});
  at("max_deflection");
  t.record({"MaxDeflection", t.real(o.MaxAllowableDeflection)});
  at("convergence_tolerance");
  t.record({"Tolerance", t.real(o.ConvergenceTolerance)});
  at("pile_increments");
  t.record({"Increments", Int_Text(o.i_NumPileIncrements)});
  at("print_summary_only");
  t.line(Yes_No("PrintSummaryOnly", o.b_PrintSummaryOnly));
  at("print_increment");
  t.record({"PrintIncrement", Int_Text(o.i_PrintIncrement)});
  at("print_py_curves");
  t.line(Yes_No("PrintPYCurves", o.b_PrintPYCurves));
  at("compute_interaction");
  t.line(Yes_No("ComputeInteraction", o.b_ComputeInteraction));
  if (o.b_ComputeInteraction) {
    at("interaction_code");
    t.record({"Code", std::string(Name_Of(kInteractionCodeNames, o.i_InteractionCode))});
  }
  at("compute_pushover");
  t.line(Yes_No("ComputePushover", o.b_ComputePushover));
  at("compute_buckling");
  t.line(Yes_No("ComputePileBuckling", o.b_ComputePileBuckling));
}

void Write_Axial_Thrust_Block(InpText& t, const LoadInput& loads) {
  if (!Loads_Are_Thrusts_Only(loads)) return;
  t.path = "axial_thrust_loads";
  t.line("AXIAL THRUST LOADS");
  if (Thrust_List_Is_Default(loads)) {
    t.record({"0"}); // one thrust of 0, without a thrust record
    return;
  }
  t.record({Int_Text(loads.i_NumLoads)});
  for (int i = 1; i <= loads.i_NumLoads; ++i) {
    t.path = "axial_thrust_loads[" + Int_Text(i - 1) + "]";
    t.record({Int_Text(i), t.real(loads.load[i].AxialThrust)});
  }
}

void Write_Loading_Block(InpText& t, const LoadInput& loads) {
  if (Loads_Are_Thrusts_Only(loads) || !Has_Loading(loads)) return;
  t.path = "loads";
  t.line("LOADING");
  t.record({Int_Text(loads.i_NumLoads)});
  for (int i = 1; i <= loads.i_NumLoads; ++i) {
    const PileHeadLoad& l = loads.load[i];
    t.path = "loads[" + Int_Text(i - 1) + "]";
    // Length-study code: 1 runs no study, 2 runs it.
    t.record({Int_Text(i), Int_Text(l.i_LoadingType), t.real(l.Condition1), t.real(l.Condition2),
              t.real(l.AxialThrust), l.b_ComputeYtopVsLength ? "2" : "1"});
  }
  const DistributedLoad& d = loads.distributed;
  t.path = "distributed_load";
  t.record({Int_Text(d.i_NumDistLoadPoints)});
  for (int j = 1; j <= d.i_NumDistLoadPoints; ++j) {
    t.path = "distributed_load[" + Int_Text(j - 1) + "]";
    t.record({Int_Text(j), t.real(d.depth[j]), t.real(d.intensity[j])});
  }
}

void Write_LRFD_Blocks(InpText& t, const LoadInput& loads) {
  if (loads.i_NumLRFDLoads > 0) {
    t.path = "lrfd_loads";
    t.line("LRFD LOADS");
    t.record({Int_Text(loads.i_NumLRFDLoads)});
    for (int g = 1; g <= loads.i_NumLRFDLoads; ++g) {
      const LRFDLoad& l = loads.lrfd_load[g];
      t.path = "lrfd_loads[" + Int_Text(g - 1) + "]";
      t.record({Int_Text(g), Int_Text(l.i_LRFDLoadType), t.real(l.HorizontalForce),
                t.real(l.Moment), t.real(l.AxialForce), Int_Text(l.i_NumDistLoadPoints)});
      for (int j = 1; j <= l.i_NumDistLoadPoints; ++j) {
        t.record({Int_Text(j), t.real(l.depth[j]), t.real(l.intensity[j])});
      }
    }
  }
  if (loads.i_NumLRFDCombinations > 0) {
    t.path = "lrfd_combinations";
    t.line("LRFD FACTORS AND CASES");
    t.record({Int_Text(loads.i_NumLRFDCombinations)});
    for (int i = 1; i <= loads.i_NumLRFDCombinations; ++i) {
      const LRFDCombination& c = loads.combination[i];
      t.path = "lrfd_combinations[" + Int_Text(i - 1) + "]";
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

std::string Problem_To_Inp_Text(const ProblemData& pd) { return Problem_To_Inp_Text(pd, nullptr); }

std::string Problem_To_Inp_Text(const ProblemData& pd, std::vector<std::string>* line_paths) {
  using namespace input_json;
  InpText t;
  t.units = pd.options.IUNITS;
  t.line_paths = line_paths;
  t.line(kIdentification);
  t.path = "title";
  t.line("TITLE");
  for (const std::string& line : pd.title) t.line(line);
  t.path.clear();
  if (Has_Options(pd.options)) Write_Options_Block(t, pd);
  // A block whose writer names no path leaves its lines without one.
  const auto block = [&t](auto write) {
    t.path.clear();
    write();
  };
  block([&] { Write_Sections_Block(t, pd.sections); });
  block([&] { Write_Axial_Thrust_Block(t, pd.loads); });
  block([&] { Write_Soil_Layers_Block(t, pd.soil); });
  block([&] { Write_Soil_Interaction_Blocks(t, pd); });
  block([&] { Write_LRFD_Blocks(t, pd.loads); });
  block([&] { Write_Loading_Block(t, pd.loads); });
  block([&] { Write_Analysis_Blocks(t, pd); });
  t.path.clear();
  t.line("END");
  return t.out;
}

} // namespace kavro
