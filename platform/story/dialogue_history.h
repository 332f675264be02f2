// DialogueHistory: the backlog of the last lines said (200), kept as
// DialogueLine values so it renders in whatever language is active, and the
// set of line ids the player has already read (for skipping seen lines; a
// plain list of ids the save store can keep).
#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/story/dialogue_line.h"

namespace pouty {

class DialogueHistory {
 public:
  static constexpr size_t kCapacity = 200;
  // The speaker of the player's own choices, recorded as they are made.
  static constexpr const char* kPlayer = "you";

  static DialogueHistory& Get();

  void Add(DialogueLine line);
  const std::deque<DialogueLine>& lines() const { return lines_; }
  // "Speaker: text" per line, oldest first, in the active language.
  std::vector<std::string> Render() const;

  bool WasSeen(const std::string& lineId) const { return seen_.count(lineId) > 0; }
  void MarkSeen(const std::string& lineId);
  std::vector<std::string> SeenIds() const { return {seen_.begin(), seen_.end()}; }
  void SetSeenIds(const std::vector<std::string>& ids) { seen_ = {ids.begin(), ids.end()}; }

  void Clear();

 private:
  std::deque<DialogueLine> lines_;
  std::set<std::string> seen_;
};

}  // namespace pouty
