/*
 * Reads the test of an if or else-if from either written form, checks it against the flowchart
 * definition, and evaluates it against the variables of a running flowchart. Parse reduces both
 * forms to a variable name, an operator text and an operand node, which one shared tail then
 * checks and stores. valid_ is set last, so an early return leaves a condition that Evaluate takes
 * as false. For the mapping form Parse calls args.Finish itself, so a caller that wants further
 * keys must read them first.
 */
#include "platform/story/condition.h"

#include <vector>

#include "platform/engine/strings.h"
#include "platform/story/flowchart.h"

namespace pouty {

namespace {

std::optional<Condition::Op> ParseOp(std::string_view s) {
  // A single = is accepted as ==, and Describe later prints it as ==.
  if (s == "==" || s == "=") return Condition::Op::Eq;
  if (s == "!=") return Condition::Op::Ne;
  if (s == "<") return Condition::Op::Lt;
  if (s == "<=") return Condition::Op::Le;
  if (s == ">") return Condition::Op::Gt;
  if (s == ">=") return Condition::Op::Ge;
  return std::nullopt;
}

std::string_view OpText(Condition::Op op) {
  switch (op) {
    case Condition::Op::Eq: return "==";
    case Condition::Op::Ne: return "!=";
    case Condition::Op::Lt: return "<";
    case Condition::Op::Le: return "<=";
    case Condition::Op::Gt: return ">";
    case Condition::Op::Ge: return ">=";
  }
  return "?";
}

template <typename T>
bool Compare(const T& a, Condition::Op op, const T& b) {
  switch (op) {
    case Condition::Op::Eq: return a == b;
    case Condition::Op::Ne: return a != b;
    case Condition::Op::Lt: return a < b;
    case Condition::Op::Le: return a <= b;
    case Condition::Op::Gt: return a > b;
    case Condition::Op::Ge: return a >= b;
  }
  return false;
}

std::string Unquote(std::string_view s) {
  // The size test keeps a lone quote mark, which is both front and back, from being taken for a
  // pair and stripped to nothing.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
    return std::string(s.substr(1, s.size() - 2));
  return std::string(s);
}

}  // namespace

Condition Condition::Parse(CommandArgs& args) {
  Condition c;
  const DataNode& n = args.node();
  const DataNode* varNode = nullptr;
  DataNode operand;  // synthetic for the short form
  const DataNode* operandNode = nullptr;
  std::string varName;
  bool negate = false;
  std::string opText = "==";
  SourceLocation opWhere = n.where;

  if (n.IsScalar()) {
    // "$name", "!$name" or "$name OP value" (value may hold spaces).
    std::string_view s = Trim(n.scalar);
    // Without a space the whole text counts as the left side: $gold>=2 looks for a variable named
    // gold>=2 and normally ends in the unknown-variable error.
    size_t sp = s.find(' ');
    std::string_view left = s.substr(0, sp);
    if (StartsWith(left, "!")) {
      negate = true;
      left.remove_prefix(1);
    }
    if (!StartsWith(left, "$")) {
      args.Error(n.where, Cat("expected a condition such as \"$name >= 2\" or \"$flag\", found '", n.scalar, "'"));
      return c;
    }
    varName = std::string(left.substr(1));
    if (sp != std::string_view::npos) {
      std::string_view rest = Trim(s.substr(sp + 1));
      size_t sp2 = rest.find(' ');
      if (negate || sp2 == std::string_view::npos) {
        args.Error(n.where, Cat("expected \"$name OP value\" with OP one of == != < <= > >=, found '", n.scalar, "'"));
        return c;
      }
      opText = std::string(rest.substr(0, sp2));
      operand.kind = DataNode::Kind::Scalar;
      // Example: $clothes == "Red Dress" gives the operator == and the scalar Red Dress, with
      // quoted set. The flag is taken before Unquote removes the marks, so that "$other" in quotes
      // stays text and is not read as a reference.
      std::string_view value = Trim(rest.substr(sp2 + 1));
      operand.quoted = !value.empty() && (value.front() == '"' || value.front() == '\'');
      operand.scalar = Unquote(value);
      operand.where = n.where;
      operandNode = &operand;
    }
    varNode = &n;
  } else if (n.IsMap()) {
    varNode = args.Node("var");
    if (!varNode || !varNode->IsScalar()) {
      args.Error(varNode ? varNode->where : n.where, "the condition needs 'var': the variable to test");
      // Marks the two other keys as read, so that Finish reports just the keys a condition does
      // not know.
      args.Node("op");
      args.Node("value");
      args.Finish();
      return c;
    }
    varName = StartsWith(varNode->scalar, "$") ? varNode->scalar.substr(1) : varNode->scalar;
    if (const DataNode* o = args.Node("op")) {
      opText = o->scalar;
      opWhere = o->where;
    }
    operandNode = args.Node("value");
    args.Finish();
  } else {
    args.Error(n.where, "expected a condition such as \"$name >= 2\" or {var: name, op: \">=\", value: 2}");
    return c;
  }

  const FlowchartDefinition& def = args.definition();
  for (auto& b : def.brokenVariables)
    if (b == varName) return c;
  const Variable* v = def.FindVariable(varName);
  if (!v) {
    args.Error(varNode->where, Cat("unknown variable '$", varName, "' in the condition"));
    return c;
  }
  // Set before the remaining checks, so HasReference still finds the variable in a condition that
  // turns out invalid.
  c.variable_ = varName;
  c.type_ = v->type();
  auto op = ParseOp(opText);
  if (!op) {
    args.Error(opWhere, Cat("expected a comparison == != < <= > >=, found '", opText, "'"));
    return c;
  }
  c.op_ = *op;
  if ((c.type_ == VariableType::Bool || c.type_ == VariableType::String) && c.op_ != Op::Eq && c.op_ != Op::Ne) {
    args.Error(opWhere, Cat("variable '$", varName, "' is ", VariableTypeName(c.type_), "; it compares with == or != only"));
    return c;
  }
  if (!operandNode) {
    if (c.type_ != VariableType::Bool) {
      args.Error(varNode->where, Cat("variable '$", varName, "' is ", VariableTypeName(c.type_),
                                     "; the condition needs a value to compare it with"));
      return c;
    }
    // In the short form, where the operator is ==, $music compares with true and !$music with
    // false.
    c.operand_ = BooleanData{!negate, {}};
    c.valid_ = true;
    return c;
  }
  // Parameter has no failure result, so a rise in the error count is what marks the operand as
  // bad.
  size_t before = args.diagnostics().errorCount();
  // The operand is read as the variable's own type, so both sides of the comparison in Evaluate
  // share one type.
  switch (c.type_) {
    case VariableType::Bool: c.operand_ = args.Parameter<bool>(*operandNode, "value"); break;
    case VariableType::Int: c.operand_ = args.Parameter<int>(*operandNode, "value"); break;
    case VariableType::Float: c.operand_ = args.Parameter<float>(*operandNode, "value"); break;
    case VariableType::String: c.operand_ = args.Parameter<std::string>(*operandNode, "value"); break;
  }
  c.valid_ = args.diagnostics().errorCount() == before;
  return c;
}

bool Condition::Evaluate(const Flowchart& f) const {
  if (!valid_) return false;
  const Variable* v = f.GetVariable(variable_);
  // The variable is looked up by name at each evaluation; if it is gone or has another type the
  // test is false, even for !=.
  if (!v || v->type() != type_) return false;
  return std::visit(
      [&](const auto& data) -> bool {
        using D = std::decay_t<decltype(data)>;
        using T = decltype(D::literal);
        // Guards std::get, which throws when the stored value is not a T.
        if (!std::holds_alternative<T>(v->value)) return false;
        return Compare<T>(std::get<T>(v->value), op_, data.Value(f));
      },
      operand_);
}

bool Condition::HasReference(std::string_view name) const {
  if (variable_ == name) return true;
  return std::visit([&](const auto& d) { return d.variable == name; }, operand_);
}

// The short form is written out in full: !$music gives $music == followed by the text of false.
std::string Condition::Describe() const {
  std::string rhs = std::visit(
      [](const auto& d) { return d.IsReference() ? "$" + d.variable : ValueText(VariableValue(d.literal)); }, operand_);
  return Cat("$", variable_, " ", OpText(op_), " ", rhs);
}

}  // namespace pouty
