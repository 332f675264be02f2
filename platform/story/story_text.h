// How the set-text command reaches a text widget without depending on the
// widget library: the UI layer installs a writer that finds the widget on an
// object and sets its text. Without one (headless tests), set-text reports
// that nothing could show the text.
#pragma once

#include <functional>
#include <string>

namespace pouty {

class GameObject;

// Returns false when `target` has nothing that shows text.
using StoryTextWriter = std::function<bool(GameObject& target, const std::string& text)>;

void SetStoryTextWriter(StoryTextWriter writer);  // empty: none
bool WriteStoryText(GameObject& target, const std::string& text);

}  // namespace pouty
