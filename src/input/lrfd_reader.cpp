// LRFD FACTORS AND CASES and LRFD LOADS blocks: the factored load combinations and the
// unfactored load groups from which the LRFD load cases are formed.
#include "input/load_reader.h"

#include <string>

namespace kavro {

namespace {

// Resistance factor used when the input gives none (0 or negative).
constexpr double kDefaultResistanceFactor = 0.75;

// Input Data Error 94: combination count outside 1..100.
void Stop_Combination_Count(RunControl& rc, std::int32_t count) {
  put(rc.report,
      R"((/,/,"***** Input Data Error No. 94 *****",/,/,)"
      R"("Number of LRFD load combinations outside of the valid range of 1 to 100.",/,/,)"
      R"("Number of LRFD load combinations input is ",I0,/,/))",
      count);
  Error_Stop(rc, "INP00094", 194);
}

// Input Data Error 72 message: a combination whose load factors sum to 0 or less.
void Report_Zero_Load_Factors(RunControl& rc, int combination) {
  put(rc.report,
      R"((/,/,"***** Input Data Error No. 72 *****",/,/,)"
      R"("All input load factors for LRFD analysis are zero.",/,/,)"
      R"("The number of the LRFD load combination in error is ",I0,/,/))",
      combination);
}

// Input Data Error 98: load group count outside 1..100.
void Stop_Load_Group_Count(RunControl& rc, std::int32_t count) {
  put(rc.report,
      R"((/,/,"***** Input Data Error No. 98 *****",/,/,)"
      R"("Number of LRFD loads specified is ",I0,/,)"
      R"("This is outside of the valid range to 1 to 100",/,/))",
      count);
  Error_Stop(rc, "INP00098", 198);
}

// Input Data Error 97: load group numbers must run 1, 2, 3, ...
void Stop_Load_Group_Order(RunControl& rc, std::int32_t number, int expected) {
  put(rc.report,
      R"((/,/,"***** Input Data Error No. 97 *****",/,/,)"
      R"("Input appears to be out-of-order for LRFD loading",/,)"
      R"("Input load number is ",I0," and the expected load number is ",I0,/,/))",
      number, expected);
  Error_Stop(rc, "INP00097", 197);
}

// Input Data Error 96: distributed load point numbers must run 1, 2, 3, ...
void Stop_Point_Order(RunControl& rc, int group, std::int32_t number, int expected) {
  put(rc.report,
      R"((/,/,"***** Input Data Error No. 96 *****",/,/,)"
      R"("Input appears to be out-of-order for LRFD distributed load ",I0,/,/,)"
      R"("Input distributed load point is ",I0,/,)"
      R"(" and the expected point number is ",I0,/,/))",
      group, number, expected);
  Error_Stop(rc, "INP00096", 196);
}

// Input Data Error 95: a distributed load needs no point or at least two (a line).
void Stop_Point_Count(RunControl& rc, int group, std::int32_t count) {
  put(rc.report,
      R"((/,/,"***** Input Data Error No. 95 *****",/,/,)"
      R"("Number of distributed load points for LRFD load number ",I0,)"
      R"(" is outside of the valid range of 0 or 2 to 100.",/,/,)"
      R"("The input number of distributed load points is ",I0,/,/))",
      group, count);
  Error_Stop(rc, "INP00095", 195);
}

// One combination: a record of index (ignored), 13 load factors and the two resistance
// factors, then its name on a line of its own.
bool Read_Combination(InputReader& in, RunControl& rc, LRFDCombination& combination) {
  FreeFormatRecord rec = Begin_Record(in, "LRFD load factor record");
  std::int32_t number = 0;
  if (!Read_Int(rec, rc, number)) return false;
  for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
    if (!Read_Real(rec, rc, combination.LoadFactor[t])) return false;
  }
  if (!Read_Real(rec, rc, combination.PhiFlexure) || !Read_Real(rec, rc, combination.PhiShear)) {
    return false;
  }
  std::string name;
  if (!Read_Keyword_Line(in, rc, "LRFD combination name line", name)) return false;
  combination.CombinationName.fill(' ');
  name.copy(combination.CombinationName.data(), combination.CombinationName.size());

