// The small components that switch what the character shows: costume
// variants and hairstyles by number, the mouth and the blush, a colour over
// a sprite's material, and story variables mirrored between flowcharts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_loader.h"
#include "platform/ui/image.h"
#include "scenes/clothes.h"
#include "scenes/clothes_manager.h"
#include "scenes/copier.h"
#include "scenes/face_manager.h"
#include "scenes/hair.h"
#include "scenes/hair_manager.h"
#include "scenes/render_color.h"

namespace pouty {
namespace {

// Gives each test an engine whose scene holds one costume manager and one hair manager, each on an
// object with the manager's own name. Tests add numbered pieces through Variant and Style, call
// Frame so that they register, then set a number with ChangeNum and call Frame again before
// reading activeSelf. The face, colour and copier tests build their own objects and use only the
// scene and the frame step from here.
class AvatarManagersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* m = engine.scene().Create(ClothesManager::kObjectName);
    clothes = m->AddComponent<ClothesManager>();
    clothes->topHair = engine.scene().Create("TopHair");
    GameObject* h = engine.scene().Create(HairManager::kObjectName);
    hair = h->AddComponent<HairManager>();
    hair->frontHair = engine.scene().Create("Front");
    // Created inactive, so the front pieces start in the state that a bind of 0 leaves: Front on,
    // FrontBind off.
    hair->bindFrontHair = engine.scene().Create("FrontBind", nullptr, false);
  }
  GameObject* Variant(const char* name, int num) {
    GameObject* o = engine.scene().Create(name);
    // The number is set right after the component is added and before any Frame, so it is in place
    // when the variant registers.
    o->AddComponent<Clothes>()->clothesNum = num;
    return o;
  }
  // A bind of 0 shows frontHair, 1 shows bindFrontHair instead, and 2 leaves both as the previous
  // style set them.
  GameObject* Style(const char* name, int num, int bind) {
    GameObject* o = engine.scene().Create(name);
    auto* h = o->AddComponent<Hair>();
    h->hairNum = num;
    h->bind = bind;
    return o;
  }
  void Frame() { engine.Step(1.0 / 60); }
  Engine engine;
  ClothesManager* clothes = nullptr;
  HairManager* hair = nullptr;
};

