// The SECTIONS block written from the section records: per section its number, type code,
// dimension lines and the sub-blocks of its type, one value per line.
#include "api/inp_writer.h"
#include "api/input_json_model.h"

namespace kavro::input_json {

namespace {

// The code as the file gives it: the signed codes carry the void core and the curvature input.
std::int32_t Type_Code_In_File(const PileSectionRecord& s) {
  // A cased shaft whose core is not filled gives -3, and a user EI section given by curvature
  // rather than by moment and EI gives -13; every other section keeps its type code.
  if (s.i_SectionType == kCasedShaftWithCore && !s.b_FillCoreWithConcrete) return -3;
  if (s.i_SectionType == kUserEISection && !s.b_InputMomentEI) return -13;
  return s.i_SectionType;
}

// One value per line: each line names its key under the section's path.
void Write_Fields(InpText& t, const PileSectionRecord& s, std::span<const SectionField> fields) {
  // The section path is saved so that each field line gets "sections[k].key", and it is restored
  // afterwards so the next writer starts from it.
  const std::string section = t.path;
  for (const SectionField& f : fields) {
    t.path = section + "." + std::string(f.key);
    // The value is read from the record through the field table's member pointer; the field's unit
    // chooses the Stored kind that converts it.
    t.record({t.real(s.*f.member, Stored_Of(f.unit))});
  }
  t.path = section;
}

// Sets the path of the next lines to a value of the section's sub-object ("sections[0].rebar")
// and gives the section's path back when it goes out of scope.
class SubPath {
public:
  // With the path "sections[0]" and object "rebar", the next lines get "sections[0].rebar" until
  // at() or item() narrows it.
  SubPath(InpText& t, std::string_view object)
      : t_(t), section_(t.path), object_(section_ + "." + std::string(object)) {
    t_.path = object_;
  }
  // Restoring in the destructor gives the section path back on every early return of the writers
  // below.
  ~SubPath() { t_.path = section_; }
  // Copying is deleted because every copy would restore the path again when destroyed.
  SubPath(const SubPath&) = delete;
  SubPath& operator=(const SubPath&) = delete;
  // For example, at("cover") on the rebar object gives "sections[0].rebar.cover".
  void at(std::string_view key) { t_.path = object_ + "." + std::string(key); }
  // Items count from 1 here and from 0 in the path: item("bars", 1) gives
  // "sections[0].rebar.bars[0]".
  void item(std::string_view list, int i) {
    t_.path = object_ + "." + std::string(list) + "[" + Int_Text(i - 1) + "]";
  }
  void object() { t_.path = object_; }

private:
  InpText& t_;
  std::string section_;
  std::string object_;
};

// Writes the strength, the aggregate size, the tensile strength line, then the curve line; an
// overridden tensile strength adds its value line, and both lines share the tensile_strength path.
void Write_Concrete(InpText& t, const PileSectionRecord& s) {
  SubPath p(t, "concrete");
  p.at("compressive_strength");
  t.record({t.real(s.ConcreteStrength)});
  p.at("max_aggregate_size");
  t.record({t.real(s.MaxAggregateSize, Stored::SectionLength)});
  p.at("tensile_strength");
  if (s.b_DefaultTensileStrength) {
    t.line("Use default concrete tensile strength");
  } else {
    t.line("Override concrete tensile strength");
    t.record({t.real(s.ConcreteTensileStrength)});
  }
  p.at("stress_strain_curve");
  // The internal curve needs only its keyword line; an input curve adds a count record and then
  // numbered strain and stress points.
  if (!s.b_InputConcreteCurve) {
    t.line("Use internal stress-strain curve for concrete");
    return;
  }
  t.line("Input stress-strain curve for concrete");
  const ConcreteCurvePoints& c = s.ConcreteCurve;
  t.record({Int_Text(c.i_NumPoints)});
  for (int j = 1; j <= c.i_NumPoints; ++j) {
    p.item("stress_strain_curve", j);
    t.record({Int_Text(j), t.real(c.strain[j]), t.real(c.stress[j])});
  }
}

void Write_Rebar(InpText& t, const PileSectionRecord& s) {
  SubPath p(t, "rebar");
  const Rebar_Arrangement arrangement = Rebar_Arrangement_Of(s);
  // "No rebar" is written only when the section has no bars and is not marked same as above; a
  // same-as-above section without bars writes its line and then "No bars".
  if (arrangement == Rebar_Arrangement::None && !s.b_RebarSameAsAbove) {
    t.line("No rebar");
    return;
  }
  t.line(s.b_RebarSameAsAbove ? "Rebar Arrangement Same As Section Above"
                              : "Rebar Arrangement Not Same As Section Above");
  if (arrangement == Rebar_Arrangement::None) {
    // A pattern line that names no pattern leaves the section without bars.
    t.line("No bars");
    return;
  }
  // The circular pattern takes eight single-value records in a fixed order, with lengths and the
  // bar area converted by their section kinds.
  if (arrangement == Rebar_Arrangement::Circle) {
    t.line("Rebar in circle");
    p.at("yield_stress");
    t.record({t.real(s.RebarYieldStress)});
    p.at("elastic_modulus");
    t.record({t.real(s.RebarModulus)});
    p.at("bundles");
    t.record({Int_Text(s.i_NumBarBundles)});
    p.at("bars_per_bundle");
    t.record({Int_Text(s.i_BarsPerBundle)});
    p.at("bar_diameter");
    t.record({t.real(s.BarDiameter, Stored::SectionLength)});
    p.at("bar_area");
    t.record({t.real(s.BarArea, Stored::SectionArea)});
    p.at("cover");
    t.record({t.real(s.CoverThickness, Stored::SectionLength)});
    p.at("cage_offset");
    t.record({t.real(s.CageOffset, Stored::SectionLength)});
    return;
  }
  // Any other arrangement is written as noncircular: yield stress, modulus, bar count, then one
  // row per bar with size code, diameter, area, x and y.
  t.line("Rebar in noncircular pattern");
  p.at("yield_stress");
  t.record({t.real(s.RebarYieldStress)});
  p.at("elastic_modulus");
  t.record({t.real(s.RebarModulus)});
  p.at("bars");
  t.record({Int_Text(s.NumBars)});
  const BarRows& b = s.BarTable;
  for (int i = 1; i <= s.NumBars; ++i) {
    p.item("bars", i);
    t.record({Int_Text(i), Int_Text(b.size[i]), t.real(b.diameter[i], Stored::SectionLength),
              t.real(b.area[i], Stored::SectionArea), t.real(b.x[i], Stored::SectionLength),
              t.real(b.y[i], Stored::SectionLength)});
  }
}

// Autopositioned strands take seven records ending with the pattern code; manual strands take four
// records and then one position row per strand.
void Write_Strands(InpText& t, const PileSectionRecord& s) {
  SubPath p(t, "strands");
  if (s.b_AutopositionStrands) {
    t.line("Autoposition strands");
    p.at("strand_type");
    t.record({Int_Text(s.i_StrandType)});
    p.at("size_code");
    t.record({Int_Text(s.i_StrandSize)});
    p.at("count");
    t.record({Int_Text(s.i_NumStrands)});
    p.at("prestress_force");
    t.record({t.real(s.InitialPrestressForce)});
    p.at("prestress_loss");
    t.record({t.real(s.PrestressLossFraction)});
    p.at("cover");
    t.record({t.real(s.StrandCover, Stored::SectionLength)});
    p.at("pattern");
    t.record({Int_Text(s.i_StrandPattern)});
    return;
  }
  t.line("Manually-positioned strands");
  p.at("strand_type");
  t.record({Int_Text(s.i_StrandType)});
  p.at("strands");
  t.record({Int_Text(s.i_NumStrands)});
  p.at("prestress_force");
  t.record({t.real(s.InitialPrestressForce)});
  p.at("prestress_loss");
  t.record({t.real(s.PrestressLossFraction)});
  // Manual strand rows are read from BarTable, the same rows the noncircular rebar writer uses,
  // for indices 1 to i_NumStrands.
  const BarRows& b = s.BarTable;
  for (int i = 1; i <= s.i_NumStrands; ++i) {
    p.item("strands", i);
    t.record({Int_Text(i), Int_Text(b.size[i]), t.real(b.x[i], Stored::SectionLength),
              t.real(b.y[i], Stored::SectionLength)});
  }
}

void Write_Elastic(InpText& t, const PileSectionRecord& s) {
  const std::string section = t.path;
  t.path = section + ".shape";
  t.record({Int_Text(s.i_ElasticShape)});
  t.path = section + ".elastic_modulus";
  t.record({t.real(s.ElasticModulus)});
  // Only an elastic-plastic section writes plastic moments: an H pile writes one, every other
  // shape writes a top and a bottom moment.
  if (s.i_SectionType == kElasticPlasticSection) {
    const bool h_pile = Is_H_Pile(s.i_ElasticShape);
    t.path = section + (h_pile ? ".plastic_moment" : ".plastic_moment_top");
    t.record({t.real(s.TopPlasticMoment)});
    t.path = section + ".plastic_moment_bottom";
    if (!h_pile) t.record({t.real(s.BottomPlasticMoment)});
  }
  t.path = section;
  // The shape's own dimension fields follow the moduli, each under the section path.
  Write_Fields(t, s, Elastic_Shape_Fields(s.i_ElasticShape));
}

// Writes the curve count, then for each curve its thrust and point count, then per point a moment
// and either an EI or a curvature, chosen by the same flag that picked code -13.
void Write_User_EI(InpText& t, const PileSectionRecord& s) {
  const std::string section = t.path;
  t.path = section + ".ei_curves";
  t.record({Int_Text(s.i_NumUserThrusts)});
  for (int c = 1; c <= s.i_NumUserThrusts; ++c) {
    const UserEICurveRecord& curve = s.UserEICurve[c];
    const std::string curve_path = section + ".ei_curves[" + Int_Text(c - 1) + "]";
    t.path = curve_path + ".axial_thrust";
    t.record({t.real(curve.AxialThrust)});
    t.path = curve_path + ".points";
    t.record({Int_Text(curve.i_NumPoints)});
    for (int j = 1; j <= curve.i_NumPoints; ++j) {
      const std::string point = curve_path + ".points[" + Int_Text(j - 1) + "]";
      t.path = point + ".moment";
      t.record({t.real(curve.Moment[j])});
      t.path = point + (s.b_InputMomentEI ? ".bending_stiffness" : ".curvature");
      t.record({t.real(s.b_InputMomentEI ? curve.BendingStiffness[j] : curve.Curvature[j])});
    }
  }
  t.path = section;
}

} // namespace

// For each section, writes its number, type code and dimension fields, then the sub-blocks its
// type needs in the order concrete, rebar, strands, elastic and user EI; one type may take several
// of them.
void Write_Sections_Block(InpText& t, const SectionInput& sections) {
  const int n = sections.i_NumSections;
  // A zero or negative count writes nothing at all, not even the SECTIONS header.
  if (n <= 0) return; // a fresh run holds no section
  t.path = "sections";
  t.line("SECTIONS");
  t.record({Int_Text(n)});
  for (int k = 1; k <= n; ++k) {
    const PileSectionRecord& s = sections.PileSection[k];
    t.path = "sections[" + Int_Text(k - 1) + "]";
    t.record({Int_Text(k)});
    // Only the type line carries ".type"; the path is reset to the section before the dimension
    // fields are written.
    t.path += ".type";
    t.record({Int_Text(Type_Code_In_File(s))});
    t.path = "sections[" + Int_Text(k - 1) + "]";
    Write_Fields(t, s, Section_Dimension_Fields(s.i_SectionType));
    if (Has_Concrete(s.i_SectionType)) Write_Concrete(t, s);
    if (Has_Rebar(s.i_SectionType)) Write_Rebar(t, s);
    if (Has_Strands(s.i_SectionType)) Write_Strands(t, s);
    if (Is_Elastic(s.i_SectionType)) Write_Elastic(t, s);
    if (s.i_SectionType == kUserEISection) Write_User_EI(t, s);
  }
}

} // namespace kavro::input_json
