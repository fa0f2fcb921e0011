// Report, plot records and moment-versus-curvature files of the moment-curvature stage.
//
// The column tables come in four families: the standard one (concrete sections with bars or
// strands), the cased shaft (one more stress column for the casing), the cased shaft with a
// steel core (one more for the core) and the steel pipe. Each numeric column is 14 characters
// wide and the three run-message letters follow two blanks after the last one.
#include "section/moment_curvature_report.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/single_precision.h"
#include "input/line_reader.h" // Trim_Right
#include "input/options.h"
#include "output/report_format.h"
#include "section/section_plot_records.h"
#include "section/section_properties_report.h"

namespace kavro {

namespace {

enum class ColumnFamily { Standard, Casing, CasingAndCore, Pipe };

// Maps a section shape to its column layout. Every shape except the two cased circles and the
// steel pipe, bar and strand sections included, falls to Standard.
ColumnFamily Family_Of(SectionShape shape) {
  switch (shape) {
  case SectionShape::CircleWithCasing:
    return ColumnFamily::Casing;
  case SectionShape::CircleWithCasingAndCore:
    return ColumnFamily::CasingAndCore;
  case SectionShape::SteelPipe:
    return ColumnFamily::Pipe;
  default:
    return ColumnFamily::Standard;
  }
}

// Drops trailing blanks from a unit label before it is placed at a tab column. Otherwise the
// padding would push into the next field.
std::string_view Trimmed(std::string_view label) { return Trim_Right(label); }

// Label, "= " at column 56, the value in 12 columns, then the unit label as it stands.
void Property_Line(Channel& r, std::string_view label, double x, std::string_view unit) {
  // The format leaves the line open, so the value and the unit that follow land on the same line
  // as the label.
  put(r, R"((A,T56,"= ",$))", label);
  Write_Real(r, x, 12);
  // Strain properties pass an empty unit, so the line is ended explicitly. Otherwise writing the
  // unit with "(A)" ends it.
  if (unit.empty()) {
    End_Line(r);
  } else {
    put(r, "(A)", unit);
  }
}

// --- column headers --------------------------------------------------------------------------

// The standard header up to its stress columns, and the texts each family inserts after them.
constexpr std::string_view kNames1 = "    Bending       Bending       Bending       Depth to      "
                                     "Max Comp      Max Tens    Max Concrete   Max Steel";
constexpr std::string_view kNames2 = "   Curvature      Moment       Stiffness       N Axis        "
                                     "Strain        Strain        Stress        Stress";
constexpr std::string_view kUnitLineUSCS =
    "    rad/in.       in-kip        kip-in2          in       "
    "   in/in         in/in          ksi           ksi";
constexpr std::string_view kUnitLineSI =
    "     rad/m         kN-m          kN-m2           m          "
    "  m/m           m/m           kPa           kPa";

// The pipe gets a fixed five-column header. Every other family starts from the standard name and
// unit lines and appends one text per extra stress column to each of them. That keeps all four
// header lines the same width as the data rows.
void Write_Column_Names(Channel& r, ColumnFamily family, std::int32_t IUNITS) {
  const bool si = IUNITS == kUnitsSI;
  if (family == ColumnFamily::Pipe) {
    put(r, R"(("    Bending       Bending       Bending       Depth to     Max Total    Run"))");
    put(r, R"(("   Curvature      Moment       Stiffness       N Axis        Stress     Msg"))");
    if (si) {
      put(r, R"(("     rad/m         kN-m          kN-m2           m            kPa          "))");
    } else {
      put(r, R"(("    rad/in.       in-kip        kip-in2          in           ksi          "))");
    }
    // There is one dash group per numeric column: curvature, moment, stiffness, neutral-axis depth
    // and total stress.
    put(r, R"((5("-------------",1X),"  ---"))");
    return;
  }
  // This counts the stress columns beyond the standard eight. For example, CasingAndCore gets 2,
  // giving both a Max Casing and a Max Core column.
  const int extra = family == ColumnFamily::Standard ? 0 : family == ColumnFamily::Casing ? 1 : 2;
  const std::string_view stress_unit = si ? "           kPa" : "           ksi";
  std::string names1(kNames1);
  std::string names2(kNames2);
  std::string units(si ? kUnitLineSI : kUnitLineUSCS);
  if (extra >= 1) {
    names1 += "     Max Casing";
    names2 += "        Stress";
    units += stress_unit;
  }
  // The core text is appended after the casing text, so a core column always follows a casing
  // column.
  if (extra >= 2) {
    names1 += "    Max Core";
    names2 += "        Stress";
    units += stress_unit;
  }
  put(r, "(A,A)", names1, "    Run");
  put(r, "(A,A)", names2, "     Msg");
  put(r, "(A,A)", units, si ? "          " : "           ");
  std::string dashes;
  // Each group is 13 dashes and a blank, matching the 14-character numeric columns. A Casing
  // table, for example, writes 9 groups before the message dashes.
  for (int k = 0; k < 8 + extra; ++k) dashes += "------------- ";
  put(r, "(A,A)", dashes, "  ---");
}

// --- capacity summary ------------------------------------------------------------------------

void Write_Pipe_Summary(Channel& r, const NonlinearSection& ns, const SectionUnitLabels& u) {
  // The pipe table has no strain column, because a pipe's capacity is taken at its last computed
  // point rather than at a strain of 0.003.
  put(r, R"((" Load           Axial Thrust        Nominal Mom. Cap."))");
  put(r, R"(("  No.              ",A7,"              ",A7))", u.force, u.moment);
  put(r, R"((" ----         ----------------     ------------------"))");
  for (std::int32_t k = 1; k <= ns.num_thrusts; ++k) {
    // Thrust prints with three decimals and the moment capacity with one.
    put(r, "(I4,F22.3,F22.1)", k, ns.P[k], ns.Mn[k]);
  }
  put(r, R"((/,"Note that the values in the above table are not factored by a strength"))");
  put(r, R"(("reduction factor for LRFD.",/))");
  put(r, R"(("The value of the strength reduction factor depends on the provisions of the "))");
  put(r, R"(("LRFD code being followed.",/))");
  put(r, R"(("The above values should be multiplied by the appropriate strength reduction "))");
  put(r, R"(("factor to compute ultimate moment capacity according to the LRFD structural "))");
  put(r, R"(("design standard being followed.",/,/))");
}

// Also prints the extreme compressive strain at which each nominal capacity was taken. The text
// tells the reader that values below 0.003 mean the maximum developed moment.
void Write_Concrete_Summary(Channel& r, const NonlinearSection& ns, const SectionUnitLabels& u) {
  put(r, R"(("Moment values interpolated at maximum compressive strain = 0.003"))");
  put(r, R"(("or maximum developed moment if pile fails at smaller strains.",/))");
  put(r, R"((" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp."))");
  put(r, R"(("  No.",T20,A,T41,A,T62,"Strain"))", Trimmed(u.force), Trimmed(u.moment));
  put(r, R"((" ----         ----------------     ------------------     ------------"))");
  for (std::int32_t k = 1; k <= ns.num_thrusts; ++k) {
    // The strain takes eight decimals, so values near 0.003 stay readable.
    put(r, "(I4,F22.3,F22.3,F21.8)", k, ns.P[k], ns.Mn[k], ns.strain_at_Mn[k]);
  }
  put(r, R"((/,"Note note that the values of moment capacity in the table above are not "))");
  put(r, R"(("factored by a strength reduction factor (phi-factor).",/))");
  put(r, R"(("In ACI 318-08, the value of the strength reduction factor depends on whether "))");
  put(r, R"(("the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).",/))");
  put(r, R"(("The above values should be multiplied by the appropriate strength reduction "))");
  put(r, R"(("factor to compute ultimate moment capacity according to ACI 318-08, Section "))");
  put(r, R"(("9.3.2.2 or the value required by the design standard being followed.",/))");
  put(r, R"(("The following table presents factored moment capacities and corresponding "))");
  put(r, R"(("bending stiffnesses computed for common resistance factor values used for "))");
  put(r, R"(("reinforced concrete sections."))");
}

// For each of three resistance factors, one row per thrust gives the factored thrust and factored
// moment. It also gives the bending stiffness read at that moment from the section's stored curve
// in `mct`.
void Write_Factored_Capacities(Channel& r, const NonlinearSection& ns,
                               const MomentCurvatureTable& mct, std::int32_t s,
                               const SectionUnitLabels& u) {
  put(r, R"((/," Axial     Resistance           Nominal           Ultimate (Factored)     )"
         R"(Ultimate (Factored)     Bending Stiffness"))");
  put(r, R"((" Load        Factor         Moment Capacity          Axial Thrust           )"
         R"(Moment Capacity       at Ult. Mom. Cap."))");
  put(r, R"(("  No.      for Moment",T32,A,T57,A,T80,A,T104,A))", Trimmed(u.moment),
      Trimmed(u.force), Trimmed(u.moment), Trimmed(u.stiffness));
  put(r, R"((" -----     ----------     -------------------     -------------------     )"
         R"(-------------------     -------------------"))");
  constexpr float kFactors[] = {0.65f, 0.70f, 0.75f};
  bool first_group = true;
  for (const float f : kFactors) {
    const double phif = sp(f);
    // The blank line separates factor groups only, so none comes before the first group.
    if (!first_group) put(r, R"((" "))");
    first_group = false;
    for (std::int32_t k = 1; k <= ns.num_thrusts; ++k) {
      // Both columns of a row use the same factor. For example, Mn = 5000 with factor 0.65 gives
      // Mu = 3250, and EI is then interpolated on curve [s][k] at 3250.
      const double Mu = phif * ns.Mn[k];
      put(r, "(I4,T14,F5.2,4F24.3)", k, phif, ns.Mn[k], phif * ns.P[k], Mu,
          fn_EI_At_Moment(mct.curve[s][k], Mu));
    }
  }
  // Two blank lines close the table before whatever the stage writes next.
  End_Line(r);
  End_Line(r);
}

