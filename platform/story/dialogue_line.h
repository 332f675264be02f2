// DialogueLine: one line of dialogue as the runtime keeps it — the speaker,
// the stable line id, the standard text and the values substituted into it
// when it was said — so it can be shown again in any language later (a
// language switch re-renders the line on screen and the whole backlog).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pouty {

class Flowchart;

struct DialogueLine {
  std::string speaker;
  std::string lineId;
  std::string source;  // the standard text with its "{$name}" references
  std::vector<std::pair<std::string, std::string>> values;  // name -> text at the time it was said

  // Captures the values `source` refers to from the flowchart, now.
  static DialogueLine Capture(const Flowchart& flowchart, std::string speaker, std::string lineId,
                              std::string source);
  // The text in the active language with the captured values.
  std::string Render() const;
};

// Code points of UTF-8 text, and its first `count` of them.
size_t CodePointCount(const std::string& text);
std::string CodePointPrefix(const std::string& text, size_t count);

}  // namespace pouty
