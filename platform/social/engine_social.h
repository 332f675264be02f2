// EngineSocial: the engine's own social interface, the one the story's
// ReportScore command uses. It is a thin layer over the native services
// backend of the process: its local user is signed in exactly when the
// backend's is, and a score goes to the same leaderboards.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace pouty {

class EngineSocial {
 public:
  static bool LocalUserAuthenticated();
  // Reports `score` to `board` when the local user is signed in; `done`
  // (optional) hears whether the backend took it. Returns false, reporting
  // nothing, when nobody is signed in.
  static bool ReportScore(int64_t score, std::string_view board, std::function<void(bool)> done = {});
};

}  // namespace pouty
