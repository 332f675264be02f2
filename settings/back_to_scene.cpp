/*
 * Looks for Esc in Update; Go checks the engine and the scene itself, so a direct call is covered
 * too.
 */
#include "settings/back_to_scene.h"

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/ui/modal_window.h"

namespace pouty {

void BackToScene::Go() {
  Engine* e = Engine::Current();
  if (e && e->HasScene(scene)) e->LoadScene(scene);
}

void BackToScene::Update() {
  if (Input::GetKeyDown(KeyCode::Escape) && !ModalWindow::AnyOpen()) Go();
}

}  // namespace pouty
