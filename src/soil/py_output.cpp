// p-y curves at the output depths: the depths take the place of the nodes for one print-mode run
// of every layer's criterion, then the pile's own nodes are put back.
#include "soil/py_output.h"

#include <algorithm>

#include "output/plot_records.h"
#include "soil/py_curves.h"

namespace kavro {

namespace {

using LayerRanges = std::array<std::int32_t, kMaxSoilLayers + 1>;

int Num_Layers(const Run& run) {
  return std::clamp(run.data.soil.i_Number_of_Layers, 0, kMaxSoilLayers);
}

// Back to the pile's own nodes: equal increments from the head, the last node exactly at the tip;
// the layer ranges are those the nodes had before (the node depths were not touched).
void Restore_Pile_Nodes(Run& run, const LayerRanges& top, const LayerRanges& bottom) {
  NodeArrays& nodes = run.nodes;
  for (int k = 1; k <= nodes.n; ++k) nodes.s[k] = (k - 1) * nodes.h;
  nodes.s[nodes.n] = nodes.L;
  nodes.i_TopNodeInLayer = top;
  nodes.i_BottomNodeInLayer = bottom;
}

// Every layer that holds output depths, top down, prints their curves; each such layer's blocks
// are followed by two empty lines. False once the run has failed.
bool Print_Layer_Curves(Run& run) {
  SoilState& st = run.soil;
  const NodeArrays& nodes = run.nodes;
  for (int j = 1; j <= Num_Layers(run); ++j) {
    // Below rock the curves use the true depth, as they did in the analysis.
    st.i_RockLayersAbove = st.b_BelowRock[j] ? 1 : 0;
    if (nodes.i_TopNodeInLayer[j] == 0) continue;
    st.i_FirstNode = nodes.i_TopNodeInLayer[j];
    st.i_LastNode = nodes.i_BottomNodeInLayer[j];
    Run_PY_Criterion(run, j);
    if (failed(run.rc)) return false;
    put(run.rc.report, "(/,/)");
  }
  return true;
}

} // namespace

void Assign_PY_Output_Depths_To_Layers(Run& run, int num_depths) {
  NodeArrays& nodes = run.nodes;
  const int n = num_depths;
  nodes.i_TopNodeInLayer.fill(0);
  nodes.i_BottomNodeInLayer.fill(0);
  const int layers = Num_Layers(run);
  if (layers == 0) {
    nodes.i_BottomNodeInLayer[1] = n;
    return;
  }
  if (n < 1) return;
  int last_found = 0;
  for (int j = 1; j <= layers; ++j) {
    const SoilLayer& layer = run.data.soil.layers[j];
    int k = 1;
    while (k <= n && !(layer.XLayerTop <= nodes.s[k])) ++k;
    if (k > n || layer.XLayerBottom < nodes.s[k]) continue;
    nodes.i_TopNodeInLayer[j] = k;
    last_found = j;
    if (!(layer.XLayerBottom < nodes.s[n])) break;
  }
  if (last_found == 0) return;
  // A layer ends just above the first depth of the next layer that holds depths.
  int next_top = n + 1;
  for (int j = last_found; j >= 1; --j) {
    if (nodes.i_TopNodeInLayer[j] == 0) continue;
    nodes.i_BottomNodeInLayer[j] = next_top - 1;
    next_top = nodes.i_TopNodeInLayer[j];
  }
}

void Report_PY_Curves_At_Depths(Run& run) {
  RunControl& rc = run.rc;
  const InteractionInput& ia = run.data.interaction;
  const int n = std::clamp(ia.i_NumPYOutputDepths, 0, kMaxPYOutputDepths);
  Write_Plot_Line6(rc.plot, n);
  put(rc.messages, R"(("Computing p-y curves for output at user-specified depths."))");
  put(rc.report, R"((80('-'),/,20X,"p-y Curves Reported for Specified Depths",/,80('-')))");
  if (n < 1) return;

  NodeArrays& nodes = run.nodes;
  const LayerRanges top = nodes.i_TopNodeInLayer;
  const LayerRanges bottom = nodes.i_BottomNodeInLayer;
  for (int i = 1; i <= n; ++i) nodes.s[i] = ia.PyOutputDepth[i].depth;
  Assign_PY_Output_Depths_To_Layers(run, n);

  run.soil.b_PrintMode = true;
  const bool b_Done = Print_Layer_Curves(run);
  run.soil.b_PrintMode = false;
  if (!b_Done) return;
  Restore_Pile_Nodes(run, top, bottom);
}

} // namespace kavro
