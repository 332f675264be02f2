// Commands: the steps of a story block. Built-in commands (say, menu, if,
// set, call, ...) and the game's own (ChangeBalance, GDPRYes, ...) are the
// same kind of thing: a class derived from Command, registered by its type
// name, configured once from the flowchart file and run when a block
// reaches it.
//
// Writing a game command:
//   class ChangeBalanceCommand : public Command {
//    public:
//     void Configure(CommandArgs& args) override { value_ = args.Integer("value", 0, true); }
//     CommandResult Execute(CommandContext& ctx) override {
//       GameController::Instance->ChangeBalance(value_.Value(ctx.flowchart));
//       return CommandResult::Continue();
//     }
//    private:
//     IntegerData value_;
//   };
//   Flowchart::RegisterCommand<ChangeBalanceCommand>(
//       {"ChangeBalance", "Scripting", "Change Balance", "Change balance"});
// Register before the flowcharts are loaded (the loader resolves names once).
//
// Execute either continues at once (the next command runs in the same
// frame) or returns a Routine the block awaits. A command changes where its
// block goes through the context: JumpTo (inside the block), GotoBlock (end
// this block and run another in its place) or StopBlock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/routine.h"
#include "platform/story/data_node.h"
#include "platform/story/variable.h"

namespace pouty {

class Flowchart;
class Command;
struct FlowchartDefinition;

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
};

struct CommandInfo {
  std::string typeName;  // the key a flowchart file writes ("say", "ChangeBalance")
  std::string category;
  std::string displayName;
  std::string helpText;
  std::optional<Color32> buttonColor;  // unset: the runtime's default
  std::function<std::unique_ptr<Command>()> create;
};

// The editor's colour for commands that set none.
inline constexpr Color32 kDefaultCommandColor{255, 255, 255, 255};

class CommandRegistry {
 public:
  static CommandRegistry& Global();
  // A second registration of the same type name replaces the first (with a
  // warning), so a test can swap a command for a probe.
  void Register(CommandInfo info);
  const CommandInfo* Find(std::string_view typeName) const;
  std::vector<const CommandInfo*> All() const;  // in registration order
  bool Unregister(std::string_view typeName);

 private:
  std::vector<CommandInfo> infos_;
};

// What a running command sees of its block.
struct CommandContext {
  CommandContext(Flowchart& f, std::string block) : flowchart(f), blockName(std::move(block)) {}
  Flowchart& flowchart;
  std::string blockName;
  int index = 0;  // of the command being run
  // True when a jump led here rather than the previous command (if / else
  // commands tell a branch entered from a failed test from one fallen into).
  bool jumped = false;

  void JumpTo(int commandIndex) { jumpIndex = commandIndex; }
  void GotoBlock(std::string name) { gotoBlock = std::move(name); }
  void StopBlock() { stop = true; }

  // Read by the block runner after each command.
  int jumpIndex = -1;
  std::string gotoBlock;
  bool stop = false;
};

class CommandResult {
 public:
  static CommandResult Continue() { return {}; }
  static CommandResult Await(Routine r) {
    CommandResult c;
    c.routine = std::move(r);
    return c;
  }
  bool waits() const { return routine.valid(); }
  Routine routine;
};

// The arguments of one command as the flowchart file wrote them, with typed
// readers that report what they expected at the argument's own place.
// A value written "$name" is a reference to a variable of the flowchart.
class CommandArgs {
 public:
  CommandArgs(const DataNode& node, FlowchartDefinition& def, Diagnostics& diag, std::string command);

  // The argument node as written (a mapping, a scalar, a list, or nothing).
  const DataNode& node() const { return node_; }
  const SourceLocation& where() const { return node_.where; }
  Diagnostics& diagnostics() { return diag_; }
  const FlowchartDefinition& definition() const { return def_; }
  const std::string& commandName() const { return command_; }

  bool Has(std::string_view key) const;
  const DataNode* Node(std::string_view key);  // marks it read
  IntegerData Integer(std::string_view key, int fallback = 0, bool required = false);
  FloatData Float(std::string_view key, float fallback = 0, bool required = false);
  BooleanData Boolean(std::string_view key, bool fallback = false, bool required = false);
  // Text, substituted when the command reads it.
  std::string Text(std::string_view key, std::string fallback = {}, bool required = false);
  // A variable of the flowchart (written with or without "$"), of one of
  // `types` (all when empty). Empty when absent or wrong.
  std::string VariableName(std::string_view key, std::vector<VariableType> types = {}, bool required = false);
  // Parameters read once, when the flowchart loads: only a value written
  // out is allowed; a "$variable" there is an error.
  float FloatLiteral(std::string_view key, float fallback = 0, bool required = false);
  bool BooleanLiteral(std::string_view key, bool fallback = false, bool required = false);
  // A block of this flowchart.
  std::string BlockName(std::string_view key, bool required = false);
  // A block of any flowchart, both named as written (the content check
  // resolves them against every flowchart). Empty names when absent.
  struct BlockTarget {
    std::string flowchart, block;
  };
  BlockTarget BlockOfFlowchart(std::string_view flowchartKey, std::string_view blockKey, bool required = false);
  // An object path from the scene root ("Main/HUD/Shop"); resolved when run.
  std::string ObjectPath(std::string_view key, bool required = false);
  void Error(const SourceLocation& where, std::string message);
  // Records a line the player reads, written as the mapping `lineMap`
  // (its "id" and "text" keys); the localisation tools work from these.
  void AddLine(const DataNode& lineMap, std::string id, std::string text, std::string speaker);
  // Reports keys no reader asked for (once; the loader calls it after
  // Configure, so a command need not).
  void Finish();

  // Parses a scalar as the literal or reference of a typed parameter.
  template <typename T>
  ValueData<T> Parameter(const DataNode& n, std::string_view what);

 private:
  const DataNode& node_;
  FlowchartDefinition& def_;
  Diagnostics& diag_;
  std::string command_;
  std::vector<std::string> read_;
  bool finished_ = false;
};

class Command {
 public:
  virtual ~Command() = default;
  // Reads the command's parameters; called once by the loader.
  virtual void Configure(CommandArgs& /*args*/) {}
  // Runs the command's entry action when its block reaches it.
  virtual CommandResult Execute(CommandContext& ctx) = 0;
  // One line for the editor's command list; empty: the runtime's default.
  virtual std::string GetSummary() const { return {}; }
  // True when the command reads or writes the variable (editor queries).
  virtual bool HasReference(std::string_view /*variable*/) const { return false; }
  // Block nesting for if / else if / else / end.
  virtual int OpensScope() const { return 0; }

  const CommandInfo* info = nullptr;
  SourceLocation where;
};

}  // namespace pouty
