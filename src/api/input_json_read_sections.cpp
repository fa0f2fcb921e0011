// "sections" of the JSON form into the section records: the keys of each section depend on its
// type, as the lines of the SECTIONS block do.
#include "api/input_json_model.h"
#include "api/input_json_read.h"

namespace kavro::input_json {

namespace {

// Each field in the table gives both the key and its unit kind, so one loop reads any shape's
// dimensions. The first failing read returns false and leaves the earlier members already written.
bool Read_Fields(ObjectReader& r, std::int32_t units, std::span<const SectionField> fields,
                 PileSectionRecord& s) {
  for (const SectionField& f : fields) {
    double v = 0.0;
    if (!Read_Real(r, f.key, v)) return false;
    s.*f.member = Stored_Value(v, Stored_Of(f.unit), units);
  }
  return true;
}

// Compressive strength is stored exactly as read, while the aggregate size is scaled as a section
// length.
bool Read_Concrete(ObjectReader& c, std::int32_t units, PileSectionRecord& s) {
  double aggregate = 0.0;
  if (!Read_Real(c, "compressive_strength", s.ConcreteStrength) ||
      !Read_Real(c, "max_aggregate_size", aggregate)) {
    return false;
  }
  s.MaxAggregateSize = Stored_Value(aggregate, Stored::SectionLength, units);
  // A missing "tensile_strength" key sets the default flag and leaves the member untouched. A key
  // that is present must then hold a valid real.
  s.b_DefaultTensileStrength = !Has_Key(c, "tensile_strength");
  if (!s.b_DefaultTensileStrength && !Read_Real(c, "tensile_strength", s.ConcreteTensileStrength)) {
    return false;
  }
  bool ok = false;
  // The curve is optional, so a null result with ok set means no curve and b_InputConcreteCurve
  // becomes false. Points are stored from index 1: JSON point 0 fills strain[1] and stress[1], and
  // point 2 fills index 3.
  const Json* curve = Read_Array(c, "stress_strain_curve", kMaxConcreteCurvePoints, false, ok);
  if (!ok) return false;
  s.b_InputConcreteCurve = curve != nullptr;
  if (curve != nullptr) {
    s.ConcreteCurve.i_NumPoints = static_cast<std::int32_t>(curve->size());
    for (std::size_t i = 0; i < curve->size(); ++i) {
      ObjectReader p;
      if (!Open_Object((*curve)[i], Index_Path(Child_Path(c.path, "stress_strain_curve"), i),
                       *c.ctx, p) ||
          !Read_Real(p, "strain", s.ConcreteCurve.strain[i + 1]) ||
          !Read_Real(p, "stress", s.ConcreteCurve.stress[i + 1]) || !Finish_Object(p)) {
        return false;
      }
    }
  }
  return Finish_Object(c);
}

// NumBars is set before the loop, so a row that fails leaves it counting rows not yet filled. The
// rebar object is not closed here; Read_Rebar calls Finish_Object after this returns.
bool Read_Bar_List(ObjectReader& b, std::int32_t units, PileSectionRecord& s) {
  bool ok = false;
  const Json* bars = Read_Array(b, "bars", kMaxBars, true, ok);
  if (!ok) return false;
  s.NumBars = static_cast<std::int32_t>(bars->size());
  BarRows& rows = s.BarTable;
  for (std::size_t i = 0; i < bars->size(); ++i) {
    ObjectReader p;
    double diameter = 0.0, area = 0.0, x = 0.0, y = 0.0;
    if (!Open_Object((*bars)[i], Index_Path(Child_Path(b.path, "bars"), i), *b.ctx, p) ||
        !Read_Int(p, "size", rows.size[i + 1]) || !Read_Real(p, "diameter", diameter) ||
        !Read_Real(p, "area", area) || !Read_Real(p, "x", x) || !Read_Real(p, "y", y) ||
        !Finish_Object(p)) {
      return false;
    }
    // Diameter, area and both coordinates are scaled, while the size code is stored as the integer
    // read.
    rows.diameter[i + 1] = Stored_Value(diameter, Stored::SectionLength, units);
    rows.area[i + 1] = Stored_Value(area, Stored::SectionArea, units);
    rows.x[i + 1] = Stored_Value(x, Stored::SectionLength, units);
    rows.y[i + 1] = Stored_Value(y, Stored::SectionLength, units);
  }
  return true;
}

// The arrangement name decides which keys follow. "none" needs only "same_as_section_above",
// "list" adds the material keys and a bar array, and the remaining accepted name takes the circle
// keys below.
bool Read_Rebar(ObjectReader& b, std::int32_t units, PileSectionRecord& s) {
  std::string name;
  if (!Read_Text(b, "arrangement", name)) return false;
  Rebar_Arrangement arrangement = Rebar_Arrangement::None;
  if (!Rebar_Arrangement_Of_Name(name, arrangement)) {
    return Fail(*b.ctx, Child_Path(b.path, "arrangement"),
                "unknown name \"" + name + "\" (one of: none, circle, list)");
  }
  if (!Read_Bool(b, "same_as_section_above", s.b_RebarSameAsAbove)) return false;
  if (arrangement == Rebar_Arrangement::None) return Finish_Object(b);
  if (!Read_Real(b, "yield_stress", s.RebarYieldStress) ||
      !Read_Real(b, "elastic_modulus", s.RebarModulus)) {
    return false;
  }
  if (arrangement == Rebar_Arrangement::List) return Read_Bar_List(b, units, s) && Finish_Object(b);
  // Only the circle path sets b_BarPositionsComputed; the list path leaves it as it was.
  s.b_BarPositionsComputed = true;
  double diameter = 0.0, area = 0.0, cover = 0.0, offset = 0.0;
  if (!Read_Int(b, "bundles", s.i_NumBarBundles) ||
      !Read_Int(b, "bars_per_bundle", s.i_BarsPerBundle) ||
      !Read_Real(b, "bar_diameter", diameter) || !Read_Real(b, "bar_area", area) ||
      !Read_Real(b, "cover", cover) || !Read_Real(b, "cage_offset", offset)) {
    return false;
  }
  s.BarDiameter = Stored_Value(diameter, Stored::SectionLength, units);
  s.BarArea = Stored_Value(area, Stored::SectionArea, units);
  s.CoverThickness = Stored_Value(cover, Stored::SectionLength, units);
  s.CageOffset = Stored_Value(offset, Stored::SectionLength, units);
  return Finish_Object(b);
}

// In auto placement the strand count, size code, cover and pattern are read. In manual placement
// each strand's size and position go into BarTable, the same rows a rebar list uses, and
// i_NumStrands counts them.
bool Read_Strands(ObjectReader& r, std::int32_t units, PileSectionRecord& s) {
  std::string placement;
  if (!Read_Text(r, "placement", placement)) return false;
  if (placement != "auto" && placement != "manual") {
    return Fail(*r.ctx, Child_Path(r.path, "placement"),
                "unknown name \"" + placement + "\" (one of: auto, manual)");
  }
  s.b_AutopositionStrands = placement == "auto";
  if (!Read_Int(r, "strand_type", s.i_StrandType) ||
      !Read_Real(r, "prestress_force", s.InitialPrestressForce) ||
      !Read_Real(r, "prestress_loss", s.PrestressLossFraction)) {
    return false;
  }
  if (s.b_AutopositionStrands) {
    double cover = 0.0;
    if (!Read_Int(r, "size_code", s.i_StrandSize) || !Read_Int(r, "count", s.i_NumStrands) ||
        !Read_Real(r, "cover", cover) || !Read_Int(r, "pattern", s.i_StrandPattern)) {
      return false;
    }
    s.StrandCover = Stored_Value(cover, Stored::SectionLength, units);
    return Finish_Object(r);
  }
  bool ok = false;
  const Json* strands = Read_Array(r, "strands", kMaxStrands, true, ok);
  if (!ok) return false;
  // Strand i of the array lands at BarTable index i + 1.
  s.i_NumStrands = static_cast<std::int32_t>(strands->size());
  for (std::size_t i = 0; i < strands->size(); ++i) {
    ObjectReader p;
    double x = 0.0, y = 0.0;
    if (!Open_Object((*strands)[i], Index_Path(Child_Path(r.path, "strands"), i), *r.ctx, p) ||
        !Read_Int(p, "size_code", s.BarTable.size[i + 1]) || !Read_Real(p, "x", x) ||
        !Read_Real(p, "y", y) || !Finish_Object(p)) {
      return false;
    }
    s.BarTable.x[i + 1] = Stored_Value(x, Stored::SectionLength, units);
    s.BarTable.y[i + 1] = Stored_Value(y, Stored::SectionLength, units);
  }
  return Finish_Object(r);
}

// The keys are read straight from the section object, so Read_Section closes it afterwards. The
// shape comes first because it chooses both the plastic-moment keys and the dimension fields.
bool Read_Elastic(ObjectReader& r, std::int32_t units, PileSectionRecord& s) {
  if (!Read_Named(r, "shape", kElasticShapeNames, s.i_ElasticShape) ||
      !Read_Real(r, "elastic_modulus", s.ElasticModulus)) {
    return false;
  }
  const bool h_pile = Is_H_Pile(s.i_ElasticShape);
  // Plastic moments are read only for the elastic-plastic type. An H pile gives a single
  // "plastic_moment", stored in TopPlasticMoment, and other shapes give top and bottom values.
  if (s.i_SectionType == kElasticPlasticSection) {
    if (h_pile) {
      if (!Read_Real(r, "plastic_moment", s.TopPlasticMoment)) return false;
    } else if (!Read_Real(r, "plastic_moment_top", s.TopPlasticMoment) ||
               !Read_Real(r, "plastic_moment_bottom", s.BottomPlasticMoment)) {
      return false;
    }
  }
  return Read_Fields(r, units, Elastic_Shape_Fields(s.i_ElasticShape), s);
}

// The "ei_curve_input" name picks each point's second value, and the two input flags are set as
// opposites. Curve c of the array is stored in UserEICurve[c + 1], with its points at indexes 1 to
// i_NumPoints.
bool Read_User_EI(ObjectReader& r, PileSectionRecord& s) {
  std::string input;
  if (!Read_Text(r, "ei_curve_input", input)) return false;
  if (input != "moment_ei" && input != "moment_curvature") {
    return Fail(*r.ctx, Child_Path(r.path, "ei_curve_input"),
                "unknown name \"" + input + "\" (one of: moment_ei, moment_curvature)");
  }
  s.b_UserEI = true;
  s.b_InputMomentEI = input == "moment_ei";
  s.b_InputMomentCurvature = !s.b_InputMomentEI;
  bool ok = false;
  const Json* curves = Read_Array(r, "ei_curves", kMaxUserEICurves, true, ok);
  if (!ok) return false;
  s.i_NumUserThrusts = static_cast<std::int32_t>(curves->size());
  const std::string curves_path = Child_Path(r.path, "ei_curves");
  for (std::size_t c = 0; c < curves->size(); ++c) {
    UserEICurveRecord& curve = s.UserEICurve[c + 1];
    ObjectReader cr;
    if (!Open_Object((*curves)[c], Index_Path(curves_path, c), *r.ctx, cr) ||
        !Read_Real(cr, "axial_thrust", curve.AxialThrust)) {
      return false;
    }
    const Json* points = Read_Array(cr, "points", kMaxUserEIPoints, true, ok);
    if (!ok) return false;
    curve.i_NumPoints = static_cast<std::int32_t>(points->size());
    for (std::size_t j = 0; j < points->size(); ++j) {
      ObjectReader p;
      // The target member is bound before the read, so one Read_Real call serves both modes. With
      // moment_ei the key is "bending_stiffness" and the value goes to BendingStiffness; otherwise
      // the key is "curvature" and it goes to Curvature.
      double& second = s.b_InputMomentEI ? curve.BendingStiffness[j + 1] : curve.Curvature[j + 1];
      if (!Open_Object((*points)[j], Index_Path(Child_Path(cr.path, "points"), j), *r.ctx, p) ||
          !Read_Real(p, "moment", curve.Moment[j + 1]) ||
          !Read_Real(p, s.b_InputMomentEI ? "bending_stiffness" : "curvature", second) ||
          !Finish_Object(p)) {
        return false;
      }
    }
    if (!Finish_Object(cr)) return false;
  }
  return true;
}

// The key is recorded as used in both branches. A missing key fails at the child path, and a
// present one is opened and handed to read.
bool Read_Sub_Block(ObjectReader& r, std::string_view key, std::int32_t units, PileSectionRecord& s,
                    bool (*read)(ObjectReader&, std::int32_t, PileSectionRecord&)) {
  if (!r.object->contains(std::string(key))) {
    r.used.emplace_back(key);
    return Fail(*r.ctx, Child_Path(r.path, key), "missing required value");
  }
  r.used.emplace_back(key);
  ObjectReader child;
  return Open_Object(r.object->at(std::string(key)), Child_Path(r.path, key), *r.ctx, child) &&
         read(child, units, s);
}

// The type is read first because every later key depends on it: the dimension fields, the core
// flag, and which of the concrete, rebar, strands, elastic and user EI parts are read. A type can
// take several parts, which are read in this fixed order.
bool Read_Section(ObjectReader& r, std::int32_t units, PileSectionRecord& s) {
  if (!Read_Named(r, "type", kSectionTypeNames, s.i_SectionType)) return false;
  const std::int32_t type = s.i_SectionType;
  if (!Read_Fields(r, units, Section_Dimension_Fields(type), s)) return false;
  if (type == kCasedShaftWithCore) {
    s.b_FillCoreWithConcrete = true;
    if (!Read_Bool(r, "core_filled", s.b_FillCoreWithConcrete)) return false;
  }
  if (Has_Concrete(type) && !Read_Sub_Block(r, "concrete", units, s, Read_Concrete)) return false;
  if (Has_Rebar(type) && !Read_Sub_Block(r, "rebar", units, s, Read_Rebar)) return false;
  if (Has_Strands(type) && !Read_Sub_Block(r, "strands", units, s, Read_Strands)) return false;
  if (Is_Elastic(type) && !Read_Elastic(r, units, s)) return false;
  if (type == kUserEISection && !Read_User_EI(r, s)) return false;
  // This single close also covers the keys that Read_Elastic and Read_User_EI read directly from
  // the section object.
  return Finish_Object(r);
}

} // namespace

// An absent "sections" key returns true and leaves sections as it was. Otherwise array element k
// goes to PileSection[k + 1]. i_NumSections is set before the loop, so reading that stops at a
// failing section leaves the full count in place.
bool Read_Sections_Json(ObjectReader& doc, std::int32_t units, SectionInput& sections) {
  bool ok = false;
  const Json* list = Read_Array(doc, "sections", kMaxSections, false, ok);
  if (!ok) return false;
  if (list == nullptr) return true;
  sections.i_NumSections = static_cast<std::int32_t>(list->size());
  for (std::size_t k = 0; k < list->size(); ++k) {
    ObjectReader r;
    if (!Open_Object((*list)[k], Index_Path("sections", k), *doc.ctx, r) ||
        !Read_Section(r, units, sections.PileSection[k + 1])) {
      return false;
    }
  }
  return true;
}

} // namespace kavro::input_json
