// VIZ: the entry point that front ends call.
#include "kavro/viz.h"

#include <cstdio>
#include <memory>

#include "engine/engine.h"

extern "C" int32_t VIZ(int32_t* key) {
  if (key == nullptr || *key != KAVRO_VIZ_KEY) return 99;
  // A fresh run context for every call: nothing of an earlier call can leak into this one.
  auto run = std::make_unique<kavro::Run>();
  run->rc.console.file = stderr;
  kavro::RunSetup setup;
  setup.now = kavro::Local_Time_Now();
  return kavro::Run_Engine(*run, setup);
}
