/*
 * Turns a cell number into the fraction of the sheet it covers and points a sprite at it.
 */
#include "platform/render/picture_atlas.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"

namespace pouty {

PictureAtlas::PictureAtlas(PictureRef sheet, int columns, int rows)
    : sheet_(std::move(sheet)), columns_(std::max(columns, 0)), rows_(std::max(rows, 0)) {}

RectF PictureAtlas::Cell(int i) const {
  if (i < 0 || i >= count()) return {0, 0, 1, 1};
  float w = 1.f / static_cast<float>(columns_), h = 1.f / static_cast<float>(rows_);
  int col = i % columns_, row = i / columns_;
  // Rows count downward while y grows upward: in a 4 x 2 grid, cell 5 gives {0.25, 0, 0.25, 0.5}.
  return {static_cast<float>(col) * w, 1 - static_cast<float>(row + 1) * h, w, h};
}

void PictureAtlas::Show(SpriteRenderer& s, int i) const {
  s.sprite = sheet_;
  s.source = Cell(i);
}

}  // namespace pouty
