// Readers of the blocks that shape the soil-pile interaction: ground slope and pile batter, tip
// shear curve, soil movement profile, p-y multipliers for group action and p-y output depths.
#include <cmath>
#include <cstdint>
#include <utility>

#include "input/interaction_reader.h"
#include "input/interaction_records.h"

namespace kavro {

namespace {

constexpr double kPi = 3.141592653589793;
// Two output depths closer than this are one depth.
constexpr double kSameDepthTolerance = 1.0E-6;

double Degrees_To_Radians(double degrees) { return degrees * kPi / 180.0; }

// Reads a record that starts with the index of its item: the index is read and ignored.
bool Skip_Record_Index(FreeFormatRecord& rec, RunControl& rc) {
  // The index is parsed so that a malformed index still raises an input error, but its value is
  // discarded.
  std::int32_t index = 0;
  return Read_Int(rec, rc, index);
}

// The fields come in the order index, displacement, shear. The && chain stops at the first field
// that fails.
bool Read_Tip_Shear_Point(InputReader& in, RunControl& rc, TipShearPoint& point) {
  FreeFormatRecord rec = Begin_Record(in, "tip shear curve point (index, displacement, shear)");
  return Skip_Record_Index(rec, rc) && Read_Real(rec, rc, point.displacement) &&
         Read_Real(rec, rc, point.shear);
}

bool Read_Soil_Move_Point(InputReader& in, RunControl& rc, SoilMovePoint& point) {
  FreeFormatRecord rec = Begin_Record(in, "soil movement point (index, depth, movement)");
  return Skip_Record_Index(rec, rc) && Read_Real(rec, rc, point.depth) &&
         Read_Real(rec, rc, point.movement);
}

bool Read_PY_Modifier_Row(InputReader& in, RunControl& rc, PYModifierRow& row) {
  FreeFormatRecord rec =
      Begin_Record(in, "p-y multiplier row (index, depth, p-multiplier, y-multiplier)");
  return Skip_Record_Index(rec, rc) && Read_Real(rec, rc, row.depth) &&
         Read_Real(rec, rc, row.p_multiplier) && Read_Real(rec, rc, row.y_multiplier);
}

bool Read_PY_Output_Depth(InputReader& in, RunControl& rc, PyOutputDepthRecord& record) {
  FreeFormatRecord rec = Begin_Record(in, "p-y output depth (index, depth)");
  return Skip_Record_Index(rec, rc) && Read_Real(rec, rc, record.depth);
}

// Error 53 is raised for a count outside 2 to 100. It is written to the run message file and the
// report, then stops with status 153.
void Stop_Soil_Move_Count(RunControl& rc, std::int32_t count) {
  constexpr std::string_view layout =
      R"(("**** Input Data Error No. 53 ****",/,/,)"
      R"("Number of lines specified for soil movement data = ",I0,/,)"
      R"("The number of lines of soil movement data cannot be less than 2 or exceed 100.",/))";
  put(rc.messages, layout, count);
  put(rc.report, layout, count);
  Error_Stop(rc, "INP00053", 153);
}

// Exchange sort of the output depths, shallowest first.
void Sort_PY_Output_Depths(InteractionInput& ia) {
  // Whole records are swapped, so each depth keeps its own fields.
  const std::int32_t n = ia.i_NumPYOutputDepths;
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    for (std::int32_t j = i + 1; j <= n; ++j) {
      if (ia.PyOutputDepth[j].depth < ia.PyOutputDepth[i].depth) {
        std::swap(ia.PyOutputDepth[i], ia.PyOutputDepth[j]);
      }
    }
  }
}

// Drops depths that repeat an earlier one, so that each curve is reported once. Only the depth
// moves up; the other fields of every record are empty.
void Remove_Repeated_PY_Output_Depths(InteractionInput& ia) {
  // n refers to the stored count, so each removal shrinks i_NumPYOutputDepths directly. After a
  // removal j is not advanced, because the shifted-in depth still has to be compared. Example: 1,
  // 1, 1.0000005, 2 become 1, 2.
  std::int32_t& n = ia.i_NumPYOutputDepths;
  for (std::int32_t i = 1; i < n; ++i) {
    std::int32_t j = i + 1;
    while (j <= n) {
      if (std::abs(ia.PyOutputDepth[j].depth - ia.PyOutputDepth[i].depth) < kSameDepthTolerance) {
        for (std::int32_t k = j; k < n; ++k)
          ia.PyOutputDepth[k].depth = ia.PyOutputDepth[k + 1].depth;
        --n;
      } else {
        ++j;
      }
    }
  }
}

} // namespace