// Variants register when they start; the manager then shows exactly those
// of its number, and the top hair only for costumes that leave the head bare.
TEST_F(AvatarManagersTest, TheCostumeNumberPicksTheVariantsAndHidesTheTopHairOnlyUnderHeadCoverings) {
  GameObject* a = Variant("Sweater", 1);
  GameObject* aSleeve = Variant("SweaterSleeve", 1);
  GameObject* hood = Variant("Hood", 4);
  Frame();
  ASSERT_EQ(clothes->clothesList.size(), 3u);
  // Numbers 4, 6 and 13 hide the top hair. The neighbours 5, 12 and 14 must leave it on, which
  // pins those numbers exactly rather than as a range. No variant here has number 6 or 13, so the
  // top hair depends on the number alone, not on a matching variant.
  struct Case {
    int num;
    bool sweater, hood, topHair;
  } cases[] = {{1, true, false, true},  {4, false, true, false}, {6, false, false, false}, {13, false, false, false},
               {0, false, false, true}, {5, false, false, true}, {12, false, false, true}, {14, false, false, true},
               {-1, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    clothes->ChangeNum(c.num);
    Frame();
    EXPECT_EQ(a->activeSelf(), c.sweater);
    EXPECT_EQ(aSleeve->activeSelf(), c.sweater);
    EXPECT_EQ(hood->activeSelf(), c.hood);
    EXPECT_EQ(clothes->topHair->activeSelf(), c.topHair);
  }
  // The manager overrides anyone else's switch on its next frame.
  hood->SetActive(true);
  // The last case left the number at -1, which matches no variant, so this frame has to hide the
  // hood again.
  Frame();
  EXPECT_FALSE(hood->activeSelf());
}

TEST_F(AvatarManagersTest, ADestroyedVariantLeavesTheListAndAGoneManagerLetsGoOfItsVariants) {
  GameObject* keep = Variant("Keep", 2);
  GameObject* gone = Variant("Gone", 2);
  GameObject* style = Style("Bob", 0, 0);
  GameObject* goneStyle = Style("Bun", 0, 1);
  clothes->ChangeNum(2);
  Frame();
  ASSERT_EQ(clothes->clothesList.size(), 2u);
  ASSERT_EQ(hair->hairList.size(), 2u);
  Engine::Destroy(gone);
  Engine::Destroy(goneStyle);
  // The lists are read only after this frame, once the destroyed pieces have left them. Each
  // doomed piece shares its number with the one that stays, so the pointer checks below prove that
  // the right entry was removed.
  Frame();
  ASSERT_EQ(clothes->clothesList.size(), 1u);
  EXPECT_EQ(clothes->clothesList[0].clothes, keep);
  ASSERT_EQ(hair->hairList.size(), 1u);
  EXPECT_EQ(hair->hairList[0].hair, style);
  for (int i = 0; i < 3; ++i) Frame();  // the freed objects are never touched (the sanitizer build watches)
  EXPECT_TRUE(keep->activeSelf());

  // Managers go first here, while their pieces are still alive. After the next Frame a piece's cm
  // must be null, or it would point at a destroyed manager when the piece itself is destroyed
  // below. The fixture's clothes and hair pointers must not be used from here on.
  Engine::Destroy(clothes->gameObject());
  Engine::Destroy(hair->gameObject());
  Frame();
  EXPECT_EQ(keep->GetComponent<Clothes>()->cm, nullptr);
  EXPECT_EQ(style->GetComponent<Hair>()->cm, nullptr);
  Engine::Destroy(keep);
  Engine::Destroy(style);
  Frame();
}

TEST_F(AvatarManagersTest, TheHairNumberPicksTheStyleAndItsBindTheFrontHair) {
  GameObject* bob = Style("Bob", 0, 0);
  GameObject* bun = Style("Bun", 1, 1);
  GameObject* odd = Style("Odd", 2, 2);
  // Shares number 1 with Bun but has bind 2, so choosing 1 shows both and the fronts still follow
  // Bun's bind of 1.
  GameObject* bunFringe = Style("BunFringe", 1, 2);
  Frame();
  // The cases run in order and build on each other. Style 2 appears once after a bind of 1 and
  // once after a bind of 0, and must keep a different front piece each time.
  struct Case {
    int num;
    bool bob, bun, odd, front, bindFront;
  } cases[] = {
      {1, false, true, false, false, true},
      {2, false, false, true, false, true},  // bind 2 leaves the front pieces as they were
      {0, true, false, false, true, false},
      {2, false, false, true, true, false},
      {7, false, false, false, true, false},  // no style of that number: all hidden, fronts untouched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    hair->ChangeNum(c.num);
    Frame();
    EXPECT_EQ(bob->activeSelf(), c.bob);
    EXPECT_EQ(bun->activeSelf(), c.bun);
    EXPECT_EQ(bunFringe->activeSelf(), c.bun);
    EXPECT_EQ(odd->activeSelf(), c.odd);
    EXPECT_EQ(hair->frontHair->activeSelf(), c.front);
    EXPECT_EQ(hair->bindFrontHair->activeSelf(), c.bindFront);
  }
  hair->BindCheck(99);  // no such entry: nothing happens
}

TEST_F(AvatarManagersTest, TheFaceTogglesTheBlushFromHiddenAndIgnoresUnknownMouths) {
  GameObject* face = engine.scene().Create("Face");
  auto* fm = face->AddComponent<FaceManager>();
  fm->shy = engine.scene().Create("Blush");
  fm->mouse = engine.scene().Create("Mouth", face)->AddComponent<Image>();
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)";
  // Three pictures make 0 to 2 the valid mouth numbers.
  for (int i = 0; i < 3; ++i)
    fm->mouseImages.push_back(Picture::FromBytes({svg.begin(), svg.end()}, "mouth" + std::to_string(i)));
  // The blush object is created active, so one call leaves it off and a second brings it back.
  fm->ShyOnOff();
  EXPECT_FALSE(fm->shy->activeSelf()) << "the first toggle hides it";
  fm->ShyOnOff();
  EXPECT_TRUE(fm->shy->activeSelf());
  fm->ChangeMouse(2);
  EXPECT_EQ(fm->mouth(), 2);
  // 3 is the first number past the end and -1 the one just below the start; each must leave mouth
  // 2 in place.
  for (int bad : {3, -1, 100}) {
    fm->ChangeMouse(bad);
    EXPECT_EQ(fm->mouth(), 2) << bad;
  }
}

