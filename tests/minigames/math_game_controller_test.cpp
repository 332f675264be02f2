// The quiz screen headless on a real save store: answers by button (never by
// the button's text), keys 1-4, the outcome handed over once, the best score
// kept only when beaten, and a screen with too few buttons refused.
#include "minigames/puzzles/math_quiz/math_game_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/puzzles/math_quiz/math_quiz_screen.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/persistence/store_world.h"
#include "tests/minigames/outcome_story.h"

namespace pouty {
namespace {

// Sets up a loaded save store, a story that counts outcomes and the quiz screen built on both.
// Tests call Open, answer through OnNumClick or keys, step time on, then read the counters and the
// stored best.
class MathControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(21);
    Screen::Set(1080, 1920);
    run = std::make_unique<testing::GameRun>(device, false);
    run->save->Initialise(false);
    // The store is initialised, stepped, told to load and stepped again before the screen is
    // built, so that the quiz opens on a loaded store.
    run->Step(0.05);
    run->save->StartLoad();
    run->Step(0.05);
    run->engine->AddSystem(&input);
    GameObject* main = run->engine->scene().Find("Main");
    story = OutcomeStory::Build(main, "math");
    ASSERT_NE(story, nullptr);
    game = BuildMathQuizScreen(main->CreateChild("Games"), story);
    screen = game->gameObject();
  }
  void TearDown() override {
    // Must come before the members are destroyed: input is declared after run and goes first,
    // while the engine would still hold its address.
    run->engine->RemoveSystem(&input);
    Input::Reset();
  }
  // Waits up to one second for the round to start. A failed assertion here leaves only this
  // helper, not the test that called it.
  void Open() {
    screen->SetActive(true);
    ASSERT_TRUE(run->RunUntil([&] { return game->gameStarted; }, 1));
  }
  // Finds the button by the kept answer instead of its label. If the answer were missing from the
  // row, the result would be the row's size, which is no button.
  int RightButton() const {
    const auto& o = game->round().options;
    return static_cast<int>(std::find(o.begin(), o.end(), game->round().GOODANSWER) - o.begin());
  }
  int Count(const char* v) const { return story->GetIntegerVariable(v); }
  int StoredBest() const { return run->save->GetInt(MathGameController::BEST_KEY, 0); }

  testing::TempFolder dir;
  // Members are destroyed in reverse order, so run goes before the device and the folder it was
  // built on.
  testing::Device device{dir.path / "a", dir.path / "cloud"};
  std::unique_ptr<testing::GameRun> run;
  InputSystem input;
  Flowchart* story = nullptr;
  MathGameController* game = nullptr;
  GameObject* screen = nullptr;
};

TEST_F(MathControllerTest, TheAnswerIsTheRulesNotTheButtonText) {
  Open();
  // Gives the buttons one and the same label, so the click can only be judged by its index.
  for (Button* b : game->NumButtons) b->gameObject()->GetComponentInChildren<Text>()->text = "7";
  game->OnNumClick(RightButton());
  EXPECT_EQ(game->round().score.Value(), 1);
  EXPECT_EQ(game->round().fails.Value(), 0);
  game->OnNumClick(4);  // no fifth button: ignored
  EXPECT_EQ(game->round().fails.Value(), 0);
}

TEST_F(MathControllerTest, LongChainsShrinkToTheirBoxAndTheNextRoundStartsFull) {
  Open();
  const int full = game->Task->fontSize;
  // The right button is looked up again on each pass, since a new task can place its answer
  // elsewhere.
  for (int i = 0; i < 25; ++i) game->OnNumClick(RightButton());
  const float width = RectOf(game->Task->gameObject())->size().x;
  ASSERT_GT(width, 0);
  EXPECT_GT(game->round().task.size(), 25u);
  EXPECT_LT(game->Task->fontSize, full);
  // Counts 0.7 of the font size as the width of a character: 30 characters at size 40 would need
  // 0.7 x 40 x 30 = 840.
  EXPECT_LE(0.7f * static_cast<float>(game->Task->fontSize * game->round().task.size()), width);
  game->Close(false);
  Open();
  EXPECT_EQ(game->Task->fontSize, full);
}

