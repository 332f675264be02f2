/*
 * Checks where widgets end up on screen, from canvas scaling through anchors, pivots and
 * hand-written positions to the vertical and grid groups. Rectangles are in screen pixels with y
 * pointing up, and x and y give the lower left corner. Changes to a transform or to the screen
 * size show up in the next ScreenRect call, while children placed by a group need ui.Layout()
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/grid_layout_group.h"
#include "platform/ui/vertical_layout_group.h"
#include "tests/platform/ui/ui_fixture.h"

namespace pouty {
namespace {

// Compares with a tolerance because scaled positions carry float rounding.
void ExpectRect(const RectF& got, const RectF& want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.w, want.w, 0.01f);
  EXPECT_NEAR(got.h, want.h, 0.01f);
}

// A match of 0 scales by width against 1080 and 1 by height against 1920. For 1280x720 that gives
// 1280 / 1080 or 720 / 1920 = 0.375.
struct ScaleCase {
  int w, h;
  float match;
  float scale;
};

class ScalerTest : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScalerTest, ScaleFollowsTheMatchedSide) {
  const ScaleCase& c = GetParam();
  Screen::Set(c.w, c.h);
  scaler->matchWidthOrHeight = c.match;
  EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f);
  // The canvas always covers the screen, in canvas units.
  RectF r = RectOf(canvas)->ScreenRect();
  ExpectRect(r, {0, 0, static_cast<float>(c.w), static_cast<float>(c.h)});
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScalerTest,
    ::testing::Values(ScaleCase{1080, 1920, 1, 1}, ScaleCase{1280, 720, 1, 0.375f}, ScaleCase{720, 1280, 1, 2.f / 3},
                      ScaleCase{2160, 3840, 1, 2}, ScaleCase{1280, 720, 0, 1280.f / 1080},
                      // Half way: the geometric mean of the two ratios.
                      ScaleCase{2160, 1920, 0.5f, std::sqrt(2.f)}));

struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
  RectF want;  // screen rect on a 1080x1920 screen at scale 1
};

class AnchorTest : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, RectFromAnchorsPivotAndOffsets) {
  const AnchorCase& c = GetParam();
  GameObject* parent = Box("Parent", {0, 0}, {1000, 800});  // x 40..1040, y 560..1360
  GameObject* o = engine.scene().Create("Child", parent);
  RectTransform* r = RectOf(o);
  r->anchorMin = c.anchorMin;
  r->anchorMax = c.anchorMax;
  r->pivot = c.pivot;
  r->sizeDelta = c.sizeDelta;
  r->SetAnchoredPosition(c.position);
  ExpectRect(r->ScreenRect(), c.want);
  // The offsets say the same thing: setting them back reproduces the rect.
  Vector2 mn = r->offsetMin(), mx = r->offsetMax();
  r->SetOffsets(mn, mx);
  ExpectRect(r->ScreenRect(), c.want);
}

// The size is the span between the anchors plus sizeDelta. In stretchInset, 1000x800 with (-100,
// -200) gives 900x600, and the centred pivot splits the inset evenly, so the corner moves from
// (40, 560) to (90, 660). In leftHalf the anchors span 500, less 20 is 480, and the left pivot
// sits 10 from the parent's edge, at x = 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTest,
    ::testing::Values(
        AnchorCase{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        AnchorCase{"topRightPivot", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100}, {830, 1240, 200, 100}},
        AnchorCase{"bottomLeft", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 60}, {45, 565, 50, 60}},
        AnchorCase{"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {40, 560, 1000, 800}},
        AnchorCase{"stretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {90, 660, 900, 600}},
        AnchorCase{"topBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {40, 1210, 1000, 150}},
        AnchorCase{"leftHalf", {0, 0}, {0.5f, 1}, {0, 0.5f}, {10, 0}, {-20, 0}, {50, 560, 480, 800}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, AnchoredWidgetFollowsTheWindowAndScale) {
  GameObject* o = engine.scene().Create("Corner", canvas);
  // The pivot is the widget's own top right corner, 50 in from the canvas corner, so the left edge
  // is at 1080 - 50 - 100 = 930 and the bottom at 1920 - 50 - 100 = 1770.
  RectOf(o)->Place({1, 1}, {-50, -50}, {100, 100}, {1, 1});
  ExpectRect(RectOf(o)->ScreenRect(), {930, 1770, 100, 100});
  Screen::Set(1280, 720);  // landscape, scale 0.375
  // The margin scales with the widget: (50 + 100) * 0.375 = 56.25 from the corner to the far
  // edges, and a side of 100 * 0.375 = 37.5.
  ExpectRect(RectOf(o)->ScreenRect(), {1280 - 56.25f, 720 - 56.25f, 37.5f, 37.5f});
}

TEST_F(UiFixture, LocalPositionWrittenByHandMovesTheWidget) {
  // Pop-ups place themselves through the transform, relative to the parent's centre.
  GameObject* parent = Box("Parent", {0, 0}, {400, 400});
  GameObject* o = Box("Popup", {0, 0}, {20, 20}, parent);
  // Written straight to the transform, bypassing SetAnchoredPosition, so the anchored position has
  // to be brought in line with it. The parent's centre is at (540, 960) and the popup reaches 10
  // to each side of its own.
  o->transform.localPosition = Vector3(100, -50, 0);
  ExpectRect(RectOf(o)->ScreenRect(), {540 + 100 - 10, 960 - 50 - 10, 20, 20});
  EXPECT_EQ(RectOf(o)->anchoredPosition(), Vector2(100, -50));
  // And it stays where it was put when the parent later grows.
  RectOf(parent)->sizeDelta = {800, 800};
  // The parent grows evenly about its centre, which stays at (540, 960), so the popup does not
  // move.
  ExpectRect(RectOf(o)->ScreenRect(), {630, 900, 20, 20});
}

TEST_F(UiFixture, VerticalGroupStacksFromTheTopAndFitsItsContent) {
  GameObject* list = engine.scene().Create("List", canvas);
  RectOf(list)->Place({0.5f, 1}, {0, 0}, {500, 10}, {0.5f, 1});
  auto* v = list->AddComponent<VerticalLayoutGroup>();
  // The third value is the top padding and the fourth the bottom one, as the heights below show.
  v->padding = {10, 10, 20, 30};
  v->spacing = 5;
  // The children's own width of 100 gives way to the list's width less the side padding: 500 - 10
  // - 10 = 480.
  v->controlChildWidth = true;
  v->fitContent = true;
  GameObject* a = Box("A", {0, 0}, {100, 100}, list);
  // The large height makes a mistake obvious: an inactive child must add neither its height nor a
  // spacing.
  GameObject* hidden = Box("Hidden", {0, 0}, {100, 999}, list);
  hidden->SetActive(false);
  GameObject* b = Box("B", {0, 0}, {100, 50}, list);
  // Also resizes the list itself from 10 to 205. Its pivot is on the top edge, so it grows
  // downwards.
  ui.Layout();
  ExpectRect(RectOf(list)->ScreenRect(), {290, 1920 - 205, 500, 205});  // 20 + 100 + 5 + 50 + 30
  ExpectRect(RectOf(a)->ScreenRect(), {300, 1920 - 120, 480, 100});
  ExpectRect(RectOf(b)->ScreenRect(), {300, 1920 - 175, 480, 50});
}

TEST_F(UiFixture, GridFillsRowsByTheColumnsThatFit) {
  GameObject* grid = engine.scene().Create("Grid", canvas);
  RectOf(grid)->Place({0, 1}, {0, 0}, {350, 400}, {0, 1});
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 100};
  g->spacing = {20, 10};
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Box("Cell", {0, 0}, {1, 1}, grid));
  ui.Layout();
  EXPECT_EQ(g->Columns(5), 3);  // 3 * 100 + 2 * 20 = 340 <= 350
  // The third column starts at 2 * (100 + 20) = 240. The cells' own 1x1 size is replaced by
  // cellSize.
  ExpectRect(RectOf(cells[2])->ScreenRect(), {240, 1820, 100, 100});
  // The fourth cell wraps to the second row, whose bottom is at 1920 - 100 - 10 - 100 = 1710.
  ExpectRect(RectOf(cells[3])->ScreenRect(), {0, 1710, 100, 100});
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 2;
  // The new constraint takes effect with another layout pass. Two columns put the fifth cell first
  // in the third row, at 1920 - 3 * 100 - 2 * 10 = 1600.
  ui.Layout();
  ExpectRect(RectOf(cells[4])->ScreenRect(), {0, 1600, 100, 100});
}

}  // namespace
}  // namespace pouty
