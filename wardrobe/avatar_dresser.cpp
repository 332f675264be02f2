/*
 * Connects the wardrobe's slots to the objects that draw the character and her room. Bind hands
 * each item the objects it stands for, so that the wardrobe can switch and tint them, and gives
 * the costume and hairstyle managers callbacks that ask for the number of what is worn now. Those
 * numbers come from the slot's current selection, so a preview counts like a worn item. LateUpdate
 * then copies colours to layers the wardrobe may not have reached. Wardrobe, Character and Room
 * have to be set before Bind, and OnDestroy takes the callbacks back.
 */
#include "wardrobe/avatar_dresser.h"

#include <filesystem>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/character_view.h"
#include "scenes/clothes_manager.h"
#include "scenes/hair_manager.h"
#include "scenes/room_view.h"
#include "wardrobe/clothes_controller.h"
#include "wardrobe/clothes_type.h"

namespace pouty {
namespace {

// The last selected id counts. The pointer leads into the slot's own list, so use it before the
// selection changes.
const std::string* Worn(const ClothesType* slot) {
  return slot && !slot->Selected.empty() ? &slot->Selected.back() : nullptr;
}

// A costume can be known and numbered while all its pieces are null; that is the case told apart
// here.
bool Drawn(const CharacterView::Costume& c) {
  for (GameObject* p : c.pieces)
    if (p) return true;
  return false;
}

}  // namespace

ClothesType* AvatarDresser::Slot(const char* id) const { return Wardrobe ? Wardrobe->GetPart(id) : nullptr; }

// The set remembers each text, so binding again does not repeat a warning.
void AvatarDresser::Missing(const std::string& what) {
  if (missing_.insert(what).second) Log::Warning(what);
}

void AvatarDresser::Bind() {
  if (!Wardrobe || !Character) return;
  if (ClothesType* s = Slot("Costume")) BindCostumes(*s);
  if (ClothesType* s = Slot("Hair")) BindHair(*s);
  if (ClothesType* s = Slot("Accessories")) BindAccessories(*s);
  if (ClothesType* s = Slot("Eyes")) BindEyes(*s);
  if (ClothesType* s = Slot("Background")) BindBackgrounds(*s);
  if (Character->Costumes) Character->Costumes->followNumber = [this] { return CostumeNumber(); };
  if (Character->Hairstyles) Character->Hairstyles->followNumber = [this] { return HairNumber(); };
}

// The callbacks capture this object; a manager that outlives it would otherwise call into a
// dresser that is gone.
void AvatarDresser::OnDestroy() {
  // The managers may go in the same sweep (they are still there, marked).
  if (Character && !Character->destroyed()) {
    if (ClothesManager* m = Character->Costumes; m && !m->destroyed()) m->followNumber = nullptr;
    if (HairManager* m = Character->Hairstyles; m && !m->destroyed()) m->followNumber = nullptr;
  }
}

// Null pieces are copied as well, and the head piece is left out, which is why LateUpdate has to
// colour it.
void AvatarDresser::BindCostumes(ClothesType& slot) {
  for (ClothesItem& item : slot.Items) {
    const CharacterView::Costume* c = Character->FindCostume(item.Id);
    if (!c) {
      Missing(Cat("Costume '", item.Id, "' has no number in avatar.yaml: she wears her base clothes in it"));
      continue;
    }
    // The character already said when a costume has no pictures.
    for (size_t k = 0; k < ClothesItem::kPieces; ++k) item.objects[k] = c->pieces[k];
  }
}

void AvatarDresser::BindHair(ClothesType& slot) {
  for (ClothesItem& item : slot.Items) {
    const CharacterView::Hairstyle* h = Character->FindHairstyle(item.Id);
    // The back is required, while a missing front is passed on as null.
    if (!h || !h->back) {
      Missing(Cat("Hairstyle '", item.Id, "' has no pictures yet"));
      continue;
    }
    item.objects[0] = h->back;
    item.objects[1] = h->front;
  }
}

void AvatarDresser::BindAccessories(ClothesType& slot) {
  for (ClothesItem& item : slot.Items) {
    auto it = Character->accessories.find(item.Id);
    if (it == Character->accessories.end()) {
      Missing(Cat("Accessory '", item.Id, "' has no picture yet"));
      continue;
    }
    item.objects[0] = it->second;
  }
}

// All eye items share the one iris, so they can differ in colour but not in shape.
void AvatarDresser::BindEyes(ClothesType& slot) {
  for (ClothesItem& item : slot.Items)
    if (Character->Iris) item.objects[0] = Character->Iris->gameObject();
}

void AvatarDresser::BindBackgrounds(ClothesType& slot) {
  if (!Room || !Room->Background) return;
  GameObject* room = Room->Background->gameObject();
  for (ClothesItem& item : slot.Items) {
    // Ids are checked by the catalogue (no "/", no ".."), so this stays in art/.
    const std::string path = Cat("art/wardrobe/background/", item.Id, ".svg");
    if (item.Id == "room" || !std::filesystem::exists(Paths::ContentDir() / path)) {
      if (item.Id != "room") Missing(Cat("Background '", item.Id, "' has no picture yet: the room stays"));
      // The room item and every item without a picture share the room's own object, so choosing
      // one of them keeps the room visible.
      item.objects[0] = room;
      continue;
    }
    GameObject* o = Room->gameObject()->CreateChild(Cat("Backdrop_", item.Id), false);
    // Right over the room picture, under her.
    for (int i = 0; i < Room->gameObject()->childCount(); ++i)
      if (Room->gameObject()->child(i) == room) o->SetSiblingIndex(i + 1);
    auto* img = o->AddComponent<Image>();
    // The backdrop covers the room picture and should not catch touches.
    img->raycastTarget = false;
    img->sprite = Picture::Load(path);
    RectOf(o);
    Room->Backdrops.push_back(img);
    item.objects[0] = o;
  }
}

// Gives 0 when nothing is worn, the id is unknown or the costume has no pieces. The hoodie, for
// example, is 4 with its pictures and 0 without them.
int AvatarDresser::CostumeNumber() const {
  const std::string* id = Worn(Slot("Costume"));
  const CharacterView::Costume* c = id && Character ? Character->FindCostume(*id) : nullptr;
  return c && Drawn(*c) ? c->number : 0;
}

// Unlike the costume's, this number does not depend on pictures; -1 means no known hairstyle is
// worn.
int AvatarDresser::HairNumber() const {
  const std::string* id = Worn(Slot("Hair"));
  const CharacterView::Hairstyle* h = id && Character ? Character->FindHairstyle(*id) : nullptr;
  return h ? h->number : -1;
}

void AvatarDresser::LateUpdate() {
  // The fringe may be switched off when its colour is given (under a hood,
  // or while the other fringe was worn): it wears the colour of its back.
  const std::string* hairId = Worn(Slot("Hair"));
  if (const CharacterView::Hairstyle* h = hairId && Character ? Character->FindHairstyle(*hairId) : nullptr) {
    Image* back = h->back ? h->back->GetComponent<Image>() : nullptr;
    Image* front = h->front ? h->front->GetComponent<Image>() : nullptr;
    if (back && front) front->color = back->color;
  }
  // Head layers (a hood, a hat) are not among the wardrobe's twelve pieces:
  // they take each channel's colour from the costume's other layers.
  const std::string* id = Worn(Slot("Costume"));
  const CharacterView::Costume* c = id && Character ? Character->FindCostume(*id) : nullptr;
  GameObject* head = c ? c->pieces[CharacterView::kPieces - 1] : nullptr;
  if (!head || !head->activeInHierarchy()) return;
  for (Image* layer : head->GetComponentsInChildren<Image>()) {
    const std::string& tag = layer->gameObject()->tag;
    // Layers without a costume channel tag keep their own colour.
    if (tag.rfind("costume_color_", 0) != 0) continue;
    // Stops before the last entry, the head itself: its layer would match its own tag and copy its
    // own colour.
    for (size_t k = 0; k + 1 < c->pieces.size(); ++k) {
      if (!c->pieces[k]) continue;
      bool found = false;
      for (Image* other : c->pieces[k]->GetComponentsInChildren<Image>(true))
        if (other->gameObject()->tag == tag) {
          layer->color = other->color;
          found = true;
          break;
        }
      // The first piece with the tag decides; if none has it, the head layer stays as it is.
      if (found) break;
    }
  }
}

}  // namespace pouty
