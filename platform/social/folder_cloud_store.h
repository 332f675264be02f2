// FolderCloudStore: the cloud key-value store of the desktop, kept in a
// folder (one file per key), so that any synced folder (a network share, a
// file-sync client's folder) carries it between machines.
//
// Like a real cloud store it synchronises later: a set changes memory at
// once and reaches the folder at the next poll (once a second) or at Flush;
// so a save costs one durable write, not two. Each poll also reads what
// others wrote: a file whose text differs from what this store last wrote or
// read there is an outside change (reason ServerChange). The store's own
// writes are never reported back.
//
// Limits as the best-known cloud key-value store has them: 1 MiB of keys and
// values in total, 1,024 keys. Keys map to file names by escaping
// (letters, digits, '-', '_' and inner '.' kept, every other byte "%XX",
// plus ".kv"), so no key can name a file outside the folder.
//
// Events are queued and delivered by Poll, so no handler runs inside the
// caller's own Initialise or SetString.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/social/cloud_key_value_store.h"

namespace pouty {

class FolderCloudStore : public CloudKeyValueStore {
 public:
  static constexpr size_t kQuotaBytes = 1u << 20;
  static constexpr size_t kMaxKeys = 1024;
  static constexpr double kPollInterval = 1.0;

  explicit FolderCloudStore(std::filesystem::path folder);
  ~FolderCloudStore() override;

  void Initialise() override;
  bool IsInitialised() const override { return initialised_; }
  std::optional<std::string> GetString(std::string_view key) const override;
  bool SetString(std::string_view key, std::string_view value) override;
  void RemoveAll() override;

  // Delivers queued events; once a second (by `now`, in seconds) writes
  // pending changes and reads the folder.
  void Poll(double now);
  // Writes pending changes now (quit, pause).
  void Flush();

  // Points the store at another account's folder while running: pending
  // changes go to the old folder first, then the new one is read and a
  // change with reason AccountChange names every key of either.
  void SetFolder(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return folder_; }

  // Test backend: raises a change with reason InitialSync at the next poll.
  void SimulateInitialSync(std::vector<std::string> keys);

  static std::string KeyToFileName(std::string_view key);
  static std::optional<std::string> FileNameToKey(std::string_view fileName);

 private:
  struct Stamp {
    uintmax_t size = 0;
    std::filesystem::file_time_type mtime{};
    bool operator==(const Stamp&) const = default;
  };
  struct Pending {
    enum Kind { Initialised, Synchronised, Changed } kind;
    bool success = false;
    int reason = 0;
    std::vector<std::string> keys;
  };

  bool ReadFolder(std::map<std::string, std::string>& into, std::string* error);
  std::vector<std::string> Scan();
  bool WriteDirty();
  size_t TotalBytesWith(std::string_view key, size_t valueSize) const;

  std::filesystem::path folder_;
  bool initialised_ = false;
  std::map<std::string, std::string, std::less<>> values_;   // what the game sees
  std::map<std::string, std::string, std::less<>> onDisk_;   // last written or read in the folder
  std::map<std::string, Stamp, std::less<>> stamps_;
  std::set<std::string, std::less<>> dirty_;
  std::vector<Pending> pending_;
  double nextSync_ = 0;
  bool writeFailing_ = false;
  bool scanFailing_ = false;
};

}  // namespace pouty
