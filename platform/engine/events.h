// Event payloads the engine hands to component hooks. The physics and UI
// layers fill them; they carry no third-party types.
#pragma once

#include "platform/engine/math.h"

namespace pouty {

class GameObject;
class Component;

// A contact between two colliders, as seen from the receiving one.
struct Collision2D {
  GameObject* other = nullptr;       // the other collider's object
  Component* otherCollider = nullptr;
  Component* collider = nullptr;     // the receiving collider
  Vector2 point{};                   // world point of first contact
  Vector2 normal{};                  // from the other toward this one
  Vector2 relativeVelocity{};
};

struct PointerEvent {
  int pointerId = 0;        // 0.. for touches, -1 for the mouse's left button
  int button = 0;           // 0 left, 1 right, 2 middle
  Vector2 position{};       // screen pixels, origin bottom left
  Vector2 pressPosition{};  // where the press began
  Vector2 delta{};          // movement since the last event of this pointer
  int clickCount = 1;
};

}  // namespace pouty
