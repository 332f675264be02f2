/*
 * Keeps one outline width for a list of texts and applies it by adding, adjusting or destroying
 * their outline components. Loading and the switch both go through Apply, which also saves, so
 * Awake writes back the width it read, default included.
 */
#include "settings/stroke_controller.h"

#include "persistence/saved_prefs.h"
#include "persistence/setting_reads.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/outline.h"
#include "platform/ui/text.h"

namespace pouty {

void StrokeController::Awake() {
  Apply(SettingReads::ScrambledInt("stroke", DefaultStroke, 0, kWidest));
}

void StrokeController::Apply(int w) {
  currentStroke_ = w;
  SavedPrefs::SetInt("stroke", w);
  const float d = static_cast<float>(w);
  for (Text* text : Texts) {
    if (!text) continue;
    GameObject* o = text->gameObject();
    if (w == 0) {
      for (Outline* outline : o->GetComponents<Outline>()) Engine::Destroy(outline);
      continue;
    }
    std::vector<Outline*> outlines = o->GetComponents<Outline>();
    if (outlines.empty()) outlines = {o->AddComponent<Outline>(), o->AddComponent<Outline>()};
    const bool story = o->name.find("Story") != std::string::npos;
    for (size_t i = 0; i < outlines.size(); ++i) {
      outlines[i]->effectColor = Color{1, 1, 1, story ? text->color.a : 1.f};
      // Opposite offsets put white on both sides of the glyphs: width 2 gives (-2, -2) and (2, 2).
      outlines[i]->effectDistance = i == 0 ? Vector2{-d, -d} : Vector2{d, d};
    }
  }
}

void StrokeController::OnChagneStroke() { Apply(currentStroke_ >= kWidest ? 0 : currentStroke_ + 1); }

}  // namespace pouty
