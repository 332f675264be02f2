// Story flowcharts: any text loads or is refused with diagnostics.
#include <cstdint>
#include <string_view>

#include "platform/story/story_loader.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pouty;
  fuzz::Quiet();
  Diagnostics diag;
  auto def = LoadFlowchartText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.yaml", diag);
  diag.Format();
  return 0;
}
