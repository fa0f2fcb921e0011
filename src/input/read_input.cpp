// The input data file as a whole: identification line, then header-delimited blocks up to "END".
//
// Each block is opened by its header line and read by its own reader, which consumes exactly the
// lines of the block. Some blocks are read only when an option asks for them; otherwise their
// header is accepted and the writer of the file leaves their lines out.
#include "input/read_input.h"

#include "input/interaction_reader.h"
#include "input/load_reader.h"
#include "input/options_reader.h"
#include "input/section_reader.h"
#include "input/soil_reader.h"

namespace kavro {

namespace {

using BlockReader = void (*)(InputReader&, ProblemData&, RunControl&);
using BlockCondition = bool (*)(const AnalysisOptions&);

struct BlockHeader {
  std::string_view header;
  BlockReader reader;
  BlockCondition read_only_when;  // null: always read
};

bool Always(const AnalysisOptions&) { return true; }
bool With_Soil_Movement(const AnalysisOptions& o) { return o.b_UseSoilMovement; }
bool With_PY_Curves(const AnalysisOptions& o) { return o.b_PrintPYCurves; }
bool With_Kmatrix(const AnalysisOptions& o) { return o.b_ComputeKmatrix; }
bool With_Pushover(const AnalysisOptions& o) { return o.b_ComputePushover; }
bool With_Buckling(const AnalysisOptions& o) { return o.b_ComputePileBuckling; }

// Headers in the order in which a line is compared with them.
constexpr BlockHeader kBlocks[] = {
    {"TITLE", Read_Title, Always},
    {"OPTIONS", Read_Options, Always},
    {"SECTIONS", Read_Sections, Always},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads, Always},
    {"SOIL LAYERS", Read_Soil_Layers, Always},
    {"TIP SHEAR", Read_Tip_Shear, Always},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope, Always},
    {"GROUPEFF", Read_PY_Multipliers, Always},
    {"LRFD LOADS", Read_LRFD_Loads, Always},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors, Always},
    {"LOADING", Read_Loading, Always},
    {"SOIL MOVEMENTS", Read_Soil_Movements, With_Soil_Movement},
    {"GROUP EFFECT FACTORS", Read_PY_Multipliers, Always},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths, With_PY_Curves},
    {"FOUNDATION STIFFNESS", Read_Stiffness_Data, With_Kmatrix},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data, With_Pushover},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data, With_Buckling},
};

const BlockHeader* Find_Block(std::string_view line) {
  for (const BlockHeader& block : kBlocks) {
    if (Keyword_Matches(line, block.header)) return &block;
  }
  return nullptr;
}

bool Is_Blank_Line(std::string_view line) {
  for (char c : line) {
    if (c != ' ' && c != '\t') return false;
  }
  return true;
}

}  // namespace

bool Read_Identification(InputReader& in) {
  // Editors on Windows often save a UTF-8 byte-order mark before the first line.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (in.offset == 0 && std::string_view(in.content).starts_with(kByteOrderMark)) {
    in.offset = kByteOrderMark.size();
  }
  // A list-directed read of one item: blank lines before it are passed over.
  std::string line;
  do {
    if (!Next_Line(in, line)) return false;
  } while (Is_Blank_Line(line));
  std::size_t pos = line.find_first_not_of(" \t,");
  if (pos == std::string::npos) return false;
  std::string item;
  const char quote = line[pos];
  if (quote == '\'' || quote == '"') {
    const std::size_t end = line.find(quote, pos + 1);
    item = line.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
  } else {
    const std::size_t end = line.find_first_of(" \t,", pos);
    item = line.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
  }
  // The item is held in 7 characters: a longer one is cut, a shorter one blank-padded.
  item.resize(kIdentification.size(), ' ');
  return item == kIdentification;
}

void Stop_Unrecognized_Line(RunControl& rc, std::string_view line) {
  constexpr std::string_view layout =
      R"((/,/,"***** INPUT ERROR *****",/,/,"The following line is unrecognized or is )"
      R"(out-of-order",/,/,A256,/,/))";
  put(rc.report, layout, line);
  put(rc.messages, layout, line);
  Error_Stop(rc, "INP00099", 199);
}

void Read_Input_Data(InputReader& in, ProblemData& pd, RunControl& rc) {
  put(rc.messages, R"(("Input of data begun"))");
  std::string line;
  for (;;) {
    if (!Read_Keyword_Line(in, rc, "a block header or \"END\"", line)) return;
    if (Keyword_Matches(line, "END")) {
      Build_Axial_Thrust_List(pd, rc);
      return;
    }
    const BlockHeader* block = Find_Block(line);
    if (block == nullptr) {
      Stop_Unrecognized_Line(rc, line);
      return;
    }
    if (block->read_only_when(pd.options)) block->reader(in, pd, rc);
    if (failed(rc)) return;
  }
}

}  // namespace kavro
