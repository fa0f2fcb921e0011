// JSON paths of input errors: a faulty value of a JSON input is named by its path, whether the
// JSON reader, the reader of the input data file or the analysis finds the fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "kavro/analysis.h"
#include "run_folder.h"

namespace kavro {
namespace {

using Json = nlohmann::ordered_json;

// An example as its JSON input.
Json Example_Input(const char* name = "steel-pipe-soft-clay.inp") {
  const std::string text = test::Read_File(std::filesystem::path(KAVRO_EXAMPLES_DIR) / name);
  const api::Conversion c = api::input_to_json(text);
  EXPECT_TRUE(c.ok()) << c.message;
  return Json::parse(c.text);
}

struct FaultCase {
  const char* name;
  std::function<void(Json&)> fault;
  std::int32_t number;
  const char* path;
  bool found_without_analysis; // a fault of the input itself, not one found by the analysis
  // The example faulted: a steel pipe in two soft clay layers, one load case, unless named.
  const char* example = "steel-pipe-soft-clay.inp";
};

const FaultCase kFaults[] = {
    {"layer strength",
     [](Json& j) {
       j["soil_layers"][1]["cohesion_top"] = 0.0;
       j["soil_layers"][1]["cohesion_bottom"] = 0.0;
     },
     12, "soil_layers[1].cohesion_top", false},
    {"section dimension", [](Json& j) { j["sections"][0]["diameter"] = 1e21; }, 83,
     "sections[0].diameter", true},
    {"load", [](Json& j) { j["loads"][0].erase("shear"); }, 92, "loads[0].shear", true},
    {"option", [](Json& j) { j["options"]["pile_increments"] = 1000; }, 56,
     "options.pile_increments", true},
    {"soil above the pile tip", [](Json& j) { j["soil_layers"][1]["bottom"] = 30.0; }, 18,
     "soil_layers[1].bottom", true},
    {"point of a user p-y curve",
     [](Json& j) {
       Json& layer = j["soil_layers"][1];
       const Json curve =
           Json::parse(R"([{"y": 0, "p": 0}, {"y": 1, "p": 10}, {"y": 0.5, "p": 20}])");
       layer = Json{{"type", "user_py"},          {"top", layer["top"]},
                    {"bottom", layer["bottom"]},  {"unit_weight_top", 60.0},
                    {"unit_weight_bottom", 60.0}, {"py_curve_top", curve},
                    {"py_curve_bottom", curve}};
     },
     82, "soil_layers[1].py_curve_top[2]", true},
    {"concrete strength of a drilled shaft",
     [](Json& j) { j["sections"][0]["concrete"]["compressive_strength"] = 1e21; }, 83,
     "sections[0].concrete.compressive_strength", true, "drilled-shaft-soft-clay.inp"},
    {"p-y curve below the pile tip",
     [](Json& j) {
       j["options"]["print_py_curves"] = true;
       j["py_output_depths"] = Json::array({10.0, 1000.0});
     },
     30, "py_output_depths", true},
};

TEST(InputErrorPath, EachFaultNamesItsValue) {
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.name);
    Json input = Example_Input(c.example);
    c.fault(input);
    const api::AnalysisResult r = api::analyze_json(input.dump());
    EXPECT_EQ(r.outcome, api::Outcome::InputError);
    EXPECT_EQ(r.error_number, c.number);
    EXPECT_EQ(r.error_path, c.path);
    EXPECT_NE(api::results_to_json(r).find(std::string("\"error_path\":\"") + c.path + "\""),
              std::string::npos);

    const api::AnalysisResult checked = api::check_input(input.dump());
    if (c.found_without_analysis) {
      EXPECT_EQ(checked.error_number, c.number);
      EXPECT_EQ(checked.error_path, c.path);
      EXPECT_EQ(checked.error_code, r.error_code);
    } else {
      EXPECT_TRUE(checked.ok());
    }
  }
}

TEST(InputErrorPath, SoundInputsAndInputDataFilesNameNoPath) {
  const Json base = Example_Input();
  EXPECT_TRUE(api::check_input(base.dump()).ok());
  const api::AnalysisResult sound = api::analyze_json(base.dump());
  EXPECT_TRUE(sound.ok());
  EXPECT_EQ(sound.error_path, "");
  // An input data file has no JSON paths: its error stands without one.
  const api::AnalysisResult inp = api::check_input("not an input data file\n");
  EXPECT_EQ(inp.outcome, api::Outcome::InputError);
  EXPECT_EQ(inp.error_path, "");
}

} // namespace
} // namespace kavro
