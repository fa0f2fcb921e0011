// Summary tables of all load cases, written once after the last case from the values the results
// report kept for each case.
#include "output/summary_tables.h"

#include <algorithm>

#include "solver/lrfd_combinations.h"
#include "output/plot_records.h"
#include "output/report_format.h"

namespace kavro {

namespace {

// Writes three blank lines, an 80-dash rule, the title shifted 27 columns, another rule, then two
// blank lines: one from the trailing `//` and one from the line the call itself ends.
void Write_Summary_Title(Channel& r) {
  put(r, R"#((/,/,/,80("-"),/,27X,"Summary of Pile Response(s)",/,80("-"),//))#");
}

// Units other than the two known codes get only the definitions heading and no load-type lines.
void Write_Load_Type_Definitions(Channel& r, std::int32_t units) {
  put(r, R"(("Definitions of Pile-head Loading Conditions:",/))");
  if (units == kUnitsUSCS) {
    put(r, R"(("Load Type 1: Load 1 = Shear, lbs, and Load 2 = Moment, in-lbs"))");
    put(r, R"(("Load Type 2: Load 1 = Shear, lbs, and Load 2 = Slope, radians"))");
    // The two adjacent raw strings join into one layout, so the quoted text opened in the first
    // piece closes in the second.
    put(r, R"(("Load Type 3: Load 1 = Shear, lbs, and Load 2 = Rotational Stiffness, )"
           R"(in-lbs/radian"))");
    put(r, R"(("Load Type 4: Load 1 = Top Deflection, inches, and Load 2 = Moment, in-lbs"))");
    // The trailing `//` leaves two blank lines between the definitions and the column headings.
    put(r, R"(("Load Type 5: Load 1 = Top Deflection, inches, and Load 2 = Slope, radians",//))");
  } else if (units == kUnitsSI) {
    put(r, R"(("Load Type 1: Load 1 = Shear, kN, and Load 2 = Moment, kN-m "))");
    put(r, R"(("Load Type 2: Load 1 = Shear, kN, and Load 2 = Slope, radians"))");
    put(r,
        R"(("Load Type 3: Load 1 = Shear, kN, and Load 2 = Rotational Stiffness, kN-m/radian"))");
    put(r, R"(("Load Type 4: Load 1 = Top Deflection, m, and Load 2 = Moment, kN-m"))");
    put(r, R"(("Load Type 5: Load 1 = Top Deflection, m, and Load 2 = Slope, radians",//))");
  }
}

// For unknown units nothing is written here, so the summary heading shrinks to the dashed rule
// that Write_Summary_Heading adds.
void Write_Column_Headings(Channel& r, std::int32_t units) {
  if (units != kUnitsUSCS && units != kUnitsSI) return;
  put(r, R"(("               Pile-head      Pile-head                                      )"
         R"(Maximum        Maximum                  "))");
  put(r, R"(("Load  Load    Condition 1    Condition 2        Axial        Pile-head       )"
         R"(Moment          Shear        Pile-head  "))");
  if (units == kUnitsUSCS) {
    put(r, R"(("Case  Type    V(lbs) or     in-lb, rad.,       Loading      Deflection       )"
           R"(in Pile        in Pile       Rotation   "))");
    put(r, R"((" No.   No.    y(inches)     or in-lb/rad.        lbs          inches         )"
           R"(in-lbs           lbs          radians   "))");
  } else {
    put(r, R"(("Case  Type    V(kN) or       kN-m, rad.,       Loading      Deflection       )"
           R"(in Pile        in Pile       Rotation   "))");
    put(r, R"((" No.   No.    y(meters)      or kN-m/rad.        kN           meters          )"
           R"(kN-m            kN           radians   "))");
  }
}

void Write_LRFD_Column_Headings(Channel& r, std::int32_t units) {
  if (units != kUnitsUSCS && units != kUnitsSI) return;
  put(r, R"(("                                                                              )"
         R"(Maximum       Maximum                  "))");
  put(r, R"(("Load  Load      Pile-head     Pile-head         Axial        Pile-head        )"
         R"(Moment         Shear        Pile-Head  "))");
  if (units == kUnitsUSCS) {
    put(r, R"(("Case  Type        Shear         Moment           Load        Deflection       )"
           R"(in Pile       in Pile       Rotation   "))");
    put(r, R"((" No.   No.         lbs          in-lbs           lbs          inches          )"
           R"(in-lbs          lbs          radians   "))");
  } else {
    put(r, R"(("Case  Type       Shear          Moment           Load        Deflection       )"
           R"(in Pile       in Pile       Rotation   "))");
    put(r, R"((" No.   No.    kilonewtons        kN-m             kN           meters          )"
           R"(kN-m           kN           radians   "))");
  }
}

