// DialogueHistory: the backlog of the last lines said (200), kept as
// DialogueLine values so it renders in whatever language is active, and the
// ids of the lines the player has already read (for skipping seen lines).
// Once KeepSeenInPreferences has run, the read ids live with the player's
// preferences too, the last kSeenCapacity of them, so "skip seen" skips what
// earlier runs showed.
#pragma once

#include <deque>
#include <set>
#include <string_view>
#include <string>
#include <vector>

#include "platform/story/dialogue_line.h"

namespace pouty {

class DialogueHistory {
 public:
  static constexpr size_t kCapacity = 200;
  static constexpr size_t kSeenCapacity = 2000;
  static constexpr std::string_view kSeenPreference = "story_seen_lines";
  // The speaker of the player's own choices, recorded as they are made.
  static constexpr const char* kPlayer = "you";

  static DialogueHistory& Get();

  void Add(DialogueLine line);
  const std::deque<DialogueLine>& lines() const { return lines_; }
  // "Speaker: text" per line, oldest first, in the active language.
  std::vector<std::string> Render() const;

  bool WasSeen(const std::string& lineId) const { return seen_.count(lineId) > 0; }
  void MarkSeen(const std::string& lineId);
  // Oldest first.
  std::vector<std::string> SeenIds() const { return {seenOrder_.begin(), seenOrder_.end()}; }
  void SetSeenIds(const std::vector<std::string>& ids);
  // Reads the ids stored with the preferences and writes each newly read
  // one back from now on.
  void KeepSeenInPreferences();

  // Forgets everything and stops writing to the preferences.
  void Clear();

 private:
  void Remember(const std::string& lineId);
  std::deque<DialogueLine> lines_;
  std::set<std::string> seen_;
  std::deque<std::string> seenOrder_;
  bool keep_ = false;
};

}  // namespace pouty
