// The clothes tester on the fixture folder tests/settings/clothes (Body,
// Breast and Left_arm are PNGs, Neck.png is not one), with a few more
// refusals made here: a link, a folder and a picture too large. Missing
// files stay silent; every refusal is named in the status line.
#include "settings/clothes_tester.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/anim/animation_library.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/paths.h"
#include "platform/engine/settings.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "settings/settings_prefab.h"
#include "tests/support/temp_folder.h"

namespace pouty {
namespace {

namespace fs = std::filesystem;

// Builds the clothes tester scene on a temporary data folder, fills its picture folder with good
// and bad files, and compares each body part with the line the tester writes about it.
// UpdateClothes does the loading, so files must be in place before it is called, and a second call
// shows how old pictures are replaced. The animation tests press the tester's buttons through its
// methods and read the puppet's animator, running frames wherever a state has to change. Parts are
// looked up by file name through the tester's own table.
class ClothesTesterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::Reset();
    // Both folders are set before the scene is built, because the scene's content and the status
    // line's path depend on them.
    Paths::SetContentDir(fs::path(POUTY_SOURCE_DIR) / "content");
    Paths::SetDataDir(data.path);
    BuildClothesTesterScene(engine.scene());
    engine.RunFrames(1);
    tester = engine.scene().Find("ClothesTester/Tester")->GetComponent<ClothesTester>();
  }
  void TearDown() override { Paths::Reset(); }
  void CopyFixture() {
    fs::create_directories(ClothesTester::Folder());
    for (const auto& e : fs::directory_iterator(fs::path(POUTY_SOURCE_DIR) / "tests/settings/clothes"))
      fs::copy_file(e.path(), ClothesTester::Folder() / e.path().filename());
  }
  GameObject* Part(const char* file) const {
    // kFiles and Parts() run in parallel, so the index of a file name is also the index of its
    // part. The names are compared as strings, since comparing the char pointers would compare
    // addresses. An unknown name gives null.
    for (size_t i = 0; i < ClothesTester::kParts; ++i)
      if (std::string(ClothesTester::kFiles[i]) == file) return tester->Parts()[i];
    return nullptr;
  }
  // Whether the part's sprite renderer or interface image draws.
  static bool Drawn(GameObject* part) {
    // A part draws through one of two components, and the sprite renderer is asked first. A part
    // with neither counts as not drawn.
    if (auto* s = part->GetComponent<SpriteRenderer>()) return s->enabled();
    if (auto* i = part->GetComponent<Image>()) return i->enabled();
    return false;
  }
  // Declared before the engine, so the folder is removed only after the engine and its scene are
  // gone.
  TempFolder data;
  Engine engine;
  ClothesTester* tester = nullptr;
};

TEST_F(ClothesTesterTest, ShowsGoodPicturesAndNamesEveryRefusedOne) {
  ASSERT_TRUE(tester);
  EXPECT_EQ(tester->Status->text, "Файлы ожидаются в папке: " + data.path.string() + "/Clothes/");
  CopyFixture();
  const fs::path folder = ClothesTester::Folder();
  // The link leads to a picture that is accepted under its own name, so the refusal can only be
  // about the link.
  fs::create_symlink(folder / "Body.png", folder / "Right_leg.png");
  fs::create_directory(folder / "Back.png");
  // A PNG whose header claims 5000 x 5000 pixels.
  std::ifstream in(folder / "Body.png", std::ios::binary);
  std::string big((std::istreambuf_iterator<char>(in)), {});
  // In a PNG the width is at byte 16 and the height at byte 20, each as four bytes with the
  // highest first; 0x1388 is 5000. The length 4 is given because the bytes begin with zeros, at
  // which a plain C string would end. The expected message names the size, so the size has to be
  // judged from the header.
  for (int at : {16, 20}) big.replace(at, 4, std::string("\0\0\x13\x88", 4));
  std::ofstream(folder / "Left_leg.png", std::ios::binary) << big;
  // Not one of the twelve names: never read.
  std::ofstream(folder / "Hat.png", std::ios::binary) << big;

  tester->UpdateClothes();
  // Three outcomes are told apart: a width for a picture that loads, a status text for a refusal,
  // and neither for a file that is not there, such as Left_hand.png.
  struct Case {
    const char* file;
    int width;  // 0: no picture
    const char* status;  // in the status line, or null: not named there
  } cases[] = {
      {"Body.png", 90, nullptr},         {"Breast.png", 90, nullptr},
      {"Left_arm.png", 90, nullptr},      {"Neck.png", 0, "Neck.png: it is not a PNG picture"},
      {"Right_leg.png", 0, "Right_leg.png:"}, {"Back.png", 0, "Back.png:"},
      {"Left_leg.png", 0, "Left_leg.png: it is 5000 x 5000 pixels"}, {"Left_hand.png", 0, nullptr},
      {"Right_arm.png", 0, nullptr},
  };
  const std::string& status = tester->Status->text;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    GameObject* part = Part(c.file);
    ASSERT_TRUE(part);
    EXPECT_EQ(Drawn(part), c.width > 0) << "a part without a picture draws nothing";
    PictureRef shown = ClothesTester::Shown(part);
    if (c.width) {
      ASSERT_TRUE(shown);
      EXPECT_EQ(shown->width(), c.width);
      EXPECT_EQ(shown->pixelsPerUnit, 100);
    } else {
      EXPECT_FALSE(shown);
    }
    if (c.status) {
      EXPECT_NE(status.find(c.status), std::string::npos) << status;
    } else {
      // Searches for the bare file name, so any remark at all about a good or missing file fails
      // the test.
      EXPECT_EQ(status.find(c.file), std::string::npos) << status;
    }
  }
  EXPECT_EQ(status.find("Hat.png"), std::string::npos);

  // The next load lets the old pictures go.
  std::weak_ptr<Picture> oldBody = ClothesTester::Shown(Part("Body.png"));
  // The link goes together with its target, so the second load does not meet a link that leads
  // nowhere.
  fs::remove(folder / "Body.png");
  fs::remove(folder / "Right_leg.png");
  tester->UpdateClothes();
  // A weak pointer keeps nothing alive, so this holds only if neither the part nor the tester
  // still owns the old picture.
  EXPECT_TRUE(oldBody.expired());
  EXPECT_FALSE(ClothesTester::Shown(Part("Body.png")));
  EXPECT_TRUE(ClothesTester::Shown(Part("Breast.png")));
}