TEST_F(AvatarManagersTest, RenderColorWorksOnTheSharedMaterialOrTheSpritesOwn) {
  // Both renderers hold this same material, so a write to it shows on either sprite.
  auto shared = std::make_shared<Material>();
  std::vector<SpriteRenderer*> group;
  for (const char* name : {"Eye", "OtherEye"}) {
    auto* s = engine.scene().Create(name)->AddComponent<SpriteRenderer>();
    s->sharedMaterial = shared;
    group.push_back(s);
  }
  auto* onShared = group[0]->gameObject()->AddComponent<RenderColor>();
  onShared->SetColor(Color(0, 1, 0, 1));
  EXPECT_EQ(group[1]->drawColor(), Color(0, 1, 0, 1)) << "a shared write reaches the whole group";
  auto* own = group[1]->gameObject()->AddComponent<RenderColor>();
  // Must be cleared before SetColor, since the flag decides whether the write goes to the group's
  // material or to this sprite's own copy.
  own->useSharedMaterial = false;
  own->SetColor(Color(1, 0, 0, 1));
  EXPECT_EQ(own->color(), Color(1, 0, 0, 1));
  EXPECT_EQ(onShared->color(), Color(0, 1, 0, 1)) << "its own copy leaves the group alone";
  // With no SpriteRenderer on the object there is nothing to colour: SetColor has no effect and
  // color() answers white.
  auto* bare = engine.scene().Create("NoSprite")->AddComponent<RenderColor>();
  bare->SetColor(Color(0, 0, 1, 1));
  EXPECT_EQ(bare->color(), Color::White());
}

// A printf template filled in the order name, text, coins, shy. The bool is passed as the word
// true or false because it lands in the YAML as text. only_here is declared in both flowcharts but
// stands in none of the copier's lists.
constexpr const char* kStory = R"(
flowchart: %s
variables:
  name: {type: string, default: "%s"}
  coins: {type: int, default: %d}
  shy: {type: bool, default: %s}
  only_here: int
blocks:
  Idle: []
)";

TEST_F(AvatarManagersTest, TheCopierMirrorsEachListedVariableAndLogsAMissingOneOnce) {
  // Builds a flowchart component from the filled template. The text must fit the 512-byte buffer,
  // as snprintf cuts off anything longer.
  auto flowchart = [&](const char* name, const char* text, int coins, const char* shy) {
    char buf[512];
    std::snprintf(buf, sizeof buf, kStory, name, text, coins, shy);
    Diagnostics diag;
    auto def = LoadFlowchartText(buf, std::string(name) + ".yaml", diag);
    EXPECT_TRUE(diag.ok()) << diag.Format();
    auto* f = engine.scene().Create(name)->AddComponent<Flowchart>();
    f->Load(def);
    return f;
  };
  Flowchart* from = flowchart("from", "Nika", 42, "true");
  Flowchart* to = flowchart("to", "", 0, "false");
  // Starts before the copier is switched on, so messages from its very first copy are counted too.
  LogCapture log;
  // The object starts inactive so that the flowcharts and lists can be filled in before the copier
  // runs; SetActive below sets it going, and the first checks follow without a Frame.
  GameObject* o = engine.scene().Create("Copier", nullptr, false);
  auto* c = o->AddComponent<Copier>();
  c->Original = from;
  c->Target = to;
  c->StringVars = {"name"};
  // coins is listed here and again under BoolVars: the int copy must work while the bool one is
  // refused and logged.
  c->IntVars = {"coins", "missing"};
  c->BoolVars = {"shy", "coins"};  // coins is no bool: skipped
  o->SetActive(true);
  EXPECT_EQ(to->GetStringVariable("name"), "Nika") << "copied as soon as it is created";
  EXPECT_EQ(to->GetIntegerVariable("coins"), 42);
  EXPECT_TRUE(to->GetBooleanVariable("shy"));
  from->SetIntegerVariable("coins", 7);
  // Together with the copy on activation the copier has run several times by now, so a message
  // logged on each pass would count more than 1 below.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(to->GetIntegerVariable("coins"), 7) << "and every frame";
  EXPECT_EQ(log.Count("'missing'"), 1);
  EXPECT_EQ(log.Count("'coins'"), 1);
}

}  // namespace
}  // namespace pouty
