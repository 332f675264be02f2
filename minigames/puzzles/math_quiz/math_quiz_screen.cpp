#include "minigames/puzzles/math_quiz/math_quiz_screen.h"

#include <string>

#include "minigames/puzzles/math_quiz/math_game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/orientation_layout.h"
#include "scenes/scene_widgets.h"

namespace pouty {
namespace {

// A caption over a value, side by side with the others above the task.
Text* Stat(GameObject* parent, const char* name, float x, const char* ru, const char* en) {
  GameObject* o = parent->CreateChild(name);
  RectOf(o)->Place({0.5f, 1}, {x, -40}, {300, 170}, {0.5f, 1});
  ui_kit::Panel(o, ui_kit::kCream, 36);
  GameObject* caption = o->CreateChild("Caption");
  RectOf(caption)->Place({0.5f, 1}, {0, -14}, {280, 56}, {0.5f, 1});
  ui_kit::Label(caption, ru, en, 38, TextAnchor::MiddleCenter, ui_kit::kAccentShadow);
  GameObject* value = o->CreateChild("Value");
  RectOf(value)->Place({0.5f, 0}, {0, 14}, {280, 90}, {0.5f, 0});
  Text* t = ui_kit::Label(value, "0", 68);
  t->wrap = false;
  return t;
}

}  // namespace

MathGameController* BuildMathQuizScreen(GameObject* parent, Flowchart* flowchart, RelationLevelController* relations) {
  GameObject* screen = parent->CreateChild("MathQuiz", false);
  RectOf(screen)->Place({0.5f, 0.5f}, {0, -60}, {1060, 1560});
  screen->AddComponent<Image>()->color = Color::Clear();

  GameObject* stats = screen->CreateChild("Stats");
  RectOf(stats)->Place({0.5f, 1}, {0, 0}, {1060, 220}, {0.5f, 1});
  Text* timer = Stat(stats, "Timer", -350, "Время", "Time");
  Text* score = Stat(stats, "Score", 0, "Очки", "Score");
  Text* best = Stat(stats, "Best", 350, "Рекорд", "Best");

  GameObject* taskPanel = screen->CreateChild("Task");
  RectOf(taskPanel)->Place({0.5f, 1}, {0, -260}, {1040, 300}, {0.5f, 1});
  ui_kit::Panel(taskPanel, ui_kit::kCream, 44);
  GameObject* taskText = taskPanel->CreateChild("Text");
  RectOf(taskText)->Stretch();
  RectOf(taskText)->SetOffsets({24, 0}, {-24, 0});
  Text* task = ui_kit::Label(taskText, "", 84);
  task->wrap = false;

  auto* game = screen->AddComponent<MathGameController>();
  game->GameFlowchart = flowchart;
  game->RelationsController = relations;
  game->Timer = timer;
  game->Score = score;
  game->BestScore = best;
  game->Task = task;
  game->Sounds = screen->AddComponent<AudioSource>();

  // Four answers in two rows, each with its key beside the number.
  GameObject* answers = screen->CreateChild("Answers");
  RectOf(answers)->Place({0.5f, 1}, {0, -620}, {1040, 620}, {0.5f, 1});
  for (int i = 0; i < 4; ++i) {
    const std::string key = std::to_string(i + 1);
    // The controller wires each answer to its index.
    Button* b = ui_kit::MakeButton(answers, "Answer" + key, "", "", nullptr, false, 110);
    const int col = i % 2, row = i / 2;
    RectOf(b->gameObject())->Place({0.5f, 1}, {col == 0 ? -265.f : 265.f, -20.f - row * 300.f}, {500, 260}, {0.5f, 1});
    GameObject* hint = b->gameObject()->CreateChild("Key");
    RectOf(hint)->Place({0, 1}, {20, -14}, {60, 60}, {0, 1});
    Text* h = ui_kit::Label(hint, key, 40, TextAnchor::UpperLeft, ui_kit::kCream);
    h->raycastTarget = false;
    game->NumButtons.push_back(b);
  }

  auto* layout = screen->AddComponent<OrientationLayout>();
  layout->landscapePosition = {760, -60};
  layout->portraitPosition = {0, -60};

  GameObject* bar = screen->CreateChild("Controls");
  RectOf(bar)->Place({0.5f, 0}, {0, 20}, {1060, 140}, {0.5f, 0});
  Button* giveUp = ui_kit::MakeButton(bar, "Surrender", "Сдаться", "Give up", [game] { game->Close(false); }, true);
  RectOf(giveUp->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {460, 130});
  return game;
}

}  // namespace pouty
