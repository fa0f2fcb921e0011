// Loading, axial thrust and LRFD blocks of the input data file, and the end-of-input thrust list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "input/load_reader.h"
#include "input_test_support.h"

namespace kavro {
namespace {

using BlockReader = void (*)(InputReader&, ProblemData&, RunControl&);

// Each test builds a fresh LoadRun, so its status, message text and report text start empty, and
// anything found there afterwards came from the block that was read.
struct LoadRun {
  std::unique_ptr<ProblemData> pd = std::make_unique<ProblemData>(); // too large for the stack
  RunControl rc;
};

// Reads `text` (the lines after a block header) with `reader`; returns the reader so that the
// test can see how many lines the block consumed.
InputReader Read_Block(BlockReader reader, const std::string& text, LoadRun& run) {
  // The returned reader still holds its position and line count, so a test can check that the
  // block read exactly its own lines and left the next one unread.
  InputReader in = test::Reader_From_Text(text);
  reader(in, *run.pd, run.rc);
  return in;
}

// Gives the first line the block left unread, or "<end of file>" when nothing is left, so a test
// can show that the block stopped just before the "END" line.
std::string Next_Line_After(InputReader& in) {
  std::string line;
  return Next_Line(in, line) ? line : "<end of file>";
}

// The line the error stop adds after every input error message.
std::string Premature_End(const std::string& code) {
  // The code has the form INP plus a five-digit error number, for example "INP00094" for error 94.
  return "\n\nKavro ended prematurely due to input error number " + code + "\n";
}

// The records use commas or blanks as separators and exponents written E, e or D ("1.2D5" reads as
// 120000). In these cases a last field of 1 leaves the length study off, and 0, 2 or 7 turn it on.
TEST(LoadingBlock, ReadsEveryHeadConditionAndTheLengthStudyCode) {
  struct Case {
    const char* record;
    std::int32_t type;
    double condition1, condition2, thrust;
    bool length_study;
  };
  const Case cases[] = {
      {"1, 2, 1000, 0, 500, 1", 2, 1000.0, 0.0, 500.0, false},
      {"2 2 1000 0 500 0", 2, 1000.0, 0.0, 500.0, true},
      {"3 2 1000 0 500 2", 2, 1000.0, 0.0, 500.0, true},
      {"4 1 -2.5E3 1.2D5 0 1", 1, -2500.0, 120000.0, 0.0, false},
      {"5 3 10 4.0e8 -7 1", 3, 10.0, 4.0e8, -7.0, false},
      {"6 4 0.25 0 100 1", 4, 0.25, 0.0, 100.0, false},
      {"7 5 0.5 -0.01 100 7", 5, 0.5, -0.01, 100.0, true},
  };
  // The text is the case count 7, the seven records, a distributed-load point count of 0 and then
  // "END", which the block must leave unread.
  std::string text = "7\n";
  for (const Case& c : cases) text += std::string(c.record) + "\n";
  text += "0\nEND\n";

  LoadRun run;
  InputReader in = Read_Block(Read_Loading, text, run);

  // The later checks mean nothing if the block stopped with an error, so this check is fatal and
  // prints the report text.
  ASSERT_EQ(run.rc.status, 0) << run.rc.report.text;
  EXPECT_EQ(run.rc.messages.text, "Reading pile head loading data\n");
  EXPECT_EQ(Next_Line_After(in), "END");
  ASSERT_EQ(run.pd->loads.i_NumLoads, 7);
  for (int i = 1; i <= 7; ++i) {
    const Case& c = cases[i - 1];
    const PileHeadLoad& load = run.pd->loads.load[i];
    SCOPED_TRACE(c.record);
    EXPECT_EQ(load.i_LoadingType, c.type);
    EXPECT_EQ(load.Condition1, c.condition1);
    EXPECT_EQ(load.Condition2, c.condition2);
    EXPECT_EQ(load.AxialThrust, c.thrust);
    EXPECT_EQ(load.b_ComputeYtopVsLength, c.length_study);
  }
}

// After the load records come a point count and that many "number depth intensity" records. Here
// one load case is followed by three points, and the arrays are read from index 1.
TEST(LoadingBlock, DistributedLoadPointsOrNone) {
  LoadRun with_points;
  InputReader in = Read_Block(Read_Loading, "1\n1 1 100 0 0 1\n3\n1 0 5.5\n2 120 8\n3 240 0\nEND\n",
                              with_points);
  ASSERT_EQ(with_points.rc.status, 0) << with_points.rc.report.text;
  EXPECT_EQ(Next_Line_After(in), "END");
  const DistributedLoad& dist = with_points.pd->loads.distributed;
  ASSERT_EQ(dist.i_NumDistLoadPoints, 3);
  EXPECT_EQ(dist.depth[2], 120.0);
  EXPECT_EQ(dist.intensity[1], 5.5);
  EXPECT_EQ(dist.intensity[2], 8.0);
  EXPECT_EQ(dist.depth[3], 240.0);

  // A count below 1 clears the first two points of a table filled earlier.
  for (const char* count : {"0", "-3"}) {
    SCOPED_TRACE(count);
    LoadRun none;
    DistributedLoad& old = none.pd->loads.distributed;
    // The table is filled before the read (index 0 is unused) so that the test shows the reader
    // zeroing entries 1 and 2.
    old.i_NumDistLoadPoints = 2;
    old.depth = {0.0, 1.0, 2.0, 3.0};
    old.intensity = {0.0, 4.0, 5.0, 6.0};
    // "0" gives no load cases. The second line is the point count under test, and both 0 and -3
    // are accepted with status 0.
    Read_Block(Read_Loading, std::string("0\n") + count + "\n", none);
    ASSERT_EQ(none.rc.status, 0);
    EXPECT_EQ(old.i_NumDistLoadPoints, 0);
    EXPECT_EQ(old.depth[1], 0.0);
    EXPECT_EQ(old.depth[2], 0.0);
    EXPECT_EQ(old.intensity[1], 0.0);
    EXPECT_EQ(old.intensity[2], 0.0);
  }
}

// thrust[4] is set first so that the test shows the whole axial thrust list being cleared. The
// records give 300, 100, 200, and the reader stores them in the load cases in ascending order as
// 100, 200, 300.
TEST(AxialThrustLoadsBlock, SortsTheThrustsAscending) {
  LoadRun run;
  run.pd->loads.axial_thrusts.thrust[4] = 9.0;
  InputReader in = Read_Block(Read_Axial_Thrust_Loads, "3\n1 300\n2 100\n3 200\nEND\n", run);
  ASSERT_EQ(run.rc.status, 0) << run.rc.report.text;
  EXPECT_EQ(Next_Line_After(in), "END");
  EXPECT_EQ(run.rc.messages.text, "Reading axial thrust force data for EI-only computations\n");
  ASSERT_EQ(run.pd->loads.i_NumLoads, 3);
  EXPECT_EQ(run.pd->loads.load[1].AxialThrust, 100.0);
  EXPECT_EQ(run.pd->loads.load[2].AxialThrust, 200.0);
  EXPECT_EQ(run.pd->loads.load[3].AxialThrust, 300.0);
  EXPECT_EQ(run.pd->loads.axial_thrusts.thrust[4], 0.0); // list cleared
}

// With a count of 0 the block writes no message, and the run keeps one load case whose thrust, set
// here to 75, is left as it was.
TEST(AxialThrustLoadsBlock, NoThrustsKeepsOneCaseWithItsThrust) {
  LoadRun run;
  run.pd->loads.load[1].AxialThrust = 75.0;
  InputReader in = Read_Block(Read_Axial_Thrust_Loads, "0\nEND\n", run);
  ASSERT_EQ(run.rc.status, 0);
  EXPECT_EQ(Next_Line_After(in), "END");
  EXPECT_EQ(run.rc.messages.text, "");
  EXPECT_EQ(run.pd->loads.i_NumLoads, 1);
  EXPECT_EQ(run.pd->loads.load[1].AxialThrust, 75.0);
}

// Each combination record is a number, 13 load factors and the resistance factors for flexure and
// shear. The first record gives 0 and -1 for these, and both read back as 0.75. The second record
// splits its 15 values over two lines: 0.9, 0, 0, 0, 1.4, then eight zeros for factors 6 to 13,
// then 0.85 and 0.9.
TEST(LRFDFactorsBlock, ReadsCombinationsAndDefaultsResistanceFactors) {
  LoadRun run;
  InputReader in = Read_Block(Read_LRFD_Factors,
                              "2\n"
                              "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0.5 0 -1\n"
                              "Strength I\n"
                              "2 0.9 0 0 0 1.4\n0 0 0 0 0 0 0 0 0.85 0.9\n"
                              "  Service, \"wind\"\n"
                              "END\n",
                              run);
  ASSERT_EQ(run.rc.status, 0) << run.rc.report.text;
  EXPECT_EQ(Next_Line_After(in), "END");
  EXPECT_EQ(run.rc.messages.text, "Reading LRFD load and resistance factor data \n");
  ASSERT_EQ(run.pd->loads.i_NumLRFDCombinations, 2);

  const LRFDCombination& first = run.pd->loads.combination[1];
  EXPECT_EQ(first.LoadFactor[1], 1.25);
  EXPECT_EQ(first.LoadFactor[2], 1.75);
  EXPECT_EQ(first.LoadFactor[13], 0.5);
  EXPECT_EQ(first.PhiFlexure, 0.75);
  EXPECT_EQ(first.PhiShear, 0.75);
  // The name is stored over 256 columns, so the 10 characters of "Strength I" are followed by 246
  // blanks.
  EXPECT_EQ(Combination_Name(first), "Strength I" + std::string(246, ' '));

  // The factor record may run over two lines; the name is the whole next line.
  const LRFDCombination& second = run.pd->loads.combination[2];
  EXPECT_EQ(second.LoadFactor[1], 0.9);
  EXPECT_EQ(second.LoadFactor[5], 1.4);
  EXPECT_EQ(second.LoadFactor[12], 0.0);
  EXPECT_EQ(second.PhiFlexure, 0.85);
  EXPECT_EQ(second.PhiShear, 0.9);
  // Leading blanks, the comma and the quotes are kept as read, and the 17 characters are padded
  // with 239 blanks.
  EXPECT_EQ(Combination_Name(second), "  Service, \"wind\"" + std::string(239, ' '));
}

// A group record is the group number, the load type, the horizontal force, the moment, the axial
// force and a point count. When the count is not 0, that many "number depth intensity" records
// follow.
TEST(LRFDLoadsBlock, ReadsLoadGroupsWithAndWithoutDistributedLoad) {
  LoadRun run;
  InputReader in = Read_Block(Read_LRFD_Loads,
                              "2\n"
                              "1 1 1000 -2000 5000 2\n1 0 10\n2 360 2.5\n"
                              "2 5 200 0 -50 0\n"
                              "END\n",
                              run);
  ASSERT_EQ(run.rc.status, 0) << run.rc.report.text;
  EXPECT_EQ(Next_Line_After(in), "END");
  EXPECT_EQ(run.rc.messages.text, "Reading LRFD unfactored load data\n");
  ASSERT_EQ(run.pd->loads.i_NumLRFDLoads, 2);
  const LRFDLoad& dead = run.pd->loads.lrfd_load[1];
  EXPECT_EQ(dead.i_LRFDLoadType, 1);
  EXPECT_EQ(dead.HorizontalForce, 1000.0);
  EXPECT_EQ(dead.Moment, -2000.0);
  EXPECT_EQ(dead.AxialForce, 5000.0);
  ASSERT_EQ(dead.i_NumDistLoadPoints, 2);
  EXPECT_EQ(dead.intensity[1], 10.0);
  EXPECT_EQ(dead.depth[2], 360.0);
  EXPECT_EQ(dead.intensity[2], 2.5);
  const LRFDLoad& wind = run.pd->loads.lrfd_load[2];
  EXPECT_EQ(wind.i_LRFDLoadType, 5);
  EXPECT_EQ(wind.AxialForce, -50.0);
  EXPECT_EQ(wind.i_NumDistLoadPoints, 0);
}

// Every status here is 100 plus the error number: 94 gives 194, 72 gives 172, and so on.
TEST(LRFDInputErrors, NumberedErrorsWriteTheirMessagesAndStop) {
  struct Case {
    const char* name;
    BlockReader reader;
    std::string text;
    std::int32_t status;
    int lines_read; // the block stops right after the line in error, except for error 72
    std::string report;
  };
  const std::string err94 =
      "\n\n***** Input Data Error No. 94 *****\n\n"
      "Number of LRFD load combinations outside of the valid range of 1 to 100.\n\n"
      "Number of LRFD load combinations input is ";
  const std::string err72 = "\n\n***** Input Data Error No. 72 *****\n\n"
                            "All input load factors for LRFD analysis are zero.\n\n"
                            "The number of the LRFD load combination in error is ";
  const std::string err98 =
      "\n\n***** Input Data Error No. 98 *****\n\nNumber of LRFD loads specified is ";
  const std::string range98 = "\nThis is outside of the valid range to 1 to 100\n\n\n";
  const std::string err95 =
      "\n\n***** Input Data Error No. 95 *****\n\n"
      "Number of distributed load points for LRFD load number 2 is outside of the valid range "
      "of 0 or 2 to 100.\n\nThe input number of distributed load points is ";
  const std::string zero_factors = "0 0 0 0 0 0 0 0 0 0 0 0 0";
  // Error 72 does not stop the block at once. All seven lines are read, combinations 1 and 3 each
  // get a message, and the run stops a single time afterwards. For the other errors, lines_read is
  // the count line plus the records up to and including the first bad one.
  const Case cases[] = {
      {"no combination", Read_LRFD_Factors, "0\nEND\n", 194, 1,
       err94 + "0\n\n\n" + Premature_End("INP00094")},
      {"101 combinations", Read_LRFD_Factors, "101\nEND\n", 194, 1,
       err94 + "101\n\n\n" + Premature_End("INP00094")},
      {"combinations 1 and 3 without load", Read_LRFD_Factors,
       "3\n1 " + zero_factors +
           " 0.9 0.9\nA\n2 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nB\n"
           "3 0.5 -0.5 0 0 0 0 0 0 0 0 0 0 -1 0.9 0.9\nC\nEND\n",
       172, 7, err72 + "1\n\n\n" + err72 + "3\n\n\n" + Premature_End("INP00072")},
      {"no load group", Read_LRFD_Loads, "0\nEND\n", 198, 1,
       err98 + "0" + range98 + Premature_End("INP00098")},
      {"101 load groups", Read_LRFD_Loads, "101\nEND\n", 198, 1,
       err98 + "101" + range98 + Premature_End("INP00098")},
      {"groups numbered 1, 2, 4", Read_LRFD_Loads,
       "3\n1 1 10 0 0 0\n2 2 10 0 0 0\n4 3 10 0 0 0\n3 4 10 0 0 0\nEND\n", 197, 4,
       "\n\n***** Input Data Error No. 97 *****\n\n"
       "Input appears to be out-of-order for LRFD loading\n"
       "Input load number is 4 and the expected load number is 3\n\n\n" +
           Premature_End("INP00097")},
      {"points numbered 1, 3", Read_LRFD_Loads,
       "2\n1 1 10 0 0 0\n2 1 10 0 0 2\n1 0 1\n3 10 1\nEND\n", 196, 5,
       "\n\n***** Input Data Error No. 96 *****\n\n"
       "Input appears to be out-of-order for LRFD distributed load 2\n\n"
       "Input distributed load point is 3\n and the expected point number is 2\n\n\n" +
           Premature_End("INP00096")},
      {"one distributed load point", Read_LRFD_Loads, "2\n1 1 10 0 0 0\n2 1 10 0 0 1\n1 0 1\nEND\n",
       195, 3, err95 + "1\n\n\n" + Premature_End("INP00095")},
      {"101 distributed load points", Read_LRFD_Loads, "2\n1 1 10 0 0 0\n2 1 10 0 0 101\nEND\n",
       195, 3, err95 + "101\n\n\n" + Premature_End("INP00095")},
      {"negative distributed load points", Read_LRFD_Loads, "2\n1 1 10 0 0 0\n2 1 10 0 0 -2\nEND\n",
       195, 3, err95 + "-2\n\n\n" + Premature_End("INP00095")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadRun run;
    InputReader in = Read_Block(c.reader, c.text, run);
    EXPECT_EQ(run.rc.status, c.status);
    EXPECT_EQ(in.line_number, c.lines_read);
    EXPECT_EQ(run.rc.report.text, c.report);
  }
}

// Counts beyond the table sizes (201 load cases, -1, 53 points, 201 thrusts) end with status 195.
// A field that cannot be read as the number required ("abc", or "2.5" for a point count) ends with
// 190, and the report quotes the text that was read.
TEST(LoadInputErrors, TableBoundsAndGarbledValuesStopTheRun) {
  struct Case {
    BlockReader reader;
    std::string text;
    std::int32_t status;
    const char* report_names; // part of the message that tells what was wrong
  };
  const Case cases[] = {
      {Read_Loading, "201\n", 195, "pile-head load cases"},
      {Read_Loading, "-1\n", 195, "pile-head load cases"},
      {Read_Loading, "0\n53\n", 195, "distributed lateral load points"},
      {Read_Axial_Thrust_Loads, "201\n", 195, "axial thrust loads"},
      {Read_Loading, "1\n1 1 100 0 abc 1\n", 190, "abc"},
      {Read_LRFD_Loads, "1\n1 1 100 0 0 2.5\n", 190, "2.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LoadRun run;
    Read_Block(c.reader, c.text, run);
    EXPECT_EQ(run.rc.status, c.status);
    EXPECT_NE(run.rc.report.text.find(c.report_names), std::string::npos) << run.rc.report.text;
  }
  // Nothing beyond the table was stored as a count.
  LoadRun run;
  // A rejected count of 201 must leave i_NumLoads at 0 rather than keep the value that was read.
  Read_Block(Read_Loading, "201\n", run);
  EXPECT_EQ(run.pd->loads.i_NumLoads, 0);
}

// Worked cases: USCS thrusts 500, 0, 500, 250 lbs become the distinct values 0, 0.25 and 0.5 in
// ascending order, divided by 1000. LRFD reads the axial forces of the groups instead of the load
// cases. SI and general values are not scaled. 200 equal values give a single entry. With
// interaction diagrams on, or with no pile section, the list is left as it was. 101 distinct
// values end with status 195 and leave the list untouched.
TEST(EndOfInputThrusts, BuiltFromLoadCasesOrLRFDGroups) {
  struct Case {
    const char* name;
    std::int32_t units;
    bool lrfd;
    bool interaction;
    std::int32_t sections;
    std::vector<double> source; // load-case thrusts, or LRFD axial forces when lrfd
    std::int32_t status;
    std::vector<double> expected; // the list after the step
  };
  std::vector<double> many_distinct;
  for (int k = 1; k <= 101; ++k) many_distinct.push_back(k);
  const std::vector<double> all_equal(200, 40.0);
  const std::vector<double> preset = {7.0}; // the list as it stood before the step
  const Case cases[] = {
      {"USCS load cases in kips",
       kUnitsUSCS,
       false,
       false,
       1,
       {500, 0, 500, 250},
       0,
       {0.0, 0.25, 0.5}},
      {"LRFD groups", kUnitsSI, true, false, 2, {100, 100, 200, 300}, 0, {100, 200, 300}},
      {"general units unscaled", kUnitsGeneral, false, false, 1, {-5, 3, -5}, 0, {-5, 3}},
      {"200 equal thrusts", kUnitsGeneral, false, false, 1, all_equal, 0, {40.0}},
      {"interaction diagrams", kUnitsSI, false, true, 1, {100, 200}, 0, preset},
      {"no pile section", kUnitsSI, false, false, 0, {100, 200}, 0, preset},
      {"101 distinct thrusts", kUnitsSI, false, false, 1, many_distinct, 195, preset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadRun run;
    ProblemData& pd = *run.pd;
    pd.options.IUNITS = c.units;
    pd.options.b_UseLRFD = c.lrfd;
    pd.options.b_ComputeInteraction = c.interaction;
    pd.sections.i_NumSections = c.sections;
    // The list starts as one entry of 7.0, so a case that must not touch it can be told apart from
    // one that rebuilt it.
    pd.loads.axial_thrusts.i_NumAxialThrusts = 1;
    pd.loads.axial_thrusts.thrust[1] = preset[0];
    const int n = static_cast<int>(c.source.size());
    // The source not chosen holds other values, so a wrong source shows.
    pd.loads.i_NumLoads = c.lrfd ? 1 : n;
    pd.loads.i_NumLRFDLoads = c.lrfd ? n : 1;
    // Entry 1 of the unchosen source keeps -999; the loop below overwrites entry 1 only in the
    // chosen source.
    pd.loads.load[1].AxialThrust = -999.0;
    pd.loads.lrfd_load[1].AxialForce = -999.0;
    for (int i = 1; i <= n; ++i) {
      if (c.lrfd) {
        pd.loads.lrfd_load[i].AxialForce = c.source[i - 1];
      } else {
        pd.loads.load[i].AxialThrust = c.source[i - 1];
      }
    }

    Build_Axial_Thrust_List(pd, run.rc);

    EXPECT_EQ(run.rc.status, c.status);
    const AxialThrustList& list = pd.loads.axial_thrusts;
    ASSERT_EQ(list.i_NumAxialThrusts, static_cast<std::int32_t>(c.expected.size()));
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
      EXPECT_EQ(list.thrust[k + 1], c.expected[k]) << "thrust " << k + 1;
    }
  }
}

// Each block is first read whole and must succeed, so that any later error comes from the cut
// alone. Then every prefix of its lines, from the empty text up to one line short of the whole,
// must end with a positive status.
TEST(LoadInputTruncation, EveryCutOfAValidBlockStopsTheRun) {
  struct Block {
    BlockReader reader;
    std::vector<std::string> lines;
  };
  const Block blocks[] = {
      {Read_Loading, {"2", "1 1 1000 0 100 1", "2 4 0.5 0 100 0", "2", "1 0 5", "2 120 0"}},
      {Read_Axial_Thrust_Loads, {"2", "1 300", "2 100"}},
      {Read_LRFD_Factors,
       {"2", "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9", "Strength I", "2 0.9 0 0 0",
        "1.4 0 0 0 0 0 0 0 0 0.9 0.9", "Wind"}},
      {Read_LRFD_Loads, {"2", "1 1 1000 0 500 2", "1 0 10", "2 360 10", "2 2 200 0 100 0"}},
  };
  for (const Block& block : blocks) {
    std::string whole;
    for (const std::string& line : block.lines) whole += line + "\n";
    LoadRun full;
    Read_Block(block.reader, whole, full);
    ASSERT_EQ(full.rc.status, 0) << whole << full.rc.report.text;

    std::string cut;
    for (const std::string& line : block.lines) {
      SCOPED_TRACE("block cut before line: " + line);
      LoadRun run;
      Read_Block(block.reader, cut, run);
      EXPECT_GT(run.rc.status, 0);
      // The line is appended only after the check, so the first pass reads empty text and the last
      // pass lacks only the final line.
      cut += line + "\n";
    }
  }
}

} // namespace
} // namespace kavro
