// The house banners' configuration (downloaded, then cached in the data
// folder): any text gives a configuration or a reason.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/banner_config.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pouty;
  fuzz::Quiet();
  std::string error;
  std::vector<std::string> warnings;
  auto config = ParseBannerConfig(std::string_view(reinterpret_cast<const char*>(data), size), &error, &warnings);
  POUTY_FUZZ_CHECK(config || !error.empty());
  return 0;
}
