// LayoutCheck: what a player would see go wrong on a screen, found without
// pixels, so a test can try every window shape headless: a text that runs
// out of its rectangle, two buttons on top of each other, a button under
// something else that takes its taps, a widget cut off by the window's edge. It looks at the active, visible widgets under
// `root`, with the renderer's own text metrics. Scrolling content inside a
// RectMask2D is the mask's business and is left out; while a modal window
// is open only the top one is checked for overlaps (the dim covers the
// rest).
#pragma once

#include <string>
#include <vector>

namespace pouty {

class GameObject;
class Renderer;

class LayoutCheck {
 public:
  // One line per problem, naming the object by its path.
  static std::vector<std::string> Problems(GameObject* root, Renderer& r);
  // Several trees as one screen (the interface and a banner on a canvas of
  // its own): buttons of one may not overlap buttons of another.
  static std::vector<std::string> Problems(const std::vector<GameObject*>& roots, Renderer& r);
};

}  // namespace pouty
