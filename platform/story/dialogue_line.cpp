/*
 * Freezes a line's variable values when it is said and puts them back into the translated text on
 * every render.
 */
#include "platform/story/dialogue_line.h"

#include "platform/story/flowchart.h"
#include "platform/story/localization.h"

namespace pouty {

DialogueLine DialogueLine::Capture(const Flowchart& flowchart, std::string speaker, std::string lineId,
                                   std::string source) {
  DialogueLine line;
  line.speaker = std::move(speaker);
  line.lineId = std::move(lineId);
  // Names the flowchart doesn't know are left out, so Render finds no value for them.
  for (const std::string& name : ReferencedVariables(source))
    if (const Variable* v = flowchart.GetVariable(name)) line.values.emplace_back(name, ValueText(v->value));
  line.source = std::move(source);
  return line;
}

std::string DialogueLine::Render() const {
  // A translation may reorder the references, so substitution runs on the
  // translated text.
  std::string text = Localization::Translate(lineId, source);
  return SubstituteText(text, [this](std::string_view name) -> std::optional<std::string> {
    for (auto& [n, v] : values)
      if (n == name) return v;
    return std::nullopt;
  });
}

size_t CodePointCount(const std::string& text) {
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "Да" is four bytes but
  // two code points.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Cuts just before the code point after the last wanted one, so no character is split. For "Да"
// and 1 it stops at byte 2; a count beyond the text returns it whole.
std::string CodePointPrefix(const std::string& text, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) != 0x80) {
      if (seen == count) return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}

}  // namespace pouty
