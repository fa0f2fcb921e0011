// The JSON form of an input model as the reader filled it.
//
// Values are written in the file's units: what the reader converted while reading (SI section
// dimensions and soil movements, the batter and slope angles) is converted back to the value of
// the file. A block that the file may leave out is written only when it holds something, so that
// the JSON form of a file, written back as a file and read again, fills the same members.
#include <nlohmann/json.hpp>

#include "api/input_json.h"
#include "api/input_json_fields.h"
#include "api/input_json_model.h"

namespace kavro {

namespace {

using Json = nlohmann::ordered_json;
using namespace input_json;

// Holds the file's unit code so each stored value can be converted back. The kind defaults to
// Stored::AsRead.
struct Writer {
  std::int32_t units;
  double file(double stored, Stored kind = Stored::AsRead) const {
    return File_Value(stored, kind, units);
  }
};

// "compute_ei_only" comes from comparing the analysis type with kAnalysisEIOnly.
// "interaction_code" is written only when interaction is on.
Json Options_Json(const AnalysisOptions& o) {
  Json j;
  j["units"] = std::string(Name_Of(kUnitNames, o.IUNITS));
  j["use_lrfd"] = o.b_UseLRFD;
  j["compute_stiffness_matrix"] = o.b_ComputeKmatrix;
  j["use_soil_movement"] = o.b_UseSoilMovement;
  j["compute_ei_only"] = o.i_Analysis_Type == kAnalysisEIOnly;
  j["cyclic_loading"] = o.b_CyclicLoading;
  j["number_of_cycles"] = o.NumberOfCycles;
  j["max_iterations"] = o.i_MaxIterations;
  j["max_deflection"] = o.MaxAllowableDeflection;
  j["convergence_tolerance"] = o.ConvergenceTolerance;
  j["pile_increments"] = o.i_NumPileIncrements;
  j["print_summary_only"] = o.b_PrintSummaryOnly;
  j["print_increment"] = o.i_PrintIncrement;
  j["print_py_curves"] = o.b_PrintPYCurves;
  j["compute_interaction"] = o.b_ComputeInteraction;
  if (o.b_ComputeInteraction) {
    j["interaction_code"] = std::string(Name_Of(kInteractionCodeNames, o.i_InteractionCode));
  }
  j["compute_pushover"] = o.b_ComputePushover;
  j["compute_buckling"] = o.b_ComputePileBuckling;
  return j;
}

// This uses the same field table as the reader, converting each member back by its unit kind.
void Put_Fields(const Writer& w, const PileSectionRecord& s, std::span<const SectionField> fields,
                Json& j) {
  for (const SectionField& f : fields) {
    j[std::string(f.key)] = w.file(s.*f.member, Stored_Of(f.unit));
  }
}

// Compressive strength is written as stored, since the reader did not scale it. Tensile strength
// appears only without the default flag, so reading it back restores the same flag, and the curve
// appears only when one was input.
Json Concrete_Json(const Writer& w, const PileSectionRecord& s) {
  Json j;
  j["compressive_strength"] = s.ConcreteStrength;
  j["max_aggregate_size"] = w.file(s.MaxAggregateSize, Stored::SectionLength);
  if (!s.b_DefaultTensileStrength) j["tensile_strength"] = s.ConcreteTensileStrength;
  if (s.b_InputConcreteCurve) {
    Json curve = Json::array();
    for (int i = 1; i <= s.ConcreteCurve.i_NumPoints; ++i) {
      curve.push_back(
          {{"strain", s.ConcreteCurve.strain[i]}, {"stress", s.ConcreteCurve.stress[i]}});
    }
    j["stress_strain_curve"] = curve;
  }
  return j;
}

// The arrangement is rebuilt from the record by Rebar_Arrangement_Of. None writes two keys, circle
// writes the bundle keys, and the list form writes BarTable rows 1 to NumBars.
Json Rebar_Json(const Writer& w, const PileSectionRecord& s) {
  Json j;
  const Rebar_Arrangement arrangement = Rebar_Arrangement_Of(s);
  j["arrangement"] = std::string(Rebar_Arrangement_Name(arrangement));
  j["same_as_section_above"] = s.b_RebarSameAsAbove;
  if (arrangement == Rebar_Arrangement::None) return j;
  j["yield_stress"] = s.RebarYieldStress;
  j["elastic_modulus"] = s.RebarModulus;
  if (arrangement == Rebar_Arrangement::Circle) {
    j["bundles"] = s.i_NumBarBundles;
    j["bars_per_bundle"] = s.i_BarsPerBundle;
    j["bar_diameter"] = w.file(s.BarDiameter, Stored::SectionLength);
    j["bar_area"] = w.file(s.BarArea, Stored::SectionArea);
    j["cover"] = w.file(s.CoverThickness, Stored::SectionLength);
    j["cage_offset"] = w.file(s.CageOffset, Stored::SectionLength);
    return j;
  }
  Json bars = Json::array();
  const BarRows& b = s.BarTable;
  for (int i = 1; i <= s.NumBars; ++i) {
    bars.push_back({{"size", b.size[i]},
                    {"diameter", w.file(b.diameter[i], Stored::SectionLength)},
                    {"area", w.file(b.area[i], Stored::SectionArea)},
                    {"x", w.file(b.x[i], Stored::SectionLength)},
                    {"y", w.file(b.y[i], Stored::SectionLength)}});
  }
  j["bars"] = bars;
  return j;
}

// ordered_json keeps insertion order, so in auto placement "size_code" and "count" come before the
// prestress keys. In manual placement each strand comes from the same BarTable indexes the reader
// filled.
Json Strands_Json(const Writer& w, const PileSectionRecord& s) {
  Json j;
  j["placement"] = s.b_AutopositionStrands ? "auto" : "manual";
  j["strand_type"] = s.i_StrandType;
  if (s.b_AutopositionStrands) {
    j["size_code"] = s.i_StrandSize;
    j["count"] = s.i_NumStrands;
  }
  j["prestress_force"] = s.InitialPrestressForce;
  j["prestress_loss"] = s.PrestressLossFraction;
  if (s.b_AutopositionStrands) {
    j["cover"] = w.file(s.StrandCover, Stored::SectionLength);
    j["pattern"] = s.i_StrandPattern;
    return j;
  }
  Json strands = Json::array();
  for (int i = 1; i <= s.i_NumStrands; ++i) {
    strands.push_back({{"size_code", s.BarTable.size[i]},
                       {"x", w.file(s.BarTable.x[i], Stored::SectionLength)},
                       {"y", w.file(s.BarTable.y[i], Stored::SectionLength)}});
  }
  j["strands"] = strands;
  return j;
}

// Keys go into the section object itself, as Read_Elastic reads them. An H pile writes
// TopPlasticMoment under the single key "plastic_moment".
void Put_Elastic(const Writer& w, const PileSectionRecord& s, Json& j) {
  j["shape"] = std::string(Name_Of(kElasticShapeNames, s.i_ElasticShape));
  j["elastic_modulus"] = s.ElasticModulus;
  if (s.i_SectionType == kElasticPlasticSection) {
    if (Is_H_Pile(s.i_ElasticShape)) {
      j["plastic_moment"] = s.TopPlasticMoment;
    } else {
      j["plastic_moment_top"] = s.TopPlasticMoment;
      j["plastic_moment_bottom"] = s.BottomPlasticMoment;
    }
  }
  Put_Fields(w, s, Elastic_Shape_Fields(s.i_ElasticShape), j);
}

// No unit conversion is applied, as in the reader. Each point carries bending stiffness or
// curvature according to b_InputMomentEI.
void Put_User_EI(const PileSectionRecord& s, Json& j) {
  const bool moment_ei = s.b_InputMomentEI;
  j["ei_curve_input"] = moment_ei ? "moment_ei" : "moment_curvature";
  Json curves = Json::array();
  for (int c = 1; c <= s.i_NumUserThrusts; ++c) {
    const UserEICurveRecord& curve = s.UserEICurve[c];
    Json points = Json::array();
    for (int i = 1; i <= curve.i_NumPoints; ++i) {
      if (moment_ei) {
        points.push_back(
            {{"moment", curve.Moment[i]}, {"bending_stiffness", curve.BendingStiffness[i]}});
      } else {
        points.push_back({{"moment", curve.Moment[i]}, {"curvature", curve.Curvature[i]}});
      }
    }
    curves.push_back({{"axial_thrust", curve.AxialThrust}, {"points", points}});
  }
  j["ei_curves"] = curves;
}

// Keys follow the same type-driven choices as Read_Section, so each part the reader expects for
// the type is written.
Json Section_Json(const Writer& w, const PileSectionRecord& s) {
  Json j;
  const std::int32_t type = s.i_SectionType;
  j["type"] = std::string(Name_Of(kSectionTypeNames, type));
  Put_Fields(w, s, Section_Dimension_Fields(type), j);
  if (type == kCasedShaftWithCore) j["core_filled"] = s.b_FillCoreWithConcrete;
  if (Has_Concrete(type)) j["concrete"] = Concrete_Json(w, s);
  if (Has_Rebar(type)) j["rebar"] = Rebar_Json(w, s);
  if (Has_Strands(type)) j["strands"] = Strands_Json(w, s);
  if (Is_Elastic(type)) Put_Elastic(w, s, j);
  if (type == kUserEISection) Put_User_EI(s, j);
  return j;
}

Json PY_Curve_Json(const UserPYCurve& curve) {
  Json points = Json::array();
  for (int i = 1; i <= curve.i_NumPoints; ++i) {
    points.push_back({{"y", curve.Y[i]}, {"p", curve.P[i]}});
  }
  return points;
}

// The point numbering matches the reader, and odd points take the layer's top member. A target
// outside the switch yields JSON null.
Json Soil_Value(const SoilInput& soil, const SoilField& f, int layer, int point) {
  const bool top = point % 2 == 1;
  const SoilLayer& l = soil.layers[layer];
  switch (f.target) {
  case SoilTarget::UnitWeight:
    return soil.unit_weights.EffUnitWeight[point];
  case SoilTarget::Column:
    return (soil.profile.*f.column)[point];
  case SoilTarget::SubgradeK:
    return top ? l.SubgradeKTop : l.SubgradeKBottom;
  case SoilTarget::RockModulus:
    return top ? l.RockModulusTop : l.RockModulusBottom;
  case SoilTarget::TestType:
    return soil.profile.i_SoilTestType[point];
  case SoilTarget::RockType:
    return soil.profile.i_RockTypeIndex[point];
  case SoilTarget::CurvePoints:
    return PY_Curve_Json(soil.user_curves[point]);
  }
  return nullptr;
}

// For layer 2, each field writes point 3 as "<key>_top" and point 4 as "<key>_bottom".
Json Soil_Layer_Json(const SoilInput& soil, int j) {
  const SoilLayer& layer = soil.layers[j];
  Json out;
  out["type"] = std::string(Name_Of(kSoilTypeNames, layer.i_SoilLayer_py_Type));
  out["top"] = layer.XLayerTop;
  out["bottom"] = layer.XLayerBottom;
  for (const SoilField& f : Soil_Record_Fields(layer.i_SoilLayer_py_Type)) {
    out[std::string(f.key) + "_top"] = Soil_Value(soil, f, j, 2 * j - 1);
    out[std::string(f.key) + "_bottom"] = Soil_Value(soil, f, j, 2 * j);
  }
  return out;
}

// A loading type with no name in kHeadConditionNames is written as its number with the keys
// "condition_1" and "condition_2". A named one uses the two keys that Head_Condition_Keys_Of gives
// for it.
Json Load_Case_Json(const PileHeadLoad& load) {
  Json j;
  const std::string_view name = Name_Of(kHeadConditionNames, load.i_LoadingType);
  if (name.empty()) {
    j["head_condition"] = load.i_LoadingType;
    j["condition_1"] = load.Condition1;
    j["condition_2"] = load.Condition2;
  } else {
    j["head_condition"] = std::string(name);
    const Head_Condition_Keys keys = Head_Condition_Keys_Of(load.i_LoadingType);
    j[std::string(keys.first)] = load.Condition1;
    j[std::string(keys.second)] = load.Condition2;
  }
  j["axial_thrust"] = load.AxialThrust;
  j["length_study"] = load.b_ComputeYtopVsLength;
  return j;
}

// Both arrays are read from index 1 to count, so a count of 0 gives an empty array.
Json Depth_Intensity_Json(int count, const double* depth, const double* intensity) {
  Json points = Json::array();
  for (int i = 1; i <= count; ++i) {
    points.push_back({{"depth", depth[i]}, {"intensity", intensity[i]}});
  }
  return points;
}

// Thrust-only loads are written as a bare list under "axial_thrust_loads", with no distributed
// load. Otherwise every case is a full object, and "distributed_load" is always present, as an
// empty array when it has no points.
void Put_Loads(const LoadInput& loads, Json& j) {
  if (Loads_Are_Thrusts_Only(loads)) {
    Json thrusts = Json::array();
    for (int i = 1; i <= loads.i_NumLoads; ++i) thrusts.push_back(loads.load[i].AxialThrust);
    j["axial_thrust_loads"] = thrusts;
    return;
  }
  Json cases = Json::array();
  for (int i = 1; i <= loads.i_NumLoads; ++i) cases.push_back(Load_Case_Json(loads.load[i]));
  j["loads"] = cases;
  const DistributedLoad& d = loads.distributed;
  j["distributed_load"] =
      Depth_Intensity_Json(d.i_NumDistLoadPoints, d.depth.data(), d.intensity.data());
}

// Each block is written only when its count is positive.
void Put_LRFD(const LoadInput& loads, Json& j) {
  if (loads.i_NumLRFDLoads > 0) {
    Json groups = Json::array();
    for (int g = 1; g <= loads.i_NumLRFDLoads; ++g) {
      const LRFDLoad& l = loads.lrfd_load[g];
      groups.push_back(
          {{"load_type", l.i_LRFDLoadType},
           {"horizontal_force", l.HorizontalForce},
           {"moment", l.Moment},
           {"axial_force", l.AxialForce},
           {"distributed_load",
            Depth_Intensity_Json(l.i_NumDistLoadPoints, l.depth.data(), l.intensity.data())}});
    }
    j["lrfd_loads"] = groups;
  }
  if (loads.i_NumLRFDCombinations > 0) {
    Json combinations = Json::array();
    for (int i = 1; i <= loads.i_NumLRFDCombinations; ++i) {
      const LRFDCombination& c = loads.combination[i];
      Json factors = Json::array();
      // Every combination writes kNumLRFDLoadTypes factors, starting from LoadFactor[1].
      for (int t = 1; t <= kNumLRFDLoadTypes; ++t) factors.push_back(c.LoadFactor[t]);
      combinations.push_back({{"name", Combination_Name_Text(c)},
                              {"load_factors", factors},
                              {"phi_flexure", c.PhiFlexure},
                              {"phi_shear", c.PhiShear}});
    }
    j["lrfd_combinations"] = combinations;
  }
}

// The angles and soil movements are values the reader converted, so they go back through
// Stored::Degrees and Stored::Millimetres. Soil movements and output depths depend on an option
// flag, not on their own counts, so either can be written as an empty array.
void Put_Interaction(const Writer& w, const ProblemData& pd, Json& j) {
  const InteractionInput& ia = pd.interaction;
  const AnalysisOptions& o = pd.options;
  if (Has_Batter_Or_Slope(ia)) {
    j["batter_and_slope"] = {{"ground_slope_angle", w.file(ia.GroundSlopeAngle, Stored::Degrees)},
                             {"pile_batter_angle", w.file(ia.PileBatterAngle, Stored::Degrees)}};
  }
  if (ia.i_NumTipShearPoints > 0) {
    Json points = Json::array();
    for (int i = 1; i <= ia.i_NumTipShearPoints; ++i) {
      points.push_back({{"displacement", ia.TipShearCurve[i].displacement},
                        {"shear", ia.TipShearCurve[i].shear}});
    }
    j["tip_shear"] = points;
  }
  if (o.b_UseSoilMovement) {
    Json points = Json::array();
    for (int i = 1; i <= ia.i_NumSoilMovePoints; ++i) {
      const SoilMovePoint& p = ia.SoilMovementProfile[i];
      points.push_back({{"depth", p.depth}, {"movement", w.file(p.movement, Stored::Millimetres)}});
    }
    j["soil_movements"] = points;
  }
  // The row count comes from the options' i_NumPYMultipliers, not from the interaction input.
  if (o.i_NumPYMultipliers > 0) {
    Json rows = Json::array();
    for (int i = 1; i <= o.i_NumPYMultipliers; ++i) {
      const PYModifierRow& r = ia.PYModifierTable[i];
      rows.push_back(
          {{"depth", r.depth}, {"p_multiplier", r.p_multiplier}, {"y_multiplier", r.y_multiplier}});
    }
    j["py_modifiers"] = rows;
  }
  if (o.b_PrintPYCurves) {
    Json depths = Json::array();
    for (int i = 1; i <= ia.i_NumPYOutputDepths; ++i) depths.push_back(ia.PyOutputDepth[i].depth);
    j["py_output_depths"] = depths;
  }
}

// Each block appears only when its option is on. Stiffness method 2 adds the two maximum values.
// Pushover distribution 2 writes the deflection list, 0 and 1 write the point count with maximum
// and minimum deflection, and any other value writes only the point count.
void Put_Special_Analyses(const InteractionInput& ia, const AnalysisOptions& o, Json& j) {
  if (o.b_ComputeKmatrix) {
    const StiffnessMatrixControl& s = ia.stiffness;
    Json k = {{"method", s.i_KmatrixMethod},
              {"points", s.i_NumKmatrixPoints},
              {"distribution", s.i_KmatrixDistribution}};
    if (s.i_KmatrixMethod == 2) {
      k["max_displacement"] = s.KmatrixMaxDisplacement;
      k["max_rotation"] = s.KmatrixMaxRotation;
    }
    j["stiffness_matrix"] = k;
  }
  if (o.b_ComputePushover) {
    const PushoverControl& p = ia.pushover;
    Json k = {{"fixity", p.i_PushoverFixity}, {"distribution", p.i_PushoverDistribution}};
    if (p.i_PushoverDistribution == 2) {
      Json deflections = Json::array();
      for (int i = 1; i <= p.i_NumPushoverPoints; ++i) {
        deflections.push_back(p.PushoverDeflections[i]);
      }
      k["deflections"] = deflections;
    } else {
      k["points"] = p.i_NumPushoverPoints;
      if (p.i_PushoverDistribution == 0 || p.i_PushoverDistribution == 1) {
        k["max_deflection"] = p.PushoverMaxDeflection;
        k["min_deflection"] = p.PushoverMinDeflection;
      }
    }
    k["axial_thrust"] = p.PushoverAxialThrust;
    j["pushover"] = k;
  }
  if (o.b_ComputePileBuckling) {
    const BucklingControl& b = ia.buckling;
    j["buckling"] = {
        {"fixity", b.i_BucklingFixity}, {"loads", b.i_NumBucklingLoads},
        {"shear", b.BucklingShear},     {"moment", b.BucklingMoment},
        {"slope", b.BucklingSlope},     {"rotational_stiffness", b.BucklingRotStiffness},
        {"max_load", b.BucklingMaxLoad}};
  }
}

} // namespace

// Sections and soil layers are always written, as arrays that may be empty, while options appear
// only when Has_Options holds.
std::string Problem_To_Json_Text(const ProblemData& pd) {
  const Writer w{pd.options.IUNITS};
  Json j;
  j["format"] = std::string(kInputJsonFormat);
  j["schema_version"] = kInputJsonSchemaVersion;
  Json title = Json::array();
  for (const std::string& line : pd.title) title.push_back(line);
  j["title"] = title;
  if (Has_Options(pd.options)) j["options"] = Options_Json(pd.options);

  Json sections = Json::array();
  for (int k = 1; k <= pd.sections.i_NumSections; ++k) {
    sections.push_back(Section_Json(w, pd.sections.PileSection[k]));
  }
  j["sections"] = sections;
  Json layers = Json::array();
  for (int k = 1; k <= pd.soil.i_Number_of_Layers; ++k) {
    layers.push_back(Soil_Layer_Json(pd.soil, k));
  }
  j["soil_layers"] = layers;
  Put_Loads(pd.loads, j);
  Put_LRFD(pd.loads, j);
  Put_Interaction(w, pd, j);
  Put_Special_Analyses(pd.interaction, pd.options, j);
  // The text is indented by two spaces and keeps non-ASCII characters. Invalid UTF-8 in strings is
  // replaced rather than throwing, and the text ends with a newline.
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace kavro
