// Tests of the p-y curves written at requested depths: which layer prints each depth, the order
// and framing of the blocks, the plot records, and the node model put back afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/run.h"
#include "output/unit_labels.h"
#include "soil/py_output.h"
#include "report_lines.h"

namespace kavro {
namespace {

struct LayerSpec {
  std::int32_t type;
  double top, bottom;
};

// A USCS run over the given layers (soft clay: c 5 psi, eps50 0.01, 0.04 pci; elastic subgrade:
// ks 100 pci; loess: qc 500 psi), a vertical 24 in pile of length 240 in in 4 increments (nodes
// every 60 in, a node on an interface belonging to the lower layer) and the output depths.
std::unique_ptr<Run> Make_Run(const std::vector<LayerSpec>& layers,
                              const std::vector<double>& depths) {
  auto run = std::make_unique<Run>();
  run->data.options.IUNITS = kUnitsUSCS;
  run->data.options.i_NumPileIncrements = 4;
  run->data.options.NumberOfCycles = 1.0;
  Set_Unit_Labels(run->units, kUnitsUSCS);
  SoilInput& soil = run->data.soil;
  soil.i_Number_of_Layers = static_cast<std::int32_t>(layers.size());
  soil.profile.i_NumPoints = soil.unit_weights.i_NumPoints = 2 * soil.i_Number_of_Layers;
  for (std::size_t k = 0; k < layers.size(); ++k) {
    const int j = static_cast<int>(k) + 1;
    soil.layers[j] = {layers[k].type, layers[k].top, layers[k].bottom};
    for (int i = 2 * j - 1; i <= 2 * j; ++i) {
      soil.profile.XP[i] = soil.unit_weights.Depth[i] = i % 2 ? layers[k].top : layers[k].bottom;
      soil.unit_weights.EffUnitWeight[i] = 0.04;
      soil.profile.CP[i] = 5.0;
      soil.profile.P3[i] = 0.01;
      soil.profile.P8[i] = 500.0;
      soil.profile.P11[i] = 100.0;
    }
  }
  PropertyProfilePoints& pile = run->data.sections.PilePropertyProfile;
  pile.i_NumPropertyPoints = 2;
  pile.Depth[2] = 240.0;
  pile.Diameter[1] = pile.Diameter[2] = 24.0;

  NodeArrays& nodes = run->nodes;
  nodes.n = 5;
  nodes.L = 240.0;
  nodes.h = 60.0;
  for (int m = 1; m <= 5; ++m) nodes.s[m] = nodes.x[m] = (m - 1) * 60.0;
  for (int j = 1; j <= soil.i_Number_of_Layers; ++j) {
    for (int m = 1; m <= 5; ++m) {
      const bool inside = nodes.x[m] >= soil.layers[j].XLayerTop &&
                          (nodes.x[m] < soil.layers[j].XLayerBottom || m == 5);
      if (!inside) continue;
      if (nodes.i_TopNodeInLayer[j] == 0) nodes.i_TopNodeInLayer[j] = m;
      nodes.i_BottomNodeInLayer[j] = m;
    }
  }
  InteractionInput& ia = run->data.interaction;
  ia.i_NumPYOutputDepths = static_cast<std::int32_t>(depths.size());
  for (std::size_t i = 0; i < depths.size(); ++i) ia.PyOutputDepth[i + 1].depth = depths[i];
  return run;
}

using test::Lines_Of;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

const std::string kBanner = std::string(80, '-') + "\n" + std::string(20, ' ') +
                            "p-y Curves Reported for Specified Depths\n" + std::string(80, '-') +
                            "\n";
const std::string kSoftClay = "p-y Curve Computed Using the Soft Clay Criteria";
const std::string kSubgrade = "p-y Curve for Elastic Subgrade";

// ---- Depths to layers ---------------------------------------------------------------------

struct AssignCase {
  const char* name;
  std::vector<double> depths;
  int top1, bottom1, top2, bottom2;
};

// Layers 0..120 and 120..240.
TEST(PyOutputDepths, AssignedToTheLayersThatHoldThem) {
  const AssignCase cases[] = {
      {"OnePerLayerAndOneOnTheInterface", {60, 120, 180}, 1, 1, 2, 3},
      // The deepest depth on the interface stays with the upper layer.
      {"DeepestOnTheInterface", {60, 120}, 1, 2, 0, 0},
      // Otherwise the interface belongs to the lower layer; the upper one keeps an empty range.
      {"InterfaceThenLowerLayer", {120, 180}, 1, 0, 1, 2},
      {"LowerLayerOnly", {150, 200, 240}, 0, 0, 1, 3},
  };
  for (const AssignCase& c : cases) {
    auto run = Make_Run({{1, 0, 120}, {1, 120, 240}}, {});
    const int n = static_cast<int>(c.depths.size());
    for (int i = 1; i <= n; ++i) run->nodes.s[i] = c.depths[i - 1];
    Assign_PY_Output_Depths_To_Layers(*run, n);
    const NodeArrays& nodes = run->nodes;
    EXPECT_EQ(nodes.i_TopNodeInLayer[1], c.top1) << c.name;
    EXPECT_EQ(nodes.i_BottomNodeInLayer[1], c.bottom1) << c.name;
    EXPECT_EQ(nodes.i_TopNodeInLayer[2], c.top2) << c.name;
    EXPECT_EQ(nodes.i_BottomNodeInLayer[2], c.bottom2) << c.name;
  }
}

// ---- The report ---------------------------------------------------------------------------

TEST(PyOutputReport, ThreeDepthsInOneLayer) {
  auto run = Make_Run({{1, 0, 240}}, {30, 90, 150});
  Report_PY_Curves_At_Depths(*run);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
  const std::string& report = run->rc.report.text;
  EXPECT_EQ(report.substr(0, kBanner.size()), kBanner);
  EXPECT_EQ(Count(report, kSoftClay), 3);
  // The last point row, then the layer's closing records: three empty lines.
  ASSERT_GT(report.size(), 5u);
  EXPECT_EQ(report.substr(report.size() - 4), "\n\n\n\n");
  EXPECT_NE(report[report.size() - 5], '\n');
  EXPECT_EQ(run->rc.messages.text, "Computing p-y curves for output at user-specified depths.\n");
  const auto plot = Lines_Of(run->rc.plot.text);
  ASSERT_EQ(plot.size(), 1u + 3u * 18u);
  EXPECT_EQ(plot[0], "    3" + std::string(75, ' ') + "Line 6 : number of output p-y curves");
  for (int i = 0; i < 3; ++i) {
    const std::string& line7 = plot[1 + 18 * i];
    EXPECT_EQ(line7.substr(0, 20), i == 0   ? "  3.0000000E+01   17"
                                   : i == 1 ? "  9.0000000E+01   17"
                                            : "  1.5000000E+02   17");
    EXPECT_EQ(line7.back(), '1' + i); // curve number
  }
  // The pile's own nodes and layer range are back, and print mode is off.
  for (int m = 1; m <= 5; ++m) EXPECT_EQ(run->nodes.s[m], (m - 1) * 60.0);
  EXPECT_EQ(run->nodes.i_TopNodeInLayer[1], 1);
  EXPECT_EQ(run->nodes.i_BottomNodeInLayer[1], 5);
  EXPECT_FALSE(run->soil.b_PrintMode);
}

TEST(PyOutputReport, UpperLayerFirstAndTheInterfaceDepthInTheLowerLayer) {
  auto run = Make_Run({{1, 0, 120}, {13, 120, 240}}, {60, 120, 200});
  Report_PY_Curves_At_Depths(*run);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
  const std::string& report = run->rc.report.text;
  EXPECT_EQ(Count(report, kSoftClay), 1);
  EXPECT_EQ(Count(report, kSubgrade), 2);
  EXPECT_LT(report.find(kSoftClay), report.find(kSubgrade));
  // 120 in = 10 ft is printed by the subgrade, right after the soft clay's closing records.
  const std::size_t at = report.find(kSubgrade);
  EXPECT_NE(report.find("=       10.000 ft", at), std::string::npos);
  EXPECT_NE(report.rfind("\n\n\n\n\n\n" + kSubgrade, at), std::string::npos);
}

TEST(PyOutputReport, FrozenSoilPrintsNothingButItsEmptyRecords) {
  auto run = Make_Run({{17, 0, 240}}, {60});
  Report_PY_Curves_At_Depths(*run);
  EXPECT_EQ(run->rc.status, 0);
  EXPECT_EQ(run->rc.report.text, kBanner + "\n\n\n");
  EXPECT_EQ(Lines_Of(run->rc.plot.text).size(), 1u);
}

TEST(PyOutputReport, NoDepthsGivesAnEmptyCount) {
  auto run = Make_Run({{1, 0, 240}}, {});
  Report_PY_Curves_At_Depths(*run);
  EXPECT_EQ(run->rc.report.text, kBanner);
  EXPECT_EQ(run->rc.plot.text,
            "    0" + std::string(75, ' ') + "Line 6 : number of output p-y curves\n");
}

// Soft clay below an elastic subgrade (a rock-type layer) whose equivalent top is 10 in: at
// 90 in (7.5 ft) the curve uses the true depth below rock, 90 - 60 + 10 = 40 in (3.333 ft)
// otherwise.
TEST(PyOutputReport, BelowRockTheTrueDepthIsPrinted) {
  const bool below_rock[] = {true, false};
  const char* depth[] = {"       7.500 ft", "       3.333 ft"};
  for (int k = 0; k < 2; ++k) {
    auto run = Make_Run({{13, 0, 60}, {1, 60, 240}}, {90});
    run->soil.b_BelowRock[2] = below_rock[k];
    run->soil.XEquivalentTop[2] = 10.0;
    Report_PY_Curves_At_Depths(*run);
    ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
    const std::string line =
        "Equivalent Depth" + std::string(39, ' ') + "= " + std::string(depth[k]);
    EXPECT_NE(run->rc.report.text.find(line + "\n"), std::string::npos)
        << "below rock " << below_rock[k] << "\n"
        << run->rc.report.text;
  }
}

TEST(PyOutputReport, AFailingCriterionStopsAtOnce) {
  auto run = Make_Run({{12, 0, 120}, {1, 120, 240}}, {60, 180});
  run->data.options.NumberOfCycles = 11.0; // loess: Input Data Error 70
  Report_PY_Curves_At_Depths(*run);
  EXPECT_EQ(run->rc.status, 170);
  EXPECT_EQ(Count(run->rc.report.text, kSoftClay), 0);
  EXPECT_EQ(run->nodes.s[1], 60.0); // the output depths are still in place
  EXPECT_FALSE(run->soil.b_PrintMode);
}

} // namespace
} // namespace kavro
