/*
 * Deals symbol cards each time the screen is enabled and ends by running one of two story blocks.
 * Awake builds the cards once; OnEnable puts new faces on them and hands the focus symbol to the
 * flowchart, so it is there before Close runs the Reveal or Back block. An empty card list marks a
 * screen that could not be built, and nothing is dealt on it.
 */
#include "minigames/puzzles/magic_square/magic_square_controller.h"

#include "minigames/puzzles/magic_square/magic_square_card.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/story/flowchart.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pouty {

void MagicSquareController::Awake() {
  random_ = DealRandom("magic_square");
  symbols = MagicSquareRules::SplitSymbols(Symbols);
  if (symbols.empty()) Log::Error(Cat(name(), ": the magic square has no symbols; nothing will be dealt"));
  if (!CardTemplate || !CardsContainer) {
    Log::Error(Cat(name(), ": the magic square has no card template or container; the screen stays inert"));
    return;
  }
  for (int k = 1; k <= MagicSquareRules::CARDS; ++k) {
    MagicSquareCard* c = CardTemplate(CardsContainer->gameObject());
    if (!c || !c->Symbol || !c->Number) {
      Log::Error(Cat(name(), ": the card template made no card with a symbol and a number; the screen stays inert"));
      // All or nothing: OnEnable writes to every card's Number and Symbol unchecked, so a partial
      // set is dropped.
      cards.clear();
      return;
    }
    cards.push_back(c);
  }
}

void MagicSquareController::OnEnable() {
  // Set before the early returns, because Update reads it for its keys even when nothing was
  // dealt.
  openedAt_ = Time::unscaledTime();
  if (cards.empty()) return;
  if (symbols.empty()) {
    Log::Warning(Cat(name(), ": no symbols to deal"));
    return;
  }
  deal_ = MagicSquareRules::Deal(symbols, random_);
  if (FocusFlowchart) FocusFlowchart->SetStringVariable("focus", deal_.focus);
  else Log::Error(Cat(name(), ": no focus flowchart; the story cannot name the symbol"));
  std::string row;
  for (size_t i = 0; i < cards.size(); ++i) {
    const MagicSquareFace& f = deal_.cards[i];
    cards[i]->Number->text = ToString(static_cast<int>(i) + 1);
    cards[i]->Symbol->text = f.symbol;
    cards[i]->Symbol->color = f.color;
    row += (i ? " " : "") + f.symbol;
  }
  Log::Info(Cat(name(), ": focus ", deal_.focus, ", cards ", row));
  Play("sounds/whoosh.wav");
}

void MagicSquareController::Update() {
  // Measured in unscaled time, so a paused or slowed game clock does not stretch the delay.
  if (Time::unscaledTime() - openedAt_ < KEY_DELAY) return;
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) Close(true);
  else if (Input::GetKeyDown(KeyCode::Escape)) Close(false);
}

void MagicSquareController::Close(bool done) {
  // A second call after the screen is hidden stops here, so one opening does not run two story
  // blocks.
  if (!gameObject()->activeInHierarchy()) return;
  Play("sounds/tap.wav");
  // Hidden first, so the block starts with the screen gone.
  gameObject()->SetActive(false);
  Run(done ? Reveal : Back);
}

void MagicSquareController::Play(const char* sound) {
  if (Sounds) Sounds->PlayOneShot(AudioClip::Load(sound));
}

void MagicSquareController::Run(const std::string& block) {
  if (FocusFlowchart) FocusFlowchart->ExecuteBlock(block);
}

}  // namespace pouty
