#include "scenes/services_view.h"

#include "platform/engine/game_object.h"
#include "platform/engine/strings.h"
#include "platform/social/local_services.h"
#include "platform/social/native_services_host.h"
#include "platform/ui/button.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/localized_label.h"
#include "scenes/scene_widgets.h"

namespace pouty {

void ServicesView::Close() {
  if (LocalServices* local = Host ? Host->local() : nullptr) local->CloseView();
}

void ServicesView::OnGUI() {
  LocalServices* local = Host ? Host->local() : nullptr;
  const auto view = local ? local->view() : LocalServices::View::None;
  const bool on = view != LocalServices::View::None;
  if (Panel && Panel->activeSelf() != on) Panel->SetActive(on);
  if (!on) return;
  std::string rows;
  if (view == LocalServices::View::Achievements) {
    if (Title) Title->text = LocalizedLabel::Pick("Достижения", "Achievements");
    for (const auto& a : local->AchievementRows())
      rows += Cat(a.id, "  —  ", static_cast<int>(a.percent), "%\n");
  } else {
    if (Title) Title->text = LocalizedLabel::Pick("Рекорды", "Leaderboards");
    const std::string& best = LocalizedLabel::Pick("лучший", "best");
    const std::string& last = LocalizedLabel::Pick("последний", "last");
    for (const auto& r : local->LeaderboardRows())
      rows += Cat(r.id, ":  ", best, " ", r.best, ",  ", last, " ", r.last, "\n");
  }
  if (rows.empty()) rows = LocalizedLabel::Pick("Пока пусто.", "Nothing here yet.");
  if (Rows) Rows->text = rows;
}

ServicesView* BuildServicesView(GameObject* parent, NativeServicesHost* host) {
  GameObject* root = parent->CreateChild("ServicesView");
  RectOf(root)->Stretch();
  auto* view = root->AddComponent<ServicesView>();
  view->Host = host;
  GameObject* panel = root->CreateChild("Panel", false);
  RectOf(panel)->Place({0.5f, 0.5f}, {0, 0}, {960, 1200});
  ui_kit::Panel(panel);
  auto* modal = panel->AddComponent<ModalWindow>();
  modal->raise = root;
  modal->onClose = [view] { view->Close(); };
  view->Panel = panel;
  GameObject* title = panel->CreateChild("Title");
  RectOf(title)->Place({0.5f, 1}, {0, -80}, {860, 100});
  view->Title = ui_kit::Label(title, "", 60);
  view->Title->heavy = true;
  GameObject* rows = panel->CreateChild("Rows");
  RectOf(rows)->Stretch();
  RectOf(rows)->SetOffsets({70, 200}, {-70, -170});
  view->Rows = ui_kit::Label(rows, "", 44, TextAnchor::UpperLeft);
  Button* close = ui_kit::MakeButton(panel, "Close", "Закрыть", "Close", [view] { view->Close(); }, true, 44);
  RectOf(close->gameObject())->Place({0.5f, 0}, {0, 50}, {420, 110}, {0.5f, 0});
  return view;
}

}  // namespace pouty
