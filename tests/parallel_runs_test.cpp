// Independent analyses in parallel threads, each with its own Run, write what each writes alone:
// nothing in the engine (the compiled layouts, the kept p-y parameters) is shared between runs.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"

namespace kavro {
namespace {

std::string Report_Of(const std::string& input) {
  DirectRunSetup setup;
  setup.input_text = &input;
  setup.names.line[0] = "pile.inp";
  setup.report.mode = OutputMode::Memory;
  setup.plot.mode = OutputMode::Memory;
  setup.messages.mode = OutputMode::Memory;
  auto run = std::make_unique<Run>();
  Run_Engine_Direct(*run, setup);
  return run->rc.report.text + run->rc.plot.text + run->rc.messages.text;
}

TEST(ParallelRuns, ThreadsGiveTheOutputsOfSingleRuns) {
  std::vector<std::string> inputs;
  for (const char* name : {"soft-clay-elastic-pipe.inp", "stiff-clay-soft-over-stiff.inp",
                           "lrfd-soft-clay-elastic-pipe.inp", "sand-drilled-shaft-si.inp"}) {
    std::ifstream in(std::string(KAVRO_EXAMPLES_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    inputs.push_back(text.str());
  }
  std::vector<std::string> alone;
  for (const std::string& input : inputs) alone.push_back(Report_Of(input));
  std::vector<std::string> together(inputs.size());
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    threads.emplace_back([&, k] { together[k] = Report_Of(inputs[k]); });
  }
  for (std::thread& t : threads) t.join();
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    EXPECT_GT(alone[k].size(), 1000u);
    EXPECT_EQ(together[k], alone[k]) << k;
  }
}

} // namespace
} // namespace kavro
