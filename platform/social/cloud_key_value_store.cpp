/*
 * Keeps the subscribers of a cloud store and passes its events on to them in the order they
 * subscribed; the storage itself is left to derived classes.
 */
#include "platform/social/cloud_key_value_store.h"

namespace pouty {

int CloudKeyValueStore::Subscribe(CloudStoreEvents events) {
  int id = nextId_++;
  handlers_.emplace(id, std::move(events));
  return id;
}

void CloudKeyValueStore::Unsubscribe(int id) { handlers_.erase(id); }

// Events go out over this copy, so handlers may change handlers_ meanwhile; one unsubscribed
// during an event can still receive it.
std::vector<CloudStoreEvents> CloudKeyValueStore::Handlers() const {
  std::vector<CloudStoreEvents> out;
  for (const auto& [id, h] : handlers_) out.push_back(h);
  return out;
}

void CloudKeyValueStore::RaiseInitialised(bool success) {
  for (auto& h : Handlers())
    if (h.initialised) h.initialised(success);
}

void CloudKeyValueStore::RaiseSynchronised(bool success) {
  for (auto& h : Handlers())
    if (h.synchronised) h.synchronised(success);
}

void CloudKeyValueStore::RaiseChanged(int reason, const std::vector<std::string>* keys) {
  for (auto& h : Handlers())
    if (h.changed) h.changed(reason, keys);
}

}  // namespace pouty
