// Data tables, through the relationship table's loader (a list of rows).
#include <cstdint>
#include <string_view>

#include "core/relation_level.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pouty;
  fuzz::Quiet();
  Diagnostics diag;
  ParseRelationLevels(std::string_view(reinterpret_cast<const char*>(data), size), "relation_levels.yaml", diag);
  diag.Format();
  return 0;
}
