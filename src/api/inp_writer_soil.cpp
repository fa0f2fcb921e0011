// The SOIL LAYERS block written from the soil layers and their property profile: per layer its
// record (soil type, top, bottom), then the top and bottom property records of its criterion.
#include "api/inp_writer.h"

namespace kavro::input_json {

namespace {

std::string Soil_Value_Text(const InpText& t, const SoilInput& soil, const SoilField& f, int layer,
                            int point) {
  const bool top = point % 2 == 1;
  const SoilLayer& l = soil.layers[layer];
  switch (f.target) {
  case SoilTarget::UnitWeight:
    return t.real(soil.unit_weights.EffUnitWeight[point]);
  case SoilTarget::Column:
    return t.real((soil.profile.*f.column)[point]);
  case SoilTarget::SubgradeK:
    return t.real(top ? l.SubgradeKTop : l.SubgradeKBottom);
  case SoilTarget::RockModulus:
    return t.real(top ? l.RockModulusTop : l.RockModulusBottom);
  case SoilTarget::TestType:
    return Int_Text(soil.profile.i_SoilTestType[point]);
  case SoilTarget::RockType:
    return Int_Text(soil.profile.i_RockTypeIndex[point]);
  case SoilTarget::CurvePoints:
    return Int_Text(soil.user_curves[point].i_NumPoints);
  }
  return {};
}

// One property record, followed by the points of a user-input p-y curve.
void Write_Property_Record(InpText& t, const SoilInput& soil, int layer, int point) {
  const std::span<const SoilField> fields =
      Soil_Record_Fields(soil.layers[layer].i_SoilLayer_py_Type);
  if (fields.empty()) return;
  std::string record;
  bool curve = false;
  for (const SoilField& f : fields) {
    if (!record.empty()) record += ' ';
    record += Soil_Value_Text(t, soil, f, layer, point);
    curve = curve || f.target == SoilTarget::CurvePoints;
  }
  t.line(record);
  if (!curve) return;
  // Each point line names its point of the layer's curve: "soil_layers[0].py_curve_top[2]".
  const std::string layer_path = t.path;
  const std::string curve_path =
      layer_path + (point % 2 == 1 ? ".py_curve_top[" : ".py_curve_bottom[");
  const UserPYCurve& c = soil.user_curves[point];
  for (int i = 1; i <= c.i_NumPoints; ++i) {
    t.path = curve_path + Int_Text(i - 1) + "]";
    t.record({t.real(c.Y[i]), t.real(c.P[i])});
  }
  t.path = layer_path;
}

} // namespace

void Write_Soil_Layers_Block(InpText& t, const SoilInput& soil) {
  // Without layers the block would only add a progress line: a fresh run holds no layer.
  if (soil.i_Number_of_Layers <= 0) return;
  t.path = "soil_layers";
  t.line("SOIL LAYERS");
  t.record({Int_Text(soil.i_Number_of_Layers)});
  for (int j = 1; j <= soil.i_Number_of_Layers; ++j) {
    const SoilLayer& l = soil.layers[j];
    t.path = "soil_layers[" + Int_Text(j - 1) + "]";
    t.record({Int_Text(l.i_SoilLayer_py_Type), t.real(l.XLayerTop), t.real(l.XLayerBottom)});
    Write_Property_Record(t, soil, j, 2 * j - 1);
    Write_Property_Record(t, soil, j, 2 * j);
  }
}

} // namespace kavro::input_json
