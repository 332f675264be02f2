/*
 * Keeps two bounded records for the whole process: the lines said, and the ids of lines read, held
 * as a set for lookup and a deque for age. Remember adds an id to both and drops the oldest from
 * both; MarkSeen also saves the list once KeepSeenInPreferences has run.
 */
#include "platform/story/dialogue_history.h"

#include "platform/engine/strings.h"
#include "platform/prefs/prefs.h"

namespace pouty {

DialogueHistory& DialogueHistory::Get() {
  static DialogueHistory history;
  return history;
}

void DialogueHistory::Add(DialogueLine line) {
  lines_.push_back(std::move(line));
  while (lines_.size() > kCapacity) lines_.pop_front();
}

std::vector<std::string> DialogueHistory::Render() const {
  std::vector<std::string> out;
  out.reserve(lines_.size());
  for (auto& l : lines_) out.push_back(l.speaker.empty() ? l.Render() : l.speaker + ": " + l.Render());
  return out;
}

void DialogueHistory::Remember(const std::string& lineId) {
  if (lineId.empty() || !seen_.insert(lineId).second) return;
  seenOrder_.push_back(lineId);
  while (seenOrder_.size() > kSeenCapacity) {
    seen_.erase(seenOrder_.front());
    seenOrder_.pop_front();
  }
}

void DialogueHistory::MarkSeen(const std::string& lineId) {
  // Asked before Remember adds the id, so that a line read again causes no write.
  bool known = seen_.count(lineId) > 0;
  Remember(lineId);
  // Ids never hold a line break, so one text keeps the list.
  if (keep_ && !known && !lineId.empty()) Prefs::SetString(kSeenPreference, Join(SeenIds(), "\n"));
}

void DialogueHistory::SetSeenIds(const std::vector<std::string>& ids) {
  seen_.clear();
  seenOrder_.clear();
  for (const std::string& id : ids) Remember(id);
}

void DialogueHistory::KeepSeenInPreferences() {
  // Remember skips empty ids, so an empty piece from Split adds nothing.
  for (const std::string& id : Split(Prefs::GetString(kSeenPreference), '\n')) Remember(id);
  keep_ = true;
}

void DialogueHistory::Clear() {
  lines_.clear();
  seen_.clear();
  seenOrder_.clear();
  keep_ = false;
}

}  // namespace pouty
