// The "Dimensions and Properties" blocks of the concrete and steel pile sections and the strand
// details of prestressed piles.
//
// Every line is a label, the equals sign at column 56 and a value; the line forms are the helpers
// at the top of this file, so each block below reads as the list of its lines.
#include "section/section_properties_report.h"

#include <algorithm>
#include <cmath>

#include "engine/single_precision.h"
#include "output/report_format.h"
#include "section/reinforcement_layout.h"

namespace kavro {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kKPaPerKsi = 6894.75732421875; // kPa in one ksi

// --- line forms ------------------------------------------------------------------------------

// Label, "= " at column 56, the value in 12 columns, the unit label with all its characters.
void Value_Line(Channel& r, std::string_view label, double x, std::string_view unit) {
  // The trailing $ keeps the line open, so the number from Write_Real and then the unit label
  // follow on the same line after "= " at column 56.
  put(r, R"((A,T56,"= ",$))", label);
  Write_Real(r, x, 12);
  // The unit label is written untrimmed, so its padding to 8 characters stays at the end of the
  // line.
  put(r, "(A)", unit);
}

// The same with a blank before the unit label and the label's trailing blanks dropped.
void Trimmed_Value_Line(Channel& r, std::string_view label, double x, std::string_view unit) {
  put(r, R"((A,T56,"= ",$))", label);
  Write_Real(r, x, 12);
  put(r, "(1X,A)", Trim_Right(unit));
}

// Counts are written as integers; only n == 1 gets the singular " bar", and n == 0 or any other
// count gets " bars". Both texts are 8 characters, like the unit labels.
void Count_Line(Channel& r, std::string_view label, std::int32_t n) {
  put(r, R"((A,T56,"= ",$))", label);
  Write_Int(r, n, 12);
  put(r, "(A)", n == 1 ? " bar    " : " bars   ");
}

// The whole line is one format, so the ratio always has two decimals (1.234 prints as 1.23),
// unlike Value_Line, which leaves the number's form to Write_Real.
void Percent_Line(Channel& r, std::string_view label, double percent) {
  put(r, R"((A,T56,"= ",F12.2," percent"))", label, percent);
}

// Section length in feet (USCS, held in inches) or metres, the number in n columns.
void Length_Line(Channel& r, double length, std::int32_t IUNITS, int n) {
  put(r, R"(("Length of Section",T56,"= ",$))");
  // A USCS length is held in inches and shown in feet, e.g. 480 in prints as 40 ft. SI lengths are
  // shown as held, and any other unit system gets the generic " L". The width n is 12 for the
  // concrete and steel blocks and 10 for the square and octagonal prestressed piles.
  if (IUNITS == kUnitsUSCS) {
    Write_Real(r, length / 12.0, n);
    put(r, "(A)", " ft");
  } else {
    Write_Real(r, length, n);
    put(r, "(A)", IUNITS == kUnitsSI ? " m" : " L");
  }
}

// Blank line, title, dashes under it, blank line.
void Title(Channel& r, std::string_view title, std::size_t dashes, bool blank_before = true) {
  static constexpr std::string_view kDashes =
      "----------------------------------------------------------------------------------------";
  // The underline is cut from kDashes, so a request for more dashes than kDashes holds gets only
  // as many as it has.
  const std::string_view underline = kDashes.substr(0, std::min(dashes, kDashes.size()));
  // blank_before false drops only the leading blank line; the blank line after the dashes is
  // always written.
  if (blank_before) {
    put(r, "(/,A,/,A,/)", title, underline);
  } else {
    put(r, "(A,/,A,/)", title, underline);
  }
}

// This form underlines the title over its full length.
void Title(Channel& r, std::string_view title) { Title(r, title, title.size()); }

// --- section quantities ----------------------------------------------------------------------

double Circle_Area(double D) { return kPi * D * D / 4.0; }
// Annulus of outer diameter D and wall t; the inner diameter is D - 2t. For D = 10, t = 1: pi/4 x
// (100 - 64) = 28.27.
double Ring_Area(double D, double t) {
  return (kPi / 4.0) * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
}
// Second moment of the same annulus about a diameter. For D = 10, t = 1: d = 8, and pi/64 x (10000
// - 4096) = 289.8.
double Ring_Inertia(double D, double t) {
  const double d = D - 2.0 * t;
  return (kPi / 64.0) * (D * D * D * D - d * d * d * d);
}

// Concrete modulus of rupture (negative: a tensile strength) from the strength in ksi or kPa.
double Modulus_Of_Rupture(double fc, std::int32_t IUNITS) {
  // The SI branch divides the kPa strength by kKPaPerKsi and multiplies by 1000 to get the same
  // quantity the other branch takes the root of, since fc in ksi times 1000 is psi.
  if (IUNITS == kUnitsSI) return -51.71067877581686 * std::sqrt(1000.0 * fc / kKPaPerKsi);
  // Every unit system other than SI takes this formula. For fc = 4 ksi: sqrt(4000) = 63.25, times
  // 0.0075 gives -0.474.
  return -sp(0.0075f) * std::sqrt(1000.0 * fc);
}

// Bar cage lines shared by the shafts: spacing, aggregate size and their ratio.
void Cage_Spacing_Lines(Channel& r, const PileSectionRecord& sec, const SectionUnitLabels& u) {
  const double spacing =
      fn_Edge_To_Edge_Bar_Spacing(sec.BarTable, sec.NumBars, sec.BarDiameter, sec.i_BarsPerBundle);
  Value_Line(r, "Edge-to-Edge Bar Spacing", spacing, u.length);
  Value_Line(r, "Maximum Concrete Aggregate Size", sec.MaxAggregateSize, u.length);
  // The ratio is written only for a positive aggregate size, which avoids dividing by zero. The
  // aggregate size line above is written in every case.
  if (sec.MaxAggregateSize > 0.0) {
    put(r, R"(("Ratio of Bar Spacing to Aggregate Size",T56,"= ",F12.2))",
        spacing / sec.MaxAggregateSize);
  }
}

void Cage_Offset_Line(Channel& r, const PileSectionRecord& sec, const SectionUnitLabels& u) {
  Value_Line(r, "Offset of Center of Rebar Cage from Center of Pile", sec.CageOffset, u.length);
}

// --- blocks of the concrete and steel sections ------------------------------------------------

struct BlockContext {
  // All members are references, so a BlockContext must not outlive the channel, section, labels
  // and materials it was built from.
  Channel& r;
  const PileSectionRecord& sec;
  const SectionUnitLabels& u;
  const SectionMaterials& m;
  std::int32_t IUNITS;
};

void Rectangular_Pile_Block(const BlockContext& c) {
  const PileSectionRecord& sec = c.sec;
  Title(c.r, "Dimensions and Properties of Rectangular Concrete Pile:");
  Length_Line(c.r, sec.SectionLength, c.IUNITS, 12);
  Value_Line(c.r, "Depth of Section", sec.SectionDepth, c.u.length);
  Value_Line(c.r, "Width of Section", sec.SectionWidth, c.u.length);
  Count_Line(c.r, "Number of Reinforcing Bars", sec.NumBars);
  Value_Line(c.r, "Yield Stress of Reinforcing Bars", c.m.fy, c.u.stress);
  Value_Line(c.r, "Modulus of Elasticity of Reinforcing Bars", c.m.Es, c.u.stress);
  Value_Line(c.r, "Compressive Strength of Concrete", c.m.fc, c.u.stress);
  Value_Line(c.r, "Modulus of Rupture of Concrete", Modulus_Of_Rupture(c.m.fc, c.IUNITS),
             c.u.stress);
  // The gross area is depth times width, with the bars not subtracted.
  const double gross = sec.SectionDepth * sec.SectionWidth;
  const double As = fn_Total_Bar_Area(sec);
  Value_Line(c.r, "Gross Area of Pile", gross, c.u.area);
  Value_Line(c.r, "Total Area of Reinforcing Steel", As, c.u.area);
  put(c.r, R"(("Area Ratio of Steel Reinforcement",T56,"= ",$))");
  // As / (0.01 gross) is 100 As / gross; e.g. As = 4 sq. in. and gross = 144 sq. in. give 2.78
  // percent.
  Write_Real(c.r, As / (0.01 * gross), 12);
  put(c.r, "(A)", " percent");
}

void Drilled_Shaft_Block(const BlockContext& c) {
  const PileSectionRecord& sec = c.sec;
  // Cover thickness and the cage spacing lines are written only when the bar positions were
  // computed; the cage offset line is written in every case.
  const bool computed = sec.b_BarPositionsComputed;
  Title(c.r, "Dimensions and Properties of Drilled Shaft (Bored Pile):");
  Length_Line(c.r, sec.SectionLength, c.IUNITS, 12);
  Value_Line(c.r, "Shaft Diameter ", sec.SectionDiameter, c.u.length);
  if (computed) Value_Line(c.r, "Concrete Cover Thickness", sec.CoverThickness, c.u.length);
  Count_Line(c.r, "Number of Reinforcing Bars", sec.NumBars);
  Value_Line(c.r, "Yield Stress of Reinforcing Bars", c.m.fy, c.u.stress);
  Value_Line(c.r, "Modulus of Elasticity of Reinforcing Bars", c.m.Es, c.u.stress);
  // The gross area is the full circle, with the bars not subtracted; e.g. D = 36 in gives 1017.9
  // sq. in.
  const double gross = Circle_Area(sec.SectionDiameter);
  const double As = fn_Total_Bar_Area(sec);
  Value_Line(c.r, "Gross Area of Shaft", gross, c.u.area);
  Value_Line(c.r, "Total Area of Reinforcing Steel", As, c.u.area);
  Percent_Line(c.r, "Area Ratio of Steel Reinforcement ", 100.0 * As / gross);
  if (computed) Cage_Spacing_Lines(c.r, sec, c.u);
  Cage_Offset_Line(c.r, sec, c.u);
}

void Cased_Shaft_Block(const BlockContext& c) {
  const PileSectionRecord& sec = c.sec;
  const bool computed = sec.b_BarPositionsComputed;
  const double D = sec.SectionDiameter;
  const double t = sec.CasingThickness;
  Title(c.r, "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:");
  Length_Line(c.r, sec.SectionLength, c.IUNITS, 12);
  Value_Line(c.r, "Outer Diameter of Casing", D, c.u.length);
  if (computed) {
    Value_Line(c.r, "Concrete Cover Thickness Inside Casing", sec.CoverThickness, c.u.length);
  }
  Value_Line(c.r, "Casing Wall Thickness", t, c.u.length);
  Value_Line(c.r, "Moment of Inertia of Steel Casing", Ring_Inertia(D, t), c.u.inertia);
  // The casing lines drop the trailing blanks of the stress label and put one blank before it.
  Trimmed_Value_Line(c.r, "Yield Stress of Casing", c.m.fy_casing, c.u.stress);
  Trimmed_Value_Line(c.r, "Elastic Modulus of Casing", c.m.E_casing, c.u.stress);
  Count_Line(c.r, "Number of Reinforcing Bars", sec.NumBars);
  // The bar table is indexed from 1, and the area of its first entry is shown as the area of a
  // single bar.
  Value_Line(c.r, "Area of Single Reinforcing Bar", sec.BarTable.area[1], c.u.area);
  if (computed) Cage_Spacing_Lines(c.r, sec, c.u);
  Cage_Offset_Line(c.r, sec, c.u);
  Value_Line(c.r, "Yield Stress of Reinforcing Bars", c.m.fy, c.u.stress);
  Value_Line(c.r, "Elastic Modulus of Reinforcing Bars", c.m.Es, c.u.stress);
  const double Acas = Ring_Area(D, t);
  const double As = fn_Total_Bar_Area(sec);
  // Concrete is the circle less the casing ring and the bars. For D = 48, t = 0.5 and As = 12:
  // 1809.6 - 74.6 - 12 = 1723.0.
  const double concrete = Circle_Area(D) - Acas - As;
  Value_Line(c.r, "Area of Concrete", concrete, c.u.area);
  Value_Line(c.r, "Cross-sectional Area of Steel Casing", Acas, c.u.area);
  Value_Line(c.r, "Area of All Steel (Casing and Bars)", Acas + As, c.u.area);
  // The steel ratio here is taken over the concrete area from above, not over the gross circle.
  Percent_Line(c.r, "Area Ratio of All Steel", 100.0 * (Acas + As) / concrete);
}

void Cored_Shaft_Block(const BlockContext& c) {
  const PileSectionRecord& sec = c.sec;
  const bool computed = sec.b_BarPositionsComputed;
  const bool filled = sec.b_FillCoreWithConcrete;
  const double D = sec.SectionDiameter;
  const double t = sec.CasingThickness;
  const double Dc = sec.CoreDiameter;
  const double tc = sec.CoreThickness;
  // Both titles get 71 dashes, whatever their length.
  Title(c.r,
        filled ? "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and "
                 "Filled Core:"
               : "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and "
                 "Hollow Core:",
        71);
  Length_Line(c.r, sec.SectionLength, c.IUNITS, 12);
  Value_Line(c.r, "Outside Diameter of Casing", D, c.u.length);
  if (computed) {
    Value_Line(c.r, "Concrete Cover Thickness Inside Casing", sec.CoverThickness, c.u.length);
  }
  Value_Line(c.r, "Casing Wall Thickness", t, c.u.length);
  Value_Line(c.r, "Moment of Inertia of Steel Casing", Ring_Inertia(D, t), c.u.inertia);
  Value_Line(c.r, "Outside Diameter of Core", Dc, c.u.length);
  Value_Line(c.r, "Core Wall Thickness", tc, c.u.length);
  Value_Line(c.r, "Moment of Inertia of Steel Core", Ring_Inertia(Dc, tc), c.u.inertia);
  Value_Line(c.r, "Yield Stress of Casing", c.m.fy_casing, c.u.stress);
  Value_Line(c.r, "Elastic Modulus of Casing", c.m.E_casing, c.u.stress);
  Value_Line(c.r, "Yield Stress of Core", c.m.fy_core, c.u.stress);
  Value_Line(c.r, "Elastic Modulus of Core", c.m.E_core, c.u.stress);
  Count_Line(c.r, "Number of Reinforcing Bars", sec.NumBars);
  const double As = fn_Total_Bar_Area(sec);
  Value_Line(c.r, "Area of Single Reinforcing Bar", sec.BarTable.area[1], c.u.area);
  Value_Line(c.r, "Area of All Reinforcing Bars", As, c.u.area);
  if (computed) Cage_Spacing_Lines(c.r, sec, c.u);
  Cage_Offset_Line(c.r, sec, c.u);
  Value_Line(c.r, "Yield Stress of Reinforcing Bars", c.m.fy, c.u.stress);
  Value_Line(c.r, "Elastic Modulus of Reinforcing Bars", c.m.Es, c.u.stress);
  const double Acas = Ring_Area(D, t);
  // The core is a steel ring of outer diameter Dc and wall tc, computed like the casing.
  const double Acore = Ring_Area(Dc, tc);
  // A hollow core removes its whole circle from the concrete; a filled one only its wall.
  const double concrete =
      filled ? Circle_Area(D) - Acas - Acore - As : Circle_Area(D) - Circle_Area(Dc) - Acas - As;
  Value_Line(c.r, "Area of Concrete", concrete, c.u.area);
  Value_Line(c.r, "Cross-sectional Area of Steel Casing", Acas, c.u.area);
  Value_Line(c.r, "Cross-sectional Area of Steel Core", Acore, c.u.area);
  Value_Line(c.r, "Area of All Steel (Casing, Core, and Bars)", Acas + Acore + As, c.u.area);
  Percent_Line(c.r, "Area Ratio of All Steel", 100.0 * (Acas + Acore + As) / concrete);
  // The closing note follows a blank line and states which of the two concrete areas above was
  // used.
  put(c.r, R"((/,A))",
      filled ? "Note that the core is assumed to be filled with concrete"
             : "Note that the core is assumed to be void of concrete");
}

void Steel_Pipe_Block(const BlockContext& c) {
  const PileSectionRecord& sec = c.sec;
  const double D = sec.SectionDiameter;
  const double t = sec.CasingThickness;
  const double d = D - 2.0 * t;
  const double I = Ring_Inertia(D, t);
  // For D = 12 and t = 0.5: d = 11, so Z = (1728 - 1331) / 6 = 66.17.
  const double Z = D * D * D / 6.0 - d * d * d / 6.0; // plastic modulus of the ring
  Title(c.r, "Dimensions and Properties of Steel Pipe Pile:");
  Length_Line(c.r, sec.SectionLength, c.IUNITS, 12);
  Value_Line(c.r, "Outer Diameter of Pipe", D, c.u.length);
  Value_Line(c.r, "Pipe Wall Thickness", t, c.u.length);
  Value_Line(c.r, "Yield Stress of Pipe", c.m.fy_casing, c.u.stress);
  Value_Line(c.r, "Elastic Modulus", c.m.E_casing, c.u.stress);
  Value_Line(c.r, "Cross-sectional Area", Ring_Area(D, t), c.u.area);
  Value_Line(c.r, "Moment of Inertia", I, c.u.inertia);
  Trimmed_Value_Line(c.r, "Elastic Bending Stiffness", c.m.E_casing * I, c.u.stiffness);
  put(c.r, R"(("Plastic Modulus, Z",T56,"= ",$))");
  Write_Real(c.r, Z, 12);
  // The trimmed length label followed by "^3" gives, e.g., " in^3" in USCS.
  put(c.r, "(A,A)", Trim_Right(c.u.length), "^3");
  put(c.r, R"(("Plastic Moment Capacity = Fy Z",T56,"= ",$))");
  // Plastic moment is the pipe yield stress times Z; e.g. 36 ksi times 66.17 in^3 gives 2382.
  Write_Real(c.r, c.m.fy_casing * Z, 12);
  put(c.r, "(A)", Trim_Right(c.u.moment));
}

// --- prestressed piles ------------------------------------------------------------------------

// A dimension of a prestressed pile: F10.3 and the run's length label (the square pile writes
// the label in four columns right after the number).
void Dimension_Line(Channel& r, std::string_view label, double x, std::string_view unit,
                    bool square_layout, bool blank_after = false) {
  // In the square layout A4 prints the unit in exactly four columns right after the number; the
  // other layout puts one blank before the whole label. blank_after adds a / so a blank line
  // follows.
  if (square_layout) {
    put(r, blank_after ? R"((A,T56,"= ",F10.3,A4,/))" : R"((A,T56,"= ",F10.3,A4))", label, x, unit);
  } else {
    put(r, blank_after ? R"((A,T56,"= ",F10.3,1X,A,/))" : R"((A,T56,"= ",F10.3,1X,A))", label, x,
        unit);
  }
}

void Prestressed_Dimensions(Channel& r, const PileSectionRecord& sec, std::int32_t IUNITS,
                            std::string_view unit) {
  // For square and octagonal piles this diameter field holds the pile width.
  const double D = sec.SectionDiameter;
  switch (sec.i_SectionType) {
  case kCircularPrestressed:
    Title(r, "Dimensions and Properties of Circular Prestressed Pile:");
    Length_Line(r, sec.SectionLength, IUNITS, 12);
    Dimension_Line(r, "Diameter", D, unit, false, true);
    break;
  case kCircularHollowPrestressed:
    Title(r, "Dimensions and Properties of Hollow Core Circular Prestressed Pile:");
    Length_Line(r, sec.SectionLength, IUNITS, 12);
    Dimension_Line(r, "Outside Diameter", D, unit, false);
    Dimension_Line(r, "Inside Diameter", sec.VoidDiameter, unit, false, true);
    break;
  // The square pile alone gets a title with no blank line before it, and its dimension lines use
  // the A4 unit layout.
  case kSquarePrestressed: {
    constexpr std::string_view title = "Dimensions of Square Prestressed Pile Section:";
    Title(r, title, title.size(), false);
    Length_Line(r, sec.SectionLength, IUNITS, 10);
    Dimension_Line(r, "Pile Width", D, unit, true);
    Dimension_Line(r, "Corner Chamfer", sec.CornerChamfer, unit, true, true);
    break;
  }
  case kSquareHollowPrestressed:
    Title(r, "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:");
    Length_Line(r, sec.SectionLength, IUNITS, 10);
    Dimension_Line(r, "Pile Width", D, unit, false);
    Dimension_Line(r, "Corner Chamfer", sec.CornerChamfer, unit, false, true);
    Dimension_Line(r, "Inside Void Diameter", sec.VoidDiameter, unit, false);
    break;
  case kOctagonalPrestressed:
    Title(r, "Dimensions and Properties of Octagonal Prestressed Pile:");
    Length_Line(r, sec.SectionLength, IUNITS, 10);
    Dimension_Line(r, "Pile Width", D, unit, false);
    break;
  // The caller passes only prestressed types, so the default branch writes the hollow octagonal
  // block for any type not matched above.
  default:
    Title(r, "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:");
    Length_Line(r, sec.SectionLength, IUNITS, 10);
    Dimension_Line(r, "Pile Width", D, unit, false);
    Dimension_Line(r, "Inside Void Diameter", sec.VoidDiameter, unit, false);
    break;
  }
}

// Strength of the strands in the units of the section analysis (the input holds psi).
double Strand_Fpu(const PileSectionRecord& sec, std::int32_t IUNITS) {
  // The input holds psi. USCS divides by 1000 to ksi, e.g. 270000 psi becomes 270 ksi. SI goes
  // through ksi to kPa: 270 x 6894.757 is about 1861585 kPa. Other systems keep the value as
  // entered.
  if (IUNITS == kUnitsUSCS) return sec.StrandFpu / 1000.0;
  if (IUNITS == kUnitsSI) return kKPaPerKsi * sec.StrandFpu / 1000.0;
  return sec.StrandFpu;
}

void Strand_Type_Lines(Channel& r, const PileSectionRecord& sec, std::int32_t IUNITS,
                       const SectionUnitLabels& u) {
  // The texts are indexed by i_StrandType from 0. The texts include their own "=", so a type
  // outside the table leaves the Strand Type line with no text and no equals sign.
  static constexpr std::string_view kTypeText[kNumStrandTypes] = {
      "=    PCI 250",          "=    PCI 270",          "=    PCI 300",
      "= Smooth 145 ksi bars", "= Smooth 160 ksi bars", "= Deformed bars (150-160 ksi)"};
  const std::int32_t type = sec.i_StrandType;
  const bool known = type >= 0 && type < kNumStrandTypes;
  put(r, R"(("Strand Type",T56,A))", known ? kTypeText[type] : std::string_view{});
  put(r, R"(("Yield Stress, fpu",T56,"= ",F10.0,1X,A))", Strand_Fpu(sec, IUNITS),
      Trim_Right(u.stress));
  // Only strand types 0 to 2 get the two stress-strain lines; every other type, known or not, gets
  // none.
  switch (type) {
  case 0:
    put(r, R"(("Stress-strain curve for reinforcement defined using PCI 250 Lo-lax equation"))");
    put(r, R"~(("If eps > 0.008, fps = 248 - 0.058/(eps-0.006) < 0.98 fpu (ksi)"))~");
    break;
  case 1:
    put(r, R"(("Stress-strain curve for reinforcement defined ssing PCI 270 Lo-lax equation"))");
    put(r, R"~(("If eps > 0.008 fpu = 268 - 0.075/(eps-0.0065) < 0.98 fpu (ksi)"))~");
    break;
  case 2:
    put(r, R"(("Stress-strain curve for reinforcement defined using grade 300 equation"))");
    put(r, R"~(("If eps > 0.0088846 fpu = 300.0-(0.0835/(eps-0.0071))) < 300 (ksi)"))~");
    break;
  default:
    break;
  }
}

