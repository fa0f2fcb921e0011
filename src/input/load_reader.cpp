// LOADING block: pile-head load cases and the distributed lateral load along the pile.
#include "input/load_reader.h"

namespace kavro {

namespace {

// One load case record: number (ignored), loading type, the two conditions, axial thrust and the
// code of the length study (1 = no study, any other value = study).
bool Read_Load_Case(InputReader& in, RunControl& rc, PileHeadLoad& load) {
  FreeFormatRecord rec = Begin_Record(in, "pile-head load case record");
  std::int32_t number = 0;
  std::int32_t length_study_code = 0;
  if (!Read_Int(rec, rc, number) || !Read_Int(rec, rc, load.i_LoadingType) ||
      !Read_Real(rec, rc, load.Condition1) || !Read_Real(rec, rc, load.Condition2) ||
      !Read_Real(rec, rc, load.AxialThrust) || !Read_Int(rec, rc, length_study_code)) {
    return false;
  }
  load.b_ComputeYtopVsLength = length_study_code != 1;
  return true;
}

// Count record and points of the distributed lateral load. Without points the count is 0 and the
// first two points are cleared, so no point of an earlier run is left at the head of the table.
void Read_Distributed_Load(InputReader& in, DistributedLoad& dist, RunControl& rc) {
  FreeFormatRecord count_rec = Begin_Record(in, "distributed load count record");
  std::int32_t count = 0;
  if (!Read_Int(count_rec, rc, count)) return;
  if (count < 1) {
    dist.i_NumDistLoadPoints = 0;
    for (int j = 1; j <= 2; ++j) {
      dist.depth[j] = 0.0;
      dist.intensity[j] = 0.0;
    }
    return;
  }
  if (!Check_Table_Room(rc, "distributed lateral load points", count, kMaxDistLoadPoints, 1)) {
    return;
  }
  dist.i_NumDistLoadPoints = count;
  for (int j = 1; j <= count; ++j) {
    FreeFormatRecord rec = Begin_Record(in, "distributed load point record");
    std::int32_t number = 0;
    if (!Read_Int(rec, rc, number) || !Read_Real(rec, rc, dist.depth[j]) ||
        !Read_Real(rec, rc, dist.intensity[j])) {
      return;
    }
  }
}

} // namespace

void Read_Loading(InputReader& in, ProblemData& pd, RunControl& rc) {
  put(rc.messages, R"(("Reading pile head loading data"))");
  LoadInput& loads = pd.loads;

  FreeFormatRecord count_rec = Begin_Record(in, "load case count record");
  std::int32_t count = 0;
  if (!Read_Int(count_rec, rc, count)) return;
  if (!Check_Table_Room(rc, "pile-head load cases", count, kMaxLoadCases)) return;
  loads.i_NumLoads = count;

  for (int i = 1; i <= count; ++i) {
    if (!Read_Load_Case(in, rc, loads.load[i])) return;
  }
  Read_Distributed_Load(in, loads.distributed, rc);
}

} // namespace kavro
