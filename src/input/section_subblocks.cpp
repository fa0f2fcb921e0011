// Sub-blocks of concrete sections: concrete properties, the mild bar cage and the prestressing
// strands.
#include <string>

#include "input/section_lines.h"
#include "input/section_reader.h"
#include "section/reinforcement_layout.h"

namespace kavro {

namespace {

using P = PileSectionRecord;
using U = SectionUnit;

// Both values are read first for every concrete section; the strength is stored as given, while
// the aggregate size is a length, so an SI value of 19 mm is stored as 0.019.
constexpr SectionLine kConcreteLines[] = {
    {&P::ConcreteStrength, U::Plain, "the concrete compressive strength"},
    {&P::MaxAggregateSize, U::Length, "the maximum coarse aggregate size"},
};
// The yield stress and modulus of the bars come first in both bar patterns, ahead of any counts or
// positions.
constexpr SectionLine kBarSteelLines[] = {
    {&P::RebarYieldStress, U::Plain, "the yield stress of the bars"},
    {&P::RebarModulus, U::Plain, "the elastic modulus of the bars"},
};
// These lines follow the two bundle counts of a circular cage; the bar area is scaled as an area,
// so 510 mm2 in an SI file becomes 0.00051 m2.
constexpr SectionLine kCircularCageLines[] = {
    {&P::BarDiameter, U::Length, "the bar diameter"},
    {&P::BarArea, U::Area, "the bar area"},
    {&P::CoverThickness, U::Length, "the cover thickness"},
    {&P::CageOffset, U::Length, "the cage offset"},
};
// The force and loss fraction are stored as given and are read by both strand layouts, after the
// strand count and before any strand positions.
constexpr SectionLine kPrestressLines[] = {
    {&P::InitialPrestressForce, U::Plain, "the initial prestressing force"},
    {&P::PrestressLossFraction, U::Plain, "the fraction of loss of prestress"},
};

// Reads one keyword line: the default option reads nothing more, the override option reads one
// more real line, and any other text stops the run with INP00095.
void Read_Tensile_Strength_Option(InputReader& in, RunControl& rc, std::int32_t IUNITS,
                                  PileSectionRecord& s) {
  std::string line;
  if (!Read_Keyword_Line(in, rc, "the concrete tensile strength option", line)) return;
  if (Keyword_Matches(line, "Use default concrete tensile strength")) {
    s.b_DefaultTensileStrength = true;
  } else if (Keyword_Matches(line, "Override concrete tensile strength")) {
    s.b_DefaultTensileStrength = false;
    // The result is not tested here; Read_Concrete_Data checks failed(rc) right after this call.
    Read_Real_Line(in, rc, "the concrete tensile strength", U::Plain, IUNITS,
                   s.ConcreteTensileStrength);
  } else {
    Stop_Section_Input(
        rc, R"((/,"INPUT ERROR - Unrecognized command for concrete tensile strength option"))");
  }
}

// Reads a count line, then one line per point holding its number, strain and stress, into rows 1
// to n of the curve.
void Read_Concrete_Curve(InputReader& in, RunControl& rc, ConcreteCurvePoints& curve) {
  std::int32_t n = 0;
  if (!Read_Int_Line(in, rc, "the number of points of the concrete curve", n)) return;
  if (!Check_Table_Room(rc, "points of the concrete stress-strain curve", n,
                        kMaxConcreteCurvePoints)) {
    return;
  }
  // The count is stored before the points are read, so an early return leaves i_NumPoints covering
  // rows that were never filled.
  curve.i_NumPoints = n;
  for (std::int32_t j = 1; j <= n; ++j) {
    FreeFormatRecord record = Begin_Record(in, "a point of the concrete stress-strain curve");
    std::int32_t number = 0;
    // The short-circuit stops at the first field that cannot be read, leaving the later fields of
    // that row as they were.
    if (!Read_Int(record, rc, number) || !Read_Real(record, rc, curve.strain[j]) ||
        !Read_Real(record, rc, curve.stress[j])) {
      return;
    }
    // The number is checked only after the strain and stress are stored, so row j already holds
    // the values of the line that is out of order.
    if (number != j) {
      Stop_Section_Input(rc,
                         R"((/,"INPUT ERROR - Sequence error encountered when reading concrete )"
                         R"(stress-strain curve",/,/,"Expecting line no. ",I0," but line no. ",I0,)"
                         R"(" was read",/,/))",
                         j, number);
      return;
    }
  }
}