void Strand_Geometry_Table(Channel& r, const PileSectionRecord& sec, std::int32_t IUNITS,
                           std::string_view unit3) {
  put(r, R"((/,"Prestressing Strand Geometry:",/,"-----------------------------",/))");
  put(r, R"(("Strand     Diameter       Area            X             Y"))");
  // The diameter column shows the trimmed length label. The area column shows "Sq. " followed by
  // the untrimmed label, and X and Y show the untrimmed label.
  put(r, R"(("  No.",T12,A,T29,"Sq. ",A,T43,A,T57,A))", Trim_Right(unit3), unit3, unit3, unit3);
  put(r, R"(("------    ---------    ----------    ----------    ----------"))");
  // The strand count is clamped to 0..kMaxBars, so the loop stays within the bar table; a negative
  // count gives a header with no rows.
  const std::int32_t n = std::clamp(sec.i_NumStrands, 0, kMaxBars);
  // SI rows get six decimals, all others three.
  const char* row = IUNITS == kUnitsSI ? "(I4,4F14.6)" : "(I4,4F14.3)";
  const BarRows& bars = sec.BarTable;
  for (std::int32_t i = 1; i <= n; ++i) {
    // With autopositioned strands every row shows the one StrandArea instead of the table's area
    // for that row.
    const double area = sec.b_AutopositionStrands ? sec.StrandArea : bars.area[i];
    put(r, row, i, bars.diameter[i], area, bars.x[i], bars.y[i]);
  }
}

