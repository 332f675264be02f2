// The story loader: reads one flowchart file (content/story/<name>.yaml)
// into a FlowchartDefinition, reporting every authoring error at once with
// file:line:column, root causes first and without follow-on errors.
//
// The file format:
//   flowchart: sample                        # defaults to the file's stem
//   variables:                               # name: type, or {type, default}
//     score: int                             # types: bool, int, float, string
//     name: {type: string, default: "Ника"}
//   blocks:
//     Start:                                 # a block: a list of commands
//       - say: {who: nika, id: sample.start.1, text: "Привет, {$name}!"}
//       - set: {var: score, op: add, value: 5}
//       - if: "$score >= 10"
//       - call: Bonus
//       - else
//       - menu: [{id: sample.start.2, text: "Ещё?", to: Start}]
//       - end
//       - ChangeBalance: {value: $score}     # a game command
// Each command is one key, its type name, and its arguments: a mapping, a
// single value, or nothing ("- else", "- GDPRYes"). "$name" is a reference
// to a variable; "{$name}" in a text substitutes one.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/story/command.h"
#include "platform/story/data_node.h"
#include "platform/story/flowchart.h"

namespace pouty {

// Null only when the text is not YAML at all; otherwise the definition as far
// as it could be read, with every error in `diag` (check diag.ok()).
std::shared_ptr<FlowchartDefinition> LoadFlowchartText(std::string_view text, const std::string& fileName,
                                                       Diagnostics& diag,
                                                       const CommandRegistry& registry = CommandRegistry::Global());
std::shared_ptr<FlowchartDefinition> LoadFlowchartFile(const std::filesystem::path& path, Diagnostics& diag,
                                                       const CommandRegistry& registry = CommandRegistry::Global());

}  // namespace pouty
