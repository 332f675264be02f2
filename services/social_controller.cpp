/*
 * Joins the game to the current game services backend and keeps four values in the main save: the
 * achievements, the new-achievement flag, the ads switch and the consent answer. Awake registers a
 * loader and a saver for each, and OnDestroy and the destructor take them out again. The backend
 * is looked up anew for every call; views, achievements and scores are silently skipped while it
 * is absent or unavailable, whereas sign-in reports the failure.
 */
#include "services/social_controller.h"

#include <exception>

#include "persistence/save_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/savelib/save_file.h"
#include "platform/social/native_services.h"
#include "platform/story/localization.h"

namespace pouty {
namespace {

// Replaces the first "{0}" only, and does not look into the inserted value: "Error= {0}." with
// "timeout" gives "Error= timeout.". A pattern without the mark comes back unchanged.
std::string Fill(std::string_view pattern, std::string_view value) {
  std::string out(pattern);
  if (size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, value);
  return out;
}

}  // namespace

SocialController* SocialController::i = nullptr;

SocialController::SocialController() = default;

SocialController::~SocialController() {
  *alive_ = false;
  // Repeats what OnDestroy does, for an object destroyed without it: the registered functions hold
  // `this` and must not outlive it.
  SaveController::RemoveMainVariables(this);
  // A later instance may have taken over `i` in Awake, and its pointer must not be cleared by the
  // older one.
  if (i == this) i = nullptr;
}

void SocialController::Awake() {
  if (i && i != this) Log::Error("Too many Instance");
  i = this;
  // Clears earlier entries of this object first, so a second Awake does not register the same
  // names twice.
  SaveController::RemoveMainVariables(this);
  SaveController::AddMainVariable({this, "Achievements",
                                   [this](SaveFile& f, const std::string& name) {
                                     Achievements = SaveController::StringToList(f.GetString(name, ""));
                                   },
                                   [this](SaveFile& f, const std::string& name) {
                                     f.Put(name, SaveController::ListToString(Achievements));
                                   }});
  SaveController::AddMainVariable(
      {this, "HasNewAchievement",
       [this](SaveFile& f, const std::string& name) { HasNewAchievement = f.GetBool(name, false); },
       [this](SaveFile& f, const std::string& name) { f.Put(name, HasNewAchievement); }});
  SaveController::AddMainVariable(
      {this, "ShowAds", [this](SaveFile& f, const std::string& name) { ShowAds = f.GetBool(name, true); },
       [this](SaveFile& f, const std::string& name) { f.Put(name, ShowAds); }});
  SaveController::AddMainVariable(
      {this, "GDPR",
       [this](SaveFile& f, const std::string& name) {
         // A save without the entry gives noTested, the same state as a player who was never
         // asked. The range test relies on noTested being the lowest value and YES the highest: 0
         // passes, while 7 is logged and turned into noTested.
         int gdpr = f.GetInt(name, noTested);
         // Any other number (an edited save, a foreign cloud copy) would leave the
         // start-up chain with no branch to take and the loading screen up for good.
         if (gdpr < noTested || gdpr > YES) {
           Log::Error(Cat("Saved GDPR value ", ToString(gdpr),
                          " is not -1, 0 or 1; the consent question will be asked"));
           gdpr = noTested;
         }
         GDPR = static_cast<GDPRenum>(gdpr);
       },
       [this](SaveFile& f, const std::string& name) { f.Put(name, int32_t(GDPR)); }});
  LockButton();  // until a video has loaded and the game has started
}

void SocialController::OnDestroy() {
  *alive_ = false;
  SaveController::RemoveMainVariables(this);
  if (i == this) i = nullptr;
}

void SocialController::Toast(const std::string& text) {
  if (NativeServices* s = NativeServices::Current())
    s->ShowToast(text, ToastLength::Long);
  else
    Log::Info(Cat("Toast: ", text));
}

void SocialController::Authenticate(std::function<void(bool)> answered) { SignIn(std::move(answered)); }

// `answer` may be empty; tell checks that before calling. It hears false for a refused sign-in as
// well as for one that could not start.
void SocialController::SignIn(std::function<void(bool)> answer) {
  auto tell = [answer](bool success) {
    if (answer) answer(success);
  };
  NativeServices* s = NativeServices::Current();
  try {
    // Thrown so that a missing backend takes the same way out as a backend that throws: a toast,
    // then false.
    if (!s) throw std::runtime_error("no game services backend is running");
    // The answer may come after this controller is gone. A weak pointer notices both cases:
    // expired once the object is freed, and false once OnDestroy has run while the memory still
    // exists. Then neither the toast nor `answer` follows.
    std::weak_ptr<bool> alive = alive_;
    s->Authenticate([alive, s, tell](bool success, const std::string& error) {
      if (alive.expired() || !*alive.lock()) return;
      if (success) {
        Toast(Localization::Pick("Вход выполнен", "Sign-In Successfully"));
        Log::Info(Cat("Local User Details : ", s->LocalUserDescription()));
      } else {
        Toast(Cat(Localization::Pick("Не удалось войти: ", "Sign-In Failed with error "), error));
      }
      tell(success);
    });
  } catch (const std::exception& e) {
    Toast(Cat(Localization::Pick("Не удалось начать вход: ", "Sign-In Failed with exception "), e.what()));
    tell(false);
  }
}

void SocialController::ShowAchievements() {
  NativeServices* s = NativeServices::Current();
  if (!s || !s->GameServicesAvailable()) return;
  s->ShowAchievementsView([](const std::string& error) {
    if (!error.empty()) Log::Info(Fill("Error= {0}.", error));
  });
}

void SocialController::ShowLeaderboards() {
  NativeServices* s = NativeServices::Current();
  if (!s || !s->GameServicesAvailable()) return;
  s->ShowLeaderboardView("", LeaderboardTimeScope::Week, [](const std::string& error) {
    if (!error.empty()) Log::Info(Fill("Error= {0}.", error));
  });
}

void SocialController::AddAchievement(std::string_view AchievementId) { SendAchievement(AchievementId); }

void SocialController::SendAchievement(std::string_view id) {
  NativeServices* s = NativeServices::Current();
  if (!s || !s->GameServicesAvailable()) return;
  // The view may point to text that is gone when the reply comes, so the callback holds a string
  // of its own; SendScore does the same.
  std::string gid(id);
  s->ReportAchievementProgress(gid, 100, [gid](bool success, const std::string&) {
    Log::Info(Fill(success ? "Request to report progress of achievement with GID= {0} finished successfully."
                           : "Request to report progress of achievement with GID= {0} failed.",
                   gid));
  });
}

void SocialController::SendScore(std::string_view id, int64_t score) {
  NativeServices* s = NativeServices::Current();
  if (!s || !s->GameServicesAvailable()) return;
  std::string gid(id);
  s->ReportScore(gid, score, [gid, score](bool success, const std::string& error) {
    if (!success) {
      Log::Info(Fill("Request to report score to leaderboard with GID= {0} failed.", gid));
      Log::Info(Fill("Error= {0}.", error));
    } else {
      Log::Info(Fill("Request to report score to leaderboard with GID= {0} finished successfully.", gid));
      Log::Info(Fill("New score= {0}.", ToString(score)));
    }
  });
}

void SocialController::OpenURL(std::string_view url) {
  // With a backend the link is passed on as it is. Without one nothing opens, and IsWebLink only
  // decides whether a refusal is logged.
  if (NativeServices* s = NativeServices::Current())
    s->OpenURL(url);
  else if (!IsWebLink(url))
    Log::Error(Cat("Refused to open \"", ShownLink(url), "\": only http and https links are opened"));
}

}  // namespace pouty
