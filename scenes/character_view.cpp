#include "scenes/character_view.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/strings.h"
#include "platform/engine/time.h"
#include "platform/render/picture.h"
#include "platform/story/say_dialog.h"
#include "platform/ui/image.h"
#include "platform/ui/layer_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tint_group.h"
#include "scenes/clothes.h"
#include "scenes/clothes_manager.h"
#include "scenes/face_manager.h"
#include "scenes/hair.h"
#include "scenes/hair_manager.h"
#include "scenes/room_view.h"

namespace pouty {

CharacterView* CharacterView::Instance = nullptr;

namespace {

constexpr const char* kPoseNames[CharacterView::kPoses] = {"neutral", "hip", "wave", "crossed"};
constexpr const char* kLayers[] = {"main", "trim", "fixed"};
// The costume number she wears before anyone dresses her: tshirt.
constexpr int kDefaultCostume = 1;

int PieceIndex(std::string_view name) {
  for (int i = 0; i < 12; ++i)
    if (name == kBodyPieces[static_cast<size_t>(i)]) return i;
  return name == kHeadPiece ? 12 : -1;
}

bool ArtExists(const std::string& path) { return std::filesystem::exists(Paths::ContentDir() / path); }

// A picture over the whole canvas, under `parent`; no picture when the file
// is missing (the image is then switched off rather than drawn as a panel).
Image* Layer(GameObject* parent, const std::string& name, const std::string& path, const char* tag = nullptr) {
  GameObject* o = parent->CreateChild(name);
  RectOf(o)->Stretch();
  if (tag) o->tag = tag;
  auto* img = o->AddComponent<Image>();
  img->raycastTarget = false;
  if (!path.empty() && ArtExists(path)) img->sprite = Picture::Load(path);
  if (!img->sprite) img->SetEnabled(false);
  return img;
}

// Stretched over the parent, turning about `pivot` (canvas pixels, y down).
GameObject* Joint(GameObject* parent, const std::string& name, Vector2 pivot) {
  GameObject* o = parent->CreateChild(name);
  RectTransform* r = RectOf(o);
  r->pivot = {pivot.x / kCanvasW, 1 - pivot.y / kCanvasH};
  r->Stretch();
  return o;
}

// Costume layers go under a piece but before the pieces hanging from it, so
// a forearm still draws over the sleeve of the upper arm.
void BeforeChildPieces(GameObject* o) {
  GameObject* parent = o->parent();
  for (int i = 0; i < parent->childCount(); ++i)
    if (PieceIndex(parent->child(i)->name) >= 0) {
      o->SetSiblingIndex(i);
      return;
    }
}

// Falls back to the pieces without joints (she stands in her rest pose).
AvatarRig RestRig() {
  AvatarRig rig;
  for (const char* name : {"Back", "Neck", "Left_leg", "Right_leg", "Body", "Breast", "Right_shoulder", "Right_arm",
                           "Right_hand", "Left_shoulder", "Left_arm", "Left_hand"})
    rig.pieces.push_back({name, "", {450, 900}});
  return rig;
}

}  // namespace

const CharacterView::Costume* CharacterView::FindCostume(std::string_view id) const {
  for (const Costume& c : costumes)
    if (c.id == id) return &c;
  return nullptr;
}

const CharacterView::Hairstyle* CharacterView::FindHairstyle(std::string_view id) const {
  for (const Hairstyle& h : hairstyles)
    if (h.id == id) return &h;
  return nullptr;
}

GameObject* CharacterView::Piece(std::string_view name) const {
  const int i = PieceIndex(name);
  return i < 0 ? nullptr : Pieces[static_cast<size_t>(i)];
}

bool CharacterView::ParseMood(const std::string& name, Mood* mood) {
  static const struct {
    const char* name;
    Mood mood;
  } kMoods[] = {{"neutral", Mood::Neutral}, {"smile", Mood::Smile}, {"pout", Mood::Pout}, {"angry", Mood::Angry},
                {"surprised", Mood::Surprised}};
  for (const auto& m : kMoods)
    if (name == m.name) {
      *mood = m.mood;
      return true;
    }
  return false;
}

bool CharacterView::ParsePose(const std::string& name, Pose* pose) {
  for (int i = 0; i < kPoses; ++i)
    if (name == kPoseNames[i]) {
      *pose = static_cast<Pose>(i);
      return true;
    }
  return false;
}

float CharacterView::PoseTurn(Pose pose, int piece) const {
  if (piece < 0 || piece >= kPieces) return 0;
  return turns_[static_cast<size_t>(pose)][static_cast<size_t>(piece)];
}

void CharacterView::SetPose(Pose pose) {
  if (pose == pose_) return;
  pose_ = pose;
  from_ = now_;
  poseClock_ = poseFadeSeconds > 0 ? 0.f : 1.f;
}

void CharacterView::Turn(float dt) {
  if (poseClock_ < 1) poseClock_ = std::min(1.f, poseClock_ + dt / poseFadeSeconds);
  // Ease in and out: the arm sets off and arrives gently.
  const float s = poseClock_ * poseClock_ * (3 - 2 * poseClock_);
  const auto& target = turns_[static_cast<size_t>(pose_)];
  for (int i = 0; i < kPieces; ++i) {
    const size_t k = static_cast<size_t>(i);
    now_[k] = from_[k] + (target[k] - from_[k]) * s;
    if (GameObject* p = Pieces[k]) p->transform.localRotation = now_[k];
  }
}

void CharacterView::Awake() { Instance = this; }

void CharacterView::OnDestroy() {
  // Another view may have taken over Instance in its Awake; only the view still registered clears
  // it.
  if (Instance == this) Instance = nullptr;
}

void CharacterView::OnEnable() {
  // If she was disabled in the middle of a blink the flag is still set; clearing it opens her eyes
  // at once.
  blinking_ = false;
  StartRoutine(Blink());
}

Routine CharacterView::Blink() {
  // Gives the pause between blinks and also serves as the dice for a double blink: a draw below
  // 2.8 has a chance of 0.6 / 3.3, about 18%.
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
    switch (mood_) {
      case Mood::Smile: mouth_ = 4; break;
      case Mood::Pout:
      case Mood::Angry: mouth_ = 3; break;
      case Mood::Surprised: mouth_ = 5; break;
      default: mouth_ = 0; break;
    }
  }
  breathClock_ += dt;
  Turn(dt);
  Breathe();
  Apply();
}

