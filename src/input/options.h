// Title and analysis options of the input data file (TITLE and OPTIONS blocks).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kavro {

inline constexpr int kNumTitleLines = 5;

// Unit systems of input, computation and output.
enum UnitCode : std::int32_t { kUnitsUSCS = 1, kUnitsSI = 2, kUnitsGeneral = 3 };

// Kinds of analysis: nonlinear bending stiffness of the sections only, or the laterally loaded pile.
enum AnalysisKind : std::int32_t { kAnalysisEIOnly = 2, kAnalysisLateral = 3 };

struct AnalysisOptions {
  std::int32_t IUNITS = 0;
  bool b_UseLRFD = false;
  bool b_ComputeKmatrix = false;
  bool b_UseSoilMovement = false;
  std::int32_t i_Analysis_Type = 0;
  bool b_CyclicLoading = false;
  double NumberOfCycles = 0.0;
  std::int32_t i_MaxIterations = 0;
  double MaxAllowableDeflection = 0.0;  // length unit of the file
  double ConvergenceTolerance = 0.0;    // length unit of the file
  std::int32_t i_NumPileIncrements = 0;
  bool b_PrintSummaryOnly = false;
  std::int32_t i_PrintIncrement = 0;
  bool b_PrintPYCurves = false;
  bool b_ComputeInteraction = false;
  std::int32_t i_InteractionCode = 0;  // 1 AASHTO, 2 ACI318, 3 Eurocode2; 0 without interaction
  bool b_ComputePushover = false;
  bool b_ComputePileBuckling = false;
  // Points of the p-y multiplier table: preset to 1 or 0 by the p-y modifier option, replaced by
  // the count of the p-y multiplier block when that block is read.
  std::int32_t i_NumPYMultipliers = 0;
};

// Five title lines of 256 characters, blank-padded.
using TitleLines = std::array<std::string, kNumTitleLines>;

}  // namespace kavro
