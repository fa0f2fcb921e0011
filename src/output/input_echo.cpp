// The order of the input echo: which blocks are written, when, and where the checks that span
// several blocks stop the run.
#include "output/input_echo.h"

#include "input/interaction_reader.h"
#include "output/input_echo_steps.h"
#include "output/report_format.h"

namespace kavro {

namespace {

std::string_view Trim_Label(std::string_view label) {
  const std::size_t end = label.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : label.substr(0, end + 1);
}

// Blocks that describe the soil and the loading; only a lateral analysis writes them.
void Echo_Lateral_Blocks(Run& run) {
  const AnalysisOptions& opt = run.data.options;
  if (opt.b_ComputeKmatrix) Echo_Stiffness_Control(run);
  if (opt.b_ComputePushover) Echo_Pushover_Control(run);
  if (opt.b_ComputePileBuckling) Echo_Buckling_Control(run);
  Echo_Slope_And_Batter(run);
  Echo_Soil_Layers(run);
  Check_Unit_Weights(run);
  Echo_Soil_Summary(run);
  Echo_PY_Modifiers(run);
  Echo_Soil_Movements(run);
  Echo_Loading_Type(run);
  if (failed(run.rc)) return;
  Echo_Distributed_Load(run);
  Echo_Pile_Head_Loads(run);
  if (failed(run.rc)) return;
  Echo_Tip_Shear(run);
  if (failed(run.rc)) return;
  Echo_PY_Output_Depths(run);
}

void Echo_All(Run& run) {
  Echo_Title(run);
  Echo_Program_Options(run);
  Echo_Pile_Geometry(run);
  Echo_Sections(run);
  Check_Profile_Diameters(run);
  if (failed(run.rc)) return;
  // A run of the bending properties of the sections only has no soil and no loading to show.
  const bool lateral = run.data.options.i_Analysis_Type != kAnalysisEIOnly;
  if (lateral) {
    Echo_Lateral_Blocks(run);
    if (failed(run.rc)) return;
  }
  Check_Profile_Point_Count(run);
  if (failed(run.rc) || !lateral) return;
  Check_Soil_Below_Pile_Tip(run);
  if (failed(run.rc)) return;
  Check_PY_Multiplier_Depth(run.data, run.data.soil.Xgs, run.rc);
}

} // namespace

EchoUnits Echo_Units(const UnitLabels& labels) {
  return {Trim_Label(labels.long_length),
          Trim_Label(labels.length),
          Trim_Label(labels.force),
          Trim_Label(labels.material_stress),
          Trim_Label(labels.soil_stress),
          Trim_Label(labels.unit_weight),
          Trim_Label(labels.subgrade_modulus),
          Trim_Label(labels.moment)};
}

void Echo_Property(Channel& report, std::string_view label_layout, double value,
                   std::string_view unit) {
  put(report, label_layout);
  Write_Real(report, value, 12);
  put(report, "(1X,A)", unit);
}

void Write_Input_Echo(Run& run) {
  put(run.rc.messages, R"(("Output of input data begun"))");
  // The layers are printed, and used from here on, without gaps between them.
  Make_Layers_Contiguous(run.data.soil);
  Echo_All(run);
  if (failed(run.rc)) return;
  put(run.rc.messages, R"(("Output of input data completed",/))");
}

} // namespace kavro