void Strand_Details(Channel& r, const PileSectionRecord& sec, std::int32_t IUNITS,
                    std::string_view unit3) {
  const SectionUnitLabels u = Section_Unit_Labels(IUNITS);
  put(r, R"((/,"Prestressing Strand Details:",/,"----------------------------",/))");
  Strand_Type_Lines(r, sec, IUNITS, u);
  put(r, R"(("Number of Reinforcing Strands",T56,"= ",I10))", sec.i_NumStrands);
  // The same choice as in the geometry table: StrandArea for autopositioned strands, otherwise the
  // first bar table entry.
  const double area = sec.b_AutopositionStrands ? sec.StrandArea : sec.BarTable.area[1];
  const bool si = IUNITS == kUnitsSI;
  // SI writes the strand area with seven decimals and the cover with five; other systems use three
  // for both.
  put(r,
      si ? R"(("Cross-sectional Area of Single Strand",T56,"= ",F10.7,A))"
         : R"(("Cross-sectional Area of Single Strand",T56,"= ",F10.3,A))",
      area, Trim_Right(u.area));
  put(r,
      si ? R"(("Concrete Cover Thickness Over Strands",T56,"= ",F10.5,A))"
         : R"(("Concrete Cover Thickness Over Strands",T56,"= ",F10.3,A))",
      sec.StrandCover, Trim_Right(u.length));
  Strand_Geometry_Table(r, sec, IUNITS, unit3);
}

