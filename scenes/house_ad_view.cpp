/*
 * Mirrors the house network's current ad on screen by polling it on every UI pass. The network
 * holds the state of the ad; the view remembers only which creative's art it has loaded, and its
 * close button passes the tap back to the network. The panel then goes away on a later pass, once
 * the network reports that nothing is showing.
 */
#include "scenes/house_ad_view.h"

#include <cmath>

#include "platform/ads/house_ad_network.h"
#include "platform/engine/game_object.h"
#include "platform/engine/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/localized_label.h"
#include "scenes/scene_widgets.h"

namespace pouty {

// Null when there is no current network or when it is of another type.
HouseAdNetwork* HouseAdView::Network() { return dynamic_cast<HouseAdNetwork*>(AdNetwork::Current()); }

void HouseAdView::OnGUI() {
  HouseAdNetwork* net = Network();
  const auto& screen = net ? net->showing() : HouseAdNetwork::Screen{};
  const bool on = screen.kind != HouseAdNetwork::Showing::None;
  if (Panel && Panel->activeSelf() != on) Panel->SetActive(on);
  if (!on) {
    // Forgetting the creative makes the next ad load its art again, even if it is the same one.
    shownCreative_ = -1;
    return;
  }
  // Art is loaded only when the creative changes, not on every pass. An index past the end of the
  // list is ignored and leaves the previous art and captions.
  if (screen.creative != shownCreative_ && screen.creative < static_cast<int>(ads.size())) {
    shownCreative_ = screen.creative;
    if (Art) Art->sprite = Picture::Load(ads[static_cast<size_t>(screen.creative)].picture);
  }
  // The captions are picked again on every pass, so they follow a language switch while the ad is
  // up.
  if (shownCreative_ >= 0) {
    const HouseAd& ad = ads[static_cast<size_t>(shownCreative_)];
    if (Title) Title->text = LocalizedLabel::Pick(ad.title, ad.title_en);
    if (Body) Body->text = LocalizedLabel::Pick(ad.text, ad.text_en);
  }
  if (CloseButton) CloseButton->interactable = net->CanClose();
  if (!CloseText) return;
  if (screen.kind == HouseAdNetwork::Showing::Rewarded && net->RewardSecondsLeft() > 0) {
    // Rounded up, so 4.2 seconds reads 5 and the last fraction reads 1; the countdown does not
    // show 0 while time is left.
    const int left = static_cast<int>(std::ceil(net->RewardSecondsLeft()));
    CloseText->text = Cat(LocalizedLabel::Pick("Награда через ", "Reward in "), left,
                          LocalizedLabel::Pick(" с", " s"));
  } else if (screen.kind == HouseAdNetwork::Showing::Rewarded) {
    CloseText->text = LocalizedLabel::Pick("Забрать награду", "Collect the reward");
  } else {
    CloseText->text = LocalizedLabel::Pick("Закрыть", "Close");
  }
}

HouseAdView* BuildHouseAdView(GameObject* parent, std::vector<HouseAd> ads) {
  GameObject* root = parent->CreateChild("HouseAd");
  RectOf(root)->Stretch();
  auto* view = root->AddComponent<HouseAdView>();
  view->ads = std::move(ads);
  GameObject* panel = root->CreateChild("Panel", false);
  RectOf(panel)->Stretch();
  // The backdrop takes every tap meant for what lies below.
  auto* dim = panel->AddComponent<Image>();
  dim->color = Color{0.1f, 0.06f, 0.06f, 0.82f};
  view->Panel = panel;
  GameObject* card = panel->CreateChild("Card");
  RectOf(card)->Place({0.5f, 0.5f}, {0, 40}, {900, 1400});
  ui_kit::Panel(card);
  GameObject* art = card->CreateChild("Art");
  RectOf(art)->Place({0.5f, 1}, {0, -60}, {780, 780}, {0.5f, 1});
  view->Art = art->AddComponent<Image>();
  view->Art->preserveAspect = true;
  view->Art->raycastTarget = false;
  GameObject* title = card->CreateChild("Title");
  // Offsets run down from the card's top: the art ends at 60 + 780 = 840, the title takes 880 to
  // 980 and the body 990 to 1190. The button, placed from the bottom of the 1400-unit card, starts
  // at 1230.
  RectOf(title)->Place({0.5f, 1}, {0, -880}, {800, 100}, {0.5f, 1});
  view->Title = ui_kit::Label(title, "", 64);
  GameObject* body = card->CreateChild("Body");
  RectOf(body)->Place({0.5f, 1}, {0, -990}, {780, 200}, {0.5f, 1});
  view->Body = ui_kit::Label(body, "", 44, TextAnchor::UpperCenter);
  // The network is looked up at the moment of the tap rather than captured, so the button keeps no
  // pointer to it.
  view->CloseButton = ui_kit::MakeButton(card, "Close", "", "", [] {
    if (HouseAdNetwork* net = HouseAdView::Network()) net->Close();
  }, true, 48);
  RectOf(view->CloseButton->gameObject())->Place({0.5f, 0}, {0, 50}, {560, 120}, {0.5f, 0});
  view->CloseText = view->CloseButton->gameObject()->GetComponentInChildren<Text>(true);
  return view;
}

}  // namespace pouty
