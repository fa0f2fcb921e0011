// VIZ: the entry point that front ends call.
#include "kavro/viz.h"

#include <cstdio>
#include <memory>

#include "engine/engine.h"

extern "C" int32_t VIZ(int32_t* key) {
  if (key == nullptr || *key != KAVRO_VIZ_KEY) return 99;
  // No exception may cross the C boundary: the run itself catches them; what is left here is a
  // run context that cannot be built (memory exhausted).
  try {
    // A fresh run context for every call: nothing of an earlier call can leak into this one.
    auto run = std::make_unique<kavro::Run>();
    run->rc.console.file = stderr;
    kavro::RunSetup setup;
    setup.now = kavro::Local_Time_Now();
    return kavro::Run_Engine(*run, setup);
  } catch (...) {
    std::fputs("**** Runtime Error No. 83 ****\n\nThe engine cannot allocate its run data.\n",
               stderr);
    return kavro::kStatusException;
  }
}