void Prestressed_Pile_Block(Channel& r, const PileSectionRecord& sec, std::int32_t IUNITS,
                            std::string_view run_length_label) {
  // The dimension lines get the trimmed run length label; the strand details get it untrimmed for
  // their column headings.
  Prestressed_Dimensions(r, sec, IUNITS, Trim_Right(run_length_label));
  Strand_Details(r, sec, IUNITS, run_length_label);
}

// Bars of a rectangular pile entered one by one: number, size index, diameter, area, x and y.
void Rectangular_Bar_Details(Channel& r, const PileSectionRecord& sec, const SectionUnitLabels& u) {
  put(r, R"(("Reinforcing Bar Details:",/))");
  put(r, R"(("   Bar              Bar           Bar Diam.        Bar Area          Bar X   )"
         R"(         Bar Y"))");
  put(r, R"(("  Number           Index",T38,A,T53,A,T73,A,T89,A))", u.length, u.area, u.length,
      u.length);
  put(r, R"(("----------     ------------     ------------     ------------     ------------   )"
         R"(  ------------"))");
  const BarRows& bars = sec.BarTable;
  // The bar count is clamped as in fn_Total_Bar_Area, so rows past kMaxBars are not written and
  // zero or negative counts give none.
  const std::int32_t n = std::clamp(sec.NumBars, 0, kMaxBars);
  for (std::int32_t i = 1; i <= n; ++i) {
    // Each row shows the bar number, the bar table's size index, and then four values with six
    // decimals.
    put(r, "(I5,I17,5X,4(5X,F12.6))", i, bars.size[i], bars.diameter[i], bars.area[i], bars.x[i],
        bars.y[i]);
  }
}

} // namespace

