// FontLocator: which TrueType files the text is drawn with: a regular face
// and a heavier one for headings and numbers. The setting font_path wins
// (its heavy face is the same file, emboldened); otherwise fontconfig's
// best sans-serif face that covers Russian and the bold face of the same
// family; without an answer from fontconfig, the first installed of a short
// list of Cyrillic-capable fonts (DejaVu Sans, Noto Sans, Liberation Sans,
// FreeSans).
#pragma once

#include <string>
#include <vector>

namespace pouty {

class FontLocator {
 public:
  struct Faces {
    std::string regular;
    std::string heavy;  // empty: embolden the regular face
  };
  static const std::vector<std::string>& Candidates();
  // Empty faces, with `error` saying what was looked for, when none is found.
  static Faces FindFaces(std::string* error);
  static std::string Find(std::string* error) { return FindFaces(error).regular; }
  // fontconfig's answer alone: a face of `family` ("sans-serif") covering
  // `lang`, at fontconfig weight `weight` (80 regular, 200 bold); empty when
  // it has none that fits. `matchedFamily` gets the family it chose.
  static std::string Ask(const std::string& family, const std::string& lang, int weight,
                         std::string* matchedFamily = nullptr);
  // A sans-serif face that has every character of `chars` (symbols the
  // main face lacks, such as the memory cards' ☂ and ✿); empty when
  // fontconfig knows none.
  static std::string Covering(const std::u32string& chars);
};

}  // namespace pouty
