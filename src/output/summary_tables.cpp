// Summary tables of all load cases, written once after the last case from the values the results
// report kept for each case.
#include "output/summary_tables.h"

#include <algorithm>

#include "output/plot_records.h"
#include "output/report_format.h"

namespace kavro {

namespace {

void Write_Summary_Title(Channel& r) {
  put(r, R"#((/,/,/,80("-"),/,27X,"Summary of Pile Response(s)",/,80("-"),//))#");
}

void Write_Load_Type_Definitions(Channel& r, std::int32_t units) {
  put(r, R"(("Definitions of Pile-head Loading Conditions:",/))");
  if (units == kUnitsUSCS) {
    put(r, R"(("Load Type 1: Load 1 = Shear, lbs, and Load 2 = Moment, in-lbs"))");
    put(r, R"(("Load Type 2: Load 1 = Shear, lbs, and Load 2 = Slope, radians"))");
    put(r, R"(("Load Type 3: Load 1 = Shear, lbs, and Load 2 = Rotational Stiffness, )"
           R"(in-lbs/radian"))");
    put(r, R"(("Load Type 4: Load 1 = Top Deflection, inches, and Load 2 = Moment, in-lbs"))");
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

} // namespace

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
  put(report, "(F15.8)", sum.TopRotation);
}

void Write_Summary_Tables(Run& run) {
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
  for (int L = 1; L <= num_cases; ++L) {
    const LoadCaseSummary& sum = run.results.summary[L];
    Write_Plot_Line13(run.rc.plot, sum.TopShear, sum.TopDeflection, sum.MaxMoment, sum.MaxShear,
                      sum.TopRotation, opt.IUNITS);
  }
  if (opt.b_UseLRFD) Stop_Not_Yet_Supported(run.rc, "The LRFD performance table");
}

} // namespace kavro
