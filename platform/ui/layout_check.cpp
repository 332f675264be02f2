/*
 * Walks the given trees once, reporting texts that overflow and widgets cut by the window's edge,
 * and gathering the usable buttons on the way. Problems then narrows those buttons to the top
 * modal window, if one is open, and tests them for being covered and for overlapping in pairs. The
 * walk has to finish for all roots first, since buttons of different trees are compared too.
 */
#include "platform/ui/layout_check.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/strings.h"
#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace pouty {
namespace {

constexpr float kSlack = 1.5f;  // pixels: rounding, not layout

bool Inside(const GameObject* o, const GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// The start of a line for a message, cut between characters.
std::string Short(const std::string& s) {
  // Counts bytes but steps by whole characters, so the cut may fall a few bytes past 40 and never
  // inside a character.
  size_t n = 0;
  while (n < s.size() && n < 40) n += TextLayout::CharLength(s, n);
  return n < s.size() ? s.substr(0, n) + "…" : s;
}

struct Walker {
  Renderer& r;
  RectF screen;
  std::vector<std::string>& out;
  std::vector<GameObject*> buttons;

  void Text_(pouty::Text& t, const RectF& box) {
    if (t.text.empty() || t.drawColor().a <= 0) return;
    const int px = t.DrawPixelSize(r);
    if (px <= 0) return;
    for (const TextLine& l : TextLayout::Place(r, t.text, px, box, t.alignment, t.wrap, t.lineSpacing)) {
      // The sides are tested by the line's left edge and width, the height by its top and its top
      // less one line height, as y grows upwards here.
      const bool out_ = l.topLeft.x < box.x - kSlack || l.topLeft.x + l.width > box.xMax() + kSlack ||
                        l.topLeft.y > box.yMax() + kSlack || l.topLeft.y - r.LineHeight(px) < box.y - kSlack;
      if (!out_) continue;
      out.push_back(Cat(t.gameObject()->path(), ": \"", Short(l.text), "\" runs out of its box"));
      // One message per text is enough, however many lines run out.
      return;
    }
  }

  void Walk(GameObject* o, bool masked) {
    // An inactive object ends the walk for its whole subtree.
    if (!o->activeInHierarchy()) return;
    // The flag is passed by value, so it covers this object and everything below it but not its
    // siblings.
    if (o->GetComponent<RectMask2D>()) masked = true;
    RectTransform* rt = o->GetComponent<RectTransform>();
    if (rt && !masked) {
      const RectF box = rt->ScreenRect();
      if (auto* t = o->GetComponent<pouty::Text>(); t && t->enabled()) Text_(*t, box);
      bool seen = false;
      // Texts don't count as seen here; Text_ has already measured them against their own box.
      for (Graphic* g : o->GetComponents<Graphic>())
        if (g->enabled() && g->drawColor().a > 0 && !dynamic_cast<pouty::Text*>(g)) seen = true;
      const bool cut = box.x < screen.x - kSlack || box.xMax() > screen.xMax() + kSlack ||
                       box.y < screen.y - kSlack || box.yMax() > screen.yMax() + kSlack;
      if (seen && cut && !box.empty())
        out.push_back(Cat(o->path(), ": cut off by the window's edge (", ToString(box.x), ", ", ToString(box.y), ", ",
                          ToString(box.w), " x ", ToString(box.h), ")"));
      if (auto* b = o->GetComponent<Button>(); b && b->enabled() && b->interactable) buttons.push_back(o);
    }
    for (int i = 0; i < o->childCount(); ++i) Walk(o->child(i), masked);
  }
};

}  // namespace

std::vector<std::string> LayoutCheck::Problems(GameObject* root, Renderer& r) {
  return Problems(std::vector<GameObject*>{root}, r);
}

std::vector<std::string> LayoutCheck::Problems(const std::vector<GameObject*>& roots, Renderer& r) {
  std::vector<std::string> out;
  Walker w{r, {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, out, {}};
  for (GameObject* root : roots)
    if (root) w.Walk(root, false);
  // The list runs oldest first, so the last entry is the window on top.
  const auto& open = ModalWindow::Open();
  GameObject* top = open.empty() ? nullptr : open.back()->gameObject();
  std::vector<GameObject*> live;
  for (GameObject* b : w.buttons)
    if (!top || Inside(b, top)) live.push_back(b);
  // A button a press at its centre does not reach sits under something else
  // (a panel, another window's picture): the player cannot use it.
  if (UiSystem* ui = UiSystem::Current())
    for (GameObject* b : live) {
      GameObject* got = ui->PressReceiverAt(RectOf(b)->ScreenRect().center());
      // Getting the button itself, something inside it or one of its ancestors is accepted; only
      // an unrelated receiver counts as a cover. No receiver at all is not reported.
      if (got && !Inside(got, b) && !Inside(b, got)) out.push_back(Cat(b->path(), ": covered by ", got->path()));
    }
  for (size_t i = 0; i < live.size(); ++i)
    for (size_t j = i + 1; j < live.size(); ++j) {
      GameObject *a = live[i], *b = live[j];
      if (Inside(a, b) || Inside(b, a)) continue;  // a button on a tappable panel
      const RectF ra = RectOf(a)->ScreenRect(), rb = RectOf(b)->ScreenRect();
      const RectF both = RectF::Intersect(ra, rb);
      // Both sides must exceed the slack: buttons sharing a strip 1 pixel wide and 80 high pass,
      // while a 2 x 80 strip is reported.
      if (both.w > kSlack && both.h > kSlack)
        out.push_back(Cat(a->path(), " and ", b->path(), " overlap"));
    }
  return out;
}

}  // namespace pouty
