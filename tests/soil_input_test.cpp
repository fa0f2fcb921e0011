// Tests of the soil layer reader, the soil type table and the conversion of soil data to
// computation units.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "input/soil_reader.h"
#include "input/soil_types.h"
#include "input_test_support.h"

namespace kavro {
namespace {

// Keeps the problem data on the heap, next to the run control and the reader that a test passes to
// Read_Soil_Layers.
struct SoilRun {
  std::unique_ptr<ProblemData> pd = std::make_unique<ProblemData>();
  RunControl rc;
  InputReader in;
};

// True when `text` holds `part`; the failure message shows the whole text.
::testing::AssertionResult Holds(const std::string& text, const std::string& part) {
  if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << part << "\" not found in:\n" << text;
}

std::unique_ptr<SoilRun> Read_Block(std::string text, std::int32_t units = kUnitsUSCS) {
  auto run = std::make_unique<SoilRun>();
  run->in = test::Reader_From_Text(std::move(text));
  // The unit system is stored before the block is read and defaults to USCS.
  run->pd->options.IUNITS = units;
  Read_Soil_Layers(run->in, *run->pd, run->rc);
  return run;
}

// The line after the block: a reader that consumed exactly its block finds the next header.
std::string Next_Line_After(SoilRun& run) {
  std::string line;
  // Next_Line gives false when no line is left, so the check fails with a readable value.
  return Next_Line(run.in, line) ? line : "<end of file>";
}

// Every value a profile point can carry, by the name of its property.
struct Column {
  const char* name;
  double (*value)(const SoilInput&, int point);
};

// Profile points come in pairs: point 2j-1 is the top and point 2j the bottom of layer j, so
// (point + 1) / 2 maps points 1 and 2 to layer 1 and points 3 and 4 to layer 2.
const SoilLayer& Layer_Of(const SoilInput& s, int point) { return s.layers[(point + 1) / 2]; }

const Column kColumns[] = {
    {"unit weight", [](const SoilInput& s, int i) { return s.unit_weights.EffUnitWeight[i]; }},
    {"CP", [](const SoilInput& s, int i) { return s.profile.CP[i]; }},
    {"P3", [](const SoilInput& s, int i) { return s.profile.P3[i]; }},
    {"P4", [](const SoilInput& s, int i) { return s.profile.P4[i]; }},
    {"P5", [](const SoilInput& s, int i) { return s.profile.P5[i]; }},
    {"P6", [](const SoilInput& s, int i) { return s.profile.P6[i]; }},
    {"P7", [](const SoilInput& s, int i) { return s.profile.P7[i]; }},
    {"P8", [](const SoilInput& s, int i) { return s.profile.P8[i]; }},
    {"P9", [](const SoilInput& s, int i) { return s.profile.P9[i]; }},
    {"P10", [](const SoilInput& s, int i) { return s.profile.P10[i]; }},
    {"P11", [](const SoilInput& s, int i) { return s.profile.P11[i]; }},
    {"P12", [](const SoilInput& s, int i) { return s.profile.P12[i]; }},
    {"P14", [](const SoilInput& s, int i) { return s.profile.P14[i]; }},
    {"P15", [](const SoilInput& s, int i) { return s.profile.P15[i]; }},
    {"k",
     [](const SoilInput& s, int i) {
       // k and Em are stored on the layer rather than per point: odd points read the top value,
       // even points the bottom value.
       return i % 2 == 1 ? Layer_Of(s, i).SubgradeKTop : Layer_Of(s, i).SubgradeKBottom;
     }},
    {"Em",
     [](const SoilInput& s, int i) {
       return i % 2 == 1 ? Layer_Of(s, i).RockModulusTop : Layer_Of(s, i).RockModulusBottom;
     }},
    {"test type", [](const SoilInput& s, int i) { return double(s.profile.i_SoilTestType[i]); }},
    {"rock type", [](const SoilInput& s, int i) { return double(s.profile.i_RockTypeIndex[i]); }},
    {"curve points",
     [](const SoilInput& s, int i) { return double(s.user_curves[i].i_NumPoints); }},
};

struct CriterionCase {
  int type;
  std::string top;    // property record(s) of the top of the layer
  std::string bottom; // ... and of its bottom
  // Any column missing from the map must read zero at both points.
  std::map<std::string, std::pair<double, double>> expected; // column: (top, bottom)
};

const std::vector<CriterionCase> kCriterionCases = {
    {1,
     "110 500 0.02",
     "115 700 0.01",
     {{"unit weight", {110, 115}}, {"CP", {500, 700}}, {"P3", {0.02, 0.01}}}},
    {2,
     "120 2000 0.005 500",
     "125 3000 0.004 1000",
     {{"unit weight", {120, 125}},
      {"CP", {2000, 3000}},
      {"P3", {0.005, 0.004}},
      {"k", {500, 1000}}}},
    {3,
     "121 2100 0.006",
     "122 2200 0.007",
     {{"unit weight", {121, 122}}, {"CP", {2100, 2200}}, {"P3", {0.006, 0.007}}}},
    {4,
     "123 2300 0.008 600",
     "124 2400 0.009 700",
     {{"unit weight", {123, 124}},
      {"CP", {2300, 2400}},
      {"P3", {0.008, 0.009}},
      {"k", {600, 700}}}},
    {5, "62 32 90", "64 34 125", {{"unit weight", {62, 64}}, {"P5", {32, 34}}, {"k", {90, 125}}}},
    {6, "63 35 60", "65 36 80", {{"unit weight", {63, 65}}, {"P5", {35, 36}}, {"k", {60, 80}}}},
    {7, "55", "57", {{"unit weight", {55, 57}}}},
    {8,
     "140 800 30000 45 0.0005",
     "142 900 40000 50 0.0001",
     {{"unit weight", {140, 142}},
      {"CP", {800, 900}},
      {"Em", {30000, 40000}},
      {"P6", {45, 50}},
      {"P3", {0.0005, 0.0001}}}},
    {9, "150 1500", "151 2000", {{"unit weight", {150, 151}}, {"CP", {1500, 2000}}}},
    {10,
     "118 3 12 150 2000 1500",
     "119 3 18 160 2100 1600",
     {{"unit weight", {118, 119}},
      {"test type", {3, 3}},
      {"P7", {12, 18}},
      {"P8", {150, 160}},
      {"P9", {2000, 2100}},
      {"P10", {1500, 1600}}}},
    {11,
     "112 300 30 0.007 200",
     "113 400 31 0.006 250",
     {{"unit weight", {112, 113}},
      {"CP", {300, 400}},
      {"P5", {30, 31}},
      {"P3", {0.007, 0.006}},
      {"k", {200, 250}}}},
    {12, "95 400", "97 600", {{"unit weight", {95, 97}}, {"P8", {400, 600}}}},
    {13, "100 5000", "101 6000", {{"unit weight", {100, 101}}, {"P11", {5000, 6000}}}},
    {14,
     "100 2\n0 0\n0.5 200",
     "102 2\n0 0\n0.4 150",
     {{"unit weight", {100, 102}}, {"curve points", {2, 2}}}},
    {15,
     "105 250 0.02 0.25",
     "106 350 0.015 0.5",
     {{"unit weight", {105, 106}}, {"CP", {250, 350}}, {"P3", {0.02, 0.015}}, {"P4", {0.25, 0.5}}}},
    {16,
     "160 5000 35 60 7",
     "161 6000 36 65 8",
     {{"unit weight", {160, 161}},
      {"P12", {5000, 6000}},
      {"rock type", {35, 36}},
      {"P14", {60, 65}},
      {"P15", {7, 8}}}},
    // A frozen soil layer has no property records; it still takes two profile points.
    {17, "", "", {}},
};

TEST(SoilReader, EachCriterionFillsItsColumnsAndLeavesTheOthersZero) {
  for (const CriterionCase& c : kCriterionCases) {
    SCOPED_TRACE("soil type " + std::to_string(c.type));
    // One layer with its soil type, top at 5 and bottom at 25, then the property records and a
    // NEXT line after the block.
    std::string text = "1\n" + std::to_string(c.type) + " 5 25\n";
    if (!c.top.empty()) text += c.top + "\n" + c.bottom + "\n";
    auto run = Read_Block(text + "NEXT\n");
    ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
    // The reader must stop exactly at the end of the block, so that the line after it is the next
    // header.
    EXPECT_EQ(Next_Line_After(*run), "NEXT");

    const SoilInput& s = run->pd->soil;
    EXPECT_EQ(s.i_Number_of_Layers, 1);
    EXPECT_EQ(s.layers[1].i_SoilLayer_py_Type, c.type);
    EXPECT_EQ(s.profile.i_NumPoints, 2);
    EXPECT_EQ(s.unit_weights.i_NumPoints, 2);
    EXPECT_EQ(s.profile.XP[1], 5.0);
    EXPECT_EQ(s.profile.XP[2], 25.0);
    EXPECT_EQ(s.unit_weights.Depth[1], 5.0);
    EXPECT_EQ(s.unit_weights.Depth[2], 25.0);
    for (const Column& col : kColumns) {
      const auto it = c.expected.find(col.name);
      // Columns not listed for this soil type must stay zero.
      const std::pair<double, double> want =
          it == c.expected.end() ? std::pair{0.0, 0.0} : it->second;
      EXPECT_EQ(col.value(s, 1), want.first) << col.name << " at the top";
      EXPECT_EQ(col.value(s, 2), want.second) << col.name << " at the bottom";
    }
  }
}

TEST(SoilReader, SingleSoftClayLayerTakesThreeRecords) {
  auto run = Read_Block("1\n1 0 100\n110 500 0.02\n115 700 0.01\nLOADING\n");
  ASSERT_EQ(run->rc.status, 0);
  EXPECT_EQ(run->in.line_number, 4);
  EXPECT_EQ(run->rc.messages.text, "Reading soil layering data\n");
  EXPECT_EQ(run->pd->soil.layers[1].XLayerTop, 0.0);
  EXPECT_EQ(run->pd->soil.layers[1].XLayerBottom, 100.0);
}

TEST(SoilReader, UserCurvesTakeTheirPointRecordsAndTheLayerDepths) {
  // The layer count, then 1 + 1 + 3 + 1 + 3 records: layer record, top record and its 3 points,
  // bottom record and its 3 points.
  auto run =
      Read_Block("1\n14 2 12\n100 3\n0 0\n0.1 50\n0.5 80\n102 3\n0 0\n0.2 60\n1.0 90\nEND\n");
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
  // Ten lines: the layer count, the layer record, and a top and a bottom record with three points
  // each.
  EXPECT_EQ(run->in.line_number, 10);
  const UserPYCurve& top = run->pd->soil.user_curves[1];
  // User curves are kept by profile point: curve 1 belongs to the top and curve 2 to the bottom,
  // at the depths entered for the layer, 2 and 12.
  const UserPYCurve& bottom = run->pd->soil.user_curves[2];
  EXPECT_EQ(top.Depth, 2.0);
  EXPECT_EQ(bottom.Depth, 12.0);
  ASSERT_EQ(top.i_NumPoints, 3);
  ASSERT_EQ(bottom.i_NumPoints, 3);
  EXPECT_EQ(top.Y[2], 0.1);
  EXPECT_EQ(top.P[2], 50.0);
  EXPECT_EQ(top.Y[3], 0.5);
  EXPECT_EQ(top.P[3], 80.0);
  EXPECT_EQ(bottom.Y[3], 1.0);
  EXPECT_EQ(bottom.P[3], 90.0);
}

TEST(SoilReader, LayerTopValuesApplyAtTheBottomOfTheLayerAboveAndTheFirstTopIsTheGroundSurface) {
  // Ground surface 2 ft above the pile head; layer 2 entered 1 ft below the bottom of layer 1:
  // the layer keeps its entered top, its top values apply where the layer above ends.
  auto run = Read_Block("2\n1 -2 10\n110 500 0\n115 700 0\n5 11 40\n62 32 0\n64 34 0\n");
  ASSERT_EQ(run->rc.status, 0);
  const SoilInput& s = run->pd->soil;
  // The ground surface is taken from the top of the first layer.
  EXPECT_EQ(s.Xgs, -2.0);
  EXPECT_EQ(s.i_Number_of_Layers, 2);
  EXPECT_EQ(s.profile.i_NumPoints, 4);
  EXPECT_EQ(s.layers[2].XLayerTop, 11.0);
  // The top point of layer 2 is placed at 10, where layer 1 ends, not at its entered top of 11.
  EXPECT_EQ(s.profile.XP[3], 10.0);
  EXPECT_EQ(s.unit_weights.Depth[3], 10.0);
  EXPECT_EQ(s.profile.XP[4], 40.0);
  EXPECT_EQ(s.profile.P5[3], 32.0);
  // Epsilon-50 of 0 is kept: it asks the criterion for its default.
  EXPECT_EQ(s.profile.P3[1], 0.0);
}

TEST(SoilReader, FullTablesAreAccepted) {
  std::string layers = "40\n";
  for (int j = 1; j <= 40; ++j) {
    // Forty one-foot layers of soil type 17 need no property records and fill 80 profile points,
    // the last one at 40.
    layers += "17 " + std::to_string(j - 1) + " " + std::to_string(j) + "\n";
  }
  auto full = Read_Block(layers);
  ASSERT_EQ(full->rc.status, 0) << full->rc.report.text;
  EXPECT_EQ(full->pd->soil.profile.i_NumPoints, 80);
  EXPECT_EQ(full->pd->soil.profile.XP[80], 40.0);

  std::string curve = "100 49\n";
  for (int i = 1; i <= 49; ++i) curve += std::to_string(i) + " " + std::to_string(10 * i) + "\n";
  // Both the top and the bottom curve take 49 points; 50 points is rejected in the error cases.
  auto run = Read_Block("1\n14 0 1\n" + curve + curve);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
  EXPECT_EQ(run->pd->soil.user_curves[2].i_NumPoints, 49);
  EXPECT_EQ(run->pd->soil.user_curves[2].P[49], 490.0);
}

TEST(SoilReader, ARepeatedBlockReplacesTheFirst) {
  auto run = Read_Block("1\n8 0 10\n140 800 30000 45 0.0005\n142 900 40000 50 0.0001\n");
  ASSERT_EQ(run->rc.status, 0);
  run->in = test::Reader_From_Text("1\n7 0 10\n55\n57\n");
  Read_Soil_Layers(run->in, *run->pd, run->rc);
  ASSERT_EQ(run->rc.status, 0);
  // Reading the second block leaves no value of the first behind: the columns that soil type 7
  // does not use are zero again.
  EXPECT_EQ(run->pd->soil.profile.CP[1], 0.0);
  EXPECT_EQ(run->pd->soil.layers[1].RockModulusTop, 0.0);
  EXPECT_EQ(run->pd->soil.unit_weights.EffUnitWeight[1], 55.0);
}

struct ErrorCase {
  const char* name;
  std::string text;
  std::int32_t status;
  std::vector<std::string> report_lines; // lines the report must hold
};

TEST(SoilReader, BadInputStopsTheRunWithAnInputError) {
  // Status 195 marks a count or a soil type out of range; 190 marks a line that cannot be read as
  // the numbers expected, or a block that ends early.
  const std::vector<ErrorCase> cases = {
      {"too many layers", "41\n", 195, {"soil layers = 41"}},
      {"negative layer count", "-1\n", 195, {"soil layers = -1"}},
      {"soil type 0",
       "1\n0 0 10\n110 500 0.02\n",
       195,
       {"INPUT ERROR - Unrecognized soil type 0 for soil layer 1",
        "Soil types are numbered from 1 to 17."}},
      {"undefined soil type 18 in layer 2",
       "2\n7 0 10\n55\n57\n18 10 20\n",
       195,
       {"INPUT ERROR - Unrecognized soil type 18 for soil layer 2"}},
      {"user curve of 50 points",
       "1\n14 0 10\n100 50\n",
       195,
       {"points of a user-input p-y curve = 50"}},
      {"user curve of 1 point",
       "1\n14 0 10\n100 1\n0 0\n",
       195,
       {"points of a user-input p-y curve = 1"}},
      {"layer count not a number", "two\n", 190, {"Input Data Error No. 90"}},
      {"property not a number",
       "1\n1 0 10\n110 abc 0.02\n115 700 0.01\n",
       190,
       {"Input Data Error No. 90"}},
      {"real field test type", "1\n10 0 10\n118 1.5 12 0 0 0\n", 190, {"Input Data Error No. 90"}},
      {"empty block", "", 190, {"Input Data Error No. 90"}},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = Read_Block(c.text);
    EXPECT_EQ(run->rc.status, c.status);
    for (const std::string& line : c.report_lines) {
      EXPECT_TRUE(Holds(run->rc.report.text, line));
    }
  }
}

// An unknown soil type is written to the run messages as well as to the report, with a blank line
// before and after it.
TEST(SoilReader, UnknownSoilTypeIsAlsoWrittenToTheRunMessages) {
  auto run = Read_Block("1\n21 0 10\n");
  EXPECT_EQ(run->rc.status, 195);
  EXPECT_EQ(run->rc.messages.text, "Reading soil layering data\n"
                                   "\n"
                                   "INPUT ERROR - Unrecognized soil type 21 for soil layer 1\n"
                                   "Soil types are numbered from 1 to 17.\n"
                                   "\n");
}

TEST(SoilReader, ABlockCutShortAtAnyLineStopsTheRun) {
  const std::string block = "6\n"
                            "1 0 10\n110 500 0.02\n115 700 0.01\n"
                            "14 10 20\n100 2\n0 0\n0.5 200\n102 2\n0 0\n0.4 150\n"
                            "8 20 30\n140 800 30000 45 0.0005\n142 900 40000 50 0.0001\n"
                            "17 30 40\n"
                            "10 40 50\n118 1 12 0 0 0\n119 1 18 0 0 0\n"
                            "16 50 60\n160 5000 35 60 7\n161 6000 35 65 8\n";
  std::vector<std::string> lines;
  std::istringstream stream(block);
  // The full block has 23 lines and reads with status 0.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);

  ASSERT_EQ(Read_Block(block)->rc.status, 0);
  std::string text;
  // Cut after k lines for k = 0 .. 22: each shorter text must end the run with 190. The text is
  // checked before line k is added, so the empty block is the first one tried.
  for (std::size_t k = 0; k < lines.size(); ++k) {
    SCOPED_TRACE("block cut after " + std::to_string(k) + " lines");
    EXPECT_EQ(Read_Block(text)->rc.status, 190);
    text += lines[k] + "\n";
  }
}

// A USCS block with a clay, a weak rock, a vuggy limestone, a cemented silt and a user-input
// layer: 172.8 pcf is 0.1 pci, 288 psf is 2 psi, 432 psf is 3 psi.
const char kConversionBlock[] = "5\n"
                                "1 -2 10\n172.8 288 0.02\n86.4 432 0.01\n"
                                "8 10 20\n172.8 800 30000 45 0.0005\n172.8 900 40000 50 0.0001\n"
                                "9 20 30\n172.8 1500\n172.8 2000\n"
                                "11 30 40\n172.8 288 30 0.007 200\n172.8 432 31 0.006 250\n"
                                "14 40 50\n172.8 2\n0 0\n0.5 200\n172.8 2\n0 0\n0.4 150\n";

TEST(SoilUnits, UscsDepthsToInchesUnitWeightsToPciCohesionToPsi) {
  auto run = Read_Block(kConversionBlock);
  ASSERT_EQ(run->rc.status, 0) << run->rc.report.text;
  Convert_Soil_Units(*run->pd);
  const SoilInput& s = run->pd->soil;

  // Depths in feet become inches: -2 ft gives -24, the bottom of layer 1 at 10 ft gives 120 for
  // XP[3], and 50 ft gives 600.
  EXPECT_EQ(s.Xgs, -24.0);
  EXPECT_EQ(s.layers[1].XLayerTop, -24.0);
  EXPECT_EQ(s.layers[5].XLayerBottom, 600.0);
  EXPECT_EQ(s.profile.XP[3], 120.0);
  EXPECT_EQ(s.unit_weights.Depth[10], 600.0);
  // 172.8 / 1728 = 0.1 and 86.4 / 1728 = 0.05.
  EXPECT_DOUBLE_EQ(s.unit_weights.EffUnitWeight[1], 0.1);
  EXPECT_DOUBLE_EQ(s.unit_weights.EffUnitWeight[2], 0.05);
  // Cohesion of clay and cemented silt from psf to psi ...
  EXPECT_DOUBLE_EQ(s.profile.CP[1], 2.0);
  EXPECT_DOUBLE_EQ(s.profile.CP[2], 3.0);
  EXPECT_DOUBLE_EQ(s.profile.CP[7], 2.0);
  EXPECT_DOUBLE_EQ(s.profile.CP[8], 3.0);
  // ... while rock strengths stay in psi.
  EXPECT_EQ(s.profile.CP[3], 800.0);
  EXPECT_EQ(s.profile.CP[4], 900.0);
  EXPECT_EQ(s.profile.CP[5], 1500.0);
  EXPECT_EQ(s.profile.CP[6], 2000.0);
  // Moduli, strains and user curves are already in computation units; curve depths are not.
  EXPECT_EQ(s.layers[2].RockModulusTop, 30000.0);
  EXPECT_EQ(s.layers[4].SubgradeKBottom, 250.0);
  EXPECT_EQ(s.profile.P3[1], 0.02);
  // The user curves at points 9 and 10 move to 40 ft and 50 ft in inches, while their Y and P
  // values are kept as read.
  EXPECT_EQ(s.user_curves[9].Depth, 480.0);
  EXPECT_EQ(s.user_curves[10].Depth, 600.0);
  EXPECT_EQ(s.user_curves[10].Y[2], 0.4);
  EXPECT_EQ(s.user_curves[10].P[2], 150.0);
}

TEST(SoilUnits, SiAndGeneralFilesAreLeftAsRead) {
  for (std::int32_t units : {kUnitsSI, kUnitsGeneral}) {
    SCOPED_TRACE(units);
    auto run = Read_Block(kConversionBlock, units);
    ASSERT_EQ(run->rc.status, 0);
    Convert_Soil_Units(*run->pd);
    const SoilInput& s = run->pd->soil;
    EXPECT_EQ(s.Xgs, -2.0);
    // With SI or general units the conversion changes nothing, so depths, unit weights and
    // cohesion keep their values in feet.
    EXPECT_EQ(s.profile.XP[10], 50.0);
    EXPECT_EQ(s.unit_weights.EffUnitWeight[1], 172.8);
    EXPECT_EQ(s.profile.CP[1], 288.0);
  }
}

TEST(SoilTypes, CodesCompareAsBlankPaddedText) {
  // Codes are padded with blanks to ten characters.
  EXPECT_EQ(Soil_Type_Code(5), "Sand      ");
  EXPECT_TRUE(Soil_Type_Is(5, kCodeSand));
  // Soil_Type_Is pads the text it is given before comparing, so "Sand" matches type 5 but not type
  // 6, whose code is "API Sand".
  EXPECT_TRUE(Soil_Type_Is(5, "Sand"));
  EXPECT_FALSE(Soil_Type_Is(6, "Sand"));
  EXPECT_TRUE(Soil_Type_Is(6, "API Sand"));
  EXPECT_EQ(Soil_Type_Name(4), "Stiff Clay w/o Free Water, using k");
  EXPECT_EQ(Soil_Type_Name(4).size(), kSoilTypeNameLength);
  // Types below 1 or above 17 are undefined: they have the undefined code and an empty name.
  for (std::int32_t type : {0, 18, 20, 21, -3}) {
    SCOPED_TRACE(type);
    EXPECT_FALSE(Is_Defined_Soil_Type(type));
    EXPECT_TRUE(Soil_Type_Is(type, kCodeUndefined));
    EXPECT_EQ(Soil_Type_Name(type), "");
  }
  EXPECT_TRUE(Soil_Type_Is(17, kCodeFrozenSoil));
}

} // namespace
} // namespace kavro
