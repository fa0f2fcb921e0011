// Prints the pile-head deflection of every load case of an input data file.
#include <cstdio>

#include <kavro/analysis.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: head_deflection INPUT\n");
    return 1;
  }
  const kavro::api::AnalysisResult result = kavro::api::analyze_file(argv[1]);
  if (!result.ok()) {
    std::fprintf(stderr, "%s\n%s\n", result.error_code.c_str(), result.error_text.c_str());
    return 2;
  }
  for (const kavro::api::LoadCaseResult& lc : result.load_cases) {
    std::printf("load case %d: head deflection %.7E %s\n", lc.number, lc.deflection.front(),
                result.units.length.c_str());
  }
  return 0;
}
