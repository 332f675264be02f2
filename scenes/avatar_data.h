// The character's two tables, read through the story runtime's data loader
// so every fault names its file and line:
//   content/art/nika/rig.yaml: the twelve body pieces in drawing order with
//     their parents and joints, and the poses as turns of those pieces;
//   content/data/avatar.yaml: the numbers of the costume variants and of the
//     hairstyles (with their front-hair choice), the piece each accessory
//     rides on, and the mouths in order.
// A table with any fault gives nothing (the character then stands in her
// rest pose and base clothes).
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/story/data_node.h"

namespace pouty {

// The twelve pieces, as the wardrobe's items number them (Object0..11).
inline constexpr std::array<const char*, 12> kBodyPieces = {
    "Body", "Breast", "Neck", "Left_shoulder", "Left_arm", "Left_hand",
    "Left_leg", "Right_shoulder", "Right_arm", "Right_hand", "Right_leg", "Back"};
inline constexpr const char* kHeadPiece = "Head";
inline constexpr float kCanvasW = 900, kCanvasH = 1800;

struct RigPiece {
  std::string name, parent;  // parent empty: the puppet itself
  Vector2 pivot{450, 900};   // canvas pixels, y down
};

struct AvatarRig {
  std::vector<RigPiece> pieces;  // drawing order; a parent before its children
  std::map<std::string, std::map<std::string, float>> poses;  // pose -> piece -> degrees
  bool empty() const { return pieces.empty(); }
};

struct AvatarCostume {
  std::string id;
  int number = 0;
  bool coversHead = false;
};
struct AvatarHair {
  std::string id;
  int number = 0;
  int bind = 0;
};
struct AvatarTable {
  std::vector<AvatarCostume> costumes;
  std::vector<AvatarHair> hair;
  std::map<std::string, std::string> accessories;  // id -> piece
  std::vector<std::string> mouths;                  // picture names under art/nika/
  const AvatarCostume* Costume(std::string_view id) const;
  const AvatarHair* HairStyle(std::string_view id) const;
  bool empty() const { return costumes.empty(); }
};

std::filesystem::path AvatarRigPath();
std::filesystem::path AvatarTablePath();
AvatarRig ParseAvatarRig(std::string_view yaml, const std::string& fileName, Diagnostics& diag);
AvatarTable ParseAvatarTable(std::string_view yaml, const std::string& fileName, Diagnostics& diag);
AvatarRig LoadAvatarRig(const std::filesystem::path& path, Diagnostics& diag);
AvatarTable LoadAvatarTable(const std::filesystem::path& path, Diagnostics& diag);

}  // namespace pouty
