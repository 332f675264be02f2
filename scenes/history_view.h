// HistoryView: the backlog of past dialogue lines, newest at the bottom, in
// the active language. Opened from the dialogue window (its button or a
// wheel turn up); closed by its button, a tap on it, or a wheel turn down.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace pouty {

class GameObject;
class Text;

class HistoryView : public Component {
 public:
  GameObject* Panel = nullptr;
  Text* Lines = nullptr;
  int visibleLines = 7;

  bool isOpen() const;
  void Open();
  void Close();
  // The last `count` lines as shown: "Speaker: text".
  static std::vector<std::string> RecentLines(int count);

  void Update() override;
  void OnGUI() override;

 private:
  int openedFrame_ = -1;
};

HistoryView* BuildHistoryView(GameObject* parent);

}  // namespace pouty