void CharacterView::Breathe() {
  // Feet stay planted: the rectangle's pivot is at her feet. Her height moves
  // in whole screen pixels, so between steps her frames are identical and the
  // window does not redraw her layers for a change nobody could see.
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
  // A blink draws the closed eyes over the open ones, so the iris stays
  // where a colour change can always reach it.
  show(EyesClosed, blinking_);
  show(BrowsNeutral, mood_ != Mood::Angry);
  show(BrowsAngry, mood_ == Mood::Angry);
  if (Face) {
    if (Face->mouth() != mouth_) Face->ChangeMouse(mouth_);
    // The overlay toggles; the first toggle after creation hides it.
    for (int i = 0; i < 2 && Face->shy && Face->shy->activeSelf() != shy_; ++i) Face->ShyOnOff();
  }
  if (Light) Light->color = Room ? Room->CharacterTint() : Color::White();
}

CharacterView* BuildCharacter(GameObject* parent) {
  GameObject* nika = parent->CreateChild("Nika");
  RectOf(nika)->sizeDelta = {kCanvasW, kCanvasH};
  // One cached layer: idle frames draw her as one picture, not every part.
  nika->AddComponent<LayerGroup>();
  auto* view = nika->AddComponent<CharacterView>();
  view->Light = nika->AddComponent<TintGroup>();

  Diagnostics diag;
  AvatarRig rig = LoadAvatarRig(AvatarRigPath(), diag);
  AvatarTable table = LoadAvatarTable(AvatarTablePath(), diag);
  if (!diag.ok()) Log::Error(Cat("The character's tables have errors:\n", diag.Format()));
  if (rig.empty()) rig = RestRig();

  // The managers first: the variants below register with them as they are made.
  GameObject* clothesHolder = nika->CreateChild(ClothesManager::kObjectName);
  view->Costumes = clothesHolder->AddComponent<ClothesManager>();
  view->Costumes->stateNum = kDefaultCostume;
  GameObject* hairHolder = nika->CreateChild(HairManager::kObjectName);
  view->Hairstyles = hairHolder->AddComponent<HairManager>();
  if (const AvatarHair* bob = table.HairStyle("bob")) view->Hairstyles->stateNum = bob->number;

  view->HairBack = Joint(nika, "HairBack", {450, 330});
  for (const RigPiece& p : rig.pieces) {
    GameObject* under = p.parent.empty() ? nika : view->Piece(p.parent);
    GameObject* piece = Joint(under ? under : nika, p.name, p.pivot);
    view->Pieces[static_cast<size_t>(PieceIndex(p.name))] = piece;
    // Her bare skin is the piece's own picture (the clothes tester swaps it).
    auto* skin = piece->AddComponent<Image>();
    skin->raycastTarget = false;
    const std::string path = Cat("art/nika/body/", p.name, ".svg");
    if (ArtExists(path)) skin->sprite = Picture::Load(path);
    if (!skin->sprite) skin->SetEnabled(false);
  }
  // Behind everything of hers but the back of a garment (the inside of a
  // hood goes behind the hair).
  if (GameObject* back = view->Piece("Back"); back && back->parent() == nika)
    view->HairBack->SetSiblingIndex(back->siblingIndex());
  for (int k = 0; k < CharacterView::kPoses; ++k) {
    auto pose = rig.poses.find(kPoseNames[k]);
    if (pose == rig.poses.end()) continue;
    for (const auto& [name, degrees] : pose->second)
      if (const int i = PieceIndex(name); i >= 0)
        view->turns_[static_cast<size_t>(k)][static_cast<size_t>(i)] = degrees;
  }

  GameObject* head = Joint(nika, kHeadPiece, {450, 330});
  view->Pieces[12] = head;
  Layer(head, "head", "art/nika/head.svg");
  view->EyesOpen = Layer(head, "eyes_open", "art/nika/eyes_open.svg");
  view->Iris = Layer(view->EyesOpen->gameObject(), "eyes_iris", "art/nika/eyes_iris.main.svg", "eyes_color_0");
  view->Iris->color = Color::Hex(0x4a6fa5);
  Layer(view->EyesOpen->gameObject(), "eyes_pupils", "art/nika/eyes_pupils.svg");
  view->EyesClosed = Layer(head, "eyes_closed", "art/nika/eyes_closed.svg");
  view->BrowsNeutral = Layer(head, "brows_neutral", "art/nika/brows_neutral.svg");
  view->BrowsAngry = Layer(head, "brows_angry", "art/nika/brows_angry.svg");
  view->Mouth = Layer(head, "mouth", "");
  view->Face = head->AddComponent<FaceManager>();
  view->Face->mouse = view->Mouth;
  for (const std::string& m : table.mouths) {
    const std::string path = Cat("art/nika/", m, ".svg");
    view->Face->mouseImages.push_back(ArtExists(path) ? Picture::Load(path) : nullptr);
  }
  view->Face->ChangeMouse(0);
  view->Mouth->SetEnabled(true);
  view->Blush = Layer(head, "blush", "art/nika/blush.svg");
  view->Blush->gameObject()->SetActive(false);
  view->Face->shy = view->Blush->gameObject();

  view->TopHair = Joint(head, "TopHair", {450, 330});
  view->Costumes->topHair = view->TopHair;
  GameObject* front = Joint(view->TopHair, "Front", {450, 330});
  GameObject* frontBind = Joint(view->TopHair, "FrontBind", {450, 330});
  view->Hairstyles->frontHair = front;
  view->Hairstyles->bindFrontHair = frontBind;
  for (const AvatarHair& h : table.hair) {
    CharacterView::Hairstyle style{h.id, h.number, nullptr, nullptr};
    const std::string dir = Cat("art/nika/hair/", h.id, "/");
    Image* back = Layer(view->HairBack, h.id, dir + "back.main.svg", "hair_color_0");
    Image* fringe = Layer(h.bind == 1 ? frontBind : front, h.id, dir + "front.main.svg", "hair_color_0");
    style.back = back->gameObject();
    style.front = fringe->gameObject();
    // Registered now rather than at their first frame, so the styles not
    // worn are never drawn at all.
    for (auto [o, bind] : {std::pair{style.back, h.bind}, std::pair{style.front, 2}}) {
      auto* hair = o->AddComponent<Hair>();
      hair->hairNum = h.number;
      hair->bind = bind;
      hair->cm = view->Hairstyles;
      view->Hairstyles->GetHair(o, h.number, bind);
    }
    for (Image* i : {back, fringe}) i->color = Color::Hex(0x5a3a2e);
    view->hairstyles.push_back(style);
  }

  // Every costume's layers under each piece, in one group per piece.
  for (const AvatarCostume& c : table.costumes) {
    CharacterView::Costume costume{c.id, c.number, {}};
    bool any = false;
    for (int i = 0; i < CharacterView::kPieces; ++i) {
      GameObject* piece = view->Pieces[static_cast<size_t>(i)];
      if (!piece) continue;
      const char* name = i < 12 ? kBodyPieces[static_cast<size_t>(i)] : kHeadPiece;
      GameObject* group = nullptr;
      for (const char* layer : kLayers) {
        const std::string path = Cat("art/wardrobe/costume/", c.id, "/", name, ".", layer, ".svg");
        if (!ArtExists(path)) continue;
        if (!group) {
          group = piece->CreateChild(c.id);
          RectOf(group)->Stretch();
          BeforeChildPieces(group);
        }
        const std::string_view l = layer;
        Layer(group, layer, path, l == "main" ? "costume_color_0" : l == "trim" ? "costume_color_1" : nullptr);
      }
      if (!group) continue;
      any = true;
      costume.pieces[static_cast<size_t>(i)] = group;
      auto* clothes = group->AddComponent<Clothes>();
      clothes->clothesNum = c.number;
      clothes->cm = view->Costumes;
      view->Costumes->GetClothes(group, c.number);
    }
    if (!any) Log::Warning(Cat("Costume '", c.id, "' has no pictures yet: she wears her base clothes in it"));
    view->costumes.push_back(costume);
  }

  // Accessories ride on their piece, hidden until worn.
  for (const auto& [id, pieceName] : table.accessories) {
    GameObject* piece = view->Piece(pieceName);
    const std::string path = Cat("art/wardrobe/accessories/", id, ".svg");
    if (!piece || !ArtExists(path)) continue;
    Image* a = Layer(piece, Cat("accessory_", id), path);
    if (pieceName != kHeadPiece) BeforeChildPieces(a->gameObject());
    a->gameObject()->SetActive(false);
    view->accessories[id] = a->gameObject();
  }

  view->Costumes->ChangeClothes(view->Costumes->stateNum);
  view->Hairstyles->ChangeHair(view->Hairstyles->stateNum);
  return view;
}

}  // namespace pouty