  if (combination.PhiFlexure <= 0.0) combination.PhiFlexure = kDefaultResistanceFactor;
  if (combination.PhiShear <= 0.0) combination.PhiShear = kDefaultResistanceFactor;
  return true;
}

double Load_Factor_Sum(const LRFDCombination& combination) {
  double sum = 0.0;
  for (int t = 1; t <= kNumLRFDLoadTypes; ++t) sum += combination.LoadFactor[t];
  return sum;
}

// Points of the distributed load of group `group`, numbered 1..count in order.
bool Read_Group_Points(InputReader& in, RunControl& rc, int group, LRFDLoad& load) {
  for (int j = 1; j <= load.i_NumDistLoadPoints; ++j) {
    FreeFormatRecord rec = Begin_Record(in, "LRFD distributed load point record");
    std::int32_t number = 0;
    if (!Read_Int(rec, rc, number) || !Read_Real(rec, rc, load.depth[j]) ||
        !Read_Real(rec, rc, load.intensity[j])) {
      return false;
    }
    if (number != j) {
      Stop_Point_Order(rc, group, number, j);
      return false;
    }
  }
  return true;
}

// One load group: number (must equal its position), type, horizontal force, moment, axial
// force and the number of distributed load points, then the points.
bool Read_Load_Group(InputReader& in, RunControl& rc, int group, LRFDLoad& load) {
  FreeFormatRecord rec = Begin_Record(in, "LRFD load group record");
  std::int32_t number = 0;
  std::int32_t point_count = 0;
  if (!Read_Int(rec, rc, number) || !Read_Int(rec, rc, load.i_LRFDLoadType) ||
      !Read_Real(rec, rc, load.HorizontalForce) || !Read_Real(rec, rc, load.Moment) ||
      !Read_Real(rec, rc, load.AxialForce) || !Read_Int(rec, rc, point_count)) {
    return false;
  }
  if (number != group) {
    Stop_Load_Group_Order(rc, number, group);
    return false;
  }
  if (point_count != 0 && (point_count < 2 || point_count > kMaxLRFDDistLoadPoints)) {
    Stop_Point_Count(rc, group, point_count);
    return false;
  }
  load.i_NumDistLoadPoints = point_count;
  return Read_Group_Points(in, rc, group, load);
}

} // namespace

void Read_LRFD_Factors(InputReader& in, ProblemData& pd, RunControl& rc) {
  put(rc.messages, R"(("Reading LRFD load and resistance factor data "))");
  LoadInput& loads = pd.loads;

  FreeFormatRecord count_rec = Begin_Record(in, "LRFD combination count record");
  std::int32_t count = 0;
  if (!Read_Int(count_rec, rc, count)) return;
  if (count < 1 || count > kMaxLRFDCombinations) {
    Stop_Combination_Count(rc, count);
    return;
  }
  loads.i_NumLRFDCombinations = count;

  // A combination without load is reported, but the block is read to its end so that every
  // such combination is named before the run stops.
  bool any_without_load = false;
  for (int i = 1; i <= count; ++i) {
    LRFDCombination& combination = loads.combination[i];
    if (!Read_Combination(in, rc, combination)) return;
    if (Load_Factor_Sum(combination) <= 0.0) {
      Report_Zero_Load_Factors(rc, i);
      any_without_load = true;
    }
  }
  if (any_without_load) Error_Stop(rc, "INP00072", 172);
}

void Read_LRFD_Loads(InputReader& in, ProblemData& pd, RunControl& rc) {
  put(rc.messages, R"(("Reading LRFD unfactored load data"))");
  LoadInput& loads = pd.loads;

  FreeFormatRecord count_rec = Begin_Record(in, "LRFD load group count record");
  std::int32_t count = 0;
  if (!Read_Int(count_rec, rc, count)) return;
  if (count < 1 || count > kMaxLRFDLoads) {
    Stop_Load_Group_Count(rc, count);
    return;
  }
  loads.i_NumLRFDLoads = count;

  for (int g = 1; g <= count; ++g) {
    if (!Read_Load_Group(in, rc, g, loads.lrfd_load[g])) return;
  }
}

} // namespace kavro