// The input option reads the curve lines at once; the internal option reads nothing more.
void Read_Concrete_Curve_Option(InputReader& in, RunControl& rc, PileSectionRecord& s) {
  std::string line;
  if (!Read_Keyword_Line(in, rc, "the concrete stress-strain curve option", line)) return;
  if (Keyword_Matches(line, "Input stress-strain curve for concrete")) {
    s.b_InputConcreteCurve = true;
    Read_Concrete_Curve(in, rc, s.ConcreteCurve);
  } else if (Keyword_Matches(line, "Use internal stress-strain curve for concrete")) {
    s.b_InputConcreteCurve = false;
  } else {
    Stop_Section_Input(
        rc, R"((/,"INPUT ERROR - Unrecognized input for concrete stress-strain option"))");
  }
}

// Bars on a circle: the cage is described by a few numbers and the positions are computed.
void Read_Circular_Cage(InputReader& in, RunControl& rc, std::int32_t IUNITS,
                        PileSectionRecord& s) {
  // The flag is set before anything is read, so it stays true even when a later line fails.
  s.b_BarPositionsComputed = true;
  if (!Read_Section_Lines(in, rc, IUNITS, s, kBarSteelLines) ||
      !Read_Int_Line(in, rc, "the number of bar bundles", s.i_NumBarBundles) ||
      !Read_Int_Line(in, rc, "the number of bars per bundle", s.i_BarsPerBundle) ||
      !Read_Section_Lines(in, rc, IUNITS, s, kCircularCageLines)) {
    return;
  }
  // The bundle count must lie from 1 to kMaxBars and the bars per bundle from 1 to 3; for example,
  // 12 bundles of 3 bars give 36 bars, which must still fit kMaxBars.
  const bool counts_valid = s.i_NumBarBundles >= 1 && s.i_NumBarBundles <= kMaxBars &&
                            s.i_BarsPerBundle >= 1 && s.i_BarsPerBundle <= 3;
  // Counts outside their own ranges are refused by the layout with its runtime errors; a valid
  // pair whose product overflows the bar table is refused here.
  if (counts_valid) {
    const std::int64_t count = std::int64_t{s.i_NumBarBundles} * s.i_BarsPerBundle;
    if (!Check_Table_Room(rc, "bars in a section", count, kMaxBars)) return;
    // When the counts are not valid, NumBars and the bar table keep their earlier contents and
    // only the layout call below runs.
    s.NumBars = static_cast<std::int32_t>(count);
    for (std::int32_t i = 1; i <= s.NumBars; ++i) {
      s.BarTable.diameter[i] = s.BarDiameter;
      s.BarTable.area[i] = s.BarArea;
    }
  }
  bool ok = false;
  // For a rectangular section SectionDiameter already holds the section depth, which
  // Read_One_Section copies there after the dimension lines.
  Calculate_Circular_Rebar_Positions(rc, s.BarTable.x, s.BarTable.y, s.SectionDiameter,
                                     s.CoverThickness, s.BarDiameter, s.i_NumBarBundles,
                                     s.i_BarsPerBundle, ok);
  if (!ok) return;
  // The offset shifts the whole cage along y only, after the positions are computed; an offset of
  // 0.05 raises every bar by 0.05. When the layout fails, no bar is shifted.
  for (std::int32_t i = 1; i <= s.NumBars; ++i) s.BarTable.y[i] += s.CageOffset;
}

// Bars entered one by one with their own size and position.
void Read_Bar_List(InputReader& in, RunControl& rc, std::int32_t IUNITS, PileSectionRecord& s) {
  // Each bar line holds its number, a size code, diameter, area, x and y, in that order.
  s.b_BarPositionsComputed = false;
  if (!Read_Section_Lines(in, rc, IUNITS, s, kBarSteelLines)) return;
  std::int32_t n = 0;
  if (!Read_Int_Line(in, rc, "the number of bars", n)) return;
  // The count is checked against the bar table before it is stored or any bar line is read.
  if (!Check_Table_Room(rc, "bars in a section", n, kMaxBars)) return;
  s.NumBars = n;
  BarRows& bars = s.BarTable;
  for (std::int32_t i = 1; i <= n; ++i) {
    FreeFormatRecord record = Begin_Record(in, "a bar line");
    std::int32_t number = 0; // the bar number is not checked: row i is bar i
    double diameter = 0.0;
    double area = 0.0;
    double x = 0.0;
    double y = 0.0;
    if (!Read_Int(record, rc, number) || !Read_Int(record, rc, bars.size[i]) ||
        !Read_Real(record, rc, diameter) || !Read_Real(record, rc, area) ||
        !Read_Real(record, rc, x) || !Read_Real(record, rc, y)) {
      return;
    }
    // The fields are read with Read_Real, so each one is scaled here: diameter and positions as
    // lengths, area as an area.
    bars.diameter[i] = SI_Section_Value(diameter, U::Length, IUNITS);
    bars.area[i] = SI_Section_Value(area, U::Area, IUNITS);
    bars.x[i] = SI_Section_Value(x, U::Length, IUNITS);
    bars.y[i] = SI_Section_Value(y, U::Length, IUNITS);
  }
}

