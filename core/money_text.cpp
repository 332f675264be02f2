/*
 * Animates one money pop-up from values fixed once in Init. Init turns the world position into a
 * point of the parent area and stores the start and end of the flight and the font sizes. Update
 * only advances the clock and ends the object's life, while OnGUI derives position, size and
 * opacity from that clock.
 */
#include "core/money_text.h"

#include "core/game_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/render/camera.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pouty {

void MoneyText::Awake() {
  if (!rect) rect = RectOf(gameObject());
  if (!field) field = gameObject()->GetComponent<Text>();
  if (!outline) outline = gameObject()->GetComponent<Outline>();
}

void MoneyText::Init(RectTransform* parent, Vector3 worldPosition, const std::string& text, bool positive) {
  if (parent) gameObject()->SetParent(parent->gameObject(), false);
  Vector3 viewport{0.5f, 0.5f, 0};
  if (Camera* cam = Camera::main()) viewport = cam->WorldToViewportPoint(worldPosition);
  Vector2 area = parent ? parent->size() : Vector2{};
  // Viewport coordinates run from 0 to 1 from a corner, the local ones from the centre: in an area
  // 1000 wide, 0.75 becomes 750 - 500 = 250.
  Vector3 local{area.x * viewport.x - area.x / 2, area.y * viewport.y - area.y / 2, 0};
  if (field) {
    startFontSize = field->fontSize;
    // Truncated to whole points: the template's 72 shrinks to 57.
    targetFontSize = static_cast<int>(static_cast<float>(startFontSize) * 0.8f);
    field->text = text;
    field->color = positive ? greenColor : redColor;
  }
  startPosition = local;
  targetPosition = {0, targetY, 0};
  if (rect) rect->SetAnchoredPosition(local);
}

void MoneyText::Update() {
  time += Time::deltaTime();
  if (time > lifeTime) Engine::Destroy(gameObject());
}

void MoneyText::OnGUI() {
  // The clamp holds the end state: after 1.25 s the pop-up is fully transparent and rests at its
  // target until lifeTime removes it.
  float t = Mathf::Clamp01(time / GameController::CHANGE_BALANCE_COOLDOWN);
  Vector3 p = Vector3::Lerp(startPosition, targetPosition, t);
  if (rect) rect->SetAnchoredPosition(p);
  if (field) {
    field->fontSize = static_cast<int>(Mathf::Lerp(static_cast<float>(startFontSize),
                                                   static_cast<float>(targetFontSize), t));
    field->color.a = 1 - t;
    if (outline) outline->effectColor = field->color.WithAlpha(1 - t);
  }
}

MoneyText* BuildMoneyText(GameObject* parent) {
  GameObject* o = parent->CreateChild("MoneyText");
  RectTransform* r = RectOf(o);
  r->Place({0.5f, 0.5f}, {0, 0}, {360, 110});
  auto* text = o->AddComponent<Text>();
  text->fontSize = 72;
  text->alignment = TextAnchor::MiddleCenter;
  text->wrap = false;
  text->raycastTarget = false;
  auto* outline = o->AddComponent<Outline>();
  outline->effectDistance = {3, -3};
  // Added last, so that Awake finds the Text and the Outline already on the object.
  return o->AddComponent<MoneyText>();
}

}  // namespace pouty
