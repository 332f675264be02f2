/*
 * Keeps the player's values and play time in one local save file, pushes its text to the cloud
 * key-value store, and settles at load which of the two copies wins. A setter opens the file,
 * puts, syncs and pushes in one call; main variables go through callbacks in a static list that
 * instances share. Initialise has to come before StartLoad, and until the first load has ended
 * isLoaded is false, so Save writes nothing and no play time is counted. Whichever copy is chosen,
 * the loading paths end in Load, which fires DidLoad.
 */
#include "persistence/save_controller.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/io/durable_file.h"
#include "platform/social/native_services.h"

namespace fs = std::filesystem;

namespace pouty {

SaveController* SaveController::Instance = nullptr;

SaveController::SaveController() : Settings(SaveSettings::Defaults()) {}

SaveController::~SaveController() {
  Unsubscribe();
  // Only the current holder clears the pointer, so an older store that goes after a newer one has
  // taken over in Awake leaves the newer one reachable.
  if (Instance == this) Instance = nullptr;
}

void SaveController::Awake() {
  if (Instance && Instance != this) Log::Error("Too many Instance");
  Instance = this;
}

void SaveController::OnDestroy() {
  Unsubscribe();
  if (Instance == this) Instance = nullptr;
}

void SaveController::OnEnable() { Subscribe(); }
void SaveController::OnDisable() { Unsubscribe(); }

// Looked up on every call rather than stored, and null when there are no native services, so
// callers test it or go through CloudReady first.
CloudKeyValueStore* SaveController::Cloud() const {
  NativeServices* s = NativeServices::Current();
  return s ? &s->cloud() : nullptr;
}

bool SaveController::CloudReady() const {
  CloudKeyValueStore* c = Cloud();
  return c && c->IsInitialised();
}

void SaveController::Subscribe() {
  CloudKeyValueStore* c = Cloud();
  // OnEnable and Initialise both come here; the second call for the same store returns at once, so
  // an event is not delivered twice.
  if (c == subscribedTo_) return;
  Unsubscribe();
  if (!c) return;
  subscribedTo_ = c;
  // The callbacks hold a bare `this`, which is why OnDisable, OnDestroy and the destructor all
  // unsubscribe before the object goes.
  subscription_ = c->Subscribe({[this](bool ok) { OnKeyValueStoreInitialised(ok); },
                                [this](bool ok) { OnKeyValueStoreDidSynchronise(ok); },
                                [this](int reason, const std::vector<std::string>* keys) {
                                  OnKeyValueStoreChanged(reason, keys);
                                }});
}

void SaveController::Unsubscribe() {
  // The backend may be gone already at teardown; only a live one is told.
  if (subscribedTo_ && NativeServices::Current() && &NativeServices::Current()->cloud() == subscribedTo_)
    subscribedTo_->Unsubscribe(subscription_);
  // Cleared even when the backend could not be told, so that the next Subscribe registers afresh
  // instead of taking the old pointer for a live subscription.
  subscribedTo_ = nullptr;
}

void SaveController::Progress(float value) const {
  if (ReportProgress) ReportProgress(value);
}

namespace {
// A static inside a function is built on first use, so owners can register before any
// SaveController exists.
std::vector<SaveController::MainVariable>& MainVariables() {
  static std::vector<SaveController::MainVariable> all;
  return all;
}
}  // namespace

void SaveController::AddMainVariable(MainVariable variable) { MainVariables().push_back(std::move(variable)); }

void SaveController::RemoveMainVariables(const void* owner) {
  std::erase_if(MainVariables(), [owner](const MainVariable& v) { return v.owner == owner; });
}

// ---------------------------------------------------------------- accessors

bool SaveController::GetBool(std::string_view key, bool def) {
  // The member SaveFile, a file name, hides the class of the same name here; hence the `pouty::`.
  // The prefix also keeps types apart: a bool and an int both called "x" are the entries "b_x" and
  // "i_x".
  return pouty::SaveFile(SaveFile, Settings).GetBool(Cat("b_", key), def);
}
int SaveController::GetInt(std::string_view key, int def) {
  return pouty::SaveFile(SaveFile, Settings).GetInt(Cat("i_", key), def);
}
float SaveController::GetFloat(std::string_view key, float def) {
  return pouty::SaveFile(SaveFile, Settings).GetFloat(Cat("f_", key), def);
}
std::string SaveController::GetString(std::string_view key, std::string_view def) {
  return pouty::SaveFile(SaveFile, Settings).GetString(Cat("s_", key), def);
}

// The prefix must match the one the getter of that type uses, or the value is written but not
// found again. Passing `file` to CloudSave pushes the text just synced without a second read.
template <typename T>
void SaveController::Set(std::string_view prefix, std::string_view key, T value) {
  if (removed_) {
    Log::Info(Cat("Game data was removed: \"", key, "\" is not written"));
    return;
  }
  pouty::SaveFile file(SaveFile, Settings);
  file.Put(Cat(prefix, key), SaveValue(std::move(value)));
  file.Sync();
  CloudSave(file);
}

void SaveController::SetInts(std::initializer_list<std::pair<std::string_view, int>> values) {
  if (removed_) {
    Log::Info("Game data was removed: the balances are not written");
    return;
  }
  pouty::SaveFile file(SaveFile, Settings);
  // All puts change the open file first; the single Sync below writes them together.
  for (const auto& [key, value] : values) file.Put(Cat("i_", key), SaveValue(int32_t(value)));
  file.Sync();
  CloudSave(file);
}

void SaveController::SetBoolWithMainVariables(std::string_view key, bool value) {
  if (removed_) {
    Log::Info(Cat("Game data was removed: \"", key, "\" is not written"));
    return;
  }
  pouty::SaveFile file(SaveFile, Settings);
  file.Put(Cat("b_", key), SaveValue(value));
  // Before a load the owners hold defaults, not the file's values.
  if (isLoaded) SaveMainVars(file);
  file.Sync();
  CloudSave(file);
}

void SaveController::SetBool(std::string_view key, bool value) { Set("b_", key, value); }
void SaveController::SetInt(std::string_view key, int value) { Set("i_", key, int32_t(value)); }
void SaveController::SetFloat(std::string_view key, float value) { Set("f_", key, value); }
void SaveController::SetString(std::string_view key, std::string_view value) {
  Set("s_", key, std::string(value));
}

// ---------------------------------------------------------------- start-up

void SaveController::Initialise(bool useCloud) {
  Log::Info(Cat("Cloud ", ToString(useCloud)));
  Settings = SaveSettings::Defaults();
  // Temporaries of writes a crash interrupted; ours alone write these names.
  for (const char* name : {SaveFile.c_str(), kCloudTempFile})
    if (auto p = Settings.PathOf(name))
      if (int n = RemoveStaleTemporaries(*p)) Log::Info(Cat("Removed ", n, " stale temporary files of ", name));
  // Without the cloud, DidInitialise runs before Initialise returns, so the hook has to be set
  // before this call.
  if (!useCloud) {
    if (DidInitialise) DidInitialise();
    return;
  }
  // Subscribing comes before the store's own Initialise, so its result event finds a listener.
  // With no cloud store, a failure is reported by hand and start-up still goes on to
  // DidInitialise.
  Subscribe();
  if (CloudKeyValueStore* c = Cloud())
    c->Initialise();
  else
    OnKeyValueStoreInitialised(false);
}

// isLoaded turns true only after the check has loaded a copy. DidLoad therefore runs with it still
// false on the first load, and a Save called from that hook writes nothing.
void SaveController::StartLoad() {
  CheckCloudSave();
  isLoaded = true;
}

void SaveController::RemoveData() {
  // Both flags change before anything is deleted: removed_ stops the setters and isLoaded stops
  // Save, so a write during the scene restart does not recreate the file.
  removed_ = true;
  isLoaded = false;
  if (CloudReady()) Cloud()->RemoveAll();
  if (SaveLibrary::FileExists(SaveFile, Settings)) SaveLibrary::DeleteFile(SaveFile, Settings);
  std::error_code ec;
  fs::remove(Settings.folder / kCloudTempFile, ec);
  const std::string backup = Cat(SaveFile, ".backup-");
  // The names are gathered first and deleted afterwards, because removing entries during the walk
  // could disturb the directory iterator. The error_code forms make a failed step end quietly
  // instead of throwing.
  std::vector<fs::path> doomed;
  for (auto it = fs::directory_iterator(Settings.folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (StartsWith(it->path().filename().string(), backup)) doomed.push_back(it->path());
  for (const fs::path& p : doomed) fs::remove(p, ec);
  GameTime = 0;
  Log::Info("Game data removed and consent withdrawn; the game starts again as on a first start");
  Engine* engine = Engine::Current();
  if (engine && engine->HasScene(engine->scene().name()))
    engine->LoadScene(engine->scene().name());
  else
    Log::Error("The scene cannot be started again; the game data stays removed until the next start");
}

// A missing save file is no error: GameTime and the main variables keep their present values, and
// DidLoad still fires so that start-up can go on.
void SaveController::Load() {
  Progress(0.5f);
  if (SaveLibrary::FileExists(SaveFile, Settings)) {
    Log::Info("File Exists");
    pouty::SaveFile file(SaveFile, Settings);
    GameTime = file.GetFloat("GameTime", 0);
    LoadMainVars(file);
  }
  if (DidLoad) DidLoad();
}

void SaveController::Save() {
  Log::Info("SAVE");
  // Before the first load the main variables' owners hold defaults; saving then would put those
  // over the player's stored values.
  if (!isLoaded) return;
  pouty::SaveFile file(SaveFile, Settings);
  file.Put("GameTime", static_cast<float>(GameTime));
  SaveMainVars(file);
  file.Sync();
  CloudSave(file);
}

void SaveController::LoadMainVars(pouty::SaveFile& file) {
  Log::Info(file.path().string());
  // A copy: a load may build or drop components that own main variables.
  std::vector<MainVariable> all = MainVariables();
  for (const MainVariable& v : all) v.load(file, v.name);
}

void SaveController::SaveMainVars(pouty::SaveFile& file) {
  // The walk uses a copy, so a save callback that registers or removes a main variable does not
  // invalidate it.
  std::vector<MainVariable> all = MainVariables();
  for (const MainVariable& v : all) v.save(file, v.name);
}

void SaveController::Update() {
  if (isLoaded) GameTime += Time::deltaTime();
}

void SaveController::OnApplicationPause(bool paused) {
  // Only going into the pause saves; the call on resuming, with false, does nothing.
  if (paused) Save();
}

void SaveController::OnApplicationQuit() { Save(); }

// An item must not contain "|": the list {"a|b", "c"} becomes "a|b|c" and comes back as three
// items. A list holding one empty string joins to "" and comes back as the empty list.
std::string SaveController::ListToString(const std::vector<std::string>& list) { return Join(list, "|"); }

std::vector<std::string> SaveController::StringToList(std::string_view text) {
  if (text.empty()) return {};
  return Split(text, '|');
}

// ---------------------------------------------------------------- cloud copy

void SaveController::OnKeyValueStoreInitialised(bool success) {
  Log::Info(success ? "Successfully Initialised keys and values." : "Failed initialising keys and values.");
  // Fires on failure too, since the local file can be loaded without the cloud; whether the cloud
  // is usable is asked again through CloudReady at load.
  if (DidInitialise) DidInitialise();
}

void SaveController::OnKeyValueStoreDidSynchronise(bool success) {
  Log::Info(success ? "Successfully synchronised in-memory keys and values."
                    : "Failed to synchronise in-memory keys and values.");
}

// Only a change of the save file's own entry matters; a null key list and other keys are ignored.
// Reason 2 warns the player about the storage quota, reason 3 takes the copy of a changed account
// without comparing play time, and 0 and 1 go through the usual comparison.
void SaveController::OnKeyValueStoreChanged(int reason, const std::vector<std::string>* changedKeys) {
  if (!changedKeys) return;
  for (const std::string& key : *changedKeys) {
    if (key != SaveFile) continue;
    switch (reason) {
      case 2:
        if (NativeServices* s = NativeServices::Current())
          s->ShowToast("QUOTA CLOUD STORAGE VIOLATION!", ToastLength::Long);
        break;
      case 3: LoadFileFromStorage(); break;
      case 0:
      case 1: CheckCloudSave(); break;
      default: break;
    }
  }
}

void SaveController::CheckCloudSave() {
  Progress(0.4f);
  bool ready = CloudReady();
  Log::Info(ToString(ready));
  // CloudReady guards the call, as Cloud() may be null. No text and an empty text both mean there
  // is no cloud copy, and the local file is loaded.
  std::optional<std::string> text = ready ? Cloud()->GetString(SaveFile) : std::nullopt;
  if (!text || text->empty()) {
    Load();
    return;
  }
  // The cloud text is outside input: it must read as a save file before it
  // is written anywhere. If it does not, the local file stays and the next
  // push rewrites the cloud entry from it.
  std::string err;
  std::optional<SaveDocument> cloudDoc;
  // The size is checked before parsing, so an oversized text is turned down without the work of
  // reading it.
  if (text->size() > kMaxSaveBytes)
    err = Cat(ToString(text->size()), " bytes is more than a save file may hold");
  else
    cloudDoc = SaveLibrary::ParseText(*text, Settings, &err);
  if (!cloudDoc) {
    Log::Error(Cat("Cloud copy of ", SaveFile, " is not a readable save file (", err,
                   "); keeping the local file"));
    Load();
    return;
  }
  // This separate copy of the cloud text does not take part in the choice: a failed write is
  // logged and the comparison goes on with the text in memory.
  if (!SaveLibrary::SaveRawText(kCloudTempFile, *text, Settings, &err))
    Log::Error(Cat("Could not write ", kCloudTempFile, ": ", err));

  // A copy without "GameTime" comes from a device that has not paused or
  // quit yet; it counts as no play time rather than winning outright.
  float cloudTime = 0;
  // The type is tested first because std::get throws when the value holds another type.
  if (const SaveValue* v = cloudDoc->Find("GameTime"); v && std::holds_alternative<float>(*v))
    cloudTime = std::get<float>(*v);
  else
    Log::Warning(Cat("Cloud copy of ", SaveFile, " has no GameTime; counted as 0"));

  // A local save that yields no float GameTime cannot be compared, so the cloud copy is adopted
  // whatever its play time, even 0.
  auto local = SaveLibrary::LoadValue("GameTime", SaveFile, Settings, &err);
  if (!local || !std::holds_alternative<float>(*local)) {
    Log::Error(Cat("Local play time unreadable (", local ? "GameTime is not a float" : err,
                   "); the cloud copy is adopted"));
    Adopt(*text, "the local play time is unreadable");
    return;
  }
  GameTime = std::get<float>(*local);
  Log::Info(Cat("C (", ToString(cloudTime), ") | D (", ToString(static_cast<float>(GameTime)), ")"));
  // Strictly more time is needed: 3600 against 3600 keeps the local file and makes no backup,
  // while 3601 against 3600 adopts the cloud copy.
  if (cloudTime > static_cast<float>(GameTime))
    Adopt(*text, "the cloud copy has more play time");
  else
    Load();
}

void SaveController::Adopt(const std::string& cloudText, std::string_view why) {
  Log::Info("updateCloudSave");
  // The backup has to succeed before the overwrite below, as the replaced progress would otherwise
  // exist nowhere on the device. If it fails, the local file is loaded as it is.
  if (!KeepLocalBackup(why)) {
    Log::Error(Cat("The cloud copy is not adopted: the local ", SaveFile, " could not be kept"));
    Load();
    return;
  }
  std::string err;
  if (!SaveLibrary::SaveRawText(SaveFile, cloudText, Settings, &err))
    Log::Error(Cat("Could not write the cloud copy into ", SaveFile, ": ", err));
  CloudSave();
  Load();
}

// Play time plays no part here: a readable cloud copy replaces the local file even when it has
// less. With no copy, or one that is refused, the local file stays, and either way Load runs so
// that the owners get the values now in the file.
void SaveController::LoadFileFromStorage() {
  std::optional<std::string> text = CloudReady() ? Cloud()->GetString(SaveFile) : std::nullopt;
  if (text && !text->empty()) {
    std::string err;
    std::optional<SaveDocument> doc;
    // A text over the limit is not parsed and leaves `err` empty, which is how the log below knows
    // to say "too large".
    if (text->size() <= kMaxSaveBytes) doc = SaveLibrary::ParseText(*text, Settings, &err);
    if (!doc) {
      Log::Error(Cat("Cloud copy of ", SaveFile, " after the account change is not a readable save file (",
                     err.empty() ? "too large" : err, "); the local file stays"));
    } else if (!KeepLocalBackup("the cloud account changed")) {
      Log::Error(Cat("The cloud copy is not adopted: the local ", SaveFile, " could not be kept"));
    } else {
      if (!SaveLibrary::SaveRawText(SaveFile, *text, Settings, &err))
        Log::Error(Cat("Could not write the cloud copy into ", SaveFile, ": ", err));
    }
  }
  Load();
}

void SaveController::CloudSave() {
  auto text = SaveLibrary::LoadRawText(SaveFile, Settings);
  if (!CloudReady()) return;
  Log::Info("Cloud Save!");
  // Nothing is pushed when the file could not be read, so the cloud entry keeps its last text.
  if (text) Cloud()->SetString(SaveFile, *text);
}

void SaveController::CloudSave(const pouty::SaveFile& written) {
  if (written.writtenText().empty()) {
    CloudSave();  // the write failed: push what the file holds
    return;
  }
  if (!CloudReady()) return;
  Log::Info("Cloud Save!");
  Cloud()->SetString(SaveFile, written.writtenText());
}

bool SaveController::KeepLocalBackup(std::string_view why) {
  auto path0 = Settings.PathOf(SaveFile);
  std::error_code ec0;
  // True here means there is nothing to keep. symlink_status does not follow links, so a link
  // whose target is gone still counts as present; a status that fails for another reason is not
  // "not found" either and goes on to the read.
  if (!path0 || fs::symlink_status(*path0, ec0).type() == fs::file_type::not_found) return true;
  std::string readErr;
  auto local = SaveLibrary::LoadRawText(SaveFile, Settings, &readErr);
  if (!local) {
    // A copy needs a read; a rename does not.
    auto aside = KeepAside(*path0, "unreadable");
    // The rename clears the name for the new file and keeps the unreadable bytes. If it fails too,
    // false tells the caller to leave the file alone.
    if (!aside) {
      Log::Error(Cat("Local ", SaveFile, " cannot be read (", readErr, ") nor moved aside"));
      return false;
    }
    Log::Info(Cat("Local ", SaveFile, " cannot be read (", readErr, "); moved aside as ", aside->string(),
                  " before it is replaced (", why, ")"));
    return true;
  }
  std::time_t t = static_cast<std::time_t>(Time::UnixTime());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char stamp[32];
  // Fixed-width fields from year to second, in UTC, make the order of names the order of time
  // whatever the device's time zone. The stamp is 16 characters and a NUL, well within the 32
  // bytes.
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
  std::string prefix = Cat(SaveFile, ".backup-");
  fs::path path = Settings.folder / Cat(prefix, stamp);
  std::error_code ec;
  // A second backup in the same second gets "-1" after the stamp, the next "-2", so an earlier
  // backup is not overwritten.
  for (int n = 1; fs::exists(path, ec); ++n) path = Settings.folder / Cat(prefix, stamp, "-", ToString(n));
  std::string err;
  if (!WriteFileDurable(path, *local, &err)) {
    Log::Error(Cat("Could not keep a backup of ", SaveFile, " before replacing it: ", err));
    return false;
  }
  Log::Info(Cat("Local ", SaveFile, " kept as ", path.string(), " before it is replaced (", why, ")"));
  // Listed after the new backup is written, so that one counts towards the limit.
  std::vector<fs::path> backups;
  for (auto it = fs::directory_iterator(Settings.folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (StartsWith(it->path().filename().string(), prefix)) backups.push_back(it->path());
  // Stamps sort by time; a same-second counter sorts after its stamp.
  std::sort(backups.begin(), backups.end());
  // With four backups and a limit of 3, the first in order is deleted. The entry leaves the list
  // even if its file cannot be removed, so the loop ends, and a failed removal does not change the
  // result: the new backup is already on disk.
  while (backups.size() > static_cast<size_t>(kBackupsKept)) {
    fs::remove(backups.front(), ec);
    backups.erase(backups.begin());
  }
  return true;
}

}  // namespace pouty
