// set: {var: name, value: 5}           (op: set, the default)
// set: {var: money, op: add, value: $bonus}
// set: {var: money, op: subtract, value: 3}
// set: {var: flag, op: toggle}
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/builtin_commands.h"
#include "platform/story/flowchart.h"

namespace pouty {

namespace {

// Configure checks the arguments against the declared variable and leaves a literal or a reference
// in value_. Execute looks the target up by name on each run, so the command keeps no pointer into
// a flowchart.
class SetVariableCommand : public Command {
 public:
  enum class Op { Set, Add, Subtract, Toggle };

  void Configure(CommandArgs& args) override {
    if (!args.node().IsMap()) {
      args.Error(args.where(), "set needs {var: name, value: ...} (op: set, add, subtract or toggle)");
      return;
    }
    const DataNode* opNode = args.Node("op");
    if (opNode) {
      const std::string& s = opNode->scalar;
      if (s == "set") op_ = Op::Set;
      else if (s == "add") op_ = Op::Add;
      else if (s == "subtract") op_ = Op::Subtract;
      else if (s == "toggle") op_ = Op::Toggle;
      else args.Error(opNode->where, Cat("expected set, add, subtract or toggle for 'op', found '", s, "'"));
    }
    // For set the list stays empty, and the switch below handles all four types. Arithmetic is
    // limited to the two numeric types and toggle to bool.
    std::vector<VariableType> types;
    if (op_ == Op::Add || op_ == Op::Subtract) types = {VariableType::Int, VariableType::Float};
    if (op_ == Op::Toggle) types = {VariableType::Bool};
    variable_ = args.VariableName("var", types, true);
    // The declared type picks the parser below, so value_ ends up with the alternative that
    // matches the variable. When no variable is found, v is null and value_ keeps its default.
    const Variable* v = variable_.empty() ? nullptr : args.definition().FindVariable(variable_);
    const DataNode* value = args.Node("value");
    if (op_ == Op::Toggle) {
      if (value) args.Error(value->where, "toggle takes no value");
    } else if (!value) {
      args.Error(args.where(), "set needs 'value'");
    } else if (v) {
      switch (v->type()) {
        case VariableType::Bool: value_ = args.Parameter<bool>(*value, "value"); break;
        case VariableType::Int: value_ = args.Parameter<int>(*value, "value"); break;
        case VariableType::Float: value_ = args.Parameter<float>(*value, "value"); break;
        case VariableType::String: value_ = args.Parameter<std::string>(*value, "value"); break;
      }
    }
    args.Finish();
  }

  CommandResult Execute(CommandContext& ctx) override {
    Variable* v = ctx.flowchart.GetVariable(variable_);
    if (!v) {
      Log::Warning(Cat("set: flowchart '", ctx.flowchart.flowchartName(), "' has no variable '", variable_, "'"));
      return CommandResult::Continue();
    }
    switch (op_) {
      case Op::Toggle:
        if (auto* b = std::get_if<bool>(&v->value)) *b = !*b;
        break;
      case Op::Set:
        // The visit runs on whichever alternative Configure stored. A reference is read here, at
        // run time, so setting money from $bonus takes what bonus holds at this moment.
        std::visit([&](const auto& d) { ctx.flowchart.SetVariable(variable_, VariableValue(d.Value(ctx.flowchart))); },
                   value_);
        break;
      case Op::Add:
      case Op::Subtract: {
        // One sign serves both ops: with money at 10, subtracting 3 adds -1 * 3 and leaves 7.
        int sign = op_ == Op::Add ? 1 : -1;
        if (auto* i = std::get_if<int>(&v->value)) {
          // Variable and operand must both be int, or both float in the branch below; with any
          // other pairing the variable keeps its value.
          if (auto* d = std::get_if<IntegerData>(&value_)) *i += sign * d->Value(ctx.flowchart);
        } else if (auto* f = std::get_if<float>(&v->value)) {
          if (auto* d = std::get_if<FloatData>(&value_)) *f += static_cast<float>(sign) * d->Value(ctx.flowchart);
        }
        break;
      }
    }
    return CommandResult::Continue();
  }

  // Matches the variable written as well as one read through value_. A literal has an empty name
  // there, so it does not match a real one.
  bool HasReference(std::string_view name) const override {
    return variable_ == name || std::visit([&](const auto& d) { return d.variable == name; }, value_);
  }
  std::string GetSummary() const override { return variable_; }

 private:
  std::string variable_;
  Op op_ = Op::Set;
  // Starts as BooleanData, the first alternative, and stays so for toggle, which has no operand.
  std::variant<BooleanData, IntegerData, FloatData, StringData> value_;
};

}  // namespace

void RegisterVariableCommands(CommandRegistry& r) {
  r.Register(BuiltinInfo<SetVariableCommand>("set", "Variable", "Set Variable",
                                             "Sets, adds to, subtracts from or toggles a variable"));
}

}  // namespace pouty
