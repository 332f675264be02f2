/*
 * Builds a FlowchartDefinition from story text: variables first, then all block names, then each
 * block's commands, made through the registry and configured from their data. Last, the if chains
 * of a block are linked by command index. Most mistakes are reported to Diagnostics and skipped,
 * so that one load reports as many as it can. A returned definition can therefore be incomplete,
 * and callers must look at the diagnostics as well as the pointer. Null comes back only when the
 * text cannot be read or parsed.
 */
#include "platform/story/story_loader.h"

#include <algorithm>

#include "platform/engine/strings.h"
#include "platform/io/durable_file.h"
#include "platform/story/builtin_commands.h"

namespace pouty {

namespace {

std::string Suggestion(const CommandRegistry& registry, std::string_view name) {
  std::vector<std::string> names;
  for (const CommandInfo* i : registry.All()) names.push_back(i->typeName);
  return DidYouMean(name, names);
}

// Each declaration ends up either in def.variables or, when its type or default is bad, by name in
// def.brokenVariables.
void ReadVariables(const DataNode& node, FlowchartDefinition& def, Diagnostics& diag) {
  if (node.IsNull()) return;
  if (!node.IsMap()) {
    diag.Error(node.where, Cat("expected a mapping of variable names to types for 'variables', found ", node.KindName()), 0);
    return;
  }
  for (auto& [key, value] : node.entries) {
    const std::string& name = key.scalar;
    // Broken names are checked too, so a second declaration is reported as a repeat even when the
    // first one failed.
    if (def.FindVariable(name) ||
        std::find(def.brokenVariables.begin(), def.brokenVariables.end(), name) != def.brokenVariables.end()) {
      diag.Error(key.where, Cat("variable '", name, "' is declared twice"), 0);
      continue;
    }
    // Two forms are accepted: "score: int", where the value itself names the type, and "score:
    // {type: int, default: 3}".
    const DataNode* typeNode = &value;
    const DataNode* defaultNode = nullptr;
    if (value.IsMap()) {
      typeNode = value.Get("type");
      defaultNode = value.Get("default");
      // An unknown key is reported but does not drop the variable; its type and default are still
      // read.
      for (auto& [k, v] : value.entries)
        if (k.scalar != "type" && k.scalar != "default")
          diag.Error(k.where, Cat("unknown key '", k.scalar, "' in variable '", name, "' (expected type and default)"), 0);
      if (!typeNode) {
        diag.Error(value.where, Cat("variable '", name, "' needs a type: bool, int, float or string"), 0);
        def.brokenVariables.push_back(name);
        continue;
      }
    }
    auto type = typeNode->IsScalar() ? ParseVariableType(typeNode->scalar) : std::nullopt;
    if (!type) {
      diag.Error(typeNode->where, Cat("expected a variable type (bool, int, float or string) for '", name, "', found '",
                                      typeNode->IsScalar() ? typeNode->scalar : std::string(typeNode->KindName()), "'"),
                 0);
      def.brokenVariables.push_back(name);
      continue;
    }
    Variable v{name, {}};
    // Starts from the type's zero value, so a variable without a default still holds a value of
    // its declared type.
    switch (*type) {
      case VariableType::Bool: v.value = false; break;
      case VariableType::Int: v.value = 0; break;
      case VariableType::Float: v.value = 0.0f; break;
      case VariableType::String: v.value = std::string(); break;
    }
    // A "default:" with nothing after it counts as no default.
    if (defaultNode && !defaultNode->IsNull()) {
      bool outOfRange = false;
      std::optional<VariableValue> parsed;
      // A list or mapping leaves `parsed` empty and takes the same error path as text that does
      // not fit the type. outOfRange only picks the wording.
      if (defaultNode->IsScalar()) parsed = ParseVariableValue(*type, defaultNode->scalar, &outOfRange);
      if (parsed) v.value = std::move(*parsed);
      if (!parsed) {
        diag.Error(defaultNode->where, Cat("the default of ", VariableTypeName(*type), " variable '", name,
                                           outOfRange ? "' is out of range for " : "' is not a ", VariableTypeName(*type),
                                           ": '",
                                           defaultNode->IsScalar() ? defaultNode->scalar : std::string(defaultNode->KindName()), "'"),
                   0);
        def.brokenVariables.push_back(name);
        continue;
      }
    }
    // Both lists grow together: variableWhere[i] is the place where variables[i] was declared.
    def.variables.push_back(std::move(v));
    def.variableWhere.push_back(key.where);
  }
}

// Checks if / else-if / else / end nesting and links each chain.
void LinkBranches(Block& block, Diagnostics& diag) {
  // One if chain that is still open. `members` holds the command indexes of its if, else-ifs and
  // else, in order; the end is added when it closes.
  struct Chain {
    std::vector<int> members;
    bool sawElse = false;
  };
  std::vector<Chain> open;
  // After the first nesting error no further chain is linked, but the scan goes on to report other
  // errors. Chains closed before it stay linked.
  bool ok = true;
  for (int i = 0; i < static_cast<int>(block.commands.size()); ++i) {
    Command& c = *block.commands[static_cast<size_t>(i)];
    if (!IsBranchCommand(c)) continue;
    const std::string& type = c.info->typeName;
    if (type == "if") {
      open.push_back({{i}, false});
    } else if (open.empty()) {
      diag.Error(c.where, Cat("'", type, "' without an 'if' before it in block '", block.name, "'"));
      ok = false;
    } else if (type == "end") {
      // Closes the innermost open chain. With if at 0, else-if at 2, else at 4 and end at 6, the
      // links are 0 to 2, 2 to 4 and 4 to 6, each also given 6 as the chain's end. The end itself
      // gets -1, as nothing follows it.
      Chain chain = std::move(open.back());
      open.pop_back();
      chain.members.push_back(i);
      if (!ok) continue;
      for (size_t m = 0; m + 1 < chain.members.size(); ++m)
        LinkBranch(*block.commands[static_cast<size_t>(chain.members[m])], chain.members[m + 1], i);
      LinkBranch(c, -1, i);
    } else {  // else-if, else
      // Catches both an else-if after else and a second else.
      if (open.back().sawElse) {
        diag.Error(c.where, Cat("'", type, "' after 'else' in block '", block.name, "'"));
        ok = false;
      }
      if (type == "else") open.back().sawElse = true;
      open.back().members.push_back(i);
    }
  }
  // What is left here never met its end; each is reported at its own 'if'.
  for (auto& chain : open)
    diag.Error(block.commands[static_cast<size_t>(chain.members.front())]->where,
               Cat("this 'if' has no 'end' in block '", block.name, "'"));
}

}  // namespace

std::shared_ptr<FlowchartDefinition> LoadFlowchartText(std::string_view text, const std::string& fileName,
                                                       Diagnostics& diag, const CommandRegistry& registry) {
  auto doc = ParseData(text, fileName, diag);
  if (!doc) return nullptr;
  auto def = std::make_shared<FlowchartDefinition>();
  def->file = fileName;
  // The file name without its extension is the default name, so "story/intro.yaml" gives "intro".
  // A 'flowchart' key replaces it.
  def->name = std::filesystem::path(fileName).stem().string();
  // An empty document is a valid flowchart without blocks.
  if (doc->IsNull()) return def;
  if (!doc->IsMap()) {
    diag.Error(doc->where, "expected a flowchart: a mapping with 'flowchart', 'variables' and 'blocks'", 0);
    return def;
  }
  const DataNode* blocks = nullptr;
  for (auto& [key, value] : doc->entries) {
    if (key.scalar == "flowchart") {
      if (value.IsScalar() && !value.scalar.empty()) def->name = value.scalar;
      else diag.Error(value.where, "expected the flowchart's name for 'flowchart'", 0);
    } else if (key.scalar == "variables") {
      ReadVariables(value, *def, diag);
    } else if (key.scalar == "blocks") {
      // Only remembered here and read after the loop, so the variables are known before any
      // command is configured, even when 'blocks' comes first in the file.
      blocks = &value;
    } else {
      diag.Error(key.where, Cat("unknown key '", key.scalar, "' (expected flowchart, variables or blocks)"), 0);
    }
  }
  if (!blocks || blocks->IsNull()) return def;
  if (!blocks->IsMap()) {
    diag.Error(blocks->where, Cat("expected a mapping of block names to command lists for 'blocks', found ", blocks->KindName()), 0);
    return def;
  }
  // Every block name first, so calls and jumps may name later blocks.
  std::vector<const DataNode*> bodies;
  for (auto& [key, value] : blocks->entries) {
    // A repeated block is skipped before either list grows, which keeps bodies[i] matched to
    // def->blocks[i]. The first definition stays.
    if (def->BlockIndex(key.scalar) >= 0) {
      diag.Error(key.where, Cat("block '", key.scalar, "' is defined twice"), 0);
      continue;
    }
    Block b;
    b.name = key.scalar;
    b.where = key.where;
    def->blocks.push_back(std::move(b));
    bodies.push_back(&value);
  }
  for (size_t bi = 0; bi < def->blocks.size(); ++bi) {
    const DataNode& body = *bodies[bi];
    if (body.IsNull()) continue;
    if (!body.IsSequence()) {
      diag.Error(body.where, Cat("expected a list of commands for block '", def->blocks[bi].name, "', found ", body.KindName()), 0);
      continue;
    }
    bool unknown = false;
    std::vector<std::unique_ptr<Command>> commands;
    for (const DataNode& item : body.items) {
      const DataNode* nameNode = nullptr;
      // A bare item such as "- stop-music" has no arguments; its command gets this shared empty
      // node instead.
      static const DataNode kNothing;
      const DataNode* argNode = &kNothing;
      if (item.IsScalar()) {
        nameNode = &item;
      } else if (item.IsMap() && item.entries.size() == 1) {
        nameNode = &item.entries[0].first;
        argNode = &item.entries[0].second;
      } else if (item.IsMap()) {
        diag.Error(item.where, Cat("expected one command per list item, found ", item.entries.size(),
                                   " keys (is a '-' or an indent missing?)"), 0);
        unknown = true;
        continue;
      } else {
        diag.Error(item.where, Cat("expected a command, found ", item.KindName()), 0);
        unknown = true;
        continue;
      }
      const CommandInfo* info = registry.Find(nameNode->scalar);
      if (!info) {
        diag.Error(nameNode->where, Cat("unknown command '", nameNode->scalar, "'", Suggestion(registry, nameNode->scalar)), 0);
        unknown = true;
        continue;
      }
      std::unique_ptr<Command> cmd = info->create();
      // LinkBranches reads info later, so it must be set on every command. The pointer comes from
      // the registry, so the entry it points to must outlive the flowchart.
      cmd->info = info;
      cmd->where = nameNode->where;
      CommandArgs args(*argNode, *def, diag, info->typeName);
      size_t linesBefore = def->lines.size();
      cmd->Configure(args);
      // Some commands have already called Finish in Configure; this call covers those that do not.
      args.Finish();
      for (size_t l = linesBefore; l < def->lines.size(); ++l) def->lines[l].block = def->blocks[bi].name;
      commands.push_back(std::move(cmd));
    }
    // Commands that could be read are kept even when others in the block failed.
    def->blocks[bi].commands = std::move(commands);
    // A command that could not be read may have been an if or an end; its
    // block's nesting would only report follow-on errors.
    if (!unknown) {
      Diagnostics nesting;
      LinkBranches(def->blocks[bi], nesting);
      diag.Append(nesting);
    }
  }
  return def;
}

std::shared_ptr<FlowchartDefinition> LoadFlowchartFile(const std::filesystem::path& path, Diagnostics& diag,
                                                       const CommandRegistry& registry) {
  std::string err;
  auto text = ReadWholeFile(path, &err);
  if (!text) {
    // A file that cannot be read has no position to point at, so the error names its first line
    // and column.
    diag.Error({path.string(), 1, 1}, Cat("cannot read the flowchart: ", err), 0);
    return nullptr;
  }
  return LoadFlowchartText(*text, path.string(), diag, registry);
}

}  // namespace pouty