// Texts around the two pile-head conditions of a row, by loading type.
struct ConditionTexts {
  const char* first;
  const char* second;
};

// Each first text holds the load-type number and the V or y symbol, 11 characters wide, so it
// follows the 3-column case number and one blank. An unknown loading type returns false, and
// Write_Summary_Row then writes no row for that case.
bool Condition_Texts(std::int32_t loading_type, ConditionTexts& texts) {
  switch (loading_type) {
  case kShearAndMoment:
    texts = {"    1   V =", "  M ="};
    return true;
  case kShearAndSlope:
    texts = {"    2   V =", "  S ="};
    return true;
  case kShearAndRotStiffness:
    texts = {"    3   V =", "  R ="};
    return true;
  case kDeflectionAndMoment:
    texts = {"    4   y =", "  M ="};
    return true;
  case kDeflectionAndSlope:
    texts = {"    5   y =", "  S ="};
    return true;
  default:
    return false;
  }
}

void Write_Performance_Heading(Channel& r, std::int32_t units) {
  put(r, R"((//,80("-")))");
  put(r, R"((19X,"LRFD Performance by Load Case Combination"))");
  put(r, R"((80("-"),//))");
  put(r, R"(("                               Factored     Maximum     Fact. Mom.    Pass/Fail   )"
         R"(  Maximum                           "))");
  put(r, R"(("Load             Resistance     Moment      Moment       Fraction     for LRFD    )"
         R"(Shear For.    Pile-Top     Pile-Top "))");
  put(r, R"(("Case   Section     Factor      Capacity     Developed    Mobilized     Moment      )"
         R"(Developed   Deflection    Rotation "))");
  put(r, R"((" No.     No.     for Moment   of Section   in Section   in Section   of Section   )"
         R"(in Section    Developed    Developed   Name of Load Case Combination"))");
  // Any units other than USCS get the SI unit line here, because this heading has no check for
  // unknown units.
  if (units == kUnitsUSCS) {
    put(r, R"(("                                in-lbs       in-lbs                              )"
           R"(     lbs        inches       radians "))");
  } else {
    put(r, R"(("                                 kN-m         kN-m                               )"
           R"(     kN         meters       radians "))");
  }
  put(r, R"(("----   -------   ----------   ----------   ----------   ----------   ----------   )"
         R"(----------   ----------   ----------   -----------------------------------------"))");
}

// Factored moment capacity of section s under combination L: from the plastic moment at the node
// of largest moment for the elastic-plastic shapes that carry one per node, otherwise from the
// nominal capacity at the combination's axial thrust.
double Factored_Capacity(const Run& run, int L, int s, int thrust_index) {
  const PileSectionRecord& sec = run.data.sections.PileSection[s];
  const double phi = run.data.loads.combination[L].PhiFlexure;
  const std::int32_t shape = sec.i_ElasticShape;
  // Only elastic-plastic sections of these four shapes take their capacity from the per-node
  // plastic moment. Every other section uses the nominal moment of its capacity curve.
  const bool plastic_per_node = sec.i_SectionType == kElasticPlasticSection &&
                                (shape == kShapeRectangular || shape == kShapeCircular ||
                                 shape == kShapeCircularPipe || shape == kShapeEmbeddedPole);
  if (plastic_per_node) return phi * run.nodes.Mp[run.results.summary[L].i_NodeMaxMoment[s]];
  // The thrust index is clamped into 0..kMaxAxialThrusts before it selects the curve point.
  return phi * run.mct.curve[s][std::clamp(thrust_index, 0, kMaxAxialThrusts)].Mn;
}

// The pair of load case and section whose developed moment leaves the least reserve.
struct MostUsedPair {
  bool found = false;
  double reserve = 0.0;
  int load_case = 0;
  int section = 0;
};

} // namespace

