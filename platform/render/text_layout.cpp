/*
 * Breaks UTF-8 text into rows that fit a width and positions them in a box by anchor. Place calls
 * Wrap for the rows, then measures each to align it; Wrap uses CharLength to split long words
 * between whole characters. Widths come from the renderer, at the same pixel size throughout.
 */
#include "platform/render/text_layout.h"

#include "platform/render/renderer.h"

namespace pouty {

// Needs i < s.size(). Malformed or cut-off sequences count as one byte, so a caller stepping by
// the result always advances and stays within the string.
size_t TextLayout::CharLength(std::string_view s, size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  if (i + n > s.size()) return 1;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

std::vector<std::string> TextLayout::Wrap(Renderer& r, std::string_view text, int size, float maxWidth) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    // A paragraph that fits is kept verbatim, and an empty one still yields an empty row.
    if (maxWidth <= 0 || r.MeasureText(para, size) <= maxWidth) {
      out.emplace_back(para);
    } else {
      std::string line;
      size_t i = 0;
      while (i < para.size()) {
        size_t sp = para.find(' ', i);
        std::string_view word = para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (r.MeasureText(candidate, size) <= maxWidth) {
          line = std::move(candidate);
        } else if (!line.empty() && r.MeasureText(word, size) <= maxWidth) {
          out.push_back(std::move(line));
          line = std::string(word);
        } else {
          // The word alone does not fit: break it between characters.
          if (!line.empty()) line += ' ';
          for (size_t k = 0; k < word.size();) {
            size_t n = CharLength(word, k);
            std::string next = line + std::string(word.substr(k, n));
            // The empty-line check puts at least one character on each row, even when maxWidth is
            // narrower than that character.
            if (!line.empty() && r.MeasureText(next, size) > maxWidth) {
              out.push_back(std::move(line));
              line = std::string(word.substr(k, n));
            } else {
              line = std::move(next);
            }
            k += n;
          }
        }
        if (sp == std::string_view::npos) break;
        i = sp + 1;
      }
      out.push_back(std::move(line));
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return out;
}

std::vector<TextLine> TextLayout::Place(Renderer& r, std::string_view text, int size, const RectF& box,
                                        TextAnchor anchor, bool wrap, float lineSpacing) {
  std::vector<TextLine> lines;
  // Width 0 turns off wrapping, but newlines still split rows.
  auto rows = Wrap(r, text, size, wrap ? box.w : 0);
  float lh = r.LineHeight(size) * lineSpacing;
  float total = lh * static_cast<float>(rows.size());
  int a = static_cast<int>(anchor);
  // The anchor counts row by row from the top left: 5 gives row 1, column 2, the middle right.
  int row = a / 3, col = a % 3;
  // Y grows upwards, so rows step down from top. Centring two rows of 20 in a box from 0 to 100
  // gives top 70, then 50.
  float top = row == 0 ? box.yMax() : row == 1 ? box.y + box.h / 2 + total / 2 : box.y + total;
  for (size_t i = 0; i < rows.size(); ++i) {
    TextLine l;
    l.width = r.MeasureText(rows[i], size);
    float x = col == 0 ? box.x : col == 1 ? box.x + (box.w - l.width) / 2 : box.xMax() - l.width;
    l.topLeft = {x, top - lh * static_cast<float>(i)};
    l.text = std::move(rows[i]);
    lines.push_back(std::move(l));
  }
  return lines;
}

}  // namespace pouty
