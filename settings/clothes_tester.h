// ClothesTester: tries new clothes art on the animated puppet without a
// rebuild. An artist puts one PNG per body part into <data folder>/Clothes/
// under the twelve fixed names (Body.png ... Back.png); UpdateClothes puts
// each on its part, and further buttons switch the idle motion, toggle the
// tentacle pose and play the tap reaction.
//
// The parts are the puppet's objects, each drawn by a sprite renderer or an
// interface image; on Nika every piece spans her whole 900 x 1800 canvas, so
// a picture is drawn on that canvas (any size of that shape), like
// content/art/nika/body/<piece>.svg. The folder is outside input, read with bounds: only those twelve names,
// only regular files (no links, folders or devices), at most kMaxBytes and
// Picture::kMaxOutsideSide a side, PNG only. A missing file leaves its part
// without a picture, silently; any other refusal is named in the status
// line, and the part shows nothing. Each load replaces the previous
// pictures, which go as soon as nothing draws them. The tester writes
// nothing.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "platform/engine/component.h"
#include "platform/render/picture.h"

namespace pouty {

class Animator;
class GameObject;
class Text;

class ClothesTester : public Component {
 public:
  static constexpr size_t kParts = 12;
  static constexpr size_t kMaxBytes = 16u << 20;
  // Picture file of each part, in the order of the parts below.
  static const std::array<const char*, kParts> kFiles;

  pouty::Text* Status = nullptr;
  Animator* Character = nullptr;
  int MaxAnimations = 3;
  GameObject* Body = nullptr;
  GameObject* Breast = nullptr;
  GameObject* Neck = nullptr;
  GameObject* Left_shoulder = nullptr;
  GameObject* Left_arm = nullptr;
  GameObject* Left_hand = nullptr;
  GameObject* Left_leg = nullptr;
  GameObject* Right_shoulder = nullptr;
  GameObject* Right_arm = nullptr;
  GameObject* Right_hand = nullptr;
  GameObject* Right_leg = nullptr;
  GameObject* Back = nullptr;
  int currentAnimation = 0;

  static std::filesystem::path Folder();
  // One picture of the folder: null for a missing file (`error` empty) or
  // a refused one (`error` says why).
  static PictureRef LoadPicture(const std::filesystem::path& file, std::string* error);
  std::array<GameObject*, kParts> Parts() const;
  // The picture a part shows, on its sprite renderer or its interface image
  // (whichever it has); a part without one draws nothing.
  static void Show(GameObject* part, PictureRef picture);
  static PictureRef Shown(const GameObject* part);

  void UpdateClothes();
  void Tentaklies();
  void Tap();
  void ChangeAnimation(int n);
  void PlayAnimation();
  void StopAnimation();

  void Awake() override;
  void Start() override;

 private:
  std::string Expected() const;
};

}  // namespace pouty