TEST_F(ClothesTesterTest, AMissingFolderLeavesEveryPartEmpty) {
  tester->UpdateClothes();
  for (GameObject* part : tester->Parts()) {
    ASSERT_TRUE(part);
    EXPECT_FALSE(ClothesTester::Shown(part));
  }
  // Refusals would add further lines, so a status without a line break still holds just the folder
  // message.
  EXPECT_EQ(tester->Status->text.find('\n'), std::string::npos) << "nothing to report";
}

TEST_F(ClothesTesterTest, AnimationButtonsDriveThePuppetsParameters) {
  Animator* a = tester->Character;
  ASSERT_TRUE(a && a->controller());
  // The wrap-around below depends on this number: the choices run from 0 to 3, so one step back
  // from 0 gives 3 and one step on from 3 gives 0.
  ASSERT_EQ(tester->MaxAnimations, 3);
  tester->ChangeAnimation(-1);
  EXPECT_EQ(tester->currentAnimation, 3);
  EXPECT_EQ(a->GetInteger("Idle"), 3);
  tester->ChangeAnimation(1);
  EXPECT_EQ(tester->currentAnimation, 0);
  tester->ChangeAnimation(1);
  // The methods only set parameters; the state changes when the animator is updated, so frames run
  // before each look at stateName().
  engine.RunFrames(2);
  EXPECT_EQ(a->stateName(), "Idle1");
  tester->Tentaklies();
  EXPECT_TRUE(a->GetBool("Tentacle"));
  // Switching the tentacle on leaves the chosen idle animation alone. Switching it off sets Idle
  // to -1, which brings the puppet back to Stand.
  EXPECT_EQ(a->GetInteger("Idle"), 1);
  engine.RunFrames(2);
  EXPECT_EQ(a->stateName(), "Tentacle");
  tester->Tentaklies();
  EXPECT_FALSE(a->GetBool("Tentacle"));
  EXPECT_EQ(a->GetInteger("Idle"), -1);
  engine.RunFrames(2);
  EXPECT_EQ(a->stateName(), "Stand");
  // Two taps 0.3 s apart: the reaction ends half a second after the first.
  tester->Tap();
  engine.RunSeconds(0.3);
  EXPECT_TRUE(a->GetBool("Tapped"));
  tester->Tap();
  // This is 0.55 s after the first tap and 0.25 s after the second. If the second tap restarted
  // the half second, Tapped would stay on until 0.8 s.
  engine.RunSeconds(0.25);
  EXPECT_FALSE(a->GetBool("Tapped"));
  tester->StopAnimation();
  EXPECT_FALSE(a->enabled());
  tester->PlayAnimation();
  EXPECT_TRUE(a->enabled());
}

// Parses the shipped file directly, so a failure prints the parser's own messages instead of
// showing up later as a puppet that does not move.
TEST(ClothesTesterAnimations, BothPuppetsControllersLoadCleanly) {
  std::ifstream in(fs::path(POUTY_SOURCE_DIR) / "content/anim/clothes_tester.yaml");
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  Diagnostics diag;
  AnimationSet set = AnimationLibrary::Parse(text, "clothes_tester.yaml", diag);
  EXPECT_TRUE(diag.ok()) << diag.Format();
  for (const char* name : {"ClothesTester", "Nika"}) {
    auto c = set.Controller(name);
    ASSERT_TRUE(c) << name;
    EXPECT_GE(c->StateIndex("Idle3"), 0);
    EXPECT_GE(c->ParameterIndex("Tentacle"), 0);
  }
}

}  // namespace
}  // namespace pouty