// Runtime error 1: a moment-versus-curvature file cannot be written.
void Stop_File_Not_Opened(RunControl& rc, std::string_view path) {
  put(rc.report,
      R"((/,/,"**** Runtime Error No. 1 ****",/,/,"Problem:  The moment-curvature file cannot )"
      R"(be opened: ",A,/,"Solution: Check the names in M_vs_EI_report_names.txt and the access )"
      R"(rights of their folder.",/))",
      path);
  // After this call the caller returns false, so no further curve of the section is written.
  Error_Stop(rc, "RUN00001", 201);
}

} // namespace

// Writes the concrete properties of the section, each through Property_Line in the section's unit
// labels.
void Write_Concrete_Properties(Channel& r, const PileSectionRecord& sec, const SectionModel& m) {
  const SectionUnitLabels u = Section_Unit_Labels(m.IUNITS);
  put(r, R"(("Concrete Properties:",/,"--------------------",/))");
  Property_Line(r, "Compressive Strength of Concrete", m.mat.fc, u.stress);
  Property_Line(r, "Modulus of Elasticity of Concrete", m.mat.Ec, u.stress);
  // Only strand materials get the prestressed wording for the modulus of rupture.
  Property_Line(r,
                Has_Strands(m.mat.kind) ? "Modulus of Rupture of Prestressed Concrete"
                                        : "Modulus of Rupture of Concrete",
                m.mat.fr, u.stress);
  // Both strain properties are dimensionless, so they pass an empty unit and take the End_Line
  // path.
  Property_Line(r, "Compression Strain at Peak Stress", m.mat.eps0, {});
  Property_Line(r, "Tensile Strain at Fracture of Concrete", m.mat.epst, {});
  Property_Line(r, "Maximum Coarse Aggregate Size", sec.MaxAggregateSize, u.length);
}

