/*
 * Lays out the quiz from top to bottom as statistics, task and answers, and gives each widget to
 * the MathGameController on the screen object. The controller is added before the answer buttons
 * exist, so its Awake must not run until this function has filled NumButtons, or it would refuse
 * the screen.
 */
#include "minigames/puzzles/math_quiz/math_quiz_screen.h"

#include <string>

#include "minigames/puzzles/math_quiz/math_game_controller.h"
#include "minigames/puzzles/timed/puzzle_screen.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_widgets.h"

namespace pouty {
namespace {

}  // namespace

MathGameController* BuildMathQuizScreen(GameObject* parent, Flowchart* flowchart, RelationLevelController* relations) {
  GameObject* screen = puzzle_screen::Frame(parent, "MathQuiz");
  GameObject* stats = puzzle_screen::StatRow(screen);
  Text* timer = puzzle_screen::StatPanel(stats, "Timer", -350, "Время", "Time");
  Text* score = puzzle_screen::StatPanel(stats, "Score", 0, "Очки", "Score");
  Text* best = puzzle_screen::StatPanel(stats, "Best", 350, "Рекорд", "Best");

  GameObject* taskPanel = screen->CreateChild("Task");
  RectOf(taskPanel)->Place({0.5f, 1}, {0, -260}, {1040, 300}, {0.5f, 1});
  ui_kit::Panel(taskPanel, ui_kit::kCream, 44);
  GameObject* taskText = taskPanel->CreateChild("Text");
  RectOf(taskText)->Stretch();
  RectOf(taskText)->SetOffsets({24, 0}, {-24, 0});
  Text* task = ui_kit::Label(taskText, "", 84);
  // The chain stays on one line; ShowTask makes the type smaller when it would not fit the panel.
  task->wrap = false;

  auto* game = screen->AddComponent<MathGameController>();
  game->GameFlowchart = flowchart;
  game->RelationsController = relations;
  game->Timer = timer;
  game->Score = score;
  game->BestScore = best;
  game->Task = task;
  game->Sounds = puzzle_screen::Sounds(screen);

  // Four answers in two rows, each with its key beside the number.
  GameObject* answers = screen->CreateChild("Answers");
  RectOf(answers)->Place({0.5f, 1}, {0, -620}, {1040, 620}, {0.5f, 1});
  for (int i = 0; i < 4; ++i) {
    const std::string key = std::to_string(i + 1);
    // The controller wires each answer to its index.
    Button* b = ui_kit::MakeButton(answers, "Answer" + key, "", "", nullptr, false, 110);
    const int col = i % 2, row = i / 2;
    // Buttons 0 and 1 form the top row, 2 and 3 the lower one. Button 3 has column 1 and row 1 and
    // lands at 265, -320. The columns are 530 apart for a width of 500, and the rows 300 apart for
    // a height of 260, which leaves gaps of 30 and 40.
    RectOf(b->gameObject())->Place({0.5f, 1}, {col == 0 ? -265.f : 265.f, -20.f - row * 300.f}, {500, 260}, {0.5f, 1});
    // The key hint is a text too, so it is added after the button is made: NumberText takes the
    // first text among the children, and that has to be the answer's label.
    GameObject* hint = b->gameObject()->CreateChild("Key");
    RectOf(hint)->Place({0, 1}, {20, -14}, {60, 60}, {0, 1});
    Text* h = ui_kit::Label(hint, key, 40, TextAnchor::UpperLeft, ui_kit::kCream);
    h->raycastTarget = false;
    // The order of these calls sets the answer index and with it the key, so it must follow the
    // hints 1 to 4.
    game->NumButtons.push_back(b);
  }

  puzzle_screen::GiveUpButton(screen, [game] { game->Close(false); });
  return game;
}

}  // namespace pouty