TEST_F(MathControllerTest, KeysOneToFourAnswerAndTheThirdWrongAnswerLosesOnce) {
  Open();
  for (int i = 0; i < 3; ++i) {
    // The next button round, so 3 wraps to 0. It stays within the four keys and differs from the
    // right one, as the row holds no number twice.
    const int wrong = (RightButton() + 1) % 4;
    Input::QueueKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + wrong), true);
    run->engine->RunFrames(1);
    Input::QueueKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + wrong), false);
    run->engine->RunFrames(1);
  }
  EXPECT_EQ(game->round().fails.Value(), 3);
  EXPECT_EQ(game->winner, Player::AI);
  // The winner is set at once, but the story hears of it and the screen closes a little later, so
  // time has to pass first.
  run->Step(1);
  EXPECT_EQ(Count("loses"), 1);
  EXPECT_EQ(Count("paid"), 0) << "no right answers at level 0 pay nothing";
  EXPECT_FALSE(screen->activeSelf());
}

TEST_F(MathControllerTest, TenRightAnswersWinWhenTheClockRunsOutAndTheBestIsKeptOnlyWhenBeaten) {
  Open();
  for (int i = 0; i < 10; ++i) game->OnNumClick(RightButton());
  run->Step(60);
  EXPECT_TRUE(screen->activeSelf()) << "ten right answers do not end the round";
  run->RunUntil([&] { return !screen->activeSelf(); }, 30);
  EXPECT_EQ(Count("wins"), 1);
  // trunc(0 / 1.5) + trunc(1.8 x 10 x sqrt(11) + 10)
  EXPECT_EQ(Count("paid"), 69);
  EXPECT_EQ(StoredBest(), 10);

  // The round compares with the best it read at its start: an equal score
  // writes nothing (the store keeps what was put there meanwhile), a
  // greater one is written.
  const std::pair<int, int> rounds[] = {{10, 3}, {11, 11}};
  // Both rounds start from a best of 10, and the store is set to 3 once they run. Ten right
  // answers only equal the best, so the 3 stays; eleven beat it, so 11 is written.
  for (auto [score, stored] : rounds) {
    Open();
    EXPECT_EQ(game->bestScore(), 10);
    run->save->SetInt(MathGameController::BEST_KEY, 3);
    for (int i = 0; i < score; ++i) game->OnNumClick(RightButton());
    run->engine->RunUntil([&] { return !screen->activeSelf(); }, 200);
    EXPECT_EQ(StoredBest(), stored) << score;
    // Restores 10, so that the next round reads the same best when it opens.
    run->save->SetInt(MathGameController::BEST_KEY, 10);
  }
}

TEST_F(MathControllerTest, AnAnswerInTheHalfSecondAfterTheOutcomeCountsOnce) {
  Open();
  for (int i = 0; i < 9; ++i) game->OnNumClick(RightButton());
  // Waits for the winner, not for the screen to close, and so stops in the gap between the
  // decision and its handover.
  ASSERT_TRUE(run->RunUntil([&] { return game->winner != Player::None; }, 100));
  EXPECT_EQ(game->winner, Player::AI) << "nine right answers lose";
  const int right = RightButton();
  game->OnNumClick(right);
  // The first late click raises the score from nine to ten; this second one on the same task is
  // ignored.
  game->OnNumClick(right);
  run->Step(1);
  EXPECT_EQ(Count("loses"), 1);
  EXPECT_EQ(Count("wins"), 0) << "the late answer changed the reward, not the outcome";
  // With ten counted, 1.8 x 10 x sqrt(11) + 10 is about 69.7, cut to 69.
  EXPECT_EQ(Count("paid"), 69) << "ten right answers' reward";
}

TEST_F(MathControllerTest, FewerThanFourButtonsAreRefused) {
  LogCapture log;
  GameObject* o = run->engine->scene().Create("ThreeButtons", nullptr, false);
  auto* g = o->AddComponent<MathGameController>();
  g->GameFlowchart = story;
  // Borrows the first three buttons of the working screen, one short of the four a round needs.
  g->NumButtons.assign(game->NumButtons.begin(), game->NumButtons.begin() + 3);
  o->SetActive(true);
  // Lets 40 seconds go by, so that a round started by mistake has time to show itself before the
  // counters are read.
  run->Step(40);
  EXPECT_TRUE(g->inert());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ThreeButtons: the quiz has 3 answer buttons"));
  EXPECT_EQ(Count("wins") + Count("loses"), 0);
}

}  // namespace
}  // namespace pouty