void Write_Valid_Range_Note(Channel& r) {
  put(r, R"((/,"The following computations were performed only for the axial thrust values in )"
         R"(the valid range."))");
}

// The heading names where the thrusts came from. An EI-only analysis takes precedence over the
// LRFD flag, and plain pile-head loadings are the fallback.
void Write_Thrust_List(Run& run, std::int32_t s, const NonlinearSection& ns) {
  Channel& r = run.rc.report;
  const AnalysisOptions& opt = run.data.options;
  const std::int32_t n = ns.num_thrusts;
  ThrustSource source = ThrustSource::PileHeadLoads;
  if (opt.i_Analysis_Type == kAnalysisEIOnly) {
    source = ThrustSource::EIOnly;
    put(r, R"((/,/,"Input Axial Thrust Forces:",/,"--------------------------",/))");
    put(r, R"(("Number of Axial Thrust Force Values Determined from Input Data = ",I0,/))", n);
  } else if (opt.b_UseLRFD) {
    source = ThrustSource::LRFD;
    put(r,
        R"((/,/,"Number of Axial Thrust Force Values Determined from LRFD Pile-head )"
        R"(Loadings = ",I0,/))",
        n);
  } else {
    put(r,
        R"((/,/,"Number of Axial Thrust Force Values Determined from Pile-head Loadings = ",)"
        R"(I0,/))",
        n);
  }
  // The same source and count go to the plot file. Only section 1 writes this record, so the plot
  // file receives it once however many sections follow.
  if (s == 1) Write_Plot_Line3_Nonlinear(run.rc.plot, source, n);
  const SectionUnitLabels u = Section_Unit_Labels(opt.IUNITS);
  put(r, R"(("   Number     Axial Thrust Force"))");
  put(r, R"((T20,A))", Trimmed(u.force));
  put(r, R"(("   ------     ------------------"))");
  // Each thrust is listed with its 1-based index in the section's working list.
  for (std::int32_t k = 1; k <= n; ++k) put(r, "(I7,9X,F12.3)", k, ns.P[k]);
}