SectionUnitLabels Section_Unit_Labels(std::int32_t IUNITS) {
  // The labels follow the member order of SectionUnitLabels: length, stress, force, curvature,
  // area, inertia, moment, stiffness. Each is 8 characters, and only the stiffness label has no
  // leading blank. Any system other than USCS and SI gets the generic F and L labels.
  switch (IUNITS) {
  case kUnitsUSCS:
    return {" in     ", " ksi    ", " kips   ", " rad/in ",
            " sq. in.", " in^4   ", " in-kip ", "kip-in^2"};
  case kUnitsSI:
    return {" m      ", " kPa    ", " kN     ", " rad/m  ",
            " sq. m  ", " m^4    ", " kN-m   ", "kN-m^2  "};
  default:
    return {" L      ", " F/L^2  ", " F      ", " rad/L  ",
            " L^2    ", " L^4    ", " F-L    ", "F-L^2   "};
  }
}

SectionMaterials Section_Materials(const PileSectionRecord& sec, std::int32_t IUNITS) {
  // USCS strengths and moduli are entered in psi; the section analysis works in ksi.
  const double f = IUNITS == kUnitsUSCS ? 1000.0 : 1.0;
  SectionMaterials m;
  m.fc = sec.ConcreteStrength / f;
  m.fy = sec.RebarYieldStress / f;
  m.Es = sec.RebarModulus / f;
  m.fy_casing = sec.CasingYieldStress / f;
  m.E_casing = sec.CasingModulus / f;
  m.fy_core = sec.CoreYieldStress / f;
  m.E_core = sec.CoreModulus / f;
  return m;
}

