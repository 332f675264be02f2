// Esc opens the settings only when nothing else takes the press: the press
// that closes the shop (or the settings) must not open them again, whichever
// of the two handlers runs first in the frame.
#include "scenes/settings_hotkey.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/ui/modal_window.h"

namespace pouty {
namespace {

// Builds a scene with a settings window, a shop window, a game screen and the hotkey, then sends
// Esc through whole frames and looks at which windows are active. The constructor's flag puts the
// hotkey object before or after the windows among Main's children, which sets who handles a press
// first. The test repeats the same steps in both orders with a new World, and resets Input around
// each because its state is static.
struct World {
  Engine engine;
  InputSystem input;
  GameObject* settings = nullptr;
  GameObject* shop = nullptr;
  GameObject* game = nullptr;

  explicit World(bool hotkeyFirst) {
    engine.AddSystem(&input);
    GameObject* main = engine.scene().Create("Main");
    GameObject* hotkeyObject = hotkeyFirst ? main->CreateChild("Hotkey") : nullptr;
    settings = main->CreateChild("Settings", false);
    settings->AddComponent<ModalWindow>();
    shop = main->CreateChild("Shop", false);
    shop->AddComponent<ModalWindow>();
    GameObject* games = main->CreateChild("Games");
    game = games->CreateChild("Game2048", false);
    if (!hotkeyObject) hotkeyObject = main->CreateChild("Hotkey");
    auto* hotkey = hotkeyObject->AddComponent<SettingsHotkey>();
    hotkey->SettingsPanel = settings;
    hotkey->GameScreens = {game};
    engine.Step(1.0 / 60);
  }
  // A whole press, down for one frame and up for the next. Without the release, the next call
  // would find the key still held and not newly pressed.
  void PressEsc() {
    Input::QueueKey(KeyCode::Escape, true);
    engine.Step(1.0 / 60);
    Input::QueueKey(KeyCode::Escape, false);
    engine.Step(1.0 / 60);
  }
};

TEST(SettingsHotkey, EscOpensTheSettingsOnlyWhenNothingElseTakesIt) {
  for (bool hotkeyFirst : {true, false}) {
    SCOPED_TRACE(hotkeyFirst ? "the hotkey updates first" : "the windows update first");
    Input::Reset();
    World w(hotkeyFirst);
    w.shop->SetActive(true);
    w.PressEsc();
    EXPECT_FALSE(w.shop->activeSelf());
    EXPECT_FALSE(w.settings->activeSelf()) << "the press that closed the shop opened the settings";
    w.PressEsc();
    EXPECT_TRUE(w.settings->activeSelf()) << "nothing open: Esc opens the settings (and they stay open)";
    w.PressEsc();
    EXPECT_FALSE(w.settings->activeSelf()) << "Esc closes them again rather than reopening";
    // Both windows are closed by now, so only the game screen can keep the settings shut. It has
    // no ModalWindow; the hotkey knows it through GameScreens.
    w.game->SetActive(true);
    w.PressEsc();
    EXPECT_FALSE(w.settings->activeSelf()) << "a mini-game on screen keeps Esc for itself";
    EXPECT_FALSE(ModalWindow::AnyOpen());
    Input::Reset();
  }
}

}  // namespace
}  // namespace pouty
