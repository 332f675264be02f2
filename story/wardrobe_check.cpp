/*
 * Loads the catalogue from the content folder, then compares its slot ids, case and all, with the
 * two required ones; each absent slot adds its own error.
 */
#include "story/wardrobe_check.h"

#include <algorithm>

#include "platform/engine/strings.h"
#include "wardrobe/wardrobe_catalogue.h"

namespace pouty {

void CheckWardrobeIn(const StoryContent&, const std::filesystem::path& contentDir, Diagnostics& diag) {
  const std::filesystem::path file = contentDir / "data" / "wardrobe.yaml";
  // Errors already in diag must not count as a failed load, so only a rise counts.
  const size_t before = diag.errorCount();
  WardrobeCatalogue catalogue = LoadWardrobeCatalogue(file, diag);
  if (diag.errorCount() > before) return;  // what it says is enough
  for (const char* slot : {"Background", "Costume"}) {
    auto has = [slot](const WardrobeSlotRow& s) { return s.Id == slot; };
    if (std::none_of(catalogue.Slots.begin(), catalogue.Slots.end(), has))
      diag.Error({file.string(), 0, 0}, Cat("the wardrobe has no slot ", slot, ": the shop needs it"));
  }
}

}  // namespace pouty
