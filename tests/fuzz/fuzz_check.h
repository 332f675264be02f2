// What the fuzz targets share: quiet logging and an invariant check that
// aborts (libFuzzer and the replay driver both report an abort).
#pragma once

#include <cstdio>
#include <cstdlib>

#include "platform/engine/log.h"

namespace pouty::fuzz {

inline void Quiet() {
  static bool done = [] {
    Log::SetStderr(false);
    return true;
  }();
  (void)done;
}

#define POUTY_FUZZ_CHECK(cond)                                            \
  do {                                                                    \
    if (!(cond)) {                                                        \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                       \
    }                                                                     \
  } while (0)

}  // namespace pouty::fuzz
