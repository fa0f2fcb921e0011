// "soil_layers" of the JSON form into the soil layers and their property profile: each layer's
// keys are those of its criterion's property records, with "_top" and "_bottom" endings.
#include "api/input_json_read.h"

namespace kavro::input_json {

namespace {

// The points array is required. Its points fill Y and P from index 1, so JSON point 0 becomes Y[1]
// and P[1].
bool Read_PY_Curve(ObjectReader& r, const std::string& key, UserPYCurve& curve) {
  bool ok = false;
  const Json* points = Read_Array(r, key, kMaxUserPYPoints, true, ok);
  if (!ok) return false;
  curve.i_NumPoints = static_cast<std::int32_t>(points->size());
  for (std::size_t i = 0; i < points->size(); ++i) {
    ObjectReader p;
    if (!Open_Object((*points)[i], Index_Path(Child_Path(r.path, key), i), *r.ctx, p) ||
        !Read_Real(p, "y", curve.Y[i + 1]) || !Read_Real(p, "p", curve.P[i + 1]) ||
        !Finish_Object(p)) {
      return false;
    }
  }
  return true;
}

// One value of the top (point 2j-1) or bottom (point 2j) property record of layer j.
bool Read_Soil_Value(ObjectReader& r, const SoilField& f, SoilInput& soil, int j, int point) {
  // Odd points are layer tops. For layer 3, point 5 is read from "<key>_top" and point 6 from
  // "<key>_bottom".
  const bool top = point % 2 == 1;
  const std::string key = std::string(f.key) + (top ? "_top" : "_bottom");
  SoilLayer& layer = soil.layers[j];
  switch (f.target) {
  case SoilTarget::UnitWeight:
    return Read_Real(r, key, soil.unit_weights.EffUnitWeight[point]);
  case SoilTarget::Column:
    return Read_Real(r, key, (soil.profile.*f.column)[point]);
  // Subgrade and rock moduli are kept on the layer rather than per profile point, so top picks the
  // member.
  case SoilTarget::SubgradeK:
    return Read_Real(r, key, top ? layer.SubgradeKTop : layer.SubgradeKBottom);
  case SoilTarget::RockModulus:
    return Read_Real(r, key, top ? layer.RockModulusTop : layer.RockModulusBottom);
  case SoilTarget::TestType:
    return Read_Int(r, key, soil.profile.i_SoilTestType[point]);
  case SoilTarget::RockType:
    return Read_Int(r, key, soil.profile.i_RockTypeIndex[point]);
  case SoilTarget::CurvePoints:
    return Read_PY_Curve(r, key, soil.user_curves[point]);
  }
  // A target outside the listed cases fails the read.
  return false;
}

// Soil_Record_Fields needs the type, so the type is read before the property keys. Each field then
// reads its top value before its bottom value.
bool Read_Layer(ObjectReader& r, SoilInput& soil, int j) {
  SoilLayer& layer = soil.layers[j];
  if (!Read_Named(r, "type", kSoilTypeNames, layer.i_SoilLayer_py_Type) ||
      !Read_Real(r, "top", layer.XLayerTop) || !Read_Real(r, "bottom", layer.XLayerBottom)) {
    return false;
  }
  for (const SoilField& f : Soil_Record_Fields(layer.i_SoilLayer_py_Type)) {
    if (!Read_Soil_Value(r, f, soil, j, 2 * j - 1) || !Read_Soil_Value(r, f, soil, j, 2 * j)) {
      return false;
    }
  }
  // The depths of the layer's two profile points, as the reader sets them.
  const std::array<double, 2> depths = {layer.XLayerTop, layer.XLayerBottom};
  for (int k = 0; k < 2; ++k) {
    const int point = 2 * j - 1 + k;
    soil.profile.XP[point] = soil.unit_weights.Depth[point] = depths[k];
    if (layer.i_SoilLayer_py_Type == 14) soil.user_curves[point].Depth = depths[k];
  }
  return Finish_Object(r);
}

} // namespace

// An absent list returns true with soil unchanged. File layer j, counting from 1, fills layers[j].
// The counts are set only after every layer is read, at two points per layer (4 layers give 8
// points), and Xgs takes the first layer's top.
bool Read_Soil_Layers_Json(ObjectReader& doc, SoilInput& soil) {
  bool ok = false;
  const Json* list = Read_Array(doc, "soil_layers", kMaxSoilLayers, false, ok);
  if (!ok) return false;
  if (list == nullptr) return true;
  const int n = static_cast<int>(list->size());
  for (int j = 1; j <= n; ++j) {
    ObjectReader r;
    if (!Open_Object((*list)[j - 1], Index_Path("soil_layers", j - 1), *doc.ctx, r) ||
        !Read_Layer(r, soil, j)) {
      return false;
    }
  }
  soil.i_Number_of_Layers = n;
  soil.profile.i_NumPoints = soil.unit_weights.i_NumPoints = 2 * n;
  soil.Xgs = soil.layers[1].XLayerTop;
  return true;
}

} // namespace kavro::input_json
