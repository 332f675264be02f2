/*
 * Mirrors the state of the desktop backend: OnGUI reads which view is open there, shows or hides
 * the panel to match, and refills a fixed set of rows from the catalogue and the reported
 * progress. The buttons do not touch the panel; Close and Switch change the backend's view, and
 * the next OnGUI follows. BuildServicesView creates the objects once and wires the buttons to the
 * component. Without a host or a local backend the panel stays hidden.
 */
#include "scenes/services_view.h"

#include "platform/engine/game_object.h"
#include "platform/engine/strings.h"
#include "platform/social/local_services.h"
#include "platform/social/native_services_host.h"
#include "platform/social/services_catalogue.h"
#include "platform/story/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/localized_label.h"
#include "scenes/scene_widgets.h"
#include "scenes/services_rows.h"

namespace pouty {

void ServicesView::Close() {
  if (LocalServices* local = Host ? Host->local() : nullptr) local->CloseView();
}

void ServicesView::Switch() {
  LocalServices* local = Host ? Host->local() : nullptr;
  if (!local) return;
  // Read before CloseView, which ends the view this depends on. From any state other than
  // achievements, Switch opens achievements.
  const bool toLeaderboards = local->view() == LocalServices::View::Achievements;
  local->CloseView();
  // Leaderboards opened from here start with the weekly scope.
  if (toLeaderboards) local->ShowLeaderboardView("", LeaderboardTimeScope::Week, {});
  else local->ShowAchievementsView({});
}

void ServicesView::OnGUI() {
  LocalServices* local = Host ? Host->local() : nullptr;
  const auto view = local ? local->view() : LocalServices::View::None;
  const bool on = view != LocalServices::View::None;
  // This component sits on the panel's parent, so hiding the panel does not stop it from running
  // and showing the panel again later.
  if (Panel && Panel->activeSelf() != on) Panel->SetActive(on);
  if (!on) return;
  const std::string& language = Localization::ActiveLanguage();
  const ServicesCatalogue& catalogue = ServicesCatalogue::Shipped();
  std::vector<ServicesRow> list;
  if (view == LocalServices::View::Achievements) {
    if (Title) Title->text = LocalizedLabel::Pick("Достижения", "Achievements");
    if (SwitchText) SwitchText->text = LocalizedLabel::Pick("Рекорды", "Leaderboards");
    list = AchievementRowsFor(catalogue, local->AchievementRows(), language);
  } else {
    // Stays empty for the all-time scope, whose heading is then the plain word.
    std::string scope;
    switch (local->viewedScope()) {
      case LeaderboardTimeScope::Week: scope = LocalizedLabel::Pick(" за неделю", ": this week"); break;
      case LeaderboardTimeScope::Today: scope = LocalizedLabel::Pick(" за сегодня", ": today"); break;
      case LeaderboardTimeScope::AllTime: break;
    }
    if (Title) Title->text = LocalizedLabel::Pick("Рекорды", "Leaderboards") + scope;
    if (SwitchText) SwitchText->text = LocalizedLabel::Pick("Достижения", "Achievements");
    list = LeaderboardRowsFor(catalogue, local->LeaderboardRows(), language);
  }
  // The rows are a pool made at build time: those beyond the list's end are hidden and come back
  // when a longer list needs them.
  for (size_t i = 0; i < rows.size(); ++i) {
    Row& r = rows[i];
    const bool used = i < list.size();
    if (r.root->activeSelf() != used) r.root->SetActive(used);
    if (!used) continue;
    const ServicesRow& row = list[i];
    r.title->text = row.title;
    r.value->text = row.value;
    // Comparing names avoids loading the same picture on every pass. An entry without a picture
    // path clears the icon, so a reused row does not keep the previous entry's picture.
    if (r.icon->sprite == nullptr || r.icon->sprite->name() != row.picture)
      r.icon->sprite = row.picture.empty() ? nullptr : Picture::Load(row.picture);
    r.icon->color = row.done ? Color::White() : Color{1, 1, 1, 0.35f};
  }
  if (Rows) Rows->text = list.empty() ? LocalizedLabel::Pick("Пока пусто.", "Nothing here yet.") : std::string();
}

// The host is kept as a plain pointer, not owned, so it must outlive the view. The panel starts
// inactive and waits for OnGUI.
ServicesView* BuildServicesView(GameObject* parent, NativeServicesHost* host) {
  GameObject* root = parent->CreateChild("ServicesView");
  RectOf(root)->Stretch();
  auto* view = root->AddComponent<ServicesView>();
  view->Host = host;
  GameObject* panel = root->CreateChild("Panel", false);
  RectOf(panel)->Place({0.5f, 0.5f}, {0, 0}, {960, 1500});
  ui_kit::Panel(panel);
  auto* modal = panel->AddComponent<ModalWindow>();
  modal->raise = root;
  // Closing has to go through the backend: were only the panel hidden, the next OnGUI would find
  // the view still open and show it again.
  modal->onClose = [view] { view->Close(); };
  view->Panel = panel;
  GameObject* title = panel->CreateChild("Title");
  RectOf(title)->Place({0.5f, 1}, {0, -80}, {860, 100});
  view->Title = ui_kit::Label(title, "", 60);
  view->Title->heavy = true;
  GameObject* empty = panel->CreateChild("Empty");
  RectOf(empty)->Place({0.5f, 1}, {0, -220}, {860, 80});
  // This text shares the space of the first rows, which works because it is non-empty only when no
  // row is used.
  view->Rows = ui_kit::Label(empty, "", 44);
  for (int i = 0; i < ServicesView::kRows; ++i) {
    ServicesView::Row row;
    row.root = panel->CreateChild(Cat("Row", i));
    // Rows hang from the panel's top by their own top edge, 132 units apart and 120 tall, leaving
    // gaps of 12. The eighth (i = 7) starts at -1094 and ends at -1214, above the buttons, whose
    // tops are at -1340 in the 1500 unit panel.
    RectOf(row.root)->Place({0.5f, 1}, {0, -170.f - 132.f * static_cast<float>(i)}, {860, 120}, {0.5f, 1});
    GameObject* icon = row.root->CreateChild("Icon");
    RectOf(icon)->Place({0, 0.5f}, {0, 0}, {104, 104}, {0, 0.5f});
    row.icon = icon->AddComponent<Image>();
    row.icon->preserveAspect = true;
    row.icon->raycastTarget = false;
    GameObject* name = row.root->CreateChild("Title");
    // 128 is the 104 unit icon plus a gap of 24; the text then ends at 848 of the row's 860.
    RectOf(name)->Place({0, 1}, {128, 0}, {720, 64}, {0, 1});
    row.title = ui_kit::Label(name, "", 44, TextAnchor::MiddleLeft);
    GameObject* value = row.root->CreateChild("Value");
    RectOf(value)->Place({0, 0}, {128, 0}, {720, 52}, {0, 0});
    row.value = ui_kit::Label(value, "", 36, TextAnchor::MiddleLeft, ui_kit::kAccentShadow);
    view->rows.push_back(row);
  }
  // Built with empty texts so that it gets no LocalizedLabel; OnGUI writes the name of the other
  // view through SwitchText.
  Button* toggle = ui_kit::MakeButton(panel, "Switch", "", "", [view] { view->Switch(); }, true, 44);
  RectOf(toggle->gameObject())->Place({0.5f, 0}, {-220, 50}, {400, 110}, {0.5f, 0});
  view->SwitchText = toggle->gameObject()->GetComponentInChildren<Text>(true);
  Button* close = ui_kit::MakeButton(panel, "Close", "Закрыть", "Close", [view] { view->Close(); }, true, 44);
  RectOf(close->gameObject())->Place({0.5f, 0}, {220, 50}, {400, 110}, {0.5f, 0});
  return view;
}

}  // namespace pouty
