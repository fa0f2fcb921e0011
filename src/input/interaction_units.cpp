// Conversion of the soil-interaction depths to computation units.
#include <algorithm>
#include <cstdint>

#include "input/interaction_reader.h"

namespace kavro {

namespace {

constexpr double kInchesPerFoot = 12.0;

// Rows 1..count of a table, never beyond its room.
std::int32_t Rows_In_Table(std::int32_t count, int room) {
  return std::clamp<std::int32_t>(count, 0, room);
}

} // namespace

void Convert_Interaction_Units(ProblemData& pd) {
  // USCS files give these depths in feet; the computation works in inches. Soil movements, tip
  // displacements and pile-head deflections are already in inches.
  if (pd.options.IUNITS != kUnitsUSCS) return;
  InteractionInput& ia = pd.interaction;
  const std::int32_t moves = Rows_In_Table(ia.i_NumSoilMovePoints, kMaxSoilMovePoints);
  for (std::int32_t i = 1; i <= moves; ++i) ia.SoilMovementProfile[i].depth *= kInchesPerFoot;
  const std::int32_t depths = Rows_In_Table(ia.i_NumPYOutputDepths, kMaxPYOutputDepths);
  for (std::int32_t i = 1; i <= depths; ++i) ia.PyOutputDepth[i].depth *= kInchesPerFoot;
  const std::int32_t rows = Rows_In_Table(pd.options.i_NumPYMultipliers, kMaxPYMultipliers);
  for (std::int32_t i = 1; i <= rows; ++i) ia.PYModifierTable[i].depth *= kInchesPerFoot;
}

} // namespace kavro
