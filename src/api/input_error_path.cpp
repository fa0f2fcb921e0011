// The JSON path of the input value that an input error concerns.
//
// A JSON input reaches the engine as the input data file written from it; the writer records the
// JSON path of each line it writes. An error found while the file is read is placed at the line
// the reader was at; the error number then tells, for the common checks, which value of that
// record is wrong. An error found later (soil strength at a pile node, for example) names its
// layer in its text, and the error number tells which property.
#include "api/input_error_path.h"

#include <cctype>
#include <memory>
#include <string_view>

#include "engine/engine.h"
#include "engine/run_files.h"

namespace kavro::api {

namespace {

bool Is_Path_Text(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    const bool allowed = std::islower(static_cast<unsigned char>(c)) ||
                         std::isdigit(static_cast<unsigned char>(c)) || c == '_' || c == '.' ||
                         c == '[' || c == ']';
    if (!allowed) return false;
  }
  return true;
}

// The value of a soil layer that an input error of the analysis concerns, by error number.
struct LayerErrorKey {
  std::int32_t number;
  std::string_view key;
};
constexpr LayerErrorKey kLayerErrorKeys[] = {
    {1, "friction_angle_top"},
    {8, "friction_angle_top"},
    {10, "friction_angle_top"},
    {12, "cohesion_top"},
    {71, "cohesion_top"},
    {13, "cohesion_top"},
    {14, "cohesion_top"},
    {48, "cohesion_top"},
    {16, "compressive_strength_top"},
    {62, "compressive_strength_top"},
    {63, "krm_top"},
    {49, "rqd_top"},
};

// Errors whose value is not in a layer record, whatever record the reader was at.
struct FixedErrorPath {
  std::int32_t number;
  std::string_view path;
};
constexpr FixedErrorPath kFixedErrorPaths[] = {
    {2, "batter_and_slope.ground_slope_angle"},
    {9, "batter_and_slope.ground_slope_angle"},
    {11, "batter_and_slope.ground_slope_angle"},
    {17, "sections"},
    {21, "py_modifiers[0].depth"},
    {27, "sections"},
    {28, "options.number_of_cycles"},
    {29, "py_output_depths"},
    {30, "py_output_depths"},
    {50, "tip_shear"},
    {53, "soil_movements"},
    {55, "options.pile_increments"},
    {56, "options.pile_increments"},
    {65, "options.convergence_tolerance"},
    {66, "options.convergence_tolerance"},
    {67, "options.convergence_tolerance"},
    {68, "options.convergence_tolerance"},
    {70, "options.number_of_cycles"},
};

// Input error 18: the lowermost layer ends above the pile tip.
constexpr std::int32_t kSoilAbovePileTip = 18;

// The bottom of the last soil layer the file holds, or the layer list when it holds none.
std::string Lowest_Layer_Bottom(const std::vector<std::string>& line_paths) {
  constexpr std::string_view kLayers = "soil_layers[";
  for (auto it = line_paths.rbegin(); it != line_paths.rend(); ++it) {
    if (it->rfind(kLayers, 0) != 0) continue;
    return it->substr(0, it->find(']') + 1) + ".bottom";
  }
  return "soil_layers";
}

// The number N of the first "layer N", "Layer no. = N" or "Layer = N" in the text; 0 when none.
int Layer_Named_In(std::string_view text) {
  for (std::size_t at = 0; (at = text.find("ayer", at)) != std::string_view::npos; at += 4) {
    if (at == 0 || (text[at - 1] != 'l' && text[at - 1] != 'L')) continue;
    std::size_t i = at + 4;
    auto skip = [&](std::string_view word) {
      while (i < text.size() && text[i] == ' ') ++i;
      if (text.substr(i, word.size()) == word) i += word.size();
    };
    skip("no.");
    skip("=");
    while (i < text.size() && text[i] == ' ') ++i;
    int n = 0;
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      n = n * 10 + (text[i++] - '0');
      digits = true;
    }
    if (digits && n > 0) return n;
  }
  return 0;
}

// The line of the input data file at which its reader stops, or 0 when it reads the whole file.
int Line_Where_Reading_Stops(const std::string& inp_text, std::int32_t status) {
  auto run = std::make_unique<Run>();
  run->input.content = inp_text;
  Check_Input_Not_Empty(*run);
  if (!failed(run->rc)) Read_Input(*run);
  if (run->rc.status != status) return 0;
  return run->input.line_number;
}

// A record path ("sections[0]") with the key of the value the error concerns, when one is known.
std::string Record_Value_Path(const std::string& record, std::int32_t number) {
  if (record.empty() || record.back() != ']') return record;
  // Only a layer's own records ("soil_layers[1]", not a point of its p-y curve) take a key.
  if (record.rfind("soil_layers[", 0) == 0 && record.find('.') == std::string::npos) {
    for (const LayerErrorKey& k : kLayerErrorKeys) {
      if (k.number == number) return record + "." + std::string(k.key);
    }
  }
  return record;
}

} // namespace

std::string Json_Error_Path(const std::string& error_text) {
  constexpr std::string_view kProblem = "Problem:  ";
  const std::size_t start = error_text.find(kProblem);
  if (start == std::string::npos) return {};
  const std::size_t from = start + kProblem.size();
  const std::size_t colon = error_text.find(": ", from);
  if (colon == std::string::npos) return {};
  const std::string path = error_text.substr(from, colon - from);
  return Is_Path_Text(path) ? path : std::string();
}

std::string Input_Error_Path(const AnalysisResult& result, const std::string& inp_text,
                             const std::vector<std::string>& line_paths) {
  if (result.outcome != Outcome::InputError) return {};
  const std::int32_t number = result.error_number;
  for (const FixedErrorPath& f : kFixedErrorPaths) {
    if (f.number == number) return std::string(f.path);
  }
  if (number == kSoilAbovePileTip) return Lowest_Layer_Bottom(line_paths);
  const int line = Line_Where_Reading_Stops(inp_text, result.status);
  if (line >= 1 && static_cast<std::size_t>(line) <= line_paths.size()) {
    return Record_Value_Path(line_paths[line - 1], number);
  }
  // Found during the analysis: the layer the text names.
  const int layer = Layer_Named_In(result.error_text);
  if (layer > 0) return Record_Value_Path("soil_layers[" + std::to_string(layer - 1) + "]", number);
  return {};
}

} // namespace kavro::api
