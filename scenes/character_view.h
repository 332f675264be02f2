// CharacterView: Nika on stage, as a cut-out puppet (content/art/nika/, all
// on one 900 x 1800 canvas). Her body is the twelve pieces of rig.yaml
// (Back, the legs, Body, Breast, Neck, and each arm as shoulder -> arm ->
// hand, turning at its joints), then the head group: face, eyes, brows,
// mouth, blush, the top hair, and whatever covers the head.
//
// It gives her a little life: she blinks every few seconds, breathes (a
// slow stretch of about half a percent, feet planted), and moves her mouth
// through the three talking pictures while one of her lines is being typed.
// The story sets her face (mood, and the shy blush) through the Face
// command, and her pose (arms at her sides, a hand on her hip, a hand raised
// in a wave, arms crossed) through Pose; the pieces turn from one pose to
// the next over poseFadeSeconds.
//
// What she wears is scene content built here from content/data/avatar.yaml:
// every costume's layers under each piece (switched by ClothesManager on
// "ClothesChangeManager"), every hairstyle (HairManager on
// "HairChangeManager"), every accessory over its piece (hidden), and the
// tinted iris. The wardrobe picks among them; without it she wears the
// costume and hairstyle of the numbers the managers start with.
#pragma once

#include <array>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "scenes/avatar_data.h"

namespace pouty {

class ClothesManager;
class FaceManager;
class GameObject;
class HairManager;
class Image;
class RoomView;
class TintGroup;

class CharacterView : public Component {
 public:
  static CharacterView* Instance;

  enum class Mood { Neutral, Smile, Pout, Angry, Surprised };
  enum class Pose { Neutral, HandOnHip, Wave, ArmsCrossed };
  static constexpr int kPoses = 4;
  static constexpr int kPieces = 13;  // the twelve body pieces, then the head
  static constexpr int kMouths = 6;   // closed, half, open (talking), pout, smile, surprised

  // The pieces in kBodyPieces order, then the head group; any may be null.
  std::array<GameObject*, kPieces> Pieces{};
  GameObject* HairBack = nullptr;  // behind everything: the back of each hairstyle
  GameObject* TopHair = nullptr;   // the fringe, over the face; hidden under hoods and hats
  Image* EyesOpen = nullptr;
  Image* EyesClosed = nullptr;
  Image* Iris = nullptr;  // tinted by the eye colour
  Image* BrowsNeutral = nullptr;
  Image* BrowsAngry = nullptr;
  Image* Mouth = nullptr;
  Image* Blush = nullptr;
  FaceManager* Face = nullptr;
  ClothesManager* Costumes = nullptr;
  HairManager* Hairstyles = nullptr;
  TintGroup* Light = nullptr;  // the room's light over all of her
  RoomView* Room = nullptr;
  float poseFadeSeconds = 0.25f;
  std::string SpeakerId = "nika";  // whose say lines move the mouth

  // What the wardrobe can put on her, by its catalogue ids.
  struct Costume {
    std::string id;
    int number = 0;
    std::array<GameObject*, kPieces> pieces{};  // its layers under each piece
  };
  struct Hairstyle {
    std::string id;
    int number = 0;
    GameObject* back = nullptr;
    GameObject* front = nullptr;
  };
  std::vector<Costume> costumes;
  std::vector<Hairstyle> hairstyles;
  std::map<std::string, GameObject*, std::less<>> accessories;
  const Costume* FindCostume(std::string_view id) const;
  const Hairstyle* FindHairstyle(std::string_view id) const;

  // By name: "neutral", "smile", "pout", "angry", "surprised"; false for others.
  static bool ParseMood(const std::string& name, Mood* mood);
  // By name: "neutral", "hip", "wave", "crossed"; false for others.
  static bool ParsePose(const std::string& name, Pose* pose);
  void SetPose(Pose pose);
  Pose pose() const { return pose_; }
  // The turn a pose gives a piece (degrees, relative to its parent).
  float PoseTurn(Pose pose, int piece) const;
  void SetMood(Mood mood) { mood_ = mood; }
  void SetShy(bool shy) { shy_ = shy; }
  Mood mood() const { return mood_; }
  bool shy() const { return shy_; }
  bool blinking() const { return blinking_; }
  bool talking() const { return talking_; }
  // 0..5: which mouth is shown (kMouths order).
  int mouth() const { return mouth_; }
  GameObject* Piece(std::string_view name) const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend CharacterView* BuildCharacter(GameObject* parent);
  Routine Blink();
  void Breathe();
  void Turn(float dt);
  void Apply();

  Mood mood_ = Mood::Neutral;
  Pose pose_ = Pose::Neutral;
  std::array<std::array<float, kPieces>, kPoses> turns_{};  // from the rig
  std::array<float, kPieces> from_{}, now_{};
  float poseClock_ = 1;  // 0..1 through the change of pose
  bool shy_ = false;
  bool blinking_ = false;
  bool talking_ = false;
  int mouth_ = 0;
  float talkClock_ = 0;
  float breathClock_ = 0;
  int breathStep_ = 0;       // pixels added to her height now
  float breathHeight_ = -1;  // her unstretched height on screen when last set
  // Her own generator: cosmetic draws must not shift the game's random stream.
  std::mt19937 rng_{20};
};

// The puppet under `parent`: an object "Nika" whose rectangle the caller (a
// RoomView) sizes; every piece stretched over it in drawing order.
CharacterView* BuildCharacter(GameObject* parent);

}  // namespace pouty
