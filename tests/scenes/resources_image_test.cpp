// Images and sprites that show a picture by resource path: holders of one
// path share its record and picture, a disabled holder gives its one link
// back and stops drawing the picture, a path set while disabled waits for
// the next enable, and the last holder to let go frees the picture.
#include "scenes/resources_image.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "scenes/resources_sprite.h"
#include "tests/support/art_folder.h"

namespace pouty {
namespace {

// Drives ResourcesImage and ResourcesSprite over a temporary art folder with two pictures, through
// path changes, disabling, enabling and destruction. The tests compare three things that must move
// together: the component's SpriteResource(), that record's LinksCount() and the picture on the
// Image or SpriteRenderer of the same object. Records live in render.sprites() under their path,
// so components with one path see one count. The tests keep their own pointer to a record to read
// its count after a component has let go.
class ResourceImages : public ::testing::Test {
 protected:
  ResourceImages() {
    art.Svg("shop/hat.svg");
    art.Svg("shop/scarf.svg");
  }
  // The object is already active when the path is set, so the picture is loaded by the time this
  // returns; the tests look at it without stepping a frame.
  ResourcesImage* MakeImage(const std::string& name, const std::string& path) {
    GameObject* o = engine.scene().Create(name);
    o->AddComponent<Image>();
    auto* r = o->AddComponent<ResourcesImage>();
    r->SetSpritePath(path);
    return r;
  }
  static const PictureRef& Shown(ResourcesImage* r) { return r->gameObject()->GetComponent<Image>()->sprite; }
  // Declared before engine and render, so it is destroyed after both and the folder is there for
  // as long as they are.
  ArtFolder art;
  Engine engine;
  RenderSystem render;
};

TEST_F(ResourceImages, ImagesOfOnePathShareItsRecordAndPicture) {
  ResourcesImage* a = MakeImage("A", "shop/hat.svg");
  ResourcesImage* b = MakeImage("B", "shop/hat.svg");
  ASSERT_TRUE(a->SpriteResource());
  EXPECT_EQ(a->SpriteResource(), b->SpriteResource());
  EXPECT_EQ(a->SpriteResource()->LinksCount(), 2);
  ASSERT_NE(Shown(a), nullptr);
  EXPECT_EQ(Shown(a), Shown(b));

  // A plain pointer to the record is not a link: the count stays at 2 with this third holder.
  const auto record = a->SpriteResource();
  a->SetSpritePath("shop/hat.svg");
  EXPECT_EQ(record->LinksCount(), 2) << "the same path again takes and gives back nothing";
  EXPECT_EQ(a->SpriteResource(), record);

  a->SetSpritePath("shop/scarf.svg");
  EXPECT_EQ(record->LinksCount(), 1);
  EXPECT_NE(Shown(a), Shown(b));
  a->SetSpritePath("");
  EXPECT_EQ(Shown(a), nullptr);
  // Clearing the path gives the link back, but the record stays in the table with a count of 0;
  // at() would throw if it had been erased.
  EXPECT_EQ(render.sprites().records.at("shop/scarf.svg")->LinksCount(), 0);
}

TEST_F(ResourceImages, ADisabledImageLetsGoAndTheLastOneFreesThePicture) {
  ResourcesImage* a = MakeImage("A", "shop/hat.svg");
  ResourcesImage* b = MakeImage("B", "shop/hat.svg");
  const auto record = a->SpriteResource();
  // Watches the picture without owning it. A PictureRef here would keep it alive, and expired()
  // below could not become true.
  std::weak_ptr<Picture> picture = record->Sprite();

  // Two ways of disabling are covered: the whole object here, only the component for b below.
  a->gameObject()->SetActive(false);
  EXPECT_EQ(record->LinksCount(), 1);
  EXPECT_EQ(a->SpriteResource(), nullptr);
  EXPECT_EQ(Shown(a), nullptr) << "a disabled image stops drawing what it let go of";
  EXPECT_EQ(Shown(b), picture.lock());

  b->SetEnabled(false);
  EXPECT_EQ(record->LinksCount(), 0);
  EXPECT_EQ(Shown(b), nullptr);
  EXPECT_TRUE(picture.expired()) << "freed, and no image still points at it";

  a->gameObject()->SetActive(true);
  EXPECT_EQ(record->LinksCount(), 1);
  EXPECT_NE(Shown(a), nullptr) << "enabled again, it loads its path again";

  Engine::Destroy(a->gameObject());
  engine.RunFrames(1);
  EXPECT_EQ(record->LinksCount(), 0) << "a destroyed image gives its link back";
}

TEST_F(ResourceImages, APathSetWhileDisabledIsLoadedWhenEnabled) {
  ResourcesImage* a = MakeImage("A", "shop/hat.svg");
  const auto hat = a->SpriteResource();
  a->SetEnabled(false);
  a->SetSpritePath("shop/scarf.svg");
  EXPECT_EQ(hat->LinksCount(), 0) << "the link went once, with the disable";
  EXPECT_EQ(a->SpriteResource(), nullptr) << "no link is taken while disabled";
  // count() and not at(), because the path has no record yet: setting it while disabled does not
  // even create one.
  EXPECT_EQ(render.sprites().records.count("shop/scarf.svg"), 0u);
  EXPECT_EQ(Shown(a), nullptr);

  a->SetEnabled(true);
  ASSERT_TRUE(a->SpriteResource());
  EXPECT_EQ(a->SpriteResource()->Id(), "shop/scarf.svg");
  EXPECT_EQ(a->SpriteResource()->LinksCount(), 1);
  EXPECT_EQ(Shown(a), a->SpriteResource()->Sprite());
  EXPECT_EQ(hat->LinksCount(), 0);

  // A path preset before the object first wakes waits the same way.
  GameObject* later = engine.scene().Create("Later");
  // Switched off before the components are added, so neither has been enabled when the path is
  // set.
  later->SetActive(false);
  later->AddComponent<Image>();
  auto* preset = later->AddComponent<ResourcesImage>();
  preset->SetSpritePath("shop/hat.svg");
  EXPECT_EQ(hat->LinksCount(), 0);
  later->SetActive(true);
  // The record kept since the start of the test is taken up again, from 0 links to 1, and not
  // replaced by a new one.
  EXPECT_EQ(hat->LinksCount(), 1);
  EXPECT_EQ(Shown(preset), hat->Sprite());
}

TEST_F(ResourceImages, ARefusedOrEmptyPathShowsNothing) {
  LogCapture log;
  ResourcesImage* a = MakeImage("A", "shop/hat.svg");
  a->SetSpritePath("../../etc/passwd");
  EXPECT_EQ(Shown(a), nullptr);
  EXPECT_EQ(a->SpriteResource(), nullptr);
  a->SetEnabled(false);
  a->SetEnabled(true);
  EXPECT_EQ(log.Count("refused"), 1) << "reported once, however often it is tried";
  a->SetSpritePath("shop/none.svg");
  EXPECT_EQ(Shown(a), nullptr);
  // A missing file differs from a refused path: it has a record that holds one link and merely has
  // no picture, while the refused path has no record at all.
  EXPECT_EQ(a->SpriteResource()->LinksCount(), 1);
}

TEST_F(ResourceImages, ASpriteShowsItsPathWhileEnabledAndNothingWhileDisabled) {
  GameObject* o = engine.scene().Create("Poster");
  o->SetActive(false);
  auto* renderer = o->AddComponent<SpriteRenderer>();
  auto* sprite = o->AddComponent<ResourcesSprite>();
  // The path is a plain field here, and setting it loads nothing by itself; the component reads it
  // when the object becomes active.
  sprite->SpritePath = "shop/hat.svg";
  LogCapture log;
  o->SetActive(true);
  ASSERT_TRUE(sprite->SpriteResource());
  const auto record = sprite->SpriteResource();
  EXPECT_EQ(renderer->sprite, record->Sprite());
  EXPECT_TRUE(log.Contains("Poster  art/shop/hat.svg"));

  o->SetActive(false);
  EXPECT_EQ(renderer->sprite, nullptr);
  EXPECT_EQ(record->LinksCount(), 0);
  o->SetActive(true);
  EXPECT_EQ(record->LinksCount(), 1);
  EXPECT_EQ(sprite->Sprite(), record->Sprite()) << "shown again";

  // Loaded directly, so the art/ prefix is written out; SpritePath leaves it off.
  PictureRef other = Picture::Load("art/shop/scarf.svg");
  sprite->SetSprite(other);
  EXPECT_EQ(sprite->Sprite(), other);
  EXPECT_EQ(record->LinksCount(), 0) << "a picture set directly gives the path's link back";
  // SetSprite leaves the path alone, which is why the next enable shows the hat again and not the
  // scarf.
  EXPECT_EQ(sprite->SpritePath, "shop/hat.svg");
  o->SetActive(false);
  EXPECT_EQ(record->LinksCount(), 0) << "and it is not given back twice";
  EXPECT_EQ(sprite->Sprite(), nullptr);
  o->SetActive(true);
  EXPECT_EQ(sprite->Sprite(), record->Sprite());
}

}  // namespace
}  // namespace pouty
