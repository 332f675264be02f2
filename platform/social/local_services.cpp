/*
 * Keeps achievements and leaderboards in two maps that the report methods change and the row
 * methods read, with sign-in, views, toasts and links around them. The constructor fills the maps
 * from disk; a report that raises progress or brings a score sets recordsDirty_, and Poll or Flush
 * then has WriteRecords save them. Authenticate only stores its callback: the answer, and with it
 * the signedIn_ flag that reports depend on, comes from the next Poll. A view's callback waits in
 * viewDone_ until CloseView or the opening of another view calls it.
 */
#include "platform/social/local_services.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/io/bounded_json.h"
#include "platform/io/durable_file.h"

// POSIX leaves this declaration to the program; OpenURL passes it on so that xdg-open inherits the
// environment.
extern char** environ;

namespace fs = std::filesystem;

namespace pouty {
namespace {

using nlohmann::json;

constexpr const char* kRecordsFile = "services.json";

// Falls back from the password database to $USER and then to a name made of the uid, such as
// uid1000, so the result is never empty.
std::string OsUserName() {
  if (passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
  if (const char* u = std::getenv("USER"); u && *u) return u;
  return Cat("uid", ToString(static_cast<long>(getuid())));
}

// The local calendar day of a moment, as a day count, and its week (from Monday).
int64_t LocalDay(int64_t unixTime) {
  std::tm t = Time::LocalTime(unixTime);
  using namespace std::chrono;
  // A tm counts years from 1900 and months from 0, so both are shifted: tm_year 124, tm_mon 0,
  // tm_mday 1 is 2024-01-01, day 19723.
  year_month_day date{year{t.tm_year + 1900}, month{static_cast<unsigned>(t.tm_mon + 1)}, day{static_cast<unsigned>(t.tm_mday)}};
  return sys_days(date).time_since_epoch().count();
}
int64_t WeekOf(int64_t day) {
  // 1970-01-01 was a Thursday: three days after a Monday.
  int64_t shifted = day + 3;
  // Integer division rounds towards zero, so negative values need a branch that rounds down. Day
  // 4, Monday 5 January 1970, gives 7 / 7 = 1; day -4, a Sunday, gives shifted -1 and -((1 + 6) /
  // 7) = -1, where plain division would give 0.
  return shifted >= 0 ? shifted / 7 : -((-shifted + 6) / 7);
}

}  // namespace

LocalServices::Options LocalServices::Options::FromSettings() {
  const Settings& s = Settings::Get();
  Options o;
  o.enabled = s.services_enabled;
  o.signInFailure = s.services_sign_in_failure;
  o.dataFolder = Paths::DataDir();
  o.cloudFolder = s.cloud_folder.empty() ? o.dataFolder / "cloud" : fs::path(s.cloud_folder);
  o.openLinks = s.services_open_links;
  return o;
}

// The initialisers rely on the order of the members in the class: options_ is declared before
// cloud_, so the cloud folder is read from the filled member and not from the moved-from
// parameter.
LocalServices::LocalServices(Options options)
    : options_(std::move(options)), userName_(OsUserName()), cloud_(options_.cloudFolder) {
  LoadRecords();
}

LocalServices::~LocalServices() { Flush(); }

void LocalServices::Authenticate(SignInDone done) {
  if (options_.signInFailure == "exception")
    throw std::runtime_error("sign-in could not start (services_sign_in_failure is \"exception\")");
  // A second request while one is on its way is answered with the first.
  pendingSignIn_ = std::move(done);
}

std::string LocalServices::LocalUserDescription() const {
  return Cat("local desktop user \"", userName_, "\" (uid ", ToString(static_cast<long>(getuid())), ")",
             signedIn_ ? ", signed in" : ", not signed in");
}

void LocalServices::ShowAchievementsView(ViewDone done) {
  // The view being replaced is completed with an empty error, so its caller is not left waiting.
  if (viewDone_) viewDone_({});
  view_ = View::Achievements;
  viewedLeaderboard_.clear();
  viewDone_ = std::move(done);
}

void LocalServices::ShowLeaderboardView(std::string_view id, LeaderboardTimeScope scope, ViewDone done) {
  if (viewDone_) viewDone_({});
  view_ = View::Leaderboards;
  viewedLeaderboard_ = std::string(id);
  viewedScope_ = scope;
  viewDone_ = std::move(done);
}

void LocalServices::CloseView(const std::string& error) {
  view_ = View::None;
  // The callback is taken out and the view closed before the call, so done may open another view
  // without having it wiped afterwards, and a second CloseView finds nothing to call.
  auto done = std::move(viewDone_);
  viewDone_ = nullptr;
  if (done) done(error);
}

void LocalServices::ReportAchievementProgress(std::string_view id, double percent, ReportDone done) {
  if (!GameServicesAvailable() || id.empty()) {
    if (GameServicesAvailable()) Log::Warning("Refused an achievement report without an id");
    if (done) done(false, GameServicesAvailable() ? "empty achievement id" : "game services are not available");
    return;
  }
  double& p = achievements_[std::string(id)];
  // Progress only rises and stops at 100: with 40 stored, a report of 30 changes nothing and one
  // of 150 stores 100. Both are answered with success.
  if (percent > p) {
    p = std::min(percent, 100.0);
    recordsDirty_ = true;
  }
  if (done) done(true, {});
}

void LocalServices::ReportScore(std::string_view id, int64_t score, ReportDone done) {
  if (!GameServicesAvailable() || id.empty()) {
    if (done) done(false, GameServicesAvailable() ? "empty leaderboard id" : "game services are not available");
    return;
  }
  // The first score seeds best as well as last. Compared with a default best of 0, a negative
  // first score such as -5 would be lost.
  auto [it, fresh] = leaderboards_.try_emplace(std::string(id), Board{score, score});
  Board& b = it->second;
  b.last = score;
  if (!fresh) b.best = std::max(b.best, score);
  int64_t today = LocalDay(Time::UnixTime());
  // The stored day must be compared before it is overwritten below. With day 19723 and dayBest 50,
  // a score of 30 on the same day leaves 50, while on day 19724 it becomes the new dayBest. The
  // week works the same way.
  b.dayBest = b.day == today ? std::max(b.dayBest, score) : score;
  b.day = today;
  b.weekBest = b.week == WeekOf(today) ? std::max(b.weekBest, score) : score;
  b.week = WeekOf(today);
  recordsDirty_ = true;
  if (done) done(true, {});
}

void LocalServices::ShowToast(std::string text, ToastLength length) { toasts_.Push(std::move(text), length); }

bool LocalServices::OpenURL(std::string_view url) {
  if (!IsWebLink(url)) {
    Log::Error(Cat("Refused to open \"", ShownLink(url), "\": only http and https links are opened"));
    return false;
  }
  Log::Info(Cat("Open URL: ", url));
  // With links switched off the request still counts as done; only the log shows it.
  if (!options_.openLinks) return true;
  // argv needs writable, null-terminated strings, which a string_view does not promise. The link
  // travels as one argument, so characters such as & need no quoting.
  std::string u(url);
  char arg0[] = "xdg-open";
  char* argv[] = {arg0, u.data(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::Error(Cat("Could not start xdg-open for ", url));
    return false;
  }
  // xdg-open hands the link over and exits at once; reap it so no zombie stays.
  int status;
  waitpid(pid, &status, 0);
  return true;
}

void LocalServices::Poll(double now) {
  if (pendingSignIn_) {
    // Emptied before the call, so a callback that asks to sign in again leaves its new request for
    // the next Poll.
    auto done = std::move(pendingSignIn_);
    pendingSignIn_ = nullptr;
    if (!options_.enabled) {
      done(false, "game services are turned off (services_enabled is false)");
    } else if (options_.signInFailure == "error") {
      done(false, "sign-in refused (services_sign_in_failure is \"error\")");
    } else {
      // Set ahead of the callback, which may report a score straight away and needs
      // GameServicesAvailable to be true by then.
      signedIn_ = true;
      done(true, {});
    }
  }
  cloud_.Poll(now);
  if (recordsDirty_ && now >= nextRecordsWrite_) {
    // After a write at 10.0, changes at 10.2 and 10.7 go out together in the first Poll at or
    // after 11.0.
    nextRecordsWrite_ = now + 1.0;
    WriteRecords();
  }
}

void LocalServices::Flush() {
  cloud_.Flush();
  if (recordsDirty_) WriteRecords();
}

std::vector<LocalServices::AchievementRow> LocalServices::AchievementRows() const {
  std::vector<AchievementRow> out;
  for (const auto& [id, p] : achievements_) out.push_back({id, p});
  return out;
}

std::vector<LocalServices::LeaderboardRow> LocalServices::LeaderboardRows() const {
  std::vector<LeaderboardRow> out;
  // Old day and week bests are not reset when time moves on; they are left out here because their
  // stored number no longer matches. A board without a score today thus has no row under Today.
  // The last score is shown unscoped.
  int64_t today = LocalDay(Time::UnixTime());
  for (const auto& [id, b] : leaderboards_) {
    if (!viewedLeaderboard_.empty() && viewedLeaderboard_ != id) continue;
    switch (viewedScope_) {
      case LeaderboardTimeScope::AllTime: out.push_back({id, b.best, b.last}); break;
      case LeaderboardTimeScope::Week:
        if (b.week == WeekOf(today)) out.push_back({id, b.weekBest, b.last});
        break;
      case LeaderboardTimeScope::Today:
        if (b.day == today) out.push_back({id, b.dayBest, b.last});
        break;
    }
  }
  return out;
}

void LocalServices::LoadRecords() {
  fs::path p = options_.dataFolder / kRecordsFile;
  std::error_code ec;
  if (options_.dataFolder.empty() || !fs::exists(p, ec)) return;
  std::string err;
  auto text = ReadPlainFileCapped(p, 4u << 20, &err);
  // A failed parse becomes JSON null, which the object test below turns away along with arrays and
  // plain values.
  json j = text ? ParseBoundedJson(*text, 16).value_or(json()) : json();
  if (!text || j.is_discarded() || !j.is_object()) {
    // Only a file whose text was read is put aside. In both cases the services start without
    // records.
    auto aside = text ? KeepAside(p) : std::nullopt;
    Log::Error(Cat("Game services records ", p.string(), " unreadable", text ? "" : Cat(" (", err, ")"),
                   aside ? Cat("; kept aside as ", aside->string()) : std::string()));
    return;
  }
  if (auto a = j.find("achievements"); a != j.end() && a->is_object())
    for (const auto& [id, v] : a->items())
      if (v.is_number()) achievements_[id] = v.get<double>();
  if (auto l = j.find("leaderboards"); l != j.end() && l->is_object())
    for (const auto& [id, v] : l->items()) {
      auto whole = [&v](const char* key) { return v.value(key, json()).is_number_integer(); };
      // The object test has to come first, since value() throws on anything else. A bad board is
      // skipped alone and the others still load.
      if (!v.is_object() || !whole("best") || !whole("last")) continue;
      Board b{v["best"].get<int64_t>(), v["last"].get<int64_t>()};
      // Records written before scores kept their dates count for no day or week.
      if (whole("day") && whole("dayBest") && whole("week") && whole("weekBest")) {
        b.day = v["day"].get<int64_t>();
        b.dayBest = v["dayBest"].get<int64_t>();
        b.week = v["week"].get<int64_t>();
        b.weekBest = v["weekBest"].get<int64_t>();
      }
      leaderboards_[id] = b;
    }
}

void LocalServices::WriteRecords() {
  // Cleared before the folder test: without a data folder the records live in memory only, and a
  // flag left set would bring Poll back here every second.
  recordsDirty_ = false;
  if (options_.dataFolder.empty()) return;
  json j = {{"achievements", json::object()}, {"leaderboards", json::object()}};
  for (const auto& [id, p] : achievements_) j["achievements"][id] = p;
  for (const auto& [id, b] : leaderboards_)
    j["leaderboards"][id] = {{"best", b.best}, {"last", b.last}, {"day", b.day},
                             {"dayBest", b.dayBest}, {"week", b.week}, {"weekBest", b.weekBest}};
  std::string err;
  // By default dump throws on invalid UTF-8; with replace, an id holding such bytes cannot stop
  // the whole write.
  if (!WriteFileDurable(options_.dataFolder / kRecordsFile, j.dump(1, '\t', false, json::error_handler_t::replace), &err))
    Log::Error(Cat("Game services records not written: ", err));
}

}  // namespace pouty
