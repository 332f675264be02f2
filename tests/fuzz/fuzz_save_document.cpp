// The save document: any text either is refused or reads into a document
// whose written form reads back into the same written form, and is never
// larger than the text it came from by more than the layout adds.
#include <cstdint>
#include <string_view>

#include "platform/savelib/save_document.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pouty;
  fuzz::Quiet();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto doc = SaveDocument::Parse(text);
  if (!doc) return 0;
  for (const auto& key : doc->Keys()) {
    doc->GetInt(key, 0);
    doc->GetString(key, "");
  }
  const std::string once = doc->Dump();
  auto again = SaveDocument::Parse(once);
  POUTY_FUZZ_CHECK(again.has_value());
  POUTY_FUZZ_CHECK(again->Dump() == once);
  // Each entry adds at most its indent, quotes and type name.
  POUTY_FUZZ_CHECK(once.size() <= 2 + 3 * size + 32 * doc->size());
  return 0;
}
