/*
 * Loads a fixed set of PNG files onto the parts of a puppet and drives its animator from buttons.
 * In UpdateClothes each file goes through LoadPicture, which gives a picture, nothing or a reason
 * for refusal; Show puts the result on the part, and the reasons are gathered in the status line.
 * A file finds its part by index alone, so kFiles and Parts must keep the same order. The
 * animation methods share currentAnimation and skip a missing animator.
 */
#include "settings/clothes_tester.h"

#include <system_error>

#include "platform/anim/animator.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/strings.h"
#include "platform/io/durable_file.h"
#include "platform/engine/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pouty {

namespace fs = std::filesystem;

const std::array<const char*, ClothesTester::kParts> ClothesTester::kFiles = {
    "Body.png",     "Breast.png",         "Neck.png",      "Left_shoulder.png", "Left_arm.png",   "Left_hand.png",
    "Left_leg.png", "Right_shoulder.png", "Right_arm.png", "Right_hand.png",    "Right_leg.png", "Back.png"};

fs::path ClothesTester::Folder() { return Paths::DataDir() / "Clothes"; }

std::array<GameObject*, ClothesTester::kParts> ClothesTester::Parts() const {
  return {Body,     Breast,         Neck,      Left_shoulder, Left_arm,  Left_hand,
          Left_leg, Right_shoulder, Right_arm, Right_hand,    Right_leg, Back};
}

void ClothesTester::Show(GameObject* part, PictureRef picture) {
  if (!part) return;
  // Read before the moves below, which can leave `picture` empty. A null picture switches the
  // renderer off; if a part has both kinds, the sprite renderer is used.
  const bool any = picture != nullptr;
  if (auto* s = part->GetComponent<SpriteRenderer>()) {
    s->sprite = std::move(picture);
    s->SetEnabled(any);
  } else if (auto* i = part->GetComponent<Image>()) {
    i->sprite = std::move(picture);
    i->SetEnabled(any);
  }
}

PictureRef ClothesTester::Shown(const GameObject* part) {
  if (!part) return nullptr;
  if (auto* s = part->GetComponent<SpriteRenderer>()) return s->sprite;
  if (auto* i = part->GetComponent<Image>()) return i->sprite;
  return nullptr;
}

std::string ClothesTester::Expected() const {
  return Cat("Файлы ожидаются в папке: ", Paths::DataDir().string(), "/Clothes/");
}

PictureRef ClothesTester::LoadPicture(const fs::path& file, std::string* error) {
  error->clear();
  std::error_code ec;
  // symlink_status looks at a link itself, so a dangling link goes on to the reader below instead
  // of passing for a missing file. An error in this look counts as missing: null, with `error`
  // left empty.
  const fs::file_status st = fs::symlink_status(file, ec);
  if (ec || st.type() == fs::file_type::not_found) return nullptr;
  std::string why;
  auto data = ReadPlainFileCapped(file, kMaxBytes, &why);
  if (!data) {
    *error = why;
    return nullptr;
  }
  std::vector<uint8_t> bytes(data->begin(), data->end());
  PictureFormat format = PictureFormat::Unknown;
  int w = 0, h = 0;
  // The content decides, not the file's name: another format renamed to Body.png is refused here,
  // before the picture is decoded.
  if (!Picture::ReadHeader(bytes, &format, &w, &h) || format != PictureFormat::Png) {
    *error = "it is not a PNG picture";
    return nullptr;
  }
  PictureRef p = Picture::FromOutsideBytes(std::move(bytes), file.filename().string(), &why);
  if (!p) {
    *error = why;
    return nullptr;
  }
  p->pixelsPerUnit = 100;
  return p;
}

void ClothesTester::Awake() {
  // Tap's Invoke finds this handler by its name, so the two strings must match.
  Handle("StopTap", [this] {
    if (Character) Character->SetBool("Tapped", false);
  });
}

void ClothesTester::Start() {
  if (Status) Status->text = Expected();
  // Not even the empty sprite's box before the first load.
  for (GameObject* part : Parts())
    if (!Shown(part)) Show(part, nullptr);
}

void ClothesTester::UpdateClothes() {
  std::string status = Expected();
  const auto parts = Parts();
  // A refused file does not end the loop: its part is emptied, its reason gets a line of its own,
  // and the next file is tried.
  for (size_t i = 0; i < kParts; ++i) {
    std::string error;
    PictureRef picture = LoadPicture(Folder() / kFiles[i], &error);
    if (!error.empty()) {
      status += Cat("\n", kFiles[i], ": ", error);
      Log::Warning(Cat("Clothes tester: ", kFiles[i], " is not shown: ", error));
    }
    // The old picture goes with this unless something else holds it.
    Show(parts[i], std::move(picture));
  }
  if (Status) Status->text = status;
}

void ClothesTester::Tentaklies() {
  if (!Character) return;
  const bool on = !Character->GetBool("Tentacle");
  Character->SetBool("Tentacle", on);
  // Switching off sends -1 but keeps currentAnimation, so switching on again takes up the same
  // motion.
  Character->SetInteger("Idle", on ? currentAnimation : -1);
}

// The first tap's delayed call ends the reaction: a second tap inside the
// half second does not lengthen it.
void ClothesTester::Tap() {
  if (Character) Character->SetBool("Tapped", true);
  Invoke("StopTap", 0.5f);
}

void ClothesTester::ChangeAnimation(int n) {
  currentAnimation += n;
  // The numbers run from 0 to MaxAnimations inclusive: with 3, a step of 1 from 3 goes to 0 and a
  // step of -1 from 0 goes to 3. A larger step is not carried over: 2 plus 3 also lands on 0.
  if (currentAnimation < 0) currentAnimation = MaxAnimations;
  if (currentAnimation > MaxAnimations) currentAnimation = 0;
  if (Character) Character->SetInteger("Idle", currentAnimation);
  // Choosing a motion also restarts a puppet halted by StopAnimation.
  PlayAnimation();
}

void ClothesTester::PlayAnimation() {
  if (Character) Character->SetEnabled(true);
}

void ClothesTester::StopAnimation() {
  if (Character) Character->SetEnabled(false);
}

}  // namespace pouty
