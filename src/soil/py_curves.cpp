// The p-y pass over the layers and the dispatch to the criteria.
#include "soil/py_curves.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "input/soil_types.h"
#include "soil/criteria.h"

namespace kavro {

namespace {

using PYCriterion = void (*)(Run& run, int j);

struct PyCriterionEntry {
  std::string_view code;
  PYCriterion criterion;
};

// One entry per criterion, in the order the codes are compared.
constexpr PyCriterionEntry kCriteria[] = {
    {kCodeSoftClay, PY_Soft_Clay},
    {kCodeSoftClayJ, PY_Soft_Clay_J},
    {kCodeStiffClayFreeWater, PY_Stiff_Clay_Free_Water},
    {kCodeStiffClayNoFreeWater, PY_Stiff_Clay_No_Free_Water},
    {kCodeStiffClayNoFreeWaterK, PY_Stiff_Clay_No_Free_Water_K},
    {kCodeSand, PY_Sand},
    {kCodeApiSand, PY_API_Sand},
    {kCodeLiquefiedSand, PY_Liquefied_Sand},
    {kCodeCementedSilt, PY_Cemented_Silt},
    {kCodeUserPY, PY_User_Curves},
    {kCodeWeakRock, PY_Weak_Rock},
    {kCodeVuggyLimestone, PY_Vuggy_Limestone},
    {kCodeMassiveRock, PY_Massive_Rock},
    {kCodeLoess, PY_Loess},
    {kCodePiedmont, PY_Piedmont},
    {kCodeElasticSubgrade, PY_Elastic_Subgrade},
};

std::int32_t Layer_Type(const Run& run, int j) {
  return run.data.soil.layers[j].i_SoilLayer_py_Type;
}

// Runtime Error 29 to one channel; the run message copy words its second line differently.
void Write_Thin_Layer_Error(Run& run, Channel& channel, int j, bool b_Report) {
  const NodeArrays& nodes = run.nodes;
  const SoilLayer& layer = run.data.soil.layers[j];
  const std::string_view len = run.units.length;
  const double thickness = layer.XLayerBottom - layer.XLayerTop;
  const int increments = nodes.n - 1;
  const double increment = nodes.L / increments;
  // Increments that would put a node into the layer, truncated as an integer count.
  const double estimate = nodes.L / thickness;
  const long long needed = std::isfinite(estimate) && std::fabs(estimate) < 2.0E9
                               ? static_cast<long long>(estimate)
                               : std::numeric_limits<int>::max();
  put(channel, R"((/,/,"**** Runtime Error No. 29 ****",/))");
  put(channel,
      R"(("PROBLEM:  The thickness of layer ",I0," was too thin to contain a nodal point."))", j);
  if (b_Report) {
    put(channel, R"(("          This layer lacks a nodal point and this prevents the correct )"
                 R"(computation of p-y curves for the layer . "))");
  } else {
    put(channel, R"(("          This layer lacks a nodal point and this prevents the correct )"
                 R"(computation of the layer's p-y curves. "))");
  }
  put(channel,
      R"(("          The thickness of layer ",I0," is ",F9.3,1X,A," and the pile increment )"
      R"(length is ",F9.3,1X,A))",
      j, thickness, len, increment, len);
  put(channel, R"(("          The current number of pile increments is ",I0,"."))", increments);
  put(channel,
      R"(("          The estimated minimum number of increments needed to get at least one )"
      R"(nodal point in the layer is ",I0,".",/))",
      needed);
  put(channel, R"(("SOLUTION: Increase the number of pile increments. Up to 500 pile increments )"
               R"(are allowed in Kavro."))");
  put(channel, R"(("          If this error occurs with the maximum number of pile increments, )"
               R"(you will need to combine the thinnest"))");
  put(channel, R"(("          soil layer with an adjacent layer.",/,/))");
}

void Runtime_Error_29(Run& run, int j) {
  Write_Thin_Layer_Error(run, run.rc.report, j, true);
  Write_Thin_Layer_Error(run, run.rc.messages, j, false);
  Error_Stop(run.rc, "RUN00029", 229);
}

// A layer that holds no node although it starts above the last node, and whose curves would be
// needed with the layering correction.
bool Layer_Lacks_Node(const Run& run, int j) {
  const SoilState& st = run.soil;
  return j > 1 && run.nodes.i_TopNodeInLayer[j] == 0 &&
         run.data.soil.layers[j].XLayerTop < run.nodes.x[run.nodes.n] &&
         st.XEquivalentTop[j] == kXEquivalentNotComputed && !st.b_BelowRock[j];
}

} // namespace

bool Is_Rock_Type_Layer(const Run& run, int j) {
  const std::int32_t type = Layer_Type(run, j);
  return Soil_Type_Is(type, kCodeWeakRock) || Soil_Type_Is(type, kCodeVuggyLimestone) ||
         Soil_Type_Is(type, kCodeMassiveRock) || Soil_Type_Is(type, kCodePiedmont) ||
         Soil_Type_Is(type, kCodeElasticSubgrade);
}

bool Run_PY_Criterion(Run& run, int j) {
  const std::int32_t type = Layer_Type(run, j);
  for (const PyCriterionEntry& entry : kCriteria) {
    if (Soil_Type_Is(type, entry.code)) {
      entry.criterion(run, j);
      return true;
    }
  }
  return false;
}

void Compute_PY_Curves(Run& run, int iteration, bool b_InPassLoop) {
  SoilState& st = run.soil;
  NodeArrays& nodes = run.nodes;
  const int layers = std::clamp(run.data.soil.i_Number_of_Layers, 0, kMaxSoilLayers);
  // The first curves of a solution start afresh; the passes after them reuse what they kept.
  if (!b_InPassLoop) ++nodes.py_generation;
  st.i_RockLayersAbove = 0;
  for (int j = 1; j <= layers; ++j) {
    const bool b_HasNodes = nodes.i_TopNodeInLayer[j] != 0;
    if (b_HasNodes) {
      st.i_FirstNode = nodes.i_TopNodeInLayer[j];
      st.i_LastNode = nodes.i_BottomNodeInLayer[j];
      Run_PY_Criterion(run, j);
      if (failed(run.rc)) return;
    }
    // Below a rock layer the true depth is used; a layer without nodes is flagged as well, so
    // that a thin layer under rock is not taken for a missing node.
    if (!Soil_Type_Is(Layer_Type(run, j), kCodeUserPY) && st.i_RockLayersAbove > 0) {
      st.b_BelowRock[j] = true;
    }
    if (b_HasNodes && Is_Rock_Type_Layer(run, j)) ++st.i_RockLayersAbove;
    if (iteration == 1 && Layer_Lacks_Node(run, j)) {
      Runtime_Error_29(run, j);
      return;
    }
  }
  if (iteration == 1 && !b_InPassLoop) {
    for (int k = 1; k <= nodes.n; ++k) {
      if (std::isnan(nodes.Es[k])) nodes.Es[k] = 0.0;
    }
  }
}

void Compute_PY_Curves(Run& run) { Compute_PY_Curves(run, 1, false); }

} // namespace kavro