// Both angles are read in degrees before anything is stored. Example: slope 10 and batter 4 give
// an effective slope of 6°, about 0.1047 rad.
void Read_Batter_And_Slope(InputReader& in, ProblemData& pd, RunControl& rc) {
  InteractionInput& ia = pd.interaction;
  put(rc.messages, R"(("Reading pile batter and ground slope angles"))");
  double slope_degrees = 0.0;
  double batter_degrees = 0.0;
  if (!Read_Real_Record(in, rc, "ground slope angle", slope_degrees)) return;
  if (!Read_Real_Record(in, rc, "pile batter angle", batter_degrees)) return;
  ia.GroundSlopeAngle = Degrees_To_Radians(slope_degrees);
  ia.PileBatterAngle = Degrees_To_Radians(batter_degrees);
  ia.EffectiveSlope = ia.GroundSlopeAngle - ia.PileBatterAngle;
}

void Read_Tip_Shear(InputReader& in, ProblemData& pd, RunControl& rc) {
  InteractionInput& ia = pd.interaction;
  std::int32_t count = 0;
  // The count is stored before the zero test, so a count of 0 records an empty curve and reads no
  // point records.
  if (!Read_Int_Record(in, rc, "number of tip shear curve points", count)) return;
  if (!Check_Table_Room(rc, "tip shear curve points", count, kMaxTipShearPoints)) return;
  ia.i_NumTipShearPoints = count;
  if (count <= 0) return;
  put(rc.messages, R"(("Reading tip shear data"))");
  for (std::int32_t i = 1; i <= count; ++i) {
    if (!Read_Tip_Shear_Point(in, rc, ia.TipShearCurve[i])) return;
  }
}

void Read_Soil_Movements(InputReader& in, ProblemData& pd, RunControl& rc) {
  // With soil movements off the block is left unread. The count is stored only after it passes the
  // range check.
  if (!pd.options.b_UseSoilMovement) return;
  InteractionInput& ia = pd.interaction;
  put(rc.messages, R"(("Reading soil movement data"))");
  std::int32_t count = 0;
  if (!Read_Int_Record(in, rc, "number of soil movement points", count)) return;
  if (count < kMinSoilMovePoints || count > kMaxSoilMovePoints) {
    Stop_Soil_Move_Count(rc, count);
    return;
  }
  ia.i_NumSoilMovePoints = count;
  for (std::int32_t i = 1; i <= count; ++i) {
    if (!Read_Soil_Move_Point(in, rc, ia.SoilMovementProfile[i])) return;
  }
  // SI files give soil movements in millimetres; the computation works in metres.
  if (pd.options.IUNITS == kUnitsSI) {
    for (std::int32_t i = 1; i <= count; ++i) ia.SoilMovementProfile[i].movement /= 1000.0;
  }
}

void Read_PY_Multipliers(InputReader& in, ProblemData& pd, RunControl& rc) {
  InteractionInput& ia = pd.interaction;
  std::int32_t count = 0;
  if (!Read_Int_Record(in, rc, "number of p-y multiplier rows", count)) return;
  if (!Check_Table_Room(rc, "p-y multiplier rows", count, kMaxPYMultipliers)) return;
  // The read count replaces the preset row count even when it is 0, and the table is then left
  // unread.
  pd.options.i_NumPYMultipliers = count;
  if (count <= 0) return;
  put(rc.messages, R"(("Reading p-y multiplier data"))");
  for (std::int32_t i = 1; i <= count; ++i) {
    if (!Read_PY_Modifier_Row(in, rc, ia.PYModifierTable[i])) return;
  }
}

void Read_PY_Output_Depths(InputReader& in, ProblemData& pd, RunControl& rc) {
  InteractionInput& ia = pd.interaction;
  // Entries are reset before the option test, so old depth records never survive, even when the
  // block is skipped.
  ia.PyOutputDepth.fill(PyOutputDepthRecord{});
  if (!pd.options.b_PrintPYCurves) return;
  put(rc.messages, R"(("Reading p-y output depths and optional y-values data"))");
  std::int32_t count = 0;
  if (!Read_Int_Record(in, rc, "number of p-y output depths", count)) return;
  if (!Check_Table_Room(rc, "p-y output depths", count, kMaxPYOutputDepths)) return;
  ia.i_NumPYOutputDepths = count;
  for (std::int32_t i = 1; i <= count; ++i) {
    if (!Read_PY_Output_Depth(in, rc, ia.PyOutputDepth[i])) return;
  }
  // Sorting first leaves the list shallowest first, and the removal then keeps the first depth of
  // each near-equal group.
  Sort_PY_Output_Depths(ia);
  Remove_Repeated_PY_Output_Depths(ia);
}

} // namespace kavro
