// Small builders for the main scene's windows, so every screen shares one
// look: cream rounded panels, dark text, accent buttons with white text,
// quiet secondary buttons, all nine-slice pictures from content/art/ui. Sizes are canvas units of the 1080 x 1920
// reference; tap targets stay at least 96 units tall.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/math.h"
#include "platform/render/render_types.h"

namespace pouty {

class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;

namespace ui_kit {

inline constexpr Color kAccent = Color::Hex(0xd9503f);
inline constexpr Color kAccentShadow = Color::Hex(0xa93b2e);
inline constexpr Color kCream = Color::Hex(0xfff6ec);
inline constexpr Color kCreamShadow = Color::Hex(0xf0dcc6);
inline constexpr Color kInk = Color::Hex(0x3b2624);

// A rounded panel: the nine-slice picture of its colour (cream panel,
// accent or quiet button), or a flat face with a soft lip for other colours.
Image* Panel(GameObject* o, Color fill = kCream, float radius = 44);
// A text filling its object; `ru` and `en` make it follow the language.
Text* Label(GameObject* o, const std::string& text, int size, TextAnchor align = TextAnchor::MiddleCenter,
            Color color = kInk);
Text* Label(GameObject* o, const std::string& ru, const std::string& en, int size,
            TextAnchor align = TextAnchor::MiddleCenter, Color color = kInk);
// A button with a label under `parent`, placed by the caller.
Button* MakeButton(GameObject* parent, const std::string& name, const std::string& ru, const std::string& en,
                   std::function<void()> onClick, bool secondary = false, int fontSize = 52);
// An icon button (a picture from content/art) of `size` units.
Button* IconButton(GameObject* parent, const std::string& name, const std::string& picture, float size,
                   std::function<void()> onClick);

// A picture from content/art on `o`; `taps` false lets taps through it.
Image* PictureImage(GameObject* o, const std::string& path, bool preserveAspect = false, bool taps = true);
// A progress bar on `bar`: its back picture and a "Fill" child stretched
// over it, filled from the left and empty at first. Returns the fill.
// (Pictures with nine-slice insets are drawn sliced, here and in
// PictureImage.)
Image* ProgressBar(GameObject* bar, bool taps = true);
// A slider filling `o`: the bar pictures for its track and fill, and a
// round handle; the whole height of `o` takes presses.
Slider* MakeSlider(GameObject* o, float min, float max);
// A check box filling the height of `o`, its mark shown while on.
Toggle* MakeToggle(GameObject* o);

}  // namespace ui_kit
}  // namespace pouty
