// RoomView: the room behind the character, following the time of day. It
// shows one of the four room pictures by the hour ("worldHour": morning
// 5-10, day 10-17, evening 17-21, night 21-5), scales it to cover the screen
// with its centre at the screen centre (its bottom edge on screens wider
// than 16:9, so the floor stays under her feet), and stands the character
// on the rug at the size that fits the window's shape. A landscape window
// frames her closer: room and character a quarter larger, her head kept in
// view.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/picture.h"

namespace pouty {

class Image;
class RectTransform;

class RoomView : public Component {
 public:
  enum class TimeOfDay { Morning, Day, Evening, Night };

  Image* Background = nullptr;       // the room picture, under this object
  // Other backdrops in the room's place (the wardrobe's backgrounds), fitted
  // like it; whichever is active shows.
  std::vector<Image*> Backdrops;
  RectTransform* Character = nullptr;  // the puppet's rectangle (900 x 1800 canvas)
  Vector2 characterOffset{};           // moved from her place (the developer panel)
  // The hour shown; unset: the device's local hour.
  std::function<int()> Hour;
  PictureRef Morning, DayPicture, Evening, Night;

  static TimeOfDay ForHour(int hour);
  TimeOfDay timeOfDay() const { return shown_; }
  // Daylight-drawn art takes the room's light in the evening and at night.
  Color CharacterTint() const;

  void Awake() override;
  void OnGUI() override;

 private:
  TimeOfDay shown_ = TimeOfDay::Day;
  bool first_ = true;
};

}  // namespace pouty
