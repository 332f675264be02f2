// A LayerGroup's subtree is drawn between BeginLayer and EndLayer, once (no
// nesting), and its widgets stay hit as before.
#include <string>
#include <vector>

#include "platform/ui/layer_group.h"
#include "tests/platform/ui/ui_fixture.h"

namespace pouty {
namespace {

// Records layers among the calls as "[" and "]".
class LayerRecorder : public NullRenderer {
 public:
  using NullRenderer::NullRenderer;
  void BeginFrame(Color clear) override {
    NullRenderer::BeginFrame(clear);
    order.clear();
  }
  void BeginLayer(const RectF& bounds) override {
    order.push_back("[");
    this->bounds.push_back(bounds);
  }
  void EndLayer() override { order.push_back("]"); }
  void FillRect(const RectF& r, Color color, float radius) override {
    NullRenderer::FillRect(r, color, radius);
    order.push_back("rect");
  }
  std::vector<std::string> order;
  std::vector<RectF> bounds;
};

class LayerGroupTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Renderer::Install(&recorder);
  }
  LayerRecorder recorder{1080, 1920};
};

TEST_F(LayerGroupTest, ItsSubtreeIsOneLayerOverItsRectangle) {
  Box("Before", {-300, 0}, {100, 100});
  GameObject* puppet = Box("Puppet", {0, 0}, {400, 800});
  puppet->AddComponent<LayerGroup>();
  GameObject* inner = Box("Inner", {0, 0}, {200, 200}, puppet);
  inner->AddComponent<LayerGroup>();  // part of the outer layer
  Box("Part", {0, 0}, {50, 50}, inner);
  Box("After", {300, 0}, {100, 100});
  Frame();
  EXPECT_EQ(recorder.order, (std::vector<std::string>{"rect", "[", "rect", "rect", "rect", "]", "rect"}));
  ASSERT_EQ(recorder.bounds.size(), 1u);
  EXPECT_EQ(recorder.bounds[0], RectOf(puppet)->ScreenRect());
  EXPECT_EQ(ui.PressReceiverAt(RectOf(puppet)->ScreenRect().center()), inner->child(0));

  recorder.bounds.clear();
  puppet->GetComponent<LayerGroup>()->SetEnabled(false);  // the inner group takes over
  Frame();
  EXPECT_EQ(recorder.order, (std::vector<std::string>{"rect", "rect", "[", "rect", "rect", "]", "rect"}));
}

}  // namespace
}  // namespace pouty