// A pipe defines only the yield letter. Concrete sections define all four letters and the sign
// conventions of the strain and stress columns.
void Write_Run_Message_Definitions(Channel& r, bool pipe) {
  if (pipe) {
    put(r, R"((/,"Definition of Run Messages:",/))");
    put(r, R"((3X,"Y = part of pipe section has yielded."))");
    return;
  }
  put(r,
      R"((/,/,"Definitions of Run Messages and Notes:",/,"--------------------------------------",/))");
  put(r, R"(("   C = concrete in section has cracked in tension."))");
  put(r, R"(("   Y = stress in reinforcing steel has reached yield stress."))");
  put(r,
      R"(("   T = ACI 318-08 criteria for tension-controlled section met, tensile strain in "))");
  put(r, R"(("       reinforcement exceeds 0.005 while simultaneously compressive strain in "))");
  put(r, R"(("       concrete more than than 0.003. See ACI 318-08, Section 10.3.4."))");
  put(r, R"(("   Z = depth of tensile zone in concrete section is less than 10 percent of )"
         R"(section depth.",/))");
  put(r, R"(("Bending Stiffness (EI) = Computed Bending Moment / Curvature."))");
  put(r, R"(("Position of neutral axis is measured from edge of compression side of pile."))");
  put(r, R"(("Compressive stresses and strains are positive in sign."))");
  put(r, R"(("Tensile stresses and strains are negative in sign."))");
}

// Starts the table of one thrust: the thrust value, then the column headers of the family that the
// shape selects.
void Write_Thrust_Header(Channel& r, SectionShape shape, std::int32_t IUNITS, double P) {
  const SectionUnitLabels u = Section_Unit_Labels(IUNITS);
  put(r, R"((/,/,"Axial Thrust Force = ",F10.3,A7,/))", P, u.force);
  Write_Column_Names(r, Family_Of(shape), IUNITS);
}

// Writes steps 1 to w.n, one row each. The columns match the header that Write_Thrust_Header chose
// for the same shape.
void Write_Thrust_Rows(Channel& r, SectionShape shape, const CurvatureSteps& w) {
  const ColumnFamily family = Family_Of(shape);
  for (std::int32_t j = 1; j <= w.n; ++j) {
    Write_Real(r, w.phi[j], 14);
    Write_Real(r, w.M[j], 14);
    Write_Real(r, w.EI[j], 14);
    Write_Real(r, w.cn[j], 14);
    // A pipe has a single total-stress column, and it is filled from max_casing.
    if (family == ColumnFamily::Pipe) {
      Write_Real(r, w.max_casing[j], 14);
    } else {
      Write_Real(r, w.eps_comp[j], 14);
      Write_Real(r, w.eps_tens[j], 14);
      Write_Real(r, w.max_concrete[j], 14);
      Write_Real(r, w.max_steel[j], 14);
      if (family != ColumnFamily::Standard) Write_Real(r, w.max_casing[j], 14);
      if (family == ColumnFamily::CasingAndCore) Write_Real(r, w.max_core[j], 14);
    }
    // The three letters print as one-character fields after two blanks, in the order first, third,
    // second.
    const char letters[3] = {w.first[j], w.third[j], w.second[j]};
    put(r, "(2X,3A1)", std::string_view(&letters[0], 1), std::string_view(&letters[1], 1),
        std::string_view(&letters[2], 1));
  }
  // The warning appears only when the step limit, not the stop rule, ended the curve. Pipes never
  // get it. For example, w.n equal to kMaxCurvatureSteps with stopped false triggers it.
  if (w.n >= kMaxCurvatureSteps && !w.stopped && family != ColumnFamily::Pipe) {
    put(r, R"((/,"Warning: ",I0," values were calculated for moment-curvature."))", w.n);
    put(r, R"(("This usually indicates that the pile is too weak or is under-reinforced, where )"
           R"(all reinforcing steel has yielded.",/))");
    put(r, R"(("The input data should be examined and the amount of steel reinforcement should )"
           R"(be increased if necessary.",/))");
  }
}

