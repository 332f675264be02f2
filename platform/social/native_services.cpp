/*
 * Holds the pointer to the process's current backend, without owning it, and decides which links
 * may be opened.
 */
#include "platform/social/native_services.h"

namespace pouty {
namespace {
NativeServices* g_current = nullptr;
}

NativeServices* NativeServices::Current() { return g_current; }
void NativeServices::SetCurrent(NativeServices* services) { g_current = services; }

bool IsWebLink(std::string_view url) {
  auto lower = [](std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
      char c = s[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != prefix[i]) return false;
    }
    return true;
  };
  if (url.find_first_of(" \t\r\n\"'`") != std::string_view::npos) return false;
  return (lower(url, "http://") && url.size() > 7) || (lower(url, "https://") && url.size() > 8);
}

}  // namespace pouty
