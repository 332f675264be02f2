/*
 * Holds the table of story command types and the readers that turn a command's data node into
 * checked values. A CommandArgs wraps one node: its getters fetch their keys through Node, which
 * notes them as known, and report trouble to diag_ with its place in the source, then return
 * normally so that one pass can collect several errors. Finish has to come after the last getter,
 * since it reports the keys that were not asked for. Variable and block names are checked against
 * def_, which must therefore hold them before the command is read.
 */
#include "platform/story/command.h"

#include <algorithm>
#include <tuple>
#include <type_traits>

#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/builtin_commands.h"
#include "platform/story/flowchart.h"

namespace pouty {

CommandRegistry& CommandRegistry::Global() {
  // The registry is never deleted, so code that runs during static destruction can still use it.
  // The built-in commands are registered through r, because calling Global() in here would enter
  // the initialisation of the same static again.
  static CommandRegistry* registry = [] {
    auto* r = new CommandRegistry();
    RegisterBuiltinCommands(*r);
    return r;
  }();
  return *registry;
}

void CommandRegistry::Register(CommandInfo info) {
  for (auto& existing : infos_)
    if (existing.typeName == info.typeName) {
      // Logged before the move, which may empty info.typeName. The new entry takes the old one's
      // place in infos_, so All lists it at the same position.
      Log::Warning(Cat("Story command '", info.typeName, "' registered again; the new one replaces it"));
      existing = std::move(info);
      return;
    }
  infos_.push_back(std::move(info));
}

// The result points into infos_ and must not be used once that type has been unregistered.
const CommandInfo* CommandRegistry::Find(std::string_view typeName) const {
  for (auto& i : infos_)
    if (i.typeName == typeName) return &i;
  return nullptr;
}

std::vector<const CommandInfo*> CommandRegistry::All() const {
  std::vector<const CommandInfo*> out;
  for (auto& i : infos_) out.push_back(&i);
  return out;
}

bool CommandRegistry::Unregister(std::string_view typeName) {
  return std::erase_if(infos_, [&](const CommandInfo& i) { return i.typeName == typeName; }) > 0;
}

// ---------------------------------------------------------------- arguments

CommandArgs::CommandArgs(const DataNode& node, FlowchartDefinition& def, Diagnostics& diag, std::string command)
    : node_(node), def_(def), diag_(diag), command_(std::move(command)) {}

namespace {
// Wording for parameters that take no variable; Expected is its counterpart for those that do.
template <typename T>
std::string_view WrittenOut() {
  if constexpr (std::is_same_v<T, bool>) return "true or false";
  else if constexpr (std::is_same_v<T, int>) return "a whole number";
  else return "a number";
}

template <typename T>
T ReadLiteral(CommandArgs& a, std::string_view key, T fallback, bool required) {
  const DataNode* n = a.Node(key);
  if (!n) {
    if (required) a.Error(a.where(), Cat(a.commandName(), " needs '", key, "' (", WrittenOut<T>(), ")"));
    return fallback;
  }
  // Parameter would accept an unquoted $name, so it is turned away first, with a message that says
  // why. After this test Parameter has no path left that sets a variable.
  if (n->IsScalar() && !n->quoted && StartsWith(n->scalar, "$")) {
    a.Error(n->where, Cat("'", key, "' of ", a.commandName(), " takes ", WrittenOut<T>(), " written out, not a variable ('",
                          n->scalar, "')"));
    return fallback;
  }
  ValueData<T> d = a.Parameter<T>(*n, key);
  return d.IsReference() ? fallback : d.literal;
}
}  // namespace

float CommandArgs::FloatLiteral(std::string_view key, float fallback, bool required) {
  return ReadLiteral<float>(*this, key, fallback, required);
}
bool CommandArgs::BooleanLiteral(std::string_view key, bool fallback, bool required) {
  return ReadLiteral<bool>(*this, key, fallback, required);
}

CommandArgs::BlockTarget CommandArgs::BlockOfFlowchart(std::string_view flowchartKey, std::string_view blockKey,
                                                       bool required) {
  BlockTarget t;
  const DataNode* f = Node(flowchartKey);
  const DataNode* b = Node(blockKey);
  // Both keys pass the same checks, each paired with the field it fills, so trouble with the
  // flowchart and with the block is reported in one go.
  for (auto [n, key, out] : {std::tuple{f, flowchartKey, &t.flowchart}, std::tuple{b, blockKey, &t.block}}) {
    if (!n) {
      if (required) Error(where(), Cat(command_, " needs '", key, "' (a ", key == flowchartKey ? "flowchart" : "block", " name)"));
    } else if (!n->IsScalar() || n->scalar.empty()) {
      Error(n->where, Cat("expected a name for '", key, "' of ", command_));
    } else {
      *out = n->scalar;
    }
  }
  // The target is not looked up here; the pair of names is stored in def_ with both source places.
  // f and b cannot be null at this point, since a name is only filled from a node that exists.
  if (!t.flowchart.empty() && !t.block.empty())
    def_.blockReferences.push_back({t.flowchart, t.block, f->where, b->where, command_});
  return t;
}

// Does not note the key as read, so a key tested only with Has is still reported by Finish.
bool CommandArgs::Has(std::string_view key) const { return node_.Get(key) != nullptr; }

const DataNode* CommandArgs::Node(std::string_view key) {
  // Noted even when the key is absent, so read_ grows into the list of names the command knows.
  // Finish also draws its spelling hints from it.
  read_.emplace_back(key);
  return node_.Get(key);
}

void CommandArgs::Error(const SourceLocation& where, std::string message) { diag_.Error(where, std::move(message)); }

// Lines are appended to def_.lines in the order of the calls. The source position comes from
// lineMap, which need not be the command's own node.
void CommandArgs::AddLine(const DataNode& lineMap, std::string id, std::string text, std::string speaker) {
  StoryLine line;
  line.id = std::move(id);
  line.text = std::move(text);
  line.speaker = std::move(speaker);
  line.where = lineMap.where;
  line.offset = lineMap.offset;
  line.flow = lineMap.flow;
  line.empty = lineMap.entries.empty();
  def_.lines.push_back(std::move(line));
}

namespace {

template <typename T>
constexpr VariableType TypeFor() {
  if constexpr (std::is_same_v<T, bool>) return VariableType::Bool;
  else if constexpr (std::is_same_v<T, int>) return VariableType::Int;
  else if constexpr (std::is_same_v<T, float>) return VariableType::Float;
  else return VariableType::String;
}

template <typename T>
std::string_view Expected() {
  if constexpr (std::is_same_v<T, bool>) return "true, false or a bool variable";
  else if constexpr (std::is_same_v<T, int>) return "a whole number or an int variable";
  else if constexpr (std::is_same_v<T, float>) return "a number or a float variable";
  else return "a text or a string variable";
}

// Parameter, Text and VariableName pass over the names on this list in silence, so using one adds
// no "unknown variable" error.
bool IsBroken(const FlowchartDefinition& def, std::string_view name) {
  return std::find(def.brokenVariables.begin(), def.brokenVariables.end(), name) != def.brokenVariables.end();
}

}  // namespace

// The result is either a reference or a literal: an unquoted $gold sets variable to "gold", and
// other scalars go to literal. After an error the data keeps its defaults, so the diagnostics are
// the only sign of failure.
template <typename T>
ValueData<T> CommandArgs::Parameter(const DataNode& n, std::string_view what) {
  ValueData<T> out;
  if (!n.IsScalar()) {
    Error(n.where, Cat("expected ", Expected<T>(), " for '", what, "', found ", n.KindName()));
    return out;
  }
  // Quotes turn a leading $ into plain text: for a string parameter, a quoted $5 is the literal
  // text $5, while an unquoted one asks for a variable named 5.
  if (!n.quoted && StartsWith(n.scalar, "$")) {
    std::string name = n.scalar.substr(1);
    if (IsBroken(def_, name)) return out;
    // The type has to match exactly, with no widening: an int variable is refused where a float is
    // needed.
    const Variable* v = def_.FindVariable(name);
    if (!v) {
      Error(n.where, Cat("unknown variable '$", name, "' in '", what, "' of ", command_));
    } else if (v->type() != TypeFor<T>()) {
      Error(n.where, Cat("variable '$", name, "' is ", VariableTypeName(v->type()), "; '", what, "' of ", command_,
                         " needs ", Expected<T>()));
    } else {
      out.variable = name;
    }
    return out;
  }
  // Only text may be written with or without quotes. A quoted true or 12 is an error for the bool
  // and number types, even though it would parse.
  if constexpr (std::is_same_v<T, std::string>) {
    out.literal = n.scalar;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (auto b = ParseBool(n.scalar); b && !n.quoted) out.literal = *b;
    else Error(n.where, Cat("expected ", Expected<T>(), " for '", what, "', found '", n.scalar, "'"));
  } else if constexpr (std::is_same_v<T, int>) {
    auto v = ParseInt(n.scalar);
    // The range is tested before the narrowing cast, so 3000000000, which is above 2147483647, is
    // reported and does not wrap to another number.
    if (v && !n.quoted && *v >= INT32_MIN && *v <= INT32_MAX) out.literal = static_cast<int>(*v);
    else Error(n.where, Cat("expected ", Expected<T>(), " for '", what, "', found '", n.scalar, "'"));
  } else {
    auto v = ParseDouble(n.scalar);
    if (v && !n.quoted) out.literal = static_cast<float>(*v);
    else Error(n.where, Cat("expected ", Expected<T>(), " for '", what, "', found '", n.scalar, "'"));
  }
  return out;
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here. A new parameter type needs its own line, besides its cases in TypeFor and
// Expected.
template ValueData<int> CommandArgs::Parameter<int>(const DataNode&, std::string_view);
template ValueData<float> CommandArgs::Parameter<float>(const DataNode&, std::string_view);
template ValueData<bool> CommandArgs::Parameter<bool>(const DataNode&, std::string_view);
template ValueData<std::string> CommandArgs::Parameter<std::string>(const DataNode&, std::string_view);

namespace {
// The fallback stands in only for an absent key. A value that is present but wrong yields what
// Parameter returns after its error.
template <typename T>
ValueData<T> Read(CommandArgs& a, std::string_view key, T fallback, bool required) {
  const DataNode* n = a.Node(key);
  if (!n) {
    if (required) a.Error(a.where(), Cat(a.commandName(), " needs '", key, "'"));
    ValueData<T> d;
    d.literal = std::move(fallback);
    return d;
  }
  return a.Parameter<T>(*n, key);
}
}  // namespace

IntegerData CommandArgs::Integer(std::string_view key, int fallback, bool required) {
  return Read<int>(*this, key, fallback, required);
}
FloatData CommandArgs::Float(std::string_view key, float fallback, bool required) {
  return Read<float>(*this, key, fallback, required);
}
BooleanData CommandArgs::Boolean(std::string_view key, bool fallback, bool required) {
  return Read<bool>(*this, key, fallback, required);
}

std::string CommandArgs::Text(std::string_view key, std::string fallback, bool required) {
  const DataNode* n = Node(key);
  if (!n) {
    if (required) Error(where(), Cat(command_, " needs '", key, "' (a text)"));
    return fallback;
  }
  if (!n->IsScalar()) {
    Error(n->where, Cat("expected a text for '", key, "', found ", n->KindName()));
    return fallback;
  }
  // The {$name} marks are only checked here, not replaced: the text is returned as written, even
  // when a name in it is unknown.
  for (const std::string& name : ReferencedVariables(n->scalar))
    if (!def_.FindVariable(name) && !IsBroken(def_, name))
      Error(n->where, Cat("unknown variable '{$", name, "}' in the text of '", key, "'"));
  return n->scalar;
}

std::string CommandArgs::VariableName(std::string_view key, std::vector<VariableType> types, bool required) {
  const DataNode* n = Node(key);
  if (!n) {
    if (required) Error(where(), Cat(command_, " needs '", key, "' (a variable)"));
    return {};
  }
  if (!n->IsScalar()) {
    Error(n->where, Cat("expected a variable name for '", key, "', found ", n->KindName()));
    return {};
  }
  // The $ is optional here, since this parameter can only be a variable: $gold and gold both give
  // "gold".
  std::string name = StartsWith(n->scalar, "$") ? n->scalar.substr(1) : n->scalar;
  if (IsBroken(def_, name)) return {};
  const Variable* v = def_.FindVariable(name);
  if (!v) {
    Error(n->where, Cat("unknown variable '$", name, "' in '", key, "' of ", command_));
    return {};
  }
  // An empty list of types accepts a variable of any type.
  if (!types.empty() && std::find(types.begin(), types.end(), v->type()) == types.end()) {
    std::vector<std::string> names;
    for (auto t : types) names.emplace_back(VariableTypeName(t));
    Error(n->where, Cat("variable '$", name, "' is ", VariableTypeName(v->type()), "; ", command_, " needs ",
                        Join(names, " or ")));
    return {};
  }
  return name;
}

std::string CommandArgs::BlockName(std::string_view key, bool required) {
  const DataNode* n = Node(key);
  if (!n) {
    if (required) Error(where(), Cat(command_, " needs '", key, "' (a block)"));
    return {};
  }
  if (!n->IsScalar()) {
    Error(n->where, Cat("expected a block name for '", key, "', found ", n->KindName()));
    return {};
  }
  // An unknown block is reported, yet its name is still returned; an empty result means that the
  // key was absent or its value unusable.
  if (def_.BlockIndex(n->scalar) < 0) Error(n->where, Cat("unknown block '", n->scalar, "' in '", key, "' of ", command_));
  return n->scalar;
}

std::string CommandArgs::ObjectPath(std::string_view key, bool required) {
  const DataNode* n = Node(key);
  if (!n) {
    if (required) Error(where(), Cat(command_, " needs '", key, "' (an object path such as Main/HUD/Shop)"));
    return {};
  }
  if (!n->IsScalar() || n->scalar.empty()) {
    Error(n->where, Cat("expected an object path such as Main/HUD/Shop for '", key, "'"));
    return {};
  }
  // Only the form is checked, that is a scalar with some text in it; whether such an object exists
  // is not looked up.
  return n->scalar;
}

void CommandArgs::Finish() {
  // The flag makes a second call do nothing, so no error is reported twice. A node that is not a
  // map has no parameter names to check.
  if (finished_ || !node_.IsMap()) return;
  finished_ = true;
  // If the command asked for "count" and "id" and the node holds "id" and "cuont", "cuont" is
  // reported at the place of its key.
  for (auto& [k, v] : node_.entries)
    if (std::find(read_.begin(), read_.end(), k.scalar) == read_.end())
      Error(k.where, Cat("unknown parameter '", k.scalar, "' of ", command_, DidYouMean(k.scalar, read_)));
}

}  // namespace pouty
