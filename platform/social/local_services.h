// LocalServices: the desktop backend of the native services. The player is
// signed in as the OS user; achievement progress and leaderboard scores are
// kept in memory and written to "services.json" in the data folder at most
// once a second and at Flush; the views are models the front end draws
// (view(), AchievementRows(), LeaderboardRows(), CloseView()); a score keeps
// the local day and week it was made in, so a leaderboard view "today" or
// "this week" shows the best of that time (weeks start on Monday); toasts queue
// in toasts(); the cloud store is a FolderCloudStore.
//
// Switches (normally from the settings): services off makes sign-in fail
// and services unavailable; signInFailure "error" makes sign-in answer with
// an error, "exception" makes the request itself throw.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/social/folder_cloud_store.h"
#include "platform/social/native_services.h"

namespace pouty {

class LocalServices : public NativeServices {
 public:
  struct Options {
    bool enabled = true;
    std::string signInFailure;  // "", "error", "exception"
    std::filesystem::path dataFolder;
    std::filesystem::path cloudFolder;
    bool openLinks = false;
    // Built from the settings and the data folder.
    static Options FromSettings();
  };

  enum class View { None, Achievements, Leaderboards };
  struct AchievementRow {
    std::string id;
    double percent = 0;
  };
  struct LeaderboardRow {
    std::string id;
    int64_t best = 0;  // within the viewed time scope
    int64_t last = 0;
  };

  explicit LocalServices(Options options);
  ~LocalServices() override;

  void Authenticate(SignInDone done) override;
  bool IsAuthenticated() const override { return signedIn_; }
  std::string LocalUserDescription() const override;
  bool GameServicesAvailable() const override { return options_.enabled && signedIn_; }

  void ShowAchievementsView(ViewDone done) override;
  void ShowLeaderboardView(std::string_view id, LeaderboardTimeScope scope, ViewDone done) override;
  void ReportAchievementProgress(std::string_view id, double percent, ReportDone done) override;
  void ReportScore(std::string_view id, int64_t score, ReportDone done) override;

  void ShowToast(std::string text, ToastLength length) override;
  bool OpenURL(std::string_view url) override;

  CloudKeyValueStore& cloud() override { return cloud_; }
  FolderCloudStore& folderCloud() { return cloud_; }

  void Poll(double now) override;
  void Flush() override;

  // Front-end models.
  ToastQueue& toasts() { return toasts_; }
  View view() const { return view_; }
  const std::string& viewedLeaderboard() const { return viewedLeaderboard_; }
  LeaderboardTimeScope viewedScope() const { return viewedScope_; }
  std::vector<AchievementRow> AchievementRows() const;
  std::vector<LeaderboardRow> LeaderboardRows() const;
  // Closes the open view; its completion gets `error`.
  void CloseView(const std::string& error = {});

  std::string userName() const { return userName_; }

 private:
  void LoadRecords();
  void WriteRecords();

  Options options_;
  std::string userName_;
  bool signedIn_ = false;
  SignInDone pendingSignIn_;
  View view_ = View::None;
  std::string viewedLeaderboard_;
  ViewDone viewDone_;
  std::map<std::string, double> achievements_;
  struct Board {
    int64_t best = 0, last = 0;
    // Local day and week numbers (days since 1970-01-01, weeks since the
    // Monday before it) of the best of that day and that week.
    int64_t day = -1, dayBest = 0, week = -1, weekBest = 0;
  };
  std::map<std::string, Board> leaderboards_;
  LeaderboardTimeScope viewedScope_ = LeaderboardTimeScope::AllTime;
  bool recordsDirty_ = false;
  double nextRecordsWrite_ = 0;
  ToastQueue toasts_;
  FolderCloudStore cloud_;
};

}  // namespace pouty
