/*
 * Picks the path of the font that text is drawn with: the configured one, or else the first
 * candidate that is a regular file. Only the presence of the file is checked, not whether it opens
 * as a font.
 */
#include "platform/render/font_locator.h"

#include <filesystem>

#include "platform/engine/settings.h"
#include "platform/engine/strings.h"

namespace pouty {

const std::vector<std::string>& FontLocator::Candidates() {
  static const std::vector<std::string> list = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans.ttf",
  };
  return list;
}

std::string FontLocator::Find(std::string* error) {
  std::error_code ec;
  const std::string& set = Settings::Get().font_path;
  if (!set.empty()) {
    // A configured path that is missing ends the search with an error instead of falling back to
    // the candidates. The overload taking ec reports file system failures as "not a file" rather
    // than throwing.
    if (std::filesystem::is_regular_file(set, ec)) return set;
    if (error) *error = Cat("the font set in font_path does not exist: ", set);
    return {};
  }
  for (const std::string& p : Candidates())
    if (std::filesystem::is_regular_file(p, ec)) return p;
  if (error)
    *error = Cat("no Cyrillic-capable font found (looked for ", Join(Candidates(), ", "),
                 "); install fonts-dejavu-core or set font_path");
  return {};
}

}  // namespace pouty
