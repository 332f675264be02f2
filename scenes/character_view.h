// CharacterView: Nika on stage, as a cut-out puppet of layered pictures
// (content/art/nika/, all on one 900 x 1800 canvas). It gives her a little
// life: she blinks every few seconds, breathes (a slow stretch of about half
// a percent, feet planted), and moves her mouth through the three talking
// pictures while one of her lines is being typed. The story sets her face
// (mood, and the shy blush) through the Face command, and her pose (arms at
// her sides, a hand on her hip, a hand raised in a wave, arms crossed)
// through Pose; one pose's arms fade into the next's over poseFadeSeconds.
#pragma once

#include <random>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

namespace pouty {

class GameObject;
class Image;
class RoomView;

class CharacterView : public Component {
 public:
  static CharacterView* Instance;

  enum class Mood { Neutral, Smile, Pout, Angry };
  enum class Pose { Neutral, HandOnHip, Wave, ArmsCrossed };
  static constexpr int kPoses = 4;

  // Parts, back to front (any may be missing).
  Image* HairBack = nullptr;
  Image* Legs = nullptr;
  Image* Body = nullptr;
  Image* ArmLeft = nullptr;
  Image* ArmRight = nullptr;
  // The posed arms: a hand on the hip (left), a wave (right), both crossed.
  Image* ArmLeftHip = nullptr;
  Image* ArmRightWave = nullptr;
  Image* ArmsCrossed = nullptr;
  float poseFadeSeconds = 0.25f;
  Image* Head = nullptr;
  Image* EyesOpen = nullptr;
  Image* EyesClosed = nullptr;
  Image* BrowsNeutral = nullptr;
  Image* BrowsAngry = nullptr;
  Image* Mouths[5] = {};  // closed, half, open (the talking frames), pout, smile
  Image* Blush = nullptr;
  Image* HairFront = nullptr;
  RoomView* Room = nullptr;  // tints her in the room's light
  std::string SpeakerId = "nika";  // whose say lines move the mouth

  // By name: "neutral", "smile", "pout", "angry"; false for others.
  static bool ParseMood(const std::string& name, Mood* mood);
  // By name: "neutral", "hip", "wave", "crossed"; false for others.
  static bool ParsePose(const std::string& name, Pose* pose);
  void SetPose(Pose pose) { pose_ = pose; }
  Pose pose() const { return pose_; }
  // How much of each arm picture shows now (0..1); the arms of the pose set
  // reach 1 as the change ends, the others 0.
  float ArmAlpha(const Image* arm) const;
  void SetMood(Mood mood) { mood_ = mood; }
  void SetShy(bool shy) { shy_ = shy; }
  Mood mood() const { return mood_; }
  bool shy() const { return shy_; }
  bool blinking() const { return blinking_; }
  bool talking() const { return talking_; }
  // 0..4: which of Mouths is shown.
  int mouth() const { return mouth_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine Blink();
  void Breathe();
  void Apply();

  static constexpr int kArms = 5;  // arm_left, arm_right, and the posed ones
  Image* Arm(int i) const;
  bool ShowsArm(Pose pose, int arm) const;
  void FadeArms(float dt);
  Mood mood_ = Mood::Neutral;
  Pose pose_ = Pose::Neutral;
  float armAlpha_[kArms] = {1, 1, 0, 0, 0};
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
// RoomView) sizes; every part stretched over it in drawing order.
CharacterView* BuildCharacter(GameObject* parent);

}  // namespace pouty