// For each thrust of section s, writes a plot header record and one plot record per point of the
// stored curve. Only when a report name exists for that section and thrust does it also write a
// moment-versus-curvature file. It returns false only when such a file cannot be opened.
bool Write_Curve_Records(Run& run, std::int32_t s, const NonlinearSection& ns) {
  const std::int32_t IUNITS = run.data.options.IUNITS;
  // The files hold pound-inches in USCS, the table kip-inches.
  const double file_scale = IUNITS == kUnitsUSCS ? 1000.0 : 1.0;
  // Names are numbered by section and thrust over the run's list of thrusts.
  const std::int32_t T = run.data.loads.axial_thrusts.i_NumAxialThrusts;
  for (std::int32_t k = 1; k <= ns.num_thrusts; ++k) {
    const MomentCurvatureCurve& c = run.mct.curve[s][k];
    Write_Plot_Line4b(run.rc.plot, IUNITS, c.n, ns.P[k], ns.Mn[k], s);
    // Names are laid out in blocks of T per section, where T is the run's thrust count rather than
    // ns.num_thrusts. For example, with T = 3, section 2 thrust 1 gives entry 4, the fourth name.
    const std::size_t entry = static_cast<std::size_t>(s - 1) * T + k;
    Channel file;
    bool has_file = false;
    // An entry past the end of the names list writes no file, only the plot records.
    if (entry >= 1 && entry <= run.report_names.names.size()) {
      const std::string path(Trim_Right(run.report_names.names[entry - 1]));
      // A file that cannot be opened raises runtime error 1 and leaves the remaining thrusts of
      // the section unwritten.
      if (!open_channel(file, path)) {
        Stop_File_Not_Opened(run.rc, path);
        return false;
      }
      has_file = true;
    }
    for (std::int32_t j = 1; j <= c.n; ++j) {
      Write_Plot_Line5_Nonlinear(run.rc.plot, IUNITS, {c.M[j], c.EI[j], c.phi[j], s, k, j});
      // Only the moment is scaled, so in USCS 250 kip-in is written as 250000. Curvature is
      // written as stored.
      if (has_file) put(file, "(ES15.8,ES15.8)", c.M[j] * file_scale, c.phi[j]);
    }
    // Each file is closed after its thrust, so every file holds exactly one curve.
    if (has_file) close_channel(file);
  }
  return true;
}

// Writes a banner with the section number, then the capacity summary that suits the shape.
void Write_Capacity_Summary(Run& run, std::int32_t s, const NonlinearSection& ns) {
  Channel& r = run.rc.report;
  const SectionUnitLabels u = Section_Unit_Labels(run.data.options.IUNITS);
  put(r,
      R"((/,/,80("-"),/,3X,"Summary of Results for Nominal (Unfactored) Moment Capacity for )"
      R"(Section ",I0,/,80("-"),/))",
      s);
  // A pipe gets only its nominal table. The factored-capacity table with EI at the ultimate moment
  // is written for concrete sections alone.
  if (ns.model.geometry.shape == SectionShape::SteelPipe) {
    Write_Pipe_Summary(r, ns, u);
    return;
  }
  Write_Concrete_Summary(r, ns, u);
  Write_Factored_Capacities(r, ns, run.mct, s, u);
}

} // namespace kavro
