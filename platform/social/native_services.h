// NativeServices: what the game asks of the platform's game services: the
// local user's sign-in, achievements, leaderboards and their views, toasts,
// links, and the cloud key-value store. One backend serves the process at a
// time (Current); the desktop one is LocalServices, tests use it on
// temporary folders.
//
// Completions run on the main thread: sign-in answers from a later Poll, as
// real services answer after a network round trip; reports answer at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/social/cloud_key_value_store.h"
#include "platform/social/toast_queue.h"

namespace pouty {

enum class LeaderboardTimeScope { Today, Week, AllTime };

class NativeServices {
 public:
  using SignInDone = std::function<void(bool success, const std::string& error)>;
  using ViewDone = std::function<void(const std::string& error)>;
  using ReportDone = std::function<void(bool success, const std::string& error)>;

  virtual ~NativeServices() = default;

  // Asks the local user to sign in. May throw when the request cannot even
  // start; otherwise `done` is called exactly once, later.
  virtual void Authenticate(SignInDone done) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string LocalUserDescription() const = 0;
  virtual bool GameServicesAvailable() const = 0;

  virtual void ShowAchievementsView(ViewDone done) = 0;
  // An empty id shows every leaderboard.
  virtual void ShowLeaderboardView(std::string_view id, LeaderboardTimeScope scope, ViewDone done) = 0;
  virtual void ReportAchievementProgress(std::string_view id, double percent, ReportDone done) = 0;
  virtual void ReportScore(std::string_view id, int64_t score, ReportDone done) = 0;

  virtual void ShowToast(std::string text, ToastLength length) = 0;
  // False when refused (anything but http and https is).
  virtual bool OpenURL(std::string_view url) = 0;

  virtual CloudKeyValueStore& cloud() = 0;

  // Once a frame, with the engine's unscaled time in seconds.
  virtual void Poll(double now) = 0;
  // Writes whatever is pending (pause, quit).
  virtual void Flush() = 0;

  // The backend of this process; nullptr when none is up.
  static NativeServices* Current();
  static void SetCurrent(NativeServices* services);
};

// True for an http or https link (the only kinds the game opens) of at
// most kMaxLinkBytes and with no control characters.
inline constexpr size_t kMaxLinkBytes = 2048;
bool IsWebLink(std::string_view url);
// A refused link as a log line may show it: its start, control characters
// replaced.
std::string ShownLink(std::string_view url);

}  // namespace pouty
