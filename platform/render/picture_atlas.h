// PictureAtlas: one sheet picture cut into a grid of equal cells (the
// tiles of a house, the frames of a walk). Sprites showing cells of one
// sheet share one texture, so the backend can send thousands of tiles in a
// few batches instead of a texture switch per tile. Cells count from the
// top-left corner, row by row, as a sheet is drawn.
#pragma once

#include "platform/render/picture.h"
#include "platform/render/render_types.h"

namespace pouty {

class SpriteRenderer;

class PictureAtlas {
 public:
  PictureAtlas() = default;
  PictureAtlas(PictureRef sheet, int columns, int rows);

  const PictureRef& sheet() const { return sheet_; }
  int count() const { return columns_ * rows_; }
  // The part of the sheet cell `index` covers (0..1, bottom-left origin);
  // the whole sheet for an index outside the grid.
  RectF Cell(int index) const;
  // Shows cell `index` on a sprite (its picture and source).
  void Show(SpriteRenderer& sprite, int index) const;

 private:
  PictureRef sheet_;
  int columns_ = 0, rows_ = 0;
};

}  // namespace pouty
