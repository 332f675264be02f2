// String tables: any text loads or is refused with diagnostics.
#include <cstdint>
#include <string_view>

#include "platform/story/localization.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pouty;
  fuzz::Quiet();
  Diagnostics diag;
  auto table = LoadStringTableText(std::string_view(reinterpret_cast<const char*>(data), size), "EN.yaml", diag);
  POUTY_FUZZ_CHECK(table || !diag.ok());
  diag.Format();
  return 0;
}
