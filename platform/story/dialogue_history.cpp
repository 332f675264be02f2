/*
 * Holds the process-wide dialogue backlog and the set of read line ids.
 */
#include "platform/story/dialogue_history.h"

namespace pouty {

DialogueHistory& DialogueHistory::Get() {
  static DialogueHistory history;
  return history;
}

void DialogueHistory::Add(DialogueLine line) {
  // Appending comes before trimming, so the 201st line pushes out the oldest and 200 remain.
  lines_.push_back(std::move(line));
  while (lines_.size() > kCapacity) lines_.pop_front();
}

std::vector<std::string> DialogueHistory::Render() const {
  std::vector<std::string> out;
  out.reserve(lines_.size());
  for (auto& l : lines_) out.push_back(l.speaker.empty() ? l.Render() : l.speaker + ": " + l.Render());
  return out;
}

void DialogueHistory::MarkSeen(const std::string& lineId) {
  // Lines without an id are not recorded.
  if (!lineId.empty()) seen_.insert(lineId);
}

void DialogueHistory::Clear() {
  lines_.clear();
  seen_.clear();
}

}  // namespace pouty
