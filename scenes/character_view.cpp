#include "scenes/character_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/render/picture.h"
#include "platform/story/say_dialog.h"
#include "platform/ui/image.h"
#include "platform/ui/layer_group.h"
#include "platform/ui/rect_transform.h"
#include "scenes/room_view.h"

namespace pouty {

CharacterView* CharacterView::Instance = nullptr;

bool CharacterView::ParseMood(const std::string& name, Mood* mood) {
  static const struct {
    const char* name;
    Mood mood;
  } kMoods[] = {{"neutral", Mood::Neutral}, {"smile", Mood::Smile}, {"pout", Mood::Pout}, {"angry", Mood::Angry}};
  for (const auto& m : kMoods)
    if (name == m.name) {
      *mood = m.mood;
      return true;
    }
  return false;
}

bool CharacterView::ParsePose(const std::string& name, Pose* pose) {
  static const struct {
    const char* name;
    Pose pose;
  } kPoseNames[] = {
      {"neutral", Pose::Neutral}, {"hip", Pose::HandOnHip}, {"wave", Pose::Wave}, {"crossed", Pose::ArmsCrossed}};
  for (const auto& p : kPoseNames)
    if (name == p.name) {
      *pose = p.pose;
      return true;
    }
  return false;
}

Image* CharacterView::Arm(int i) const {
  Image* const arms[kArms] = {ArmLeft, ArmRight, ArmLeftHip, ArmRightWave, ArmsCrossed};
  return arms[i];
}

// Which arm pictures each pose shows: 0 arm_left, 1 arm_right, 2 the hand on
// the hip, 3 the wave, 4 both arms crossed.
bool CharacterView::ShowsArm(Pose pose, int arm) const {
  switch (pose) {
    case Pose::Neutral: return arm == 0 || arm == 1;
    case Pose::HandOnHip: return arm == 2 || arm == 1;
    case Pose::Wave: return arm == 0 || arm == 3;
    case Pose::ArmsCrossed: return arm == 4;
  }
  return false;
}

float CharacterView::ArmAlpha(const Image* arm) const {
  for (int i = 0; i < kArms; ++i)
    if (arm && Arm(i) == arm) return armAlpha_[i];
  return 0;
}

void CharacterView::FadeArms(float dt) {
  const float step = poseFadeSeconds > 0 ? dt / poseFadeSeconds : 1.f;
  for (int i = 0; i < kArms; ++i) {
    const float target = ShowsArm(pose_, i) ? 1.f : 0.f;
    float& a = armAlpha_[i];
    a = a < target ? std::min(target, a + step) : std::max(target, a - step);
  }
}

void CharacterView::Awake() { Instance = this; }

void CharacterView::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CharacterView::OnEnable() {
  blinking_ = false;
  StartRoutine(Blink());
}

Routine CharacterView::Blink() {
  std::uniform_real_distribution<float> pause(2.2f, 5.5f);
  for (;;) {
    co_await Wait::Seconds(pause(rng_));
    blinking_ = true;
    co_await Wait::Seconds(0.12);
    blinking_ = false;
    // Now and then a quick double blink.
    if (pause(rng_) < 2.8f) {
      co_await Wait::Seconds(0.16);
      blinking_ = true;
      co_await Wait::Seconds(0.1);
      blinking_ = false;
    }
  }
}

void CharacterView::Update() {
  const float dt = Time::deltaTime();
  const SayDialog* say = SayDialog::Instance;
  talking_ = say && say->visible() && !say->lineComplete() && say->speaker() == SpeakerId;
  if (talking_) {
    talkClock_ += dt;
    // closed, half, open, half, ... about eleven mouth shapes a second.
    static constexpr int kCycle[] = {0, 1, 2, 1};
    mouth_ = kCycle[static_cast<int>(talkClock_ / 0.09f) % 4];
  } else {
    talkClock_ = 0;
    mouth_ = mood_ == Mood::Smile ? 4 : (mood_ == Mood::Pout || mood_ == Mood::Angry) ? 3 : 0;
  }
  breathClock_ += dt;
  FadeArms(dt);
  Breathe();
  Apply();
}

void CharacterView::Breathe() {
  // Feet stay planted: the rectangle's pivot is at her feet. Her height moves
  // in whole screen pixels, so between steps her frames are identical and the
  // window does not redraw her ~17 layers for a change nobody could see.
  Vector3& scale = gameObject()->transform.localScale;
  const float drawn = RectOf(gameObject())->ScreenRect().h;
  const float height = scale.y != 0 ? drawn / scale.y : drawn;
  if (height <= 0) return;
  auto stepAt = [height](float clock) {
    return static_cast<int>(std::lround(0.005f * height * std::sin(clock * 2 * 3.14159265f / 3.6f)));
  };
  const int step = stepAt(breathClock_);
  // A window resting between frames comes back when the next pixel is due,
  // so the breath keeps its timing however slowly the frames come.
  for (float ahead = 0.01f; ahead < 1.8f; ahead += 0.01f)
    if (stepAt(breathClock_ + ahead) != step) {
      if (Engine* e = Engine::Current()) e->WakeAt(Time::time() + ahead);
      break;
    }
  if (step == breathStep_ && std::fabs(height - breathHeight_) < 0.5f) return;
  breathStep_ = step;
  breathHeight_ = height;
  scale = {1, 1.f + static_cast<float>(step) / height, 1};
}

void CharacterView::Apply() {
  auto show = [](Image* i, bool on) {
    if (i && i->gameObject()->activeSelf() != on) i->gameObject()->SetActive(on);
  };
  show(EyesOpen, !blinking_);
  show(EyesClosed, blinking_);
  show(BrowsNeutral, mood_ != Mood::Angry);
  show(BrowsAngry, mood_ == Mood::Angry);
  for (int i = 0; i < 5; ++i) show(Mouths[i], i == mouth_);
  show(Blush, shy_);
  const Color tint = Room ? Room->CharacterTint() : Color::White();
  for (Image* part : {HairBack, Legs, Body, Head, EyesOpen, EyesClosed, BrowsNeutral, BrowsAngry, Mouths[0], Mouths[1],
                      Mouths[2], Mouths[3], Mouths[4], Blush, HairFront})
    if (part) part->color = tint;
  for (int i = 0; i < kArms; ++i)
    if (Image* arm = Arm(i)) {
      show(arm, armAlpha_[i] > 0);
      arm->color = tint.WithAlpha(tint.a * armAlpha_[i]);
    }
}

CharacterView* BuildCharacter(GameObject* parent) {
  GameObject* nika = parent->CreateChild("Nika");
  RectOf(nika)->sizeDelta = {900, 1800};
  // One cached layer: idle frames draw her as one picture, not ~17.
  nika->AddComponent<LayerGroup>();
  auto* view = nika->AddComponent<CharacterView>();
  auto part = [nika](const char* file) {
    GameObject* o = nika->CreateChild(file);
    RectOf(o)->Stretch();
    auto* img = o->AddComponent<Image>();
    img->sprite = Picture::Load(std::string("art/nika/") + file + ".svg");
    img->raycastTarget = false;
    return img;
  };
  view->HairBack = part("hair_back");
  view->Legs = part("legs");
  view->Body = part("body");
  view->ArmLeft = part("arm_left");
  view->ArmRight = part("arm_right");
  view->ArmLeftHip = part("arm_left_hip");
  view->ArmRightWave = part("arm_right_wave");
  view->ArmsCrossed = part("arms_crossed");
  view->Head = part("head");
  view->EyesOpen = part("eyes_open");
  view->EyesClosed = part("eyes_closed");
  view->BrowsNeutral = part("brows_neutral");
  view->BrowsAngry = part("brows_angry");
  const char* mouths[] = {"mouth_closed", "mouth_half", "mouth_open", "mouth_pout", "mouth_smile"};
  for (int i = 0; i < 5; ++i) view->Mouths[i] = part(mouths[i]);
  view->Blush = part("blush");
  view->HairFront = part("hair_front");
  return view;
}

}  // namespace pouty
