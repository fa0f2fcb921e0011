// The JSON form into the input model: the document, title and options, loads, LRFD data, the
// soil-interaction blocks and the special analyses (sections and soil layers have their own
// files).
//
// The model is filled with what the input data file states, scaled as the reader stores it, so
// that the file writer can write it back. Checks of the values themselves are left to the reader
// of the written file: a JSON input passes exactly the checks of the input data file. Refused
// here is only what the file could not express: a key the form does not know, a value of the
// wrong type, a required value missing, an array longer than its table, and a block given while
// the option that reads it is off.
#include <algorithm>
#include <utility>

#include "api/inp_writer.h"
#include "api/input_json.h"
#include "api/input_json_model.h"
#include "api/input_json_read.h"

namespace kavro {

namespace input_json {

namespace {

// The title is optional and may hold at most kNumTitleLines entries. Entries past the array's end
// keep what the model already held.
bool Read_Title(ObjectReader& doc, TitleLines& title) {
  bool ok = false;
  const Json* lines = Read_Array(doc, "title", kNumTitleLines, false, ok);
  // Read_Array reports an absent key as ok with a null array, so returning `ok` treats a missing
  // title as success.
  if (!ok || lines == nullptr) return ok;
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string path = Index_Path("title", i);
    const Json& line = (*lines)[i];
    if (!line.is_string()) return Fail(*doc.ctx, path, "expected a text");
    title[i] = line.get<std::string>();
    // A line break would split the line in the written file, so it is refused.
    if (title[i].find_first_of("\r\n") != std::string::npos) {
      return Fail(*doc.ctx, path, "a title line holds no line break");
    }
    if (title[i].size() > kKeywordLineLength) {
      return Fail(*doc.ctx, path, "longer than 256 characters");
    }
  }
  return true;
}

// The check is made on the text that Cycles_Field produces for the value, not on the number
// itself, because that text must fit the six columns of the loading type line.
bool Read_Cycles(ObjectReader& r, AnalysisOptions& o) {
  if (!Read_Real(r, "number_of_cycles", o.NumberOfCycles, false)) return false;
  if (Cycles_Field(o.NumberOfCycles).size() > 6) {
    return Fail(*r.ctx, Child_Path(r.path, "number_of_cycles"),
                "does not fit the six columns of the loading type line");
  }
  return true;
}

// The key is recorded in `used` on both paths, so an absent OPTIONS block is accepted as well as a
// present one.
bool Read_Options_Json(ObjectReader& doc, AnalysisOptions& o) {
  if (!doc.object->contains("options")) {
    doc.used.emplace_back("options");
    return true; // no OPTIONS block
  }
  ObjectReader r;
  doc.used.emplace_back("options");
  if (!Open_Object(doc.object->at("options"), "options", *doc.ctx, r)) return false;
  bool ei_only = false;
  // The && chain stops at the first failed read, so the error reported is the first bad key in
  // this order.
  const bool ok = Read_Named(r, "units", kUnitNames, o.IUNITS) &&
                  Read_Bool(r, "use_lrfd", o.b_UseLRFD) &&
                  Read_Bool(r, "compute_stiffness_matrix", o.b_ComputeKmatrix) &&
                  Read_Bool(r, "use_soil_movement", o.b_UseSoilMovement) &&
                  Read_Bool(r, "compute_ei_only", ei_only) &&
                  Read_Bool(r, "cyclic_loading", o.b_CyclicLoading) && Read_Cycles(r, o) &&
                  Read_Int(r, "max_iterations", o.i_MaxIterations) &&
                  Read_Real(r, "max_deflection", o.MaxAllowableDeflection) &&
                  Read_Real(r, "convergence_tolerance", o.ConvergenceTolerance) &&
                  Read_Int(r, "pile_increments", o.i_NumPileIncrements) &&
                  Read_Bool(r, "print_summary_only", o.b_PrintSummaryOnly) &&
                  Read_Int(r, "print_increment", o.i_PrintIncrement) &&
                  Read_Bool(r, "print_py_curves", o.b_PrintPYCurves) &&
                  Read_Bool(r, "compute_interaction", o.b_ComputeInteraction) &&
                  Read_Bool(r, "compute_pushover", o.b_ComputePushover) &&
                  Read_Bool(r, "compute_buckling", o.b_ComputePileBuckling);
  if (!ok) return false;
  // compute_ei_only has no member of its own; it picks the analysis type instead.
  o.i_Analysis_Type = ei_only ? kAnalysisEIOnly : kAnalysisLateral;
  // interaction_code is read only when compute_interaction is true; otherwise its presence is an
  // error, because the file would have nowhere to put it.
  if (o.b_ComputeInteraction) {
    if (!Read_Named(r, "interaction_code", kInteractionCodeNames, o.i_InteractionCode))
      return false;
  } else if (r.object->contains("interaction_code")) {
    return Fail(*doc.ctx, "options.interaction_code", "given while compute_interaction is false");
  }
  return Finish_Object(r);
}

// Reads the array of objects at `key` (at most `room`), calling `read` on each element.
template <class Read>
bool Read_Object_Array(ObjectReader& r, std::string_view key, std::size_t room, bool required,
                       std::int32_t& count, Read read) {
  // The count is set before any element is read, so a failure part-way still leaves the count at
  // the array's length. Each element is passed index i + 1 for the 1-based tables, and errors name
  // it with a 0-based path such as "loads[0]".
  bool ok = false;
  const Json* list = Read_Array(r, key, room, required, ok);
  if (!ok || list == nullptr) return ok;
  count = static_cast<std::int32_t>(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) {
    ObjectReader e;
    if (!Open_Object((*list)[i], Index_Path(Child_Path(r.path, key), i), *r.ctx, e) ||
        !read(e, static_cast<int>(i) + 1) || !Finish_Object(e)) {
      return false;
    }
  }
  return true;
}

bool Read_Load_Case(ObjectReader& e, PileHeadLoad& load) {
  // head_condition is required, because it decides which keys follow. Example: a
  // deflection-and-slope code makes the conditions "deflection" and "slope".
  if (!Read_Named(e, "head_condition", kHeadConditionNames, load.i_LoadingType, true)) return false;
  const Head_Condition_Keys keys = Head_Condition_Keys_Of(load.i_LoadingType);
  return Read_Real(e, keys.first, load.Condition1) && Read_Real(e, keys.second, load.Condition2) &&
         Read_Real(e, "axial_thrust", load.AxialThrust) &&
         Read_Bool(e, "length_study", load.b_ComputeYtopVsLength);
}

// The array is required here: the caller calls this only when the key is present.
bool Read_Thrust_List(ObjectReader& doc, LoadInput& loads) {
  bool ok = false;
  const Json* list = Read_Array(doc, "axial_thrust_loads", kMaxLoadCases, true, ok);
  if (!ok) return false;
  for (std::size_t i = 0; i < list->size(); ++i) {
    if (!Element_Real((*list)[i], Index_Path("axial_thrust_loads", i), *doc.ctx,
                      loads.load[i + 1].AxialThrust)) {
      return false;
    }
  }
  // As the block stores them: ascending, and one thrust of 0 when none is given.
  loads.i_NumLoads = std::max<std::int32_t>(1, static_cast<std::int32_t>(list->size()));
  // Exchange sort over the 1-based entries. Example: 30, 10, 20 becomes 10, 30, 20 after a = 1,
  // then 10, 20, 30 after a = 2.
  for (int a = 1; a < loads.i_NumLoads; ++a) {
    for (int b = a + 1; b <= loads.i_NumLoads; ++b) {
      if (loads.load[a].AxialThrust > loads.load[b].AxialThrust) {
        std::swap(loads.load[a].AxialThrust, loads.load[b].AxialThrust);
      }
    }
  }
  return true;
}

bool Read_Loads_Json(ObjectReader& doc, LoadInput& loads) {
  // axial_thrust_loads is a different block from LOADING, so it refuses loads and distributed_load
  // beside it.
  if (doc.object->contains("axial_thrust_loads")) {
    for (const char* other : {"loads", "distributed_load"}) {
      if (doc.object->contains(other)) {
        return Fail(*doc.ctx, other, "given together with axial_thrust_loads");
      }
    }
    return Read_Thrust_List(doc, loads);
  }
  DistributedLoad& d = loads.distributed;
  return Read_Object_Array(
             doc, "loads", kMaxLoadCases, false, loads.i_NumLoads,
             [&](ObjectReader& e, int i) { return Read_Load_Case(e, loads.load[i]); }) &&
         Read_Object_Array(doc, "distributed_load", kMaxDistLoadPoints, false,
                           d.i_NumDistLoadPoints, [&](ObjectReader& e, int j) {
                             return Read_Real(e, "depth", d.depth[j]) &&
                                    Read_Real(e, "intensity", d.intensity[j]);
                           });
}

// Each LRFD load group may carry its own optional distributed load, counted into the group's own
// i_NumDistLoadPoints.
bool Read_LRFD_Group(ObjectReader& e, LRFDLoad& l) {
  return Read_Int(e, "load_type", l.i_LRFDLoadType) &&
         Read_Real(e, "horizontal_force", l.HorizontalForce) && Read_Real(e, "moment", l.Moment) &&
         Read_Real(e, "axial_force", l.AxialForce) &&
         Read_Object_Array(e, "distributed_load", kMaxLRFDDistLoadPoints, false,
                           l.i_NumDistLoadPoints, [&](ObjectReader& p, int j) {
                             return Read_Real(p, "depth", l.depth[j]) &&
                                    Read_Real(p, "intensity", l.intensity[j]);
                           });
}

bool Read_LRFD_Combination(ObjectReader& e, LRFDCombination& c) {
  std::string name;
  if (!Read_Text(e, "name", name, false)) return false;
  if (name.find_first_of("\r\n") != std::string::npos) {
    return Fail(*e.ctx, Child_Path(e.path, "name"), "a combination name holds no line break");
  }
  if (name.size() > kCombinationNameLength) {
    return Fail(*e.ctx, Child_Path(e.path, "name"), "longer than 256 characters");
  }
  // The name is stored blank-padded to the full array. copy() writes at most the array's size and
  // adds no terminator. Example: "DL" gives 'D', 'L', then blanks.
  c.CombinationName.fill(' ');
  name.copy(c.CombinationName.data(), c.CombinationName.size());
  bool ok = false;
  const Json* factors = Read_Array(e, "load_factors", kNumLRFDLoadTypes, true, ok);
  if (!ok) return false;
  const std::string path = Child_Path(e.path, "load_factors");
  // Exactly one factor per LRFD load type is needed; both a shorter and a longer array are refused
  // here.
  if (factors->size() != kNumLRFDLoadTypes) {
    return Fail(*e.ctx, path, "expected 13 load factors, found " + std::to_string(factors->size()));
  }
  // LoadFactor is 1-based, while the JSON array is 0-based.
  for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
    if (!Element_Real((*factors)[t - 1], Index_Path(path, t - 1), *e.ctx, c.LoadFactor[t])) {
      return false;
    }
  }
  return Read_Real(e, "phi_flexure", c.PhiFlexure) && Read_Real(e, "phi_shear", c.PhiShear);
}

bool Read_LRFD_Json(ObjectReader& doc, LoadInput& loads) {
  return Read_Object_Array(
             doc, "lrfd_loads", kMaxLRFDLoads, false, loads.i_NumLRFDLoads,
             [&](ObjectReader& e, int g) { return Read_LRFD_Group(e, loads.lrfd_load[g]); }) &&
         Read_Object_Array(doc, "lrfd_combinations", kMaxLRFDCombinations, false,
                           loads.i_NumLRFDCombinations, [&](ObjectReader& e, int i) {
                             return Read_LRFD_Combination(e, loads.combination[i]);
                           });
}

// A block that is read only when its option is on may be given only then.
bool Check_Option_For(ObjectReader& doc, std::string_view key, bool option,
                      std::string_view option_name) {
  // The block is accepted when the option is on or when the key is absent.
  if (option || !doc.object->contains(std::string(key))) return true;
  return Fail(*doc.ctx, std::string(key),
              "given while options." + std::string(option_name) + " is false");
}

// An absent block is recorded as used and leaves both angles as they were.
bool Read_Batter_And_Slope(ObjectReader& doc, std::int32_t units, InteractionInput& ia) {
  if (!doc.object->contains("batter_and_slope")) {
    doc.used.emplace_back("batter_and_slope");
    return true;
  }
  doc.used.emplace_back("batter_and_slope");
  ObjectReader r;
  double slope = 0.0, batter = 0.0;
  if (!Open_Object(doc.object->at("batter_and_slope"), "batter_and_slope", *doc.ctx, r) ||
      !Read_Real(r, "ground_slope_angle", slope) || !Read_Real(r, "pile_batter_angle", batter) ||
      !Finish_Object(r)) {
    return false;
  }
  // The angles arrive in degrees and are stored converted by Stored_Value. The effective slope is
  // derived after that, so it is in the same stored unit.
  ia.GroundSlopeAngle = Stored_Value(slope, Stored::Degrees, units);
  ia.PileBatterAngle = Stored_Value(batter, Stored::Degrees, units);
  ia.EffectiveSlope = ia.GroundSlopeAngle - ia.PileBatterAngle;
  return true;
}

// Option checks run before any read, so a block given with its option off is refused even if its
// content is valid. `units` comes from the options, so options must be read first.
bool Read_Interaction_Json(ObjectReader& doc, ProblemData& pd) {
  InteractionInput& ia = pd.interaction;
  AnalysisOptions& o = pd.options;
  const std::int32_t units = o.IUNITS;
  if (!Check_Option_For(doc, "soil_movements", o.b_UseSoilMovement, "use_soil_movement") ||
      !Check_Option_For(doc, "py_output_depths", o.b_PrintPYCurves, "print_py_curves")) {
    return false;
  }
  bool ok =
      Read_Batter_And_Slope(doc, units, ia) &&
      Read_Object_Array(doc, "tip_shear", kMaxTipShearPoints, false, ia.i_NumTipShearPoints,
                        [&](ObjectReader& e, int i) {
                          return Read_Real(e, "displacement", ia.TipShearCurve[i].displacement) &&
                                 Read_Real(e, "shear", ia.TipShearCurve[i].shear);
                        }) &&
      Read_Object_Array(doc, "soil_movements", kMaxSoilMovePoints, false, ia.i_NumSoilMovePoints,
                        [&](ObjectReader& e, int i) {
                          SoilMovePoint& p = ia.SoilMovementProfile[i];
                          double movement = 0.0;
                          if (!Read_Real(e, "depth", p.depth) ||
                              !Read_Real(e, "movement", movement)) {
                            return false;
                          }
                          // The movement alone is converted, millimetres to metres in the SI unit
                          // system; the depth is stored as given.
                          p.movement = Stored_Value(movement, Stored::Millimetres, units);
                          return true;
                        }) &&
      Read_Object_Array(doc, "py_modifiers", kMaxPYMultipliers, false, o.i_NumPYMultipliers,
                        [&](ObjectReader& e, int i) {
                          PYModifierRow& row = ia.PYModifierTable[i];
                          return Read_Real(e, "depth", row.depth) &&
                                 Read_Real(e, "p_multiplier", row.p_multiplier) &&
                                 Read_Real(e, "y_multiplier", row.y_multiplier);
                        });
  if (!ok) return false;
  // `ok` is reused here; a null array with ok true means the depths were not given, which is
  // accepted.
  const Json* depths = Read_Array(doc, "py_output_depths", kMaxPYOutputDepths, false, ok);
  if (!ok || depths == nullptr) return ok;
  ia.i_NumPYOutputDepths = static_cast<std::int32_t>(depths->size());
  for (std::size_t i = 0; i < depths->size(); ++i) {
    if (!Element_Real((*depths)[i], Index_Path("py_output_depths", i), *doc.ctx,
                      ia.PyOutputDepth[i + 1].depth)) {
      return false;
    }
  }
  return true;
}

// The object of a special analysis: required when its option is on, refused when it is off.
bool Open_Special(ObjectReader& doc, std::string_view key, bool option,
                  std::string_view option_name, ObjectReader& r, bool& present) {
  // `present` is reset first, so callers that reuse it never see a value left from an earlier
  // special analysis.
  present = false;
  if (!Check_Option_For(doc, key, option, option_name)) return false;
  // Marked as used even when the option is off, where Check_Option_For has already made sure the
  // key is absent.
  doc.used.emplace_back(key);
  if (!option) return true;
  if (!doc.object->contains(std::string(key))) {
    return Fail(*doc.ctx, std::string(key),
                "missing required value (options." + std::string(option_name) + " is true)");
  }
  present = true;
  return Open_Object(doc.object->at(std::string(key)), std::string(key), *doc.ctx, r);
}

bool Read_Pushover(ObjectReader& r, PushoverControl& p) {
  if (!Read_Int(r, "fixity", p.i_PushoverFixity) ||
      !Read_Int(r, "distribution", p.i_PushoverDistribution)) {
    return false;
  }
  // Distribution 2 reads a required list of deflections, whose length becomes the point count. Any
  // other distribution reads a point count, and only 0 and 1 also read maximum and minimum
  // deflections.
  if (p.i_PushoverDistribution == 2) {
    bool ok = false;
    const Json* list = Read_Array(r, "deflections", kMaxPushoverDeflections, true, ok);
    if (!ok) return false;
    p.i_NumPushoverPoints = static_cast<std::int32_t>(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (!Element_Real((*list)[i], Index_Path("pushover.deflections", i), *r.ctx,
                        p.PushoverDeflections[i + 1])) {
        return false;
      }
    }
  } else {
    if (!Read_Int(r, "points", p.i_NumPushoverPoints)) return false;
    if ((p.i_PushoverDistribution == 0 || p.i_PushoverDistribution == 1) &&
        (!Read_Real(r, "max_deflection", p.PushoverMaxDeflection) ||
         !Read_Real(r, "min_deflection", p.PushoverMinDeflection))) {
      return false;
    }
  }
  return Read_Real(r, "axial_thrust", p.PushoverAxialThrust);
}

bool Read_Special_Analyses_Json(ObjectReader& doc, ProblemData& pd) {
  const AnalysisOptions& o = pd.options;
  InteractionInput& ia = pd.interaction;
  ObjectReader r;
  bool present = false;
  if (!Open_Special(doc, "stiffness_matrix", o.b_ComputeKmatrix, "compute_stiffness_matrix", r,
                    present)) {
    return false;
  }
  if (present) {
    StiffnessMatrixControl& s = ia.stiffness;
    // The maximum displacement and rotation are read only when the method is 2; for other methods
    // those keys stay unread.
    const bool ok =
        Read_Int(r, "method", s.i_KmatrixMethod) && Read_Int(r, "points", s.i_NumKmatrixPoints) &&
        Read_Int(r, "distribution", s.i_KmatrixDistribution) &&
        (s.i_KmatrixMethod != 2 || (Read_Real(r, "max_displacement", s.KmatrixMaxDisplacement) &&
                                    Read_Real(r, "max_rotation", s.KmatrixMaxRotation)));
    if (!ok || !Finish_Object(r)) return false;
  }
  if (!Open_Special(doc, "pushover", o.b_ComputePushover, "compute_pushover", r, present)) {
    return false;
  }
  if (present && (!Read_Pushover(r, ia.pushover) || !Finish_Object(r))) return false;
  if (!Open_Special(doc, "buckling", o.b_ComputePileBuckling, "compute_buckling", r, present)) {
    return false;
  }
  // With buckling off, nothing remains to read, and the document's own Finish_Object runs in the
  // caller.
  if (!present) return true;
  BucklingControl& b = ia.buckling;
  return Read_Int(r, "fixity", b.i_BucklingFixity) && Read_Int(r, "loads", b.i_NumBucklingLoads) &&
         Read_Real(r, "shear", b.BucklingShear) && Read_Real(r, "moment", b.BucklingMoment) &&
         Read_Real(r, "slope", b.BucklingSlope) &&
         Read_Real(r, "rotational_stiffness", b.BucklingRotStiffness) &&
         Read_Real(r, "max_load", b.BucklingMaxLoad) && Finish_Object(r);
}

// Both format and schema version are required and must match exactly; any other schema version is
// refused.
bool Read_Header(ObjectReader& doc) {
  std::string format;
  std::int32_t version = 0;
  if (!Read_Text(doc, "format", format)) return false;
  if (format != kInputJsonFormat) {
    return Fail(*doc.ctx, "format", "expected \"kavro-input\", found \"" + format + "\"");
  }
  if (!Read_Int(doc, "schema_version", version)) return false;
  if (version != kInputJsonSchemaVersion) {
    return Fail(*doc.ctx, "schema_version",
                "version " + std::to_string(version) + " is not supported (this program reads 1)");
  }
  return true;
}

// The order matters: options come before sections, which take the unit system read from them, and
// Finish_Object(doc) runs last, after every key has been handled.
bool Read_Document(const Json& j, ProblemData& pd, JsonContext& ctx) {
  ObjectReader doc;
  return Open_Object(j, "", ctx, doc) && Read_Header(doc) && Read_Title(doc, pd.title) &&
         Read_Options_Json(doc, pd.options) &&
         Read_Sections_Json(doc, pd.options.IUNITS, pd.sections) &&
         Read_Soil_Layers_Json(doc, pd.soil) && Read_Loads_Json(doc, pd.loads) &&
         Read_LRFD_Json(doc, pd.loads) && Read_Interaction_Json(doc, pd) &&
         Read_Special_Analyses_Json(doc, pd) && Finish_Object(doc);
}

} // namespace

} // namespace input_json

bool Json_Text_To_Problem(const std::string& json_text, ProblemData& pd, std::string& error) {
  using namespace input_json;
  // With exceptions off, nlohmann::json returns a discarded value on bad text instead of throwing.
  Json j = Json::parse(json_text, nullptr, false);
  if (j.is_discarded()) {
    // Parse again with exceptions on, only to learn where the text went wrong.
    try {
      const Json unused = Json::parse(json_text);
      (void)unused;
    } catch (const Json::parse_error& e) {
      error = "JSON syntax error at byte " + std::to_string(e.byte) + ": " + e.what();
      return false;
    }
    // Reached only if the second parse unexpectedly succeeds; a generic message is given then.
    error = "JSON syntax error";
    return false;
  }
  JsonContext ctx;
  if (Read_Document(j, pd, ctx)) return true;
  // On failure the message comes from the context that the failing read filled through Fail.
  error = ctx.error;
  return false;
}

} // namespace kavro
