// libFuzzer target: one whole analysis of an input data file held in memory.
//
// The input text goes through the same stages as a front end's run (reader, echo, conversion,
// analysis, special analyses, end of run); the three outputs are formatted into memory, so the
// record writer runs on every value, and no file is read or written.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The run context holds every table of a run (some 16 MB): it is built once and rebuilt in
  // place for each input, which gives the same fresh state as a new one without a 16 MB
  // allocation (and its page faults and sanitizer bookkeeping) per execution.
  static kavro::Run* run = new kavro::Run();
  std::destroy_at(run);
  std::construct_at(run);
  kavro::DirectRunSetup setup;
  setup.input_text = &text;
  setup.names.line = {"/fuzz/pile.inp", "/fuzz/pile.out", "/fuzz/pile.plt",
                      "/fuzz/pile.msg", "fuzz",           ""};
  setup.report.mode = kavro::OutputMode::Memory;
  setup.plot.mode = kavro::OutputMode::Memory;
  setup.messages.mode = kavro::OutputMode::Memory;
  setup.now.tm_year = 126;
  setup.now.tm_mday = 1;
  kavro::Run_Engine_Direct(*run, setup);
  return 0;
}