// Fills diameter and area of strand i and the section's fpu and modulus from the strand table.
bool Set_Strand(RunControl& rc, std::int32_t IUNITS, PileSectionRecord& s, std::int32_t i,
                std::int32_t k) {
  // Looks up the strand type of the section together with the size code of row i; a pair the table
  // does not know stops the run and returns false.
  StrandProperties props;
  if (!Set_Strand_Properties(s.i_StrandType, s.BarTable.size[i], IUNITS, props)) {
    Stop_Section_Input(rc,
                       R"((/,"INPUT ERROR - Unrecognized strand type ",I0," or size code ",I0,)"
                       R"(" for strand no. ",I0," of Section ",I0))",
                       s.i_StrandType, s.BarTable.size[i], i, k);
    return false;
  }
  s.BarTable.diameter[i] = props.diameter;
  s.BarTable.area[i] = props.area;
  // fpu and the modulus belong to the whole section, so each call overwrites them and the last
  // strand read sets their values; the strand modulus replaces RebarModulus.
  s.StrandFpu = props.fpu;
  s.RebarModulus = props.modulus;
  return true;
}

// Pattern 0 places the strands on a circle with one strand per bundle; patterns 1 and 2 pass the
// pattern code on to the square layout.
void Place_Strands(RunControl& rc, PileSectionRecord& s, std::int32_t k) {
  BarRows& bars = s.BarTable;
  switch (s.i_StrandPattern) {
  case 0: {
    bool ok = false;
    Calculate_Circular_Rebar_Positions(rc, bars.x, bars.y, s.SectionDiameter, s.StrandCover,
                                       s.StrandDiameter, s.i_NumStrands, 1, ok);
    break;
  }
  case 1:
  case 2:
    Calculate_Square_Strand_Positions(s.i_StrandPattern, bars.x, bars.y, s.SectionDiameter,
                                      s.StrandCover, s.StrandDiameter, s.i_NumStrands);
    break;
  default:
    // Without a pattern every strand would sit at the centre of the pile.
    Stop_Section_Input(rc,
                       R"((/,"INPUT ERROR - Unrecognized strand pattern ",I0," for Section ",)"
                       R"(I0))",
                       s.i_StrandPattern, k);
    break;
  }
}

void Read_Autopositioned_Strands(InputReader& in, RunControl& rc, std::int32_t IUNITS,
                                 PileSectionRecord& s, std::int32_t k) {
  // Reads the type, size code and count, then the prestress lines, the cover and the pattern, in
  // that order.
  s.b_AutopositionStrands = true;
  std::int32_t n = 0;
  if (!Read_Int_Line(in, rc, "the strand type", s.i_StrandType) ||
      !Read_Int_Line(in, rc, "the strand size code", s.i_StrandSize) ||
      !Read_Int_Line(in, rc, "the number of strands", n)) {
    return;
  }
  // The count is checked before it is stored and before any strand row is filled.
  if (!Check_Table_Room(rc, "strands in a section", n, kMaxStrands)) return;
  s.i_NumStrands = n;
  if (!Read_Section_Lines(in, rc, IUNITS, s, kPrestressLines) ||
      !Read_Real_Line(in, rc, "the cover over the strands", U::Length, IUNITS, s.StrandCover) ||
      !Read_Int_Line(in, rc, "the strand pattern", s.i_StrandPattern)) {
    return;
  }
  // Every row gets the same size code, and the loop stops at the first code that Set_Strand cannot
  // resolve.
  for (std::int32_t i = 1; i <= n; ++i) {
    s.BarTable.size[i] = s.i_StrandSize;
    if (!Set_Strand(rc, IUNITS, s, i, k)) return;
  }
  // Because every strand has the same size, row 1 gives the diameter and area that the placement
  // below uses.
  s.StrandDiameter = s.BarTable.diameter[1];
  s.StrandArea = s.BarTable.area[1];
  // Uses the StrandCover read above and the StrandDiameter just set.
  Place_Strands(rc, s, k);
}

