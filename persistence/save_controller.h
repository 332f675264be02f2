// SaveController: the game's one persistent store, a typed save file kept
// through the save library, with a copy of the whole file in the cloud
// key-value store for players who signed in.
//
// Accessors prefix the caller's key by type ("b_", "i_", "f_", "s_") and
// open the file anew on every call; every set rewrites the whole file
// durably and pushes its text to the cloud copy before it returns. Main
// variables without prefix ("GameTime" here; "Achievements",
// "HasNewAchievement", "ShowAds", "GDPR" registered by the services
// controller that owns them) are read at each load and written at pause and
// quit.
//
// Start-up: Initialise(signedIn) -> DidInitialise -> StartLoad: the cloud
// check keeps the copy with more play time ("GameTime"), the file is loaded,
// DidLoad (again for every later reload from the cloud copy). The start-up
// sequencer sets those hooks; the store knows nothing above it. Before the
// save file is replaced by the cloud text, the local file is kept as a
// backup ("<file>.backup-<stamp>", the last three) and the log says where;
// a local file that cannot be read is renamed aside ("<file>.unreadable-
// <stamp>") instead, and if that fails too the cloud copy is not adopted.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/savelib/save_file.h"

namespace pouty {

class CloudKeyValueStore;

class SaveController : public Component {
 public:
  static SaveController* Instance;

  std::string SaveFile = "save1.save";
  // Seconds of play. Counted in double precision: a float sum of frame
  // times stops growing after some 146 hours at 60 frames a second. Stored
  // in the file as a float.
  double GameTime = 0;
  SaveSettings Settings;
  bool isLoaded = false;

  // Set from above (the start-up sequencer): the store is ready to load,
  // a load finished, and the loading screen's progress.
  std::function<void()> DidInitialise;
  std::function<void()> DidLoad;
  std::function<void(float)> ReportProgress;

  // A variable of the save file's top level kept by another component:
  // `load` reads it from every loaded file, `save` writes it at pause and
  // quit. Owners register in Awake and remove theirs when they go, so the
  // store works whichever of them the scene holds and in whatever order
  // they were created.
  struct MainVariable {
    const void* owner = nullptr;
    std::string name;
    std::function<void(pouty::SaveFile& file, const std::string& name)> load;
    std::function<void(pouty::SaveFile& file, const std::string& name)> save;
  };
  static void AddMainVariable(MainVariable variable);
  static void RemoveMainVariables(const void* owner);

  static constexpr const char* kCloudTempFile = "cloudSave.save";
  static constexpr int kBackupsKept = 3;

  SaveController();
  ~SaveController() override;

  bool GetBool(std::string_view key, bool def);
  int GetInt(std::string_view key, int def);
  float GetFloat(std::string_view key, float def);
  std::string GetString(std::string_view key, std::string_view def);
  void SetBool(std::string_view key, bool value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // Several ints in one durable write, so a crash cannot land between them
  // (the balances must agree with each other).
  void SetInts(std::initializer_list<std::pair<std::string_view, int>> values);
  // A bool and every main variable in one durable write: a switch whose
  // state a main variable's owner also keeps ("ShowAds") cannot disagree
  // with it after a crash.
  void SetBoolWithMainVariables(std::string_view key, bool value);

  void Initialise(bool useCloud);
  void StartLoad();
  // Deletes the game data (the cloud copy, the save file and its backups),
  // which withdraws the player's consent: from here on this store writes
  // nothing (so no autosave, pause or quit save brings the balances or
  // "GDPR" back), and the scene starts again as on a first start, where the
  // consent question is asked.
  void RemoveData();
  bool removed() const { return removed_; }

  // Cloud store events.
  void OnKeyValueStoreInitialised(bool success);
  void OnKeyValueStoreDidSynchronise(bool success);
  void OnKeyValueStoreChanged(int reason, const std::vector<std::string>* changedKeys);

  void CheckCloudSave();
  void LoadFileFromStorage();
  void CloudSave();

  // "a|b|c" lists; empty pieces are kept, the empty text is the empty list.
  static std::string ListToString(const std::vector<std::string>& list);
  static std::vector<std::string> StringToList(std::string_view text);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void Load();
  void Save();
  void LoadMainVars(pouty::SaveFile& file);
  void SaveMainVars(pouty::SaveFile& file);
  template <typename T>
  void Set(std::string_view prefix, std::string_view key, T value);
  // The push after a write of this store: the file's text is the one just
  // written, so it is not read back.
  void CloudSave(const pouty::SaveFile& written);
  void Adopt(const std::string& cloudText, std::string_view why);
  // False when the local file exists but could be neither copied nor moved
  // aside: it must not be replaced then.
  bool KeepLocalBackup(std::string_view why);
  CloudKeyValueStore* Cloud() const;
  bool CloudReady() const;
  void Subscribe();
  void Unsubscribe();
  void Progress(float value) const;

  bool removed_ = false;
  CloudKeyValueStore* subscribedTo_ = nullptr;
  int subscription_ = 0;
};

}  // namespace pouty
