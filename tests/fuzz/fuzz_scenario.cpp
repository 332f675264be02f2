// Scenario files: any text becomes a runner or a one-line reason.
#include <cstdint>
#include <string>

#include "app/scenario_runner.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pouty;
  fuzz::Quiet();
  std::string err;
  auto runner = ScenarioRunner::FromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.yaml", &err);
  POUTY_FUZZ_CHECK(runner || !err.empty());
  return 0;
}
