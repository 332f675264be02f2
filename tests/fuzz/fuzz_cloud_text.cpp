// The cloud copy's text, plain or enciphered: reading never crashes, and a
// readable copy survives being enciphered and read again.
#include <cstdint>
#include <string>

#include "platform/savelib/save_file.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pouty;
  fuzz::Quiet();
  SaveSettings settings;
  settings.folder = "/nonexistent";
  settings.password = "fuzz-password";
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const std::string& form : {text, "pouty-enc1:" + text}) {
    auto doc = SaveLibrary::ParseText(form, settings);
    if (!doc) continue;
    SaveSettings sealed = settings;
    sealed.encrypt = true;
    auto back = SaveLibrary::ParseText(SaveLibrary::ToText(*doc, sealed), settings);
    POUTY_FUZZ_CHECK(back.has_value());
    POUTY_FUZZ_CHECK(back->Dump() == doc->Dump());
  }
  return 0;
}
