// FontLocator: which TrueType file the text is drawn with. The setting
// font_path wins; otherwise the first installed of a list of Cyrillic-capable
// system fonts (DejaVu Sans, Noto Sans, Liberation Sans, FreeSans).
#pragma once

#include <string>
#include <vector>

namespace pouty {

class FontLocator {
 public:
  static const std::vector<std::string>& Candidates();
  // Empty, with `error` saying what was looked for, when none is found.
  static std::string Find(std::string* error);
};

}  // namespace pouty