// For an elastic section, capacity, fraction and fails keep the row's default values. Only the
// shear, deflection and rotation columns are filled for every section.
LRFDPerformanceRow Compute_LRFD_Performance_Row(const Run& run, int L, int s, int thrust_index) {
  const LoadCaseSummary& sum = run.results.summary[L];
  LRFDPerformanceRow row;
  row.phi = run.data.loads.combination[L].PhiFlexure;
  row.moment = sum.SectionMaxMoment[s];
  row.elastic = run.data.sections.PileSection[s].i_SectionType == kElasticSection;
  if (!row.elastic) {
    row.capacity = Factored_Capacity(run, L, s, thrust_index);
    row.fraction = row.moment / row.capacity;
    // Written as a negated less-than, so a moment equal to the capacity fails, and so does a NaN
    // moment or capacity. For example, moment 100 against capacity 100 gives fails = true.
    row.fails = !(row.moment < row.capacity);
  }
  row.shear = sum.SectionMaxShear[s];
  row.top_deflection = sum.TopDeflection;
  row.top_rotation = sum.TopRotation;
  return row;
}

namespace {

// One row of the performance table; returns true when the section fails under the combination.
bool Write_Performance_Row(Run& run, int L, int s, int thrust_index, MostUsedPair& most) {
  Channel& r = run.rc.report;
  const LRFDPerformanceRow row = Compute_LRFD_Performance_Row(run, L, s, thrust_index);
  // Every piece before the combination name ends with `$`, so the whole row builds up on one open
  // line. The widths are 3, 1, 7, 3, then 10-column values with blank gaps.
  Write_Int(r, L, 3);
  Write_Blanks(r, 1);
  Write_Int(r, s, 7);
  Write_Blanks(r, 3);
  Write_Real(r, row.phi, 10);
  Write_Blanks(r, 6);
  if (row.elastic) {
    // An elastic section has no moment capacity: it can neither pass nor fail.
    put(r, R"((" Infinite ",$))");
    Write_Blanks(r, 3);
    Write_Real(r, row.moment, 10);
    Write_Blanks(r, 3);
    put(r, R"(("    N/A   ",$))");
    Write_Blanks(r, 3);
    put(r, R"(("    N/A      ",$))");
  } else {
    Write_Real(r, row.capacity, 10);
    Write_Blanks(r, 3);
    Write_Real(r, row.moment, 10);
    Write_Blanks(r, 3);
    // A fraction too wide for F10.4 is printed as ten asterisks, for example 123456.0, whose text
    // "123456.0000" is 11 characters.
    put(r, "(F10.4,$)", row.fraction);
    Write_Blanks(r, 3);
    put(r, row.fails ? R"((" > FAIL <    ",$))" : R"(("   Pass      ",$))");
    // Relative reserve of the section: capacity 200 and moment 150 give 0.25. Because of `<=`, a
    // later pair with an equal reserve replaces an earlier one.
    const double reserve = (row.capacity - row.moment) / row.capacity;
    if (!most.found || reserve <= most.reserve) most = {true, reserve, L, s};
  }
  Write_Real(r, row.shear, 10);
  Write_Blanks(r, 3);
  Write_Real(r, row.top_deflection, 10);
  Write_Blanks(r, 3);
  Write_Real(r, row.top_rotation, 10);
  Write_Blanks(r, 3);
  // The "(A)" layout has no `$`, so writing the name also ends the row's line.
  put(r, "(A)", Combination_Name(run.data.loads.combination[L]));
  return row.fails;
}

// Largest developed moment against the factored capacity of every section, combination by
// combination, with the verdicts and the pair closest to its capacity.
void Write_LRFD_Performance(Run& run) {
  Channel& r = run.rc.report;
  // The case count is bounded by the load count and both table limits. Sections and cases are
  // indexed from 1 in the loops below.
  const int num_cases =
      std::min({run.data.loads.i_NumLoads, kMaxSummaryCases, kMaxLRFDCombinations});
  const int num_sections = std::clamp(run.data.sections.i_NumSections, 0, kMaxSections);
  Write_Performance_Heading(r, run.data.options.IUNITS);
  MostUsedPair most;
  int failures = 0;
  for (int L = 1; L <= num_cases; ++L) {
    const int thrust_index = fn_LRFD_Thrust_Index(run, L);
    for (int s = 1; s <= num_sections; ++s) {
      // Each failing pair of case and section records warning -400 and adds one to `failures`, so
      // the count is of pairs, not of distinct cases.
      if (!Write_Performance_Row(run, L, s, thrust_index, most)) continue;
      Record_Warning(run.rc, -400);
      ++failures;
    }
  }
  if (failures > 0) {
    // I0 writes the count in as few columns as it needs.
    put(r, R"((/,I0," LRFD load combinations have failed."))", failures);
  } else {
    put(r, R"((/,"All LRFD load combinations have passed for all pile sections."))");
  }
  put(r, R"((//,"The load case and pile section with the greatest level of developed moment )"
         R"(capacity is:"))");
  // When every section is elastic, `most` is never set, and case 0 and section 0 are printed.
  put(r, R"(("LRFD Load Case No. ",I0))", most.load_case);
  put(r, R"(("Pile Section No.   ",I0,/))", most.section);
}

} // namespace

