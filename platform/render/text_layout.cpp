/*
 * Measures text through the Renderer to break it into rows, place the rows in a box, pick a size
 * or split the text into pages. Wrap does the breaking for both Place and Fits, while FitSize and
 * Pages work by asking Fits again and again, so a change to wrapping reaches them all. No state is
 * kept between calls. Wrap and Pages step through long words by CharLength, which keeps a valid
 * UTF-8 character whole.
 */
#include "platform/render/text_layout.h"

#include "platform/render/renderer.h"

#include <algorithm>

namespace pouty {

size_t TextLayout::CharLength(std::string_view s, size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
  // byte such as 0x80 matches no pattern and counts as one.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  // A character cut off by the end of the text also counts as one byte, so the loop below cannot
  // read past the end.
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
    // A paragraph that fits is kept as it is, spaces included. Each paragraph gives at least one
    // row, even an empty one, and Fits relies on that.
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
          // The space between the two words is dropped at the break.
          out.push_back(std::move(line));
          line = std::string(word);
        } else {
          // The word alone does not fit: break it between characters.
          if (!line.empty()) line += ' ';
          for (size_t k = 0; k < word.size();) {
            size_t n = CharLength(word, k);
            std::string next = line + std::string(word.substr(k, n));
            // A row takes its first character even when that alone is too wide; without the empty
            // test a blank row would be pushed ahead of it.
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
  auto rows = Wrap(r, text, size, wrap ? box.w : 0);
  float lh = r.LineHeight(size) * lineSpacing;
  float total = lh * static_cast<float>(rows.size());
  int a = static_cast<int>(anchor);
  // The anchor's number is read as three rows of three columns: 5 gives row 1, column 2, so
  // centred vertically and flush right. Reordering TextAnchor would move text.
  int row = a / 3, col = a % 3;
  // Screen y grows upward here, and rows go down from top. For a box at y 0 with height 100 and a
  // total of 40, the middle row starts at 70 and the bottom one at 40.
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

namespace pouty {

bool TextLayout::Fits(Renderer& r, std::string_view text, int size, const RectF& box, bool wrap, float lineSpacing) {
  if (size <= 0) return true;
  auto rows = Wrap(r, text, size, wrap ? box.w : 0);
  // Rows are spaced by the line height; the last one needs only its own height.
  float lh = r.LineHeight(size);
  // With a line height of 20, spacing 1.5 and three rows this is 60 + 20 = 80. Wrap returns at
  // least one row, so the unsigned subtraction cannot wrap around.
  float h = lh * lineSpacing * static_cast<float>(rows.size() - 1) + lh;
  if (h > box.h + 0.5f) return false;
  for (const auto& row : rows)
    if (r.MeasureText(row, size) > box.w + 0.5f) return false;
  return true;
}

int TextLayout::FitSize(Renderer& r, std::string_view text, int maxSize, int minSize, const RectF& box, bool wrap,
                        float lineSpacing) {
  minSize = std::max(1, std::min(minSize, maxSize));
  if (Fits(r, text, maxSize, box, wrap, lineSpacing)) return maxSize;
  // Fitting only gets easier as the size falls, so halve the range.
  int lo = minSize, hi = maxSize - 1;
  int best = minSize;
  // With sizes 10 to 20 and a text that fits up to 13, the sizes tried are 20, 14, 11, 12 and 13.
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (Fits(r, text, mid, box, wrap, lineSpacing)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

std::vector<std::pair<size_t, size_t>> TextLayout::Pages(Renderer& r, std::string_view text, int size,
                                                         const RectF& box, float lineSpacing) {
  std::vector<std::pair<size_t, size_t>> pages;
  auto isBreak = [](char c) { return c == ' ' || c == '\n'; };
  size_t begin = 0;
  while (begin < text.size()) {
    while (begin < text.size() && isBreak(text[begin])) ++begin;
    if (begin >= text.size()) break;
    if (Fits(r, text.substr(begin), size, box, true, lineSpacing)) {
      pages.emplace_back(begin, text.size());
      break;
    }
    // The longest run of whole words that fits; a single word too long for
    // a page is cut between characters.
    size_t end = begin, i = begin;
    while (i < text.size()) {
      size_t next = i;
      while (next < text.size() && isBreak(text[next])) ++next;
      while (next < text.size() && !isBreak(text[next])) next += CharLength(text, next);
      if (!Fits(r, text.substr(begin, next - begin), size, box, true, lineSpacing)) break;
      end = next;
      i = next;
    }
    // Not even the first word fitted. One character is taken without asking Fits, because begin
    // must move forward or the outer loop would never end.
    if (end == begin) {
      end = begin + CharLength(text, begin);
      while (end < text.size() && !isBreak(text[end])) {
        size_t n = CharLength(text, end);
        if (!Fits(r, text.substr(begin, end + n - begin), size, box, true, lineSpacing)) break;
        end += n;
      }
    }
    pages.emplace_back(begin, end);
    begin = end;
  }
  // Empty text, or text of breaks only, still gives one page.
  if (pages.empty()) pages.emplace_back(0, text.size());
  return pages;
}

}  // namespace pouty
