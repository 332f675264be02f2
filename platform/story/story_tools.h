// Tools over the shipped story content (content/story/*.yaml flowcharts and
// content/strings/<CODE>.yaml string tables), behind `pouty --check-content`,
// `pouty --tag-lines` and `pouty --export-strings LANG`:
// - CheckStoryContent: every authoring error of every flowchart, hand-overs
//   (RunBlock) to flowcharts or blocks that do not exist, lines without an
//   id or with one used twice, lines (in any language) longer than
//   kMaxLineLength characters, and per string table the lines whose
//   translation is missing or stale. A file that does not parse gives its
//   one error: what it would have defined is not guessed at.
// - TagLines: gives every say text and menu choice without an id a new one
//   ("<flowchart>.<block>.<n>"), editing the files' text in place so comments
//   and layout stay; existing ids never change.
// - ExportStrings: the lines of one language still missing or stale, in story
//   order with file and line, as string-table entries for a translator.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <iosfwd>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/story/command.h"
#include "platform/story/data_node.h"
#include "platform/story/flowchart.h"
#include "platform/story/localization.h"

namespace pouty {

// Sorted *.yaml files of content/story and content/strings.
std::vector<std::filesystem::path> StoryFiles(const std::filesystem::path& contentDir);
std::vector<std::filesystem::path> StringTableFiles(const std::filesystem::path& contentDir);

struct StoryContent {
  std::vector<std::shared_ptr<FlowchartDefinition>> flowcharts;
  std::vector<StringTable> tables;
  // Flowchart files that could not be read or parsed (already reported).
  std::vector<std::filesystem::path> unreadable;
};
StoryContent LoadStoryContent(const std::filesystem::path& contentDir, Diagnostics& diag,
                              const CommandRegistry& registry = CommandRegistry::Global());

// The longest line, in characters, that still fits the dialogue window in
// two lines on a phone held upright.
inline constexpr size_t kMaxLineLength = 120;

// Checks of the game's own that also run over the loaded content (ids the
// story names that a catalogue of the game must hold, say). Added once,
// when the game registers its story commands; a second check of the same
// name replaces the first.
using ContentCheck = std::function<void(const StoryContent&, const std::filesystem::path& contentDir, Diagnostics&)>;
void AddContentCheck(std::string name, ContentCheck check);

// True when the content has no errors (warnings, such as translations of
// lines that no longer exist, do not fail it). Runs the added checks too.
bool CheckStoryContent(const std::filesystem::path& contentDir, Diagnostics& diag,
                       const CommandRegistry& registry = CommandRegistry::Global());

// Number of ids added, or -1 when a file could not be read or written.
// Says what it changed on `report`.
int TagLines(const std::filesystem::path& contentDir, std::ostream& report, Diagnostics& diag);

// Number of entries written to `out`.
int ExportStrings(const std::filesystem::path& contentDir, std::string_view language, std::ostream& out,
                  Diagnostics& diag);

// The command-line faces of the tools: they print to stdout (results) and
// stderr (errors) and return the process exit code (0 fine, 1 content
// errors, 2 files that could not be read or written).
int RunContentCheckTool(const std::filesystem::path& contentDir);
int RunTagLinesTool(const std::filesystem::path& contentDir);
int RunExportStringsTool(const std::filesystem::path& contentDir, std::string_view language);

}  // namespace pouty