double fn_Total_Bar_Area(const PileSectionRecord& sec) {
  // The sum covers table entries 1..n with n clamped to 0..kMaxBars, so a zero or negative count
  // gives 0.
  const std::int32_t n = std::clamp(sec.NumBars, 0, kMaxBars);
  double As = 0.0;
  for (std::int32_t i = 1; i <= n; ++i) As += sec.BarTable.area[i];
  return As;
}

void Write_Section_Properties(Run& run, std::int32_t s) {
  const PileSectionRecord& sec = run.data.sections.PileSection[s];
  const std::int32_t IUNITS = run.data.options.IUNITS;
  const SectionUnitLabels u = Section_Unit_Labels(IUNITS);
  const SectionMaterials m = Section_Materials(sec, IUNITS);
  // The context refers to the local u and m, so it is valid only inside this call.
  const BlockContext c{run.rc.report, sec, u, m, IUNITS};
  switch (sec.i_SectionType) {
  case kRectangularConcrete:
    Rectangular_Pile_Block(c);
    break;
  case kDrilledShaft:
    Drilled_Shaft_Block(c);
    break;
  case kCasedShaft:
    Cased_Shaft_Block(c);
    break;
  case kCasedShaftWithCore:
    Cored_Shaft_Block(c);
    break;
  case kSteelPipe:
    Steel_Pipe_Block(c);
    break;
  default:
    // A type outside the listed cases and outside the prestressed range writes no block.
    if (sec.i_SectionType >= kCircularPrestressed &&
        sec.i_SectionType <= kOctagonalHollowPrestressed) {
      Prestressed_Pile_Block(c.r, sec, IUNITS, run.units.length);
    }
    break;
  }
}

void Write_Section_Bars(Run& run, std::int32_t s) {
  const PileSectionRecord& sec = run.data.sections.PileSection[s];
  const std::int32_t IUNITS = run.data.options.IUNITS;
  switch (sec.i_SectionType) {
  case kRectangularConcrete:
    // The rectangular bar table is written only for bars entered one by one (positions not
    // computed) and only when there is at least one bar.
    if (!sec.b_BarPositionsComputed && sec.NumBars >= 1) {
      Rectangular_Bar_Details(run.rc.report, sec, Section_Unit_Labels(IUNITS));
    }
    break;
  case kDrilledShaft:
  case kCasedShaft:
  case kCasedShaftWithCore:
    // All three shaft types share one bar positions report; the computed flag and the aggregate
    // size are passed to it rather than tested here.
    Write_Bar_Positions_Report(run.rc, sec.BarTable, sec.NumBars, sec.b_BarPositionsComputed,
                               sec.MaxAggregateSize, IUNITS);
    break;
  default:
    break;
  }
}

} // namespace kavro