// LRFD runs get only the LRFD column headings. Other runs get the load-type definitions and then
// their column headings. Either way, the dashed rule follows for any units.
void Write_Summary_Heading(Channel& report, std::int32_t units, bool lrfd) {
  if (lrfd) {
    Write_LRFD_Column_Headings(report, units);
  } else {
    Write_Load_Type_Definitions(report, units);
    Write_Column_Headings(report, units);
  }
  put(report, R"(("----  ----  --------------  --------------  -------------  -------------  )"
              R"(-------------  -------------  -------------"))");
}

// The row is built on one open line: case number, a blank, the first condition text, Condition1 in
// 11 columns, the second text, Condition2, three 15-column values, four blanks, and the maximum
// shear. The closing F15.8 has no `$`, so it ends the line.
void Write_Summary_Row(Channel& report, int load_case, std::int32_t loading_type,
                       const LoadCaseSummary& sum) {
  ConditionTexts texts{};
  if (!Condition_Texts(loading_type, texts)) return;
  Write_Int(report, load_case, 3);
  Write_Blanks(report, 1);
  put(report, "(A,$)", texts.first);
  Write_Real(report, sum.Condition1, 11);
  put(report, "(A,$)", texts.second);
  Write_Real(report, sum.Condition2, 11);
  Write_Real(report, sum.AxialThrust, 15);
  Write_Real(report, sum.TopDeflection, 15);
  Write_Real(report, sum.MaxMoment, 15);
  Write_Blanks(report, 4);
  Write_Real(report, sum.MaxShear, 11);
  // The rotation is always fixed-point with 8 decimals. A magnitude such as 1234567.0 needs 16
  // columns and is printed as 15 asterisks.
  put(report, "(F15.8)", sum.TopRotation);
}

void Write_Summary_Tables(Run& run) {
  // Nothing is written while a stiffness computation is running.
  if (run.results.b_StiffnessInProgress) return;
  const AnalysisOptions& opt = run.data.options;
  Channel& report = run.rc.report;
  const int num_cases = std::min(run.data.loads.i_NumLoads, kMaxSummaryCases);
  Write_Summary_Title(report);
  Write_Summary_Heading(report, opt.IUNITS, opt.b_UseLRFD);
  for (int L = 1; L <= num_cases; ++L) {
    const LoadCaseSummary& sum = run.results.summary[L];
    // Every LRFD combination is solved with the shear and moment at the head.
    const std::int32_t type = opt.b_UseLRFD ? std::int32_t{kShearAndMoment} : sum.i_LoadingType;
    Write_Summary_Row(report, L, type, sum);
  }
  // The plot records come in a second pass, one per case in case order, after the whole report
  // table has been written.
  for (int L = 1; L <= num_cases; ++L) {
    const LoadCaseSummary& sum = run.results.summary[L];
    Write_Plot_Line13(run.rc.plot, sum.TopShear, sum.TopDeflection, sum.MaxMoment, sum.MaxShear,
                      sum.TopRotation, opt.IUNITS);
  }
  // The LRFD performance table follows the summary table and the plot records.
  if (opt.b_UseLRFD) Write_LRFD_Performance(run);
}

} // namespace kavro
