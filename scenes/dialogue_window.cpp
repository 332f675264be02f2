/*
 * Draws the current line of the say model, cut into pages when it is too long for the box, and
 * passes taps on. Paginate works out the font size and page ranges and caches them; OnTap and
 * OnGUI both call it before they use page_ or pages_. A tap turns the page while finished pages
 * remain, and otherwise goes to the model, which owns the text and the typing.
 */
#include "scenes/dialogue_window.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"
#include "platform/story/localization.h"
#include "platform/story/say_dialog.h"
#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/history_view.h"
#include "scenes/orientation_layout.h"
#include "scenes/scene_widgets.h"

namespace pouty {

std::string DialogueWindow::SpeakerName(const std::string& id) {
  const bool ru = Localization::ActiveLanguage() == Localization::kStandard;
  if (id == "nika") return ru ? "Ника" : "Nika";
  if (id == "you") return ru ? "Ты" : "You";
  return id;
}

SayDialog* DialogueWindow::Model() const { return Dialog ? Dialog : SayDialog::Instance; }

void DialogueWindow::Paginate(const std::string& text) {
  RectF box = Body ? Body->rectTransform()->ScreenRect() : RectF{};
  // The cached sizes start at -1, which no box has, so the first call gets past this test and
  // fills pages_, which OnGUI indexes without a check.
  if (text == pagedText_ && box.w == pagedWidth_ && box.h == pagedHeight_ && bodySize == pagedSize_) return;
  const bool sameLine = text == pagedText_;
  pagedText_ = text;
  pagedWidth_ = box.w;
  pagedHeight_ = box.h;
  pagedSize_ = bodySize;
  if (!sameLine) page_ = 0;
  pages_ = {{0, text.size()}};
  Renderer* r = Renderer::Current();
  if (!Body || !r) return;
  Body->resizeTextForBestFit = false;
  Body->fontSize = bodySize;
  Body->resizeTextMinSize = bodyMinSize;
  // One size for the whole line, so the text does not jump while it types.
  const int size = Body->FitFontSize(*r, text);
  // DrawPixelSize below takes no size argument, so the fitted size has to be on Body before the
  // pages are measured.
  Body->fontSize = size;
  if (!Body->FitsAt(*r, text, size))
    pages_ = TextLayout::Pages(*r, text, Body->DrawPixelSize(*r), box, Body->lineSpacing);
  // After a resize the same line may need fewer pages: at index 2 of three pages, a wider box that
  // needs only two moves it to index 1.
  page_ = std::min(page_, pageCount() - 1);
}

// With pages 0 to 120 and 120 to 200, the first is complete once 120 bytes are typed, though the
// line is still typing. A complete line completes whichever page is up.
bool DialogueWindow::PageComplete(const SayDialog& d) const {
  if (d.lineComplete()) return true;
  return page_ < pageCount() && d.shownText().size() >= pages_[static_cast<size_t>(page_)].second;
}

void DialogueWindow::OnTap() {
  SayDialog* d = Model();
  if (!d || !d->visible()) return;
  // A tap can arrive before OnGUI has seen a new line; paging here keeps page_ and pages_ in step
  // with the text being judged.
  Paginate(d->text());
  // A tap on a page still typing, or on the last page, is the model's.
  if (PageComplete(*d) && page_ + 1 < pageCount()) {
    ++page_;
    blink_ = 0;
    return;
  }
  d->Tap();
}

void DialogueWindow::Update() {
  SayDialog* d = Model();
  // A window over the dialogue has the keys and the wheel.
  if (ModalWindow::AnyOpen()) return;
  // Comes before the visibility test, so the backlog opens between lines too.
  if (Input::mouseScrollDelta() > 0 && History) History->Open();
  if (!d || !d->visible()) return;
  if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return)) OnTap();
}

