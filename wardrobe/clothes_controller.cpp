/*
 * Routes shop and start-up calls by slot id to the ClothesType slots, and remembers enough about
 * the slot under edit to undo its previews. OnOpenShop, or a ShowItem or ShowColor that moves to
 * another slot, copies the worn items into lastItems; owned taps and purchases extend that record
 * and Restore replays it. lastColor and lastTag hold the colour to go back to. OnCloseShop uses
 * the whole record and then clears it.
 */
#include "wardrobe/clothes_controller.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace pouty {

ClothesController* ClothesController::Instance = nullptr;

ClothesController::~ClothesController() {
  // Compared first because a newer controller may have put itself in Instance since; the old one
  // must not clear that.
  if (Instance == this) Instance = nullptr;
}

void ClothesController::Awake() { Instance = this; }

void ClothesController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ClothesController::WarnOnce(const std::string& message) {
  if (warned_.insert(message).second) Log::Warning(message);
}

void ClothesController::Init() {
  Log::Info(Cat("ClothesController Init: ", avatarParts.size(), " wardrobe slots"));
  // Switched off before the slots start, so an object that is also a worn piece is turned on again
  // by its slot's Init.
  for (GameObject* o : AwakePartsToInactive)
    if (o) o->SetActive(false);
  selectedPart.reset();
  lastItems.clear();
  lastColor.reset();
  lastTag.reset();
  for (ClothesType* part : avatarParts)
    if (part) part->Init();
}

ClothesType* ClothesController::GetPart(std::string_view id) {
  for (ClothesType* part : avatarParts)
    if (part && part->Id == id) return part;
  return nullptr;
}

ClothesType* ClothesController::Part(std::string_view id) {
  ClothesType* part = GetPart(id);
  if (!part) WarnOnce(Cat("No wardrobe slot ", id.substr(0, ClothesType::kMaxIdLength)));
  return part;
}

void ClothesController::SetItem(std::string_view partId, std::string_view itemId) {
  if (ClothesType* part = Part(partId)) part->Select(itemId);
}

bool ClothesController::IsItemShowed(std::string_view partId, std::string_view item) {
  ClothesType* part = Part(partId);
  ClothesItem* found = part ? part->GetItem(item) : nullptr;
  return found && found->IsShowed();
}

void ClothesController::RememberColour(ClothesType& part) {
  lastColor = part.CurrentColor;
  lastTag = part.CurrentTag;
}

void ClothesController::Restore(ClothesType& part) {
  // Hidden first for a single-choice slot too: with nothing recorded (the
  // slot wore nothing) the preview must still go.
  part.HideAll();
  // Each Select is a toggle in a multi-choice slot: wearing a, then tapping owned b and a, records
  // a, b, a, which replays to b alone.
  for (const std::string& id : lastItems) part.Select(id);
}

void ClothesController::OnOpenShop(std::string_view partId) {
  ClothesType* part = Part(partId);
  if (!part) return;
  selectedPart = std::string(partId);
  if (part->Colorize) RememberColour(*part);
  lastItems = part->Selected;
}

void ClothesController::ShowItem(std::string_view partId, std::string_view itemId) {
  ClothesType* prev = selectedPart ? GetPart(*selectedPart) : nullptr;
  bool otherSlot = !selectedPart || *selectedPart != partId;
  if (prev && otherSlot && lastColor) prev->SelectColor(*lastColor, lastTag.value_or(""));
  if (otherSlot) {
    if (prev) Restore(*prev);
    selectedPart = std::string(partId);
    lastItems.clear();
    lastColor.reset();
    lastTag.reset();
    if (ClothesType* part = GetPart(partId)) {
      RememberColour(*part);
      lastItems = part->Selected;
    }
  }
  ClothesType* part = Part(partId);
  if (!part) return;
  // A tap on an unowned item is not recorded, so the undo drops it. A single-choice slot keeps
  // just the latest owned tap.
  if (part->HasItem(itemId) && part->GetItem(itemId)) {
    if (!part->Multiselect) lastItems.clear();
    lastItems.emplace_back(itemId);
  }
  part->Select(itemId);
}

void ClothesController::ShowColor(std::string_view partId, std::string_view color, std::string_view tag) {
  ClothesType* prev = selectedPart ? GetPart(*selectedPart) : nullptr;
  if (!selectedPart || *selectedPart != partId) {
    if (prev) {
      Restore(*prev);
      if (prev->Colorize && lastColor) prev->SelectColor(*lastColor, lastTag.value_or(""));
    }
    selectedPart = std::string(partId);
    lastItems.clear();
    if (ClothesType* part = GetPart(partId)) lastItems = part->Selected;
  }
  ClothesType* part = Part(partId);
  if (!part) return;
  // The undo aims at the latest owned colour: with owned red on, previewing unowned blue leaves
  // red in lastColor, while previewing owned green moves it to green.
  if (part->CurrentColor && part->HasColor(*part->CurrentColor)) lastColor = part->CurrentColor;
  if (part->HasColor(color)) lastColor = ClothesType::NormalColor(color);
  lastTag = std::string(tag);
  part->SelectColor(color, tag);
}

void ClothesController::OnItemByed(std::string_view partId, std::string_view itemId) {
  ClothesType* part = Part(partId);
  if (!part) return;
  // Checked before recording, so an id without a catalogue item stays out of the replay list.
  if (!part->GetItem(itemId)) {
    part->AddItem(itemId);  // refuses and logs
    return;
  }
  if (!part->Multiselect) lastItems.clear();
  lastItems.emplace_back(itemId);
  part->AddItem(itemId);
}

void ClothesController::OnColorByed(std::string_view partId, std::string_view colorId) {
  ClothesType* part = Part(partId);
  if (!part) return;
  // The channel comes from lastTag, so the preview that sets it has to come before the purchase.
  part->AddColor(lastTag.value_or(""), colorId);
  // The palette's undo that follows must leave the bought colour on.
  lastColor.reset();
  lastTag.reset();
}

void ClothesController::OnClosePalette() {
  if (!selectedPart || !lastColor) return;
  if (ClothesType* part = Part(*selectedPart)) part->SelectColor(*lastColor, lastTag.value_or(""));
}

void ClothesController::OnCloseShop() {
  // Must run while selectedPart and lastColor are still set; both are cleared below.
  OnClosePalette();
  if (!selectedPart || selectedPart->empty()) return;
  if (ClothesType* part = Part(*selectedPart)) Restore(*part);
  lastItems.clear();
  selectedPart.reset();
  lastColor.reset();
  lastTag.reset();
}

}  // namespace pouty
