// Every example input under examples/ is a complete input data file that runs to a normal end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "example_inputs.h"
#include "run_folder.h"

namespace kavro {
namespace {

namespace fs = std::filesystem;

TEST(Examples, EveryExampleRunsToANormalEnd) {
  const std::vector<fs::path> inputs = test::Example_Inputs();
  ASSERT_FALSE(inputs.empty());
  for (const fs::path& input : inputs) {
    test::RunFolder folder;
    const std::int32_t result = folder.Run_Input(test::Read_File(input));
    EXPECT_LE(result, 0) << input << "\n" << folder.Messages();
    EXPECT_NE(folder.Messages().find("The analysis ended normally."), std::string::npos) << input;
  }
}

}  // namespace
}  // namespace kavro