void DialogueWindow::OnGUI() {
  SayDialog* d = Model();
  const bool on = d && d->visible();
  if (Box && Box->activeSelf() != on) Box->SetActive(on);
  if (!on) return;
  const std::string name = SpeakerName(d->speaker());
  if (Speaker) Speaker->text = name;
  if (NamePlate && NamePlate->activeSelf() == name.empty()) NamePlate->SetActive(!name.empty());
  Paginate(d->text());
  if (Body) {
    const auto [begin, end] = pages_[static_cast<size_t>(page_)];
    const size_t shown = std::min(d->shownText().size(), d->text().size());
    // Nothing here holds the typing at a page end: if 150 bytes are typed when the page 120 to 200
    // comes up, 30 show at once. The shown > begin test also keeps the unsigned subtraction from
    // wrapping when the typing has not reached this page.
    Body->text = shown > begin ? d->text().substr(begin, std::min(shown, end) - begin) : std::string();
  }
  if (ContinueMark) {
    blink_ += Time::unscaledDeltaTime();
    // The mark is on for 0.7 of each second: blink_ at 2.8 leaves 0.8, so it is hidden. Turning a
    // page zeroes blink_, which starts in the visible part.
    bool show = PageComplete(*d) && std::fmod(blink_, 1.f) < 0.7f;
    if (ContinueMark->activeSelf() != show) ContinueMark->SetActive(show);
  }
}

DialogueWindow* BuildDialogueWindow(GameObject* parent, HistoryView* history) {
  GameObject* root = parent->CreateChild("Dialogue");
  RectOf(root)->Stretch();
  auto* w = root->AddComponent<DialogueWindow>();
  w->History = history;

  GameObject* box = root->CreateChild("Box", false);
  RectOf(box)->Place({0.5f, 0}, {0, 40}, {1020, 420}, {0.5f, 0});
  // A landscape window has room for a wide box: fewer lines to read.
  auto* shape = box->AddComponent<OrientationLayout>();
  shape->landscapePosition = shape->portraitPosition = {0, 40};
  shape->landscapeSize = {1900, 400};
  shape->portraitSize = {1020, 420};
  ui_kit::Panel(box);
  auto* tap = box->AddComponent<Button>();
  tap->colors.highlighted = Color::White();
  tap->onClick.AddListener([w] { w->OnTap(); });
  w->Box = box;

  GameObject* nameTag = box->CreateChild("SpeakerTag");
  RectOf(nameTag)->Place({0, 1}, {40, 36}, {300, 96}, {0, 0.5f});
  ui_kit::Panel(nameTag, ui_kit::kAccent, 40);
  w->NamePlate = nameTag;
  GameObject* speaker = nameTag->CreateChild("Speaker");
  RectOf(speaker)->Stretch();
  w->Speaker = ui_kit::Label(speaker, "", 50, TextAnchor::MiddleCenter, Color::White());
  w->Speaker->heavy = true;

  GameObject* body = box->CreateChild("Text");
  RectOf(body)->Stretch();
  // Clear of the name plate above and the continue mark below.
  RectOf(body)->SetOffsets({56, 92}, {-56, -70});
  w->Body = ui_kit::Label(body, "", w->bodySize, TextAnchor::UpperLeft);
  w->Body->lineSpacing = 1.15f;

  GameObject* mark = box->CreateChild("Continue", false);
  // Fills the strip from 40 to 80 above the panel's bottom edge; the text area starts at 92, so
  // the two do not overlap.
  RectOf(mark)->Place({1, 0}, {-56, 40}, {48, 40}, {1, 0});
  // A picture, not a glyph: not every system font has the triangle.
  auto* markImage = mark->AddComponent<Image>();
  markImage->sprite = Picture::Load("art/ui/next.svg");
  markImage->preserveAspect = true;
  // Lets a tap on the mark reach the panel button under it.
  markImage->raycastTarget = false;
  w->ContinueMark = mark;

  Button* hist = ui_kit::MakeButton(box, "HistoryButton", "История", "History", [history] {
    if (history) history->Open();
  }, true, 36);
  RectOf(hist->gameObject())->Place({1, 1}, {-40, 36}, {240, 96}, {1, 0.5f});
  return w;
}

}  // namespace pouty
