// Flowchart: a story flowchart in the scene. It holds named typed variables
// (bool, int, float, string) that game code reads and sets by name, and named
// blocks of commands that run when executed by name.
//
// Layout in the scene: every flowchart file content/story/<name>.yaml becomes
// an object "Main/Story/<name>" carrying one Flowchart (see story_prefab.h);
// find it with Flowchart::Find(scene, "main") or by that path.
//
// Running blocks:
// - ExecuteBlock starts a block as a timed routine of this component, at
//   once: its commands run in the caller's frame up to the first one that
//   waits. Several blocks may run at the same time; executing a block that is
//   already running is refused with a warning.
// - Deactivating this flowchart's object stops every running block (their
//   waits end, they never resume); so does StopAllBlocks.
// - Executing a block on an inactive object is refused (the engine's rule for
//   routines), so activate the object first.
//
// Variables: getters of a missing or differently typed variable log a
// warning and give the type's zero; setters of one log and change nothing.
// Substitution replaces "{$name}" with the variable's value in a text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/story/command.h"
#include "platform/story/variable.h"

namespace pouty {

class Scene;

// One block: a name and its commands, as loaded.
struct Block {
  std::string name;
  SourceLocation where;
  std::vector<std::unique_ptr<Command>> commands;
};

// A line the player reads (a say text or a menu choice), with its stable id.
struct StoryLine {
  std::string id;
  std::string text;  // the standard (Russian) text as written
  std::string speaker;
  std::string block;        // the block it is said in
  SourceLocation where;     // of the mapping that holds it
  size_t offset = 0;        // byte offset of that mapping's "{" or first key
  bool flow = false;        // written inline ({...})
  bool empty = false;       // a mapping without keys
};

// A loaded flowchart file: what a Flowchart runs. Built by the loader.
struct FlowchartDefinition {
  std::string name;
  std::string file;
  std::vector<Variable> variables;  // declared defaults, in file order
  std::vector<SourceLocation> variableWhere;
  // Declared but wrongly (bad type or default): already reported, so their
  // uses are not reported again.
  std::vector<std::string> brokenVariables;
  std::vector<Block> blocks;
  std::vector<StoryLine> lines;  // in story order
  // Blocks of other flowcharts the commands hand over to (RunBlock), which
  // only the whole content can resolve.
  struct BlockReference {
    std::string flowchart, block;
    SourceLocation flowchartWhere, blockWhere;
    std::string command;
  };
  std::vector<BlockReference> blockReferences;

  const Variable* FindVariable(std::string_view name) const;
  const Block* FindBlock(std::string_view name) const;
  int BlockIndex(std::string_view name) const;  // -1 when absent
};

class Flowchart : public Component {
 public:
  Flowchart();
  ~Flowchart() override;

  // Takes a loaded definition: its variables start at their defaults. Stops
  // whatever was running.
  void Load(std::shared_ptr<FlowchartDefinition> definition);
  const FlowchartDefinition* definition() const { return def_.get(); }
  // The flowchart's name (its file's stem; "" before Load).
  const std::string& flowchartName() const;

  // ---- Variables
  bool HasVariable(std::string_view name) const;
  // nullptr when absent. Commands that take "a variable of any type" use it.
  Variable* GetVariable(std::string_view name);
  const Variable* GetVariable(std::string_view name) const;
  const std::vector<Variable>& variables() const { return vars_; }

  bool GetBooleanVariable(std::string_view name) const;
  int GetIntegerVariable(std::string_view name) const;
  float GetFloatVariable(std::string_view name) const;
  std::string GetStringVariable(std::string_view name) const;
  // False (with a warning) when the variable is missing or of another type.
  bool SetBooleanVariable(std::string_view name, bool value);
  bool SetIntegerVariable(std::string_view name, int value);
  bool SetFloatVariable(std::string_view name, float value);
  bool SetStringVariable(std::string_view name, std::string_view value);
  // Any type, checked against the variable's own.
  bool SetVariable(std::string_view name, const VariableValue& value);

  // "{$name}" -> the value; unknown names are left as written.
  std::string SubstituteVariables(std::string_view text) const;

  // ---- Blocks
  bool HasBlock(std::string_view name) const;
  // False (with a warning) when there is no such block, it is already
  // running, or the object is inactive.
  bool ExecuteBlock(std::string_view name);
  void StopBlock(std::string_view name);
  void StopAllBlocks();
  bool HasExecutingBlocks() const;
  bool IsBlockRunning(std::string_view name) const;
  std::vector<std::string> ExecutingBlocks() const;

  // Runs a block to its end inside the awaiting routine (call with waiting).
  // Refused (returns an empty routine) when that block is already running.
  Routine RunBlockNested(std::string name);

  // ---- Save profile: the prefix story keys are saved under. Shared by every
  // flowchart of the process; empty until a story step sets one.
  static const std::string& CurrentSaveProfile();
  static void SetSaveProfile(std::string profile);

  // ---- Commands
  template <typename T>
  static void RegisterCommand(CommandInfo info) {
    info.create = [] { return std::unique_ptr<Command>(std::make_unique<T>()); };
    CommandRegistry::Global().Register(std::move(info));
  }

  // The flowchart under "Main/Story/<name>" (or anywhere in the scene with
  // that name); nullptr when absent.
  static Flowchart* Find(const Scene& scene, std::string_view name);

  void OnDisable() override;

 private:
  struct Run;
  struct Shared;
  Routine RunBody(std::shared_ptr<Run> run);
  bool Claim(int blockIndex, const std::shared_ptr<Run>& run);

  std::shared_ptr<FlowchartDefinition> def_;
  std::vector<Variable> vars_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace pouty
