// Readers of the control data of the special analyses: pile-head stiffness matrix, pushover and
// buckling. Every record holds one value.
#include <cstdint>

#include "input/interaction_reader.h"
#include "input/interaction_records.h"

namespace kavro {

namespace {

constexpr std::int32_t kKmatrixInputMaxima = 2;
// Fixity 2 analyses both free and fixed head, so each deflection takes two load case steps.
constexpr std::int32_t kPushoverFreeAndFixedHead = 2;
constexpr std::int32_t kPushoverLogarithmic = 0;
constexpr std::int32_t kPushoverArithmetic = 1;
constexpr std::int32_t kPushoverUserDeflections = 2;

// Pushover steps fill the load case table; with both head fixities every deflection is
// analysed twice, and user deflections are also bounded by their own table.
int Pushover_Point_Room(const PushoverControl& pc) {
  // Example: 200 steps with both fixities leave room for 100 points. With user deflections as
  // well, those 100 also fit the kMaxPushoverDeflections table.
  if (pc.i_PushoverFixity == kPushoverFreeAndFixedHead) return kMaxSpecialAnalysisSteps / 2;
  if (pc.i_PushoverDistribution == kPushoverUserDeflections) return kMaxPushoverDeflections;
  return kMaxSpecialAnalysisSteps;
}

// Logarithmic and arithmetic grids read only their two bounds, and user deflections read one
// record per point. Any other distribution code reads no deflection record and returns true.
bool Read_Pushover_Deflections(InputReader& in, RunControl& rc, PushoverControl& pc) {
  if (pc.i_PushoverDistribution == kPushoverLogarithmic ||
      pc.i_PushoverDistribution == kPushoverArithmetic) {
    return Read_Real_Record(in, rc, "maximum pushover deflection", pc.PushoverMaxDeflection) &&
           Read_Real_Record(in, rc, "minimum pushover deflection", pc.PushoverMinDeflection);
  }
  if (pc.i_PushoverDistribution == kPushoverUserDeflections) {
    // The index runs from 1 to i_NumPushoverPoints, which Pushover_Point_Room has already bounded
    // to the deflection table.
    for (std::int32_t j = 1; j <= pc.i_NumPushoverPoints; ++j) {
      if (!Read_Real_Record(in, rc, "pushover deflection", pc.PushoverDeflections[j])) {
        return false;
      }
    }
  }
  return true;
}

} // namespace

// Reads the method, the point count and the distribution, then the two maxima only for method 2.
// It stops at the first record that fails, and leaves the later fields as they were.
void Read_Stiffness_Data(InputReader& in, ProblemData& pd, RunControl& rc) {
  if (!pd.options.b_ComputeKmatrix) return;
  StiffnessMatrixControl& sc = pd.interaction.stiffness;
  if (!Read_Int_Record(in, rc, "stiffness matrix method", sc.i_KmatrixMethod)) return;
  std::int32_t points = 0;
  if (!Read_Int_Record(in, rc, "number of stiffness matrix points", points)) return;
  // The count is stored only after it passes the room check, so a rejected count never reaches
  // i_NumKmatrixPoints.
  if (!Check_Table_Room(rc, "pile-head stiffness matrix points", points, kMaxKmatrixPoints)) {
    return;
  }
  sc.i_NumKmatrixPoints = points;
  if (!Read_Int_Record(in, rc, "stiffness matrix point distribution", sc.i_KmatrixDistribution)) {
    return;
  }
  // Method 2 is the only method whose maxima come from the file. With any other method the block
  // ends after the distribution record.
  if (sc.i_KmatrixMethod != kKmatrixInputMaxima) return;
  if (!Read_Real_Record(in, rc, "maximum pile-head displacement", sc.KmatrixMaxDisplacement)) {
    return;
  }
  Read_Real_Record(in, rc, "maximum pile-head rotation", sc.KmatrixMaxRotation);
}

// Fixity and distribution are read before the count because the room allowed for the count depends
// on both.
void Read_Pushover_Data(InputReader& in, ProblemData& pd, RunControl& rc) {
  if (!pd.options.b_ComputePushover) return;
  PushoverControl& pc = pd.interaction.pushover;
  if (!Read_Int_Record(in, rc, "pushover pile-head fixity", pc.i_PushoverFixity)) return;
  if (!Read_Int_Record(in, rc, "pushover point distribution", pc.i_PushoverDistribution)) return;
  std::int32_t points = 0;
  if (!Read_Int_Record(in, rc, "number of pushover points", points)) return;
  if (!Check_Table_Room(rc, "pushover points", points, Pushover_Point_Room(pc))) return;
  pc.i_NumPushoverPoints = points;
  if (!Read_Pushover_Deflections(in, rc, pc)) return;
  Read_Real_Record(in, rc, "pushover axial thrust", pc.PushoverAxialThrust);
}

// All five reals are read whatever the fixity, so the record count of the block never depends on
// it.
void Read_Buckling_Data(InputReader& in, ProblemData& pd, RunControl& rc) {
  if (!pd.options.b_ComputePileBuckling) return;
  BucklingControl& bc = pd.interaction.buckling;
  if (!Read_Int_Record(in, rc, "buckling pile-head fixity", bc.i_BucklingFixity)) return;
  std::int32_t loads = 0;
  if (!Read_Int_Record(in, rc, "number of buckling axial loads", loads)) return;
  if (!Check_Table_Room(rc, "buckling axial loads", loads, kMaxBucklingLoads)) return;
  bc.i_NumBucklingLoads = loads;
  if (!Read_Real_Record(in, rc, "buckling pile-head shear", bc.BucklingShear)) return;
  if (!Read_Real_Record(in, rc, "buckling pile-head moment", bc.BucklingMoment)) return;
  if (!Read_Real_Record(in, rc, "buckling pile-head slope", bc.BucklingSlope)) return;
  if (!Read_Real_Record(in, rc, "buckling rotational stiffness", bc.BucklingRotStiffness)) return;
  Read_Real_Record(in, rc, "maximum buckling compression load", bc.BucklingMaxLoad);
}

} // namespace kavro
