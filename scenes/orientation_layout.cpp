/*
 * Picks one of two anchored positions on each UI pass by comparing screen width and height; a
 * square screen counts as portrait.
 */
#include "scenes/orientation_layout.h"

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/ui/rect_transform.h"

namespace pouty {

void OrientationLayout::OnGUI() {
  const bool landscape = Screen::width() > Screen::height();
  RectOf(gameObject())->SetAnchoredPosition(landscape ? landscapePosition : portraitPosition);
}

}  // namespace pouty
