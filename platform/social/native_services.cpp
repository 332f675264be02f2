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
  // Control characters would forge log lines or reach the opener's command
  // line; no link the game shows needs them, or more than 2 KiB.
  if (url.size() > kMaxLinkBytes) return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  if (url.find_first_of(" \"'`") != std::string_view::npos) return false;
  return (lower(url, "http://") && url.size() > 7) || (lower(url, "https://") && url.size() > 8);
}

std::string ShownLink(std::string_view url) {
  std::string out;
  for (char c : url.substr(0, 120)) out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
  if (url.size() > 120) out += "...";
  return out;
}

}  // namespace pouty
