// HistoryView: the backlog of past dialogue lines and the player's answers,
// newest at the bottom, in the active language, as a pop-up window. The
// lines are clipped to the panel and scroll by wheel, drag and the arrow
// keys; it opens scrolled to the newest line. Opened from the dialogue
// window (its button or a wheel turn up); closed by its button, a tap on it,
// Esc, or a wheel turn down once the newest line is shown.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class GameObject;
class ScrollRect;
class Text;

class HistoryView : public Component {
 public:
  GameObject* Panel = nullptr;
  Text* Lines = nullptr;
  ScrollRect* Scroll = nullptr;
  int visibleLines = 60;  // how far back the window reaches

  bool isOpen() const;
  void Open();
  void Close();
  // The last `count` lines as shown: "Speaker: text".
  static std::vector<std::string> RecentLines(int count);

  void Update() override;
  void OnGUI() override;

 private:
  void Refresh();
  std::string shown_;
  float shownWidth_ = -1;
  bool toBottom_ = false;
};

HistoryView* BuildHistoryView(GameObject* parent);

}  // namespace pouty