void Read_Entered_Strands(InputReader& in, RunControl& rc, std::int32_t IUNITS,
                          PileSectionRecord& s, std::int32_t k) {
  // Each strand line holds its number, its own size code, x and y; every strand can have a
  // different size.
  s.b_AutopositionStrands = false;
  std::int32_t n = 0;
  if (!Read_Int_Line(in, rc, "the strand type", s.i_StrandType) ||
      !Read_Int_Line(in, rc, "the number of strands", n)) {
    return;
  }
  if (!Check_Table_Room(rc, "strands in a section", n, kMaxStrands)) return;
  s.i_NumStrands = n;
  if (!Read_Section_Lines(in, rc, IUNITS, s, kPrestressLines)) return;
  BarRows& bars = s.BarTable;
  for (std::int32_t i = 1; i <= n; ++i) {
    FreeFormatRecord record = Begin_Record(in, "a strand line");
    std::int32_t number = 0;
    double x = 0.0;
    double y = 0.0;
    if (!Read_Int(record, rc, number) || !Read_Int(record, rc, bars.size[i]) ||
        !Read_Real(record, rc, x) || !Read_Real(record, rc, y)) {
      return;
    }
    // The positions are scaled as lengths, so an SI file gives them in millimetres.
    bars.x[i] = SI_Section_Value(x, U::Length, IUNITS);
    bars.y[i] = SI_Section_Value(y, U::Length, IUNITS);
    // The strand is resolved before its number is checked, so an unknown size code is reported
    // ahead of a line that is out of order.
    if (!Set_Strand(rc, IUNITS, s, i, k)) return;
    if (number != i) {
      Stop_Section_Input(rc, R"(("INPUT ERROR - Input lines out-of-order for strand no. ",I0))", i);
      return;
    }
  }
}

} // namespace

// Reads the two value lines, then the tensile strength option, then the curve option, stopping
// after the first one that fails.
void Read_Concrete_Data(InputReader& in, ProblemData& pd, RunControl& rc, std::int32_t k) {
  put(rc.messages, R"(("Reading concrete property data for Section ",I0))", k);
  PileSectionRecord& s = pd.sections.PileSection[k];
  const std::int32_t units = pd.options.IUNITS;
  if (!Read_Section_Lines(in, rc, units, s, kConcreteLines)) return;
  Read_Tensile_Strength_Option(in, rc, units, s);
  if (failed(rc)) return;
  Read_Concrete_Curve_Option(in, rc, s);
}

// The option line is read first; "No rebar" sets the bar count to 0 and no further lines are read
// for the bars.
void Read_Rebar_Data(InputReader& in, ProblemData& pd, RunControl& rc, std::int32_t k) {
  put(rc.messages, R"(("Reading rebar property data for Section ",I0))", k);
  PileSectionRecord& s = pd.sections.PileSection[k];
  std::string line;
  if (!Read_Keyword_Line(in, rc, "the rebar arrangement option", line)) return;
  if (Keyword_Matches(line, "No rebar")) {
    s.NumBars = 0;
    return;
  }
  if (Keyword_Matches(line, "Rebar Arrangement Same As Section Above")) {
    // The flag is only recorded here, and the pattern line and all bar lines are still read below.
    s.b_RebarSameAsAbove = true; // the full bar data still follow
  } else if (Keyword_Matches(line, "Rebar Arrangement Not Same As Section Above")) {
    s.b_RebarSameAsAbove = false;
  } else {
    Stop_Section_Input(rc, R"((/,"INPUT ERROR - Unrecognized command for rebar continuation )"
                           R"(from section above option"))");
    return;
  }
  // The pattern line picks a circular cage read by its counts or a list of bars each given with
  // its own position.
  if (!Read_Keyword_Line(in, rc, "the rebar pattern", line)) return;
  if (Keyword_Matches(line, "Rebar in circle")) {
    Read_Circular_Cage(in, rc, pd.options.IUNITS, s);
  } else if (Keyword_Matches(line, "Rebar in noncircular pattern")) {
    Read_Bar_List(in, rc, pd.options.IUNITS, s);
  }
  // Any other pattern line leaves the section without bars.
}

// The layout line picks automatic placement from a pattern code or strands entered one per line;
// any other text stops the run.
void Read_Strand_Data(InputReader& in, ProblemData& pd, RunControl& rc, std::int32_t k) {
  put(rc.messages, R"(("Reading prestressing strand data for Section ",I0))", k);
  PileSectionRecord& s = pd.sections.PileSection[k];
  std::string line;
  if (!Read_Keyword_Line(in, rc, "the strand layout option", line)) return;
  if (Keyword_Matches(line, "Autoposition strands")) {
    Read_Autopositioned_Strands(in, rc, pd.options.IUNITS, s, k);
  } else if (Keyword_Matches(line, "Manually-positioned strands")) {
    Read_Entered_Strands(in, rc, pd.options.IUNITS, s, k);
  } else {
    // The message names the strand that the layout line should have introduced.
    Stop_Section_Input(rc, R"(("INPUT ERROR - Unrecognized input for strand no. ",I0,/))", 1);
  }
}

} // namespace kavro
