/*
 * On each UI pass, writes the caption for the active language into the target Text, and does
 * nothing if there is none.
 */
#include "scenes/localized_label.h"

#include "platform/engine/game_object.h"
#include "platform/story/localization.h"
#include "platform/ui/text.h"

namespace pouty {

std::string LocalizedLabel::Pick(const std::string& standard, const std::string& english) {
  return Localization::Pick(standard, english);
}

void LocalizedLabel::OnGUI() {
  Text* t = target ? target : gameObject()->GetComponent<Text>();
  if (t) t->text = Pick(standard, english);
}

}  // namespace pouty
