#include "scenes/room_view.h"

#include <algorithm>
#include <ctime>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace pouty {
namespace {

constexpr float kRoomW = 1920, kRoomH = 1080;
constexpr float kFeetY = 1000;          // the rug, in room pixels from the top
constexpr float kPuppetW = 900, kPuppetH = 1800, kPuppetFeet = 1762;
// A landscape window shows her closer than the whole room would: the room
// and she grow together about a point just above her head, so her face
// reads (about 95 px wide at 720p rather than 75) and her shins leave the
// frame under the dialogue box instead.
constexpr float kLandscapeZoom = 1.25f;
constexpr float kZoomFocusY = 150;  // room pixels from the top

int DeviceHour() { return Time::LocalTime(Time::UnixTime()).tm_hour; }

}  // namespace

RoomView::TimeOfDay RoomView::ForHour(int hour) {
  // The second modulo handles negative hours: -1 becomes 23, and 25 becomes 1.
  hour = ((hour % 24) + 24) % 24;
  if (hour >= 5 && hour < 10) return TimeOfDay::Morning;
  if (hour >= 10 && hour < 17) return TimeOfDay::Day;
  if (hour >= 17 && hour < 21) return TimeOfDay::Evening;
  return TimeOfDay::Night;
}

Color RoomView::CharacterTint() const {
  switch (shown_) {
    case TimeOfDay::Evening: return Color::Hex(0xf4ddd0);
    case TimeOfDay::Night: return Color::Hex(0xc9c6dc);
    default: return Color::White();
  }
}

void RoomView::Awake() {
  // Pictures assigned before Awake are kept; only unset ones are loaded.
  if (!Morning) Morning = Picture::Load("art/room/room_morning.svg");
  if (!DayPicture) DayPicture = Picture::Load("art/room/room_day.svg");
  if (!Evening) Evening = Picture::Load("art/room/room_evening.svg");
  if (!Night) Night = Picture::Load("art/room/room_night.svg");
}

void RoomView::OnGUI() {
  TimeOfDay now = ForHour(Hour ? Hour() : DeviceHour());
  if (Background && (first_ || now != shown_)) {
    const PictureRef pics[] = {Morning, DayPicture, Evening, Night};
    Background->sprite = pics[static_cast<int>(now)];
  }
  shown_ = now;
  first_ = false;

  RectTransform* stage = RectOf(gameObject());
  const Vector2 size = stage->size();
  if (size.x <= 0 || size.y <= 0) return;
  const float cover = std::max(size.x / kRoomW, size.y / kRoomH);
  // Wider than the room: keep the floor, cut the ceiling.
  const bool wide = size.x / size.y > kRoomW / kRoomH;
  const bool portrait = size.y > size.x;
  const float zoom = portrait ? 1.f : kLandscapeZoom;
  const float scale = cover * zoom;
  const float roomCentreY =
      (wide ? -size.y / 2 + kRoomH * cover / 2 : 0) + (kRoomH / 2 - kZoomFocusY) * cover * (1 - zoom);
  auto fit = [&](Image* picture) {
    if (!picture) return;
    RectTransform* r = RectOf(picture->gameObject());
    r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->pivot = {0.5f, 0.5f};
    r->sizeDelta = {kRoomW * scale, kRoomH * scale};
    r->SetAnchoredPosition({0, roomCentreY});
  };
  fit(Background);
  for (Image* backdrop : Backdrops) fit(backdrop);
  if (Character) {
    // Picture pixels per room pixel: 0.55 fills a 16:9 view; a portrait
    // screen shows her larger against the narrower strip of room.
    const float k = portrait ? 0.78f * size.y / 1920.f : 0.55f * scale;
    Character->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Character->pivot = {0.5f, 1 - kPuppetFeet / kPuppetH};
    Character->sizeDelta = {kPuppetW * k, kPuppetH * k};
    Character->SetAnchoredPosition(
        Vector2{0, roomCentreY - (kFeetY - kRoomH / 2) * scale} + characterOffset);
  }
}

}  // namespace pouty
