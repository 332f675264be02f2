/*
 * Maps points between world, screen and viewport for an orthographic view, and keeps the list of
 * enabled cameras that main() picks from. The component callbacks maintain that list in the order
 * of enabling. The conversions read the Screen size at the time of the call, so a result kept
 * across a resize no longer fits the screen.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"

namespace pouty {
namespace {
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> v;
  return v;
}
float W() { return static_cast<float>(Screen::width()); }
float H() { return static_cast<float>(Screen::height()); }
}  // namespace

Camera* Camera::main() {
  for (Camera* c : Enabled())
    if (c->gameObject()->tag == "MainCamera") return c;
  return Enabled().empty() ? nullptr : Enabled().front();
}

void Camera::OnEnable() {
  // The search keeps a camera that is enabled twice from being listed twice.
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}
void Camera::OnDisable() { std::erase(Enabled(), this); }
void Camera::OnDestroy() { std::erase(Enabled(), this); }

float Camera::aspect() const { return W() / H(); }
// With 720 pixels of height and a size of 5 this gives 720 / 10 = 72 pixels per unit. A size of
// zero or less gives 1 instead of a division by zero.
float Camera::pixelsPerUnit() const { return orthographicSize > 0 ? H() / (2 * orthographicSize) : 1.f; }

Vector3 Camera::WorldToScreenPoint(Vector3 p) const {
  Vector3 c = transform().position();
  float k = pixelsPerUnit();
  return {(p.x - c.x) * k + W() / 2, (p.y - c.y) * k + H() / 2, p.z - c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
  Vector3 c = transform().position();
  float k = pixelsPerUnit();
  return {(s.x - W() / 2) / k + c.x, (s.y - H() / 2) / k + c.y, c.z + s.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const { return ScreenToViewportPoint(WorldToScreenPoint(p)); }
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const { return ScreenToWorldPoint(ViewportToScreenPoint(v)); }
Vector3 Camera::ScreenToViewportPoint(Vector3 s) { return {s.x / W(), s.y / H(), s.z}; }
Vector3 Camera::ViewportToScreenPoint(Vector3 v) { return {v.x * W(), v.y * H(), v.z}; }

}  // namespace pouty
