/*
 * Exercises the ready-made widgets through the same input and drawing path as in play: text
 * fields, sliders, toggles, the colour picker, gradients, outlines, text fitting, sliced images
 * and the layout check. Tests set a widget up, step frames and then compare its value, the events
 * it raised or the calls kept by the null renderer. That renderer's fixed text metrics make widths
 * and line breaks computable by hand. The canvas centre is (540, 960) on screen and y grows
 * upwards, so a box's lowest edge has its smallest y.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/input.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/gradient_fill.h"
#include "platform/ui/input_field.h"
#include "platform/ui/outline.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_check.h"
#include "platform/render/text_layout.h"
#include "tests/platform/ui/ui_fixture.h"

namespace pouty {
namespace {

// One text field, 600 x 100 in the middle of the screen, so it is focused by a tap at (540, 960)
// and left by one at (100, 100). It starts without focus.
class TextInput : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* o = Box("Name", {0, 0}, {600, 100});
    field = o->AddComponent<InputField>();
    GameObject* label = engine.scene().Create("Text", o);
    RectOf(label)->Stretch();
    field->textComponent = label->AddComponent<Text>();
    field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
  }
  // The whole string arrives in one frame, so a single update must take several characters.
  void Type(const std::string& s) {
    Input::QueueText(s);
    Frame();
  }
  // Down and up take a frame each, so pressing the same key again is a new press rather than a
  // held one.
  void Press(KeyCode k) {
    Input::QueueKey(k, true);
    Frame();
    Input::QueueKey(k, false);
    Frame();
  }
  InputField* field = nullptr;
  // The text handed over at each end of an edit, which also shows how many times an edit ended.
  std::vector<std::string> ended;
};

TEST_F(TextInput, TypingReachesOnlyTheSelectedField) {
  // Typed before the field has focus, this text is dropped and does not turn up after the tap.
  Type("ignored");
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(InputField::TextInputWanted());
  Tap({540, 960});
  EXPECT_TRUE(InputField::TextInputWanted());
  Type("Ника");
  Type(" ok");
  EXPECT_EQ(field->text(), "Ника ok");
  Tap({100, 100});  // elsewhere: the edit ends
  EXPECT_FALSE(field->isFocused());
  Type("more");
  EXPECT_EQ(field->text(), "Ника ok");
  EXPECT_EQ(ended, (std::vector<std::string>{"Ника ok"}));
}

// Cyrillic letters take two bytes each in UTF-8, so removing a single byte would leave a broken
// character behind.
TEST_F(TextInput, BackspaceRemovesAWholeCharacterAndReturnEnds) {
  Tap({540, 960});
  Type("Ёж");
  Press(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "Ё");
  Press(KeyCode::Backspace);
  Press(KeyCode::Backspace);  // nothing left to remove
  EXPECT_EQ(field->text(), "");
  Type("да");
  Press(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"да"}));
}

TEST_F(TextInput, TheLimitCountsCharactersNotBytes) {
  field->characterLimit = 3;
  Tap({540, 960});
  Type("Привет");
  EXPECT_EQ(field->text(), "При");
  Frame();
  // substr counts bytes: six bytes are the three letters kept. Comparing the start alone allows
  // for something drawn after them.
  EXPECT_EQ(field->textComponent->text.substr(0, 6), "При");
}

TEST_F(UiFixture, SliderTakesTheValueUnderThePointer) {
  GameObject* o = Box("Slider", {0, 0}, {1000, 100});  // x 40..1040
  auto* s = o->AddComponent<Slider>();
  s->minValue = 10;
  s->maxValue = 20;
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // (790 - 40) / 1000 = 0.75 of the way, and 10 + 0.75 * 10 = 17.5.
  Tap({790, 960});  // three quarters along
  EXPECT_FLOAT_EQ(s->value(), 17.5f);
  Drag({790, 960}, {2000, 960});  // past the end: clamped
  EXPECT_FLOAT_EQ(s->value(), 20.f);
  s->wholeNumbers = true;
  Tap({100, 960});  // 0.06 of the way: 10.6 rounds to 11
  EXPECT_FLOAT_EQ(s->value(), 11.f);
  s->SetValueWithoutNotify(15);
  // The last value reported is still the 11 from the tap, so setting 15 raised no event.
  EXPECT_EQ(seen.back(), 11.f);
}

TEST_F(UiFixture, ToggleFlipsAndShowsItsMarkOnlyWhileOn) {
  GameObject* o = Box("Toggle", {0, 0}, {100, 100});
  auto* t = o->AddComponent<Toggle>();
  GameObject* mark = Box("Mark", {0, 0}, {50, 50}, o);
  // The mark covers the middle of the toggle, where the taps land, so it must let them through.
  mark->GetComponent<Image>()->raycastTarget = false;
  t->graphic = mark->GetComponent<Image>();
  std::vector<bool> seen;
  t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Frame();
  // The mark's image is switched off while its object stays active, and the toggle starts off.
  EXPECT_FALSE(t->graphic->enabled());
  Tap({540, 960});
  Tap({540, 960});
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Checks the two conversions against each other, on pure channels, a mix of two and colours with
// three different channels, so each of the channels is at some point the largest.
TEST(ColorPickerMaths, HsvRoundTrips) {
  const Color cases[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0.2f, 0.4f, 0.6f}, {0.9f, 0.1f, 0.5f}};
  for (const Color& c : cases) {
    float h, s, v;
    ColorPicker::RgbToHsv(c, &h, &s, &v);
    Color back = ColorPicker::HsvToRgb(h, s, v);
    EXPECT_NEAR(back.r, c.r, 1e-5f);
    EXPECT_NEAR(back.g, c.g, 1e-5f);
    EXPECT_NEAR(back.b, c.b, 1e-5f);
  }
}

TEST_F(UiFixture, ColorPickerReportsPresetsAndPicks) {
  GameObject* o = engine.scene().Create("Picker", canvas);
  RectOf(o)->Place({0.5f, 0.5f}, {0, 0}, {500, 500});  // x 290..790, y 710..1210
  auto* p = o->AddComponent<ColorPicker>();
  std::vector<Color> seen;
  p->onValueChanged.AddListener([&](Color c) { seen.push_back(c); });
  // Presetting reports at once, so a shop shows its price when the palette opens.
  p->AssignColor(Color(0, 0, 1));
  ASSERT_EQ(seen.size(), 1u);
  // Blue is at 240 of 360 degrees, and hue runs from 0 to 1.
  EXPECT_NEAR(p->hue(), 2.f / 3, 1e-5f);
  // The square's top-right corner is the full colour of the hue.
  RectF sq = p->SquareRect();
  // Half a pixel inside the corner, so that the tap surely hits the square; saturation and
  // brightness come out just short of 1, hence the 0.01 tolerance.
  Tap({sq.xMax() - 0.5f, sq.yMax() - 0.5f});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen.back().b, 1.f, 0.01f);
  EXPECT_NEAR(seen.back().r, 0.f, 0.01f);
  // The bottom of the hue bar is red.
  RectF hr = p->HueRect();
  // Changing the hue keeps the saturation and brightness from the corner tap, so hue 0 gives
  // nearly pure red.
  Tap({hr.center().x, hr.y + 0.5f});
  EXPECT_NEAR(seen.back().r, 1.f, 0.01f);
  EXPECT_NEAR(seen.back().b, 0.f, 0.02f);
}

// `colors` can be written at will, but drawing uses the shown copy, which stays white until
// Refresh takes the new corners over.
TEST_F(UiFixture, GradientShowsNewCornersAfterRefresh) {
  GameObject* o = Box("Sky", {0, 0}, {100, 100});
  auto* g = o->AddComponent<GradientFill>();
  g->colors[0] = Color(1, 0, 0);
  Frame();
  EXPECT_EQ(g->shownColors()[0], Color::White());
  g->Refresh();
  Frame();
  EXPECT_EQ(g->shownColors()[0], Color(1, 0, 0));
  bool drawn = false;
  for (auto& c : renderer.calls())
    if (c.kind == NullRenderer::Call::Kind::Gradient && c.color == Color(1, 0, 0)) drawn = true;
  EXPECT_TRUE(drawn);
}

TEST_F(UiFixture, OutlinesDrawBehindTheTextInTheirOwnColour) {
  GameObject* o = engine.scene().Create("Label", canvas);
  RectOf(o)->Place({0.5f, 0.5f}, {0, 0}, {800, 100});
  auto* t = o->AddComponent<Text>();
  t->text = "Привет";
  t->color = Color(0, 0, 0, 0.5f);
  auto* outline = o->AddComponent<Outline>();
  outline->effectColor = Color(1, 1, 1, 1);
  outline->effectDistance = {2, 2};
  Frame();
  auto texts = renderer.texts();
  ASSERT_EQ(texts.size(), 5u);  // four outline copies, then the text
  // Calls are kept in drawing order, so the text comes last and covers its outlines. The text's
  // half opacity does not carry over to the outline colour.
  EXPECT_EQ(renderer.calls().back().color, Color(0, 0, 0, 0.5f));
  EXPECT_EQ(renderer.calls().front().color, Color(1, 1, 1, 1));
  // The first copy is shifted by +effectDistance.x, and one canvas unit is one screen pixel here.
  EXPECT_EQ(renderer.calls().front().rect.x, renderer.calls().back().rect.x + 2);
  Engine::Destroy(outline);
  Frame();
  EXPECT_EQ(renderer.texts().size(), 1u);
}

TEST_F(UiFixture, TextWrapsWithinItsWidth) {
  GameObject* o = engine.scene().Create("Label", canvas);
  RectOf(o)->Place({0.5f, 0.5f}, {0, 0}, {150, 400});
  auto* t = o->AddComponent<Text>();
  t->fontSize = 20;  // null metrics: 10 px a character
  t->text = "один два три четыре";
  Frame();
  // 150 px hold 15 characters: "один два три" is 12, and adding " четыре" would make 19.
  EXPECT_EQ(renderer.texts(), (std::vector<std::string>{"один два три", "четыре"}));
  t->wrap = false;
  Frame();
  EXPECT_EQ(renderer.texts().size(), 1u);
}

// Null metrics: a character is half the size wide, a line 1.2 sizes high.
TEST_F(UiFixture, BestFitShrinksALabelUntilItFitsItsBox) {
  // The box is 300 x 70. At 30 the long text needs 23 * 15 = 345 px on one row, or 2 * 36 = 72 px
  // of height on two, so neither fits. At 29 two rows take 69.6 px. Size 26 would fit one row, but
  // the largest size that fits wins, even if it wraps.
  struct Case {
    const char* name;
    std::string text;
    int expectedSize;
  } cases[] = {
      {"fits as it is", "коротко", 40},
      // Too wide for one row, too high for two at 30: two rows of 2.4 x 29 px.
      {"shrinks and wraps", "двенадцать б двенадцать", 29},
      {"stops at the minimum", std::string(200, 'x'), 16},
  };
  GameObject* o = engine.scene().Create("Label", canvas);
  RectOf(o)->Place({0.5f, 0.5f}, {0, 0}, {300, 70});
  auto* t = o->AddComponent<Text>();
  t->fontSize = 40;
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 16;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t->text = c.text;
    Frame();
    EXPECT_EQ(t->DrawPixelSize(renderer), c.expectedSize);
    if (c.expectedSize == 16) continue;  // the minimum spills; the dialogue pages it
    RectF box = RectOf(o)->ScreenRect();
    for (const auto& call : renderer.calls()) {
      if (call.kind != NullRenderer::Call::Kind::Text) continue;
      EXPECT_GE(call.rect.x, box.x - 0.5f) << call.text;
      EXPECT_LE(call.rect.x + call.rect.w, box.xMax() + 0.5f) << call.text;
      // A text call's y is the top of its line and the line hangs down from there, so the lower
      // edge is y - h. The half pixel allows for rounding.
      EXPECT_LE(call.rect.y, box.yMax() + 0.5f) << call.text;
      EXPECT_GE(call.rect.y - call.rect.h, box.y - 0.5f) << call.text;
    }
  }
}

TEST_F(UiFixture, PagesSplitALongTextAtSpacesAndEachPageFits) {
  // Rows are 24 px high, so two take 48 of the 50.
  const RectF box{0, 0, 200, 50};  // size 20: 20 characters a row, 2 rows
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> pages;
  } cases[] = {
      {"one page", "всё влезает", {"всё влезает"}},
      {"at word ends", "раз два три четыре пять шесть семь восемь девять десять одиннадцать",
       {"раз два три четыре пять шесть семь", "восемь девять десять одиннадцать"}},
      {"a word longer than a page", std::string(50, 'w') + " end", {std::string(40, 'w'), std::string(10, 'w') + " end"}},
      {"newlines count as breaks", "a\nb\nc\nd", {"a\nb", "c\nd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> got;
    // Pages are byte ranges into the original text, end excluded. The space or newline at a page
    // break belongs to neither page.
    for (auto [begin, end] : TextLayout::Pages(renderer, c.text, 20, box)) {
      std::string page = c.text.substr(begin, end - begin);
      EXPECT_TRUE(TextLayout::Fits(renderer, page, 20, box, true)) << page;
      got.push_back(page);
    }
    EXPECT_EQ(got, c.pages);
  }
}

TEST_F(UiFixture, ASlicedImageKeepsItsCornersAndStretchesTheRest) {
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60"></svg>)";
  PictureRef pic = Picture::FromBytes(std::vector<uint8_t>(svg.begin(), svg.end()), "panel");
  ASSERT_TRUE(pic);
  // The insets are in picture pixels, and all four differ so that a mix-up of sides shows in the
  // corner sizes.
  pic->border = {20, 10, 30, 15};  // left, top, right, bottom
  GameObject* o = engine.scene().Create("Panel", canvas);
  auto* img = o->AddComponent<Image>();
  img->sprite = pic;
  img->type = Image::Type::Sliced;
  // At 25 wide the side insets, 20 + 30 = 50, do not fit and are scaled by 0.5 to 10 + 15, which
  // leaves two columns of three rows. The filled bar is 600 / 3 = 200 wide, made of 20 + 150 + 30.
  struct Case {
    const char* name;
    Vector2 size;
    float fill;
    float cornerScale;  // screen pixels per picture pixel at the corners
    size_t parts;
  } cases[] = {
      {"wide", {600, 200}, 1, 1, 9},
      {"narrower than its corners: no middle column", {25, 200}, 1, 0.5f, 6},
      {"a bar filled to a third", {600, 100}, 1.f / 3, 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectOf(o)->Place({0.5f, 0.5f}, {0, 0}, c.size);
    img->fillAmount = c.fill;
    Frame();
    RectF box = RectOf(o)->ScreenRect();
    // The fill narrows the rectangle and slices what is left, so the bar keeps its rounded right
    // end instead of having it cut off.
    box.w *= c.fill;
    std::vector<NullRenderer::Call> parts;
    for (const auto& call : renderer.calls())
      if (call.kind == NullRenderer::Call::Kind::Picture) parts.push_back(call);
    ASSERT_EQ(parts.size(), c.parts);
    float area = 0, sourceArea = 0;
    for (const auto& p : parts) {
      area += p.rect.w * p.rect.h;
      sourceArea += p.options.source.w * p.options.source.h;
      // The parts share one raster size, so the picture is rasterised once for them, not once per
      // part.
      EXPECT_EQ(p.options.rasterSize, (Vector2{100 * c.cornerScale, 60 * c.cornerScale})) << "one rasterisation";
    }
    EXPECT_NEAR(area, box.w * box.h, 1) << "the parts tile the rectangle";
    // Source rectangles are fractions of the picture and add up to 1 when nothing is left out.
    // With six parts the middle column is missing, so the sum would fall short.
    if (c.parts == 9) {
      EXPECT_NEAR(sourceArea, 1, 1e-4) << "and the picture";
    }
    // Bottom-left corner first: its size is the insets times the scale.
    EXPECT_FLOAT_EQ(parts[0].rect.x, box.x);
    EXPECT_FLOAT_EQ(parts[0].rect.w, 20 * c.cornerScale);
    EXPECT_FLOAT_EQ(parts[0].rect.h, 15 * c.cornerScale);
    // The last part is the top-right corner, with the right inset of 30 and the top inset of 10.
    EXPECT_FLOAT_EQ(parts.back().rect.xMax(), box.xMax());
    EXPECT_FLOAT_EQ(parts.back().rect.w, 30 * c.cornerScale);
    EXPECT_FLOAT_EQ(parts.back().rect.h, 10 * c.cornerScale);
  }
}

// Each fixture builds one screen on the 1080 x 1920 canvas and names the
// problems the check must find there (by a piece of their message).
TEST_F(UiFixture, TheLayoutCheckFindsSpilledTextOverlapsAndCutOffs) {
  struct Case {
    const char* name;
    std::function<void(GameObject*, GameObject*)> build;  // the screen, and a banner's tree
    // Beginnings of the messages, in the order the check reports them.
    std::vector<std::string> found;
  } cases[] = {
      {"a tidy screen",
       [&](GameObject* root, GameObject*) {
         // The label lies wholly on its button, yet a widget's own child does not count as
         // covering it.
         GameObject* b = Box("Ok", {0, 0}, {400, 120}, root);
         b->AddComponent<Button>();
         GameObject* l = engine.scene().Create("Label", b);
         RectOf(l)->Stretch();
         l->AddComponent<Text>()->text = "Хорошо";
       },
       {}},
      {"text wider than its button",
       [&](GameObject* root, GameObject*) {
         GameObject* l = engine.scene().Create("Label", Box("Ok", {0, 0}, {200, 60}, root));
         RectOf(l)->Stretch();
         auto* t = l->AddComponent<Text>();
         t->text = "Не согласен(на)";
         t->wrap = false;
       },
       {"Canvas/Root/Ok/Label: \"Не согласен(на)\" runs out of its box"}},
      {"two buttons on each other",
       [&](GameObject* root, GameObject*) {
         // A spans x 390 to 690 and B 490 to 790. B comes later and lies on top, so A is the one
         // reported as covered, while the overlap is reported once for the pair.
         Box("A", {0, 0}, {300, 120}, root)->AddComponent<Button>();
         Box("B", {100, 50}, {300, 120}, root)->AddComponent<Button>();
       },
       {"Canvas/Root/A: covered by Canvas/Root/B", "Canvas/Root/A and Canvas/Root/B overlap"}},
      {"a button under a panel drawn after it",
       [&](GameObject* root, GameObject*) {
         Box("Gear", {400, 800}, {110, 110}, root)->AddComponent<Button>();
         // Stats hides the whole gear but is no button, so there is no overlap message.
         Box("Stats", {300, 780}, {400, 150}, root);
       },
       {"Canvas/Root/Gear: covered by Canvas/Root/Stats"}},
      {"a board past the right edge", [&](GameObject* root, GameObject*) { Box("Board", {400, 0}, {600, 600}, root); },
       {"Canvas/Root/Board: cut off by the window's edge"}},
      {"scrolled content is the mask's business",
       [&](GameObject* root, GameObject*) {
         GameObject* view = Box("View", {0, 0}, {400, 400}, root);
         view->AddComponent<RectMask2D>();
         GameObject* l = engine.scene().Create("Lines", view);
         // The text reaches from y = -640 to 1360, far below the window, but the mask clips it and
         // no problem is reported.
         RectOf(l)->Place({0.5f, 0.5f}, {0, -600}, {400, 2000});
         l->AddComponent<Text>()->text = std::string(500, 'x');
       },
       {}},
      {"a banner of its own tree over a button",
       [&](GameObject* root, GameObject* banner) {
         Box("GiveUp", {0, -860}, {460, 130}, root)->AddComponent<Button>();
         // Play ends exactly at the window's lower edge, 60 - 60 = 0, which does not count as cut
         // off.
         Box("Play", {100, -900}, {300, 120}, banner)->AddComponent<Button>();
       },
       {"Canvas/Root/GiveUp: covered by Canvas/Banner/Play", "Canvas/Root/GiveUp and Canvas/Banner/Play overlap"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* root = engine.scene().Create("Root", canvas);
    RectOf(root)->Stretch();
    // Created after Root, so the banner's widgets are drawn over the screen's.
    GameObject* banner = engine.scene().Create("Banner", canvas);
    RectOf(banner)->Stretch();
    c.build(root, banner);
    Frame();
    auto problems = LayoutCheck::Problems({root, banner}, renderer);
    // Must stop on a mismatch, because the loop below indexes `found` by the number of problems.
    ASSERT_EQ(problems.size(), c.found.size()) << (problems.empty() ? "" : problems[0]);
    // rfind with position 0 matches at the very start alone, so this is a prefix test and the
    // message may go on after it.
    for (size_t i = 0; i < problems.size(); ++i)
      EXPECT_EQ(problems[i].rfind(c.found[i], 0), 0u) << problems[i];
    // Removes both trees before the next case builds its own under the same names, so that old
    // widgets cannot add problems there.
    for (GameObject* o : {root, banner}) {
      o->SetActive(false);
      Engine::Destroy(o);
    }
    Frame();
  }
}

}  // namespace
}  // namespace pouty
