// The example input data files under examples/, in name order.
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

namespace kavro::test {

inline std::vector<std::filesystem::path> Example_Inputs() {
  std::vector<std::filesystem::path> inputs;
  for (const auto& entry : std::filesystem::directory_iterator(KAVRO_EXAMPLES_DIR)) {
    if (entry.path().extension() == ".inp") inputs.push_back(entry.path());
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

}  // namespace kavro::test
