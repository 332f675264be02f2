// CloudKeyValueStore: the native services' cloud key-value store as the game
// sees it: text values by key, which other devices of the same account see
// some time later. Changes made elsewhere arrive as events, never as direct
// calls, and every event is delivered from the services' poll on the main
// thread.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pouty {

// Why values changed without the game setting them.
enum class CloudChangeReason : int {
  ServerChange = 0,        // another device wrote them
  InitialSync = 1,         // the first download after start
  QuotaViolation = 2,      // a set was refused: the store is full
  AccountChange = 3,       // the store now belongs to another account
};

struct CloudStoreEvents {
  std::function<void(bool success)> initialised;
  std::function<void(bool success)> synchronised;
  // `changedKeys` may be absent (nullptr), as some stores report it.
  std::function<void(int reason, const std::vector<std::string>* changedKeys)> changed;
};

class CloudKeyValueStore {
 public:
  virtual ~CloudKeyValueStore() = default;

  // Starts initialisation; the initialised event tells how it went.
  virtual void Initialise() = 0;
  virtual bool IsInitialised() const = 0;
  // No text when the key is absent or the store is not initialised.
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  // Takes effect in memory at once and reaches the server later. False when
  // refused (not initialised, or past the quota, which also raises a change
  // with reason QuotaViolation).
  virtual bool SetString(std::string_view key, std::string_view value) = 0;
  virtual void RemoveAll() = 0;

  // Handlers may subscribe or unsubscribe while an event is delivered.
  int Subscribe(CloudStoreEvents events);
  void Unsubscribe(int id);

 protected:
  void RaiseInitialised(bool success);
  void RaiseSynchronised(bool success);
  void RaiseChanged(int reason, const std::vector<std::string>* changedKeys);

 private:
  std::vector<CloudStoreEvents> Handlers() const;
  std::map<int, CloudStoreEvents> handlers_;
  int nextId_ = 1;
};

}  // namespace pouty
