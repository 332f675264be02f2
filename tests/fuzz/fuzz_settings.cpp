// settings.yaml and --set: the first line is one NAME=VALUE, the rest is a
// settings file. Whatever is accepted lies inside the setting's range.
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/engine/settings.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pouty;
  fuzz::Quiet();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t nl = text.find('\n');
  const std::string first = text.substr(0, nl);
  Settings s;
  if (size_t eq = first.find('='); eq != std::string::npos) s.Set(first.substr(0, eq), first.substr(eq + 1));
  std::string err;
  s.LoadText(nl == std::string::npos ? std::string() : text.substr(nl + 1), "settings.yaml", &err);
  POUTY_FUZZ_CHECK(std::isfinite(s.fixed_delta_time) && s.fixed_delta_time >= 0.001);
  POUTY_FUZZ_CHECK(s.story_menu_buttons >= 1 && s.story_menu_buttons <= 32);
  POUTY_FUZZ_CHECK(s.prefs_iv.size() == 16);
  return 0;
}
