/*
 * Records whether the item is owned and tints the picture to match; IsNove reads that record, so
 * HasItem has to come first.
 */
#include "shop/preview_button.h"

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"

namespace pouty {

void PreviewButton::HasItem(bool owned) {
  hasItem = owned;
  if (Image) Image->color = owned ? kOwned : kForSale;
}

void PreviewButton::IsNove() {
  if (NovaLabel && !hasItem) NovaLabel->SetActive(true);
}

}  // namespace pouty
