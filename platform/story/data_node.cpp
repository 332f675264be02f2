#include "platform/story/data_node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "platform/engine/strings.h"
#include "platform/io/durable_file.h"

namespace pouty {

std::string SourceLocation::ToString() const { return Cat(file, ":", line, ":", column); }

const DataNode* DataNode::Get(std::string_view key) const {
  if (kind != Kind::Map) return nullptr;
  for (auto& [k, v] : entries)
    if (k.scalar == key) return &v;
  return nullptr;
}

std::string_view DataNode::KindName() const {
  switch (kind) {
    case Kind::Null: return "nothing";
    case Kind::Scalar: return "a text";
    case Kind::Sequence: return "a list";
    case Kind::Map: return "a mapping";
  }
  return "?";
}

void Diagnostics::Error(const SourceLocation& where, std::string message, int rank) {
  errors_.push_back({where, std::move(message), rank});
}

void Diagnostics::Warning(const SourceLocation& where, std::string message) {
  warnings_.push_back({where, std::move(message), 1});
}

void Diagnostics::Append(const Diagnostics& other) {
  errors_.insert(errors_.end(), other.errors_.begin(), other.errors_.end());
  warnings_.insert(warnings_.end(), other.warnings_.begin(), other.warnings_.end());
}

std::string Diagnostics::Format() const {
  std::vector<const Diagnostic*> sorted;
  for (auto& e : errors_) sorted.push_back(&e);
  // Root causes first, then in reading order; a stable sort keeps the order
  // of several messages at one place.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Diagnostic* a, const Diagnostic* b) {
    if (a->rank != b->rank) return a->rank < b->rank;
    if (a->where.file != b->where.file) return a->where.file < b->where.file;
    if (a->where.line != b->where.line) return a->where.line < b->where.line;
    return a->where.column < b->where.column;
  });
  std::string out;
  for (auto* e : sorted) out += Cat(e->where.ToString(), ": error: ", e->message, "\n");
  for (auto& w : warnings_) out += Cat(w.where.ToString(), ": warning: ", w.message, "\n");
  return out;
}

namespace {

SourceLocation At(const std::string& file, const YAML::Mark& m) {
  return {file, m.line + 1, m.column + 1};
}

struct TooLarge {
  YAML::Mark mark;
  std::string why;
};

struct Budget {
  size_t nodesLeft;
};

DataNode Convert(const YAML::Node& n, const std::string& file, Budget& budget, int depth) {
  if (depth > kMaxDataDepth) throw TooLarge{n.Mark(), Cat("nested deeper than ", kMaxDataDepth, " levels")};
  if (budget.nodesLeft == 0)
    throw TooLarge{n.Mark(), "aliases expand it to more values than it has bytes; write the values out"};
  --budget.nodesLeft;
  DataNode d;
  d.where = At(file, n.Mark());
  d.offset = n.Mark().pos < 0 ? 0 : static_cast<size_t>(n.Mark().pos);
  switch (n.Type()) {
    case YAML::NodeType::Undefined:
    case YAML::NodeType::Null:
      d.kind = DataNode::Kind::Null;
      break;
    case YAML::NodeType::Scalar:
      d.kind = DataNode::Kind::Scalar;
      d.scalar = n.Scalar();
      d.quoted = n.Tag() == "!";
      break;
    case YAML::NodeType::Sequence:
      d.kind = DataNode::Kind::Sequence;
      d.flow = n.Style() == YAML::EmitterStyle::Flow;
      for (const auto& item : n) d.items.push_back(Convert(item, file, budget, depth + 1));
      break;
    case YAML::NodeType::Map:
      d.kind = DataNode::Kind::Map;
      d.flow = n.Style() == YAML::EmitterStyle::Flow;
      for (const auto& kv : n) {
        DataNode key = Convert(kv.first, file, budget, depth + 1);
        d.entries.push_back(DataEntry{std::move(key), Convert(kv.second, file, budget, depth + 1)});
      }
      break;
  }
  return d;
}

// What the parser wanted where it stopped, in an author's words.
std::string Expected(const std::string& msg) {
  struct Hint {
    const char* message;
    const char* expected;
  };
  static const Hint kHints[] = {
      {"end of map flow not found", "expected '}' to close the {...} mapping, or ',' between its entries"},
      {"end of sequence flow not found", "expected ']' to close the [...] list, or ',' between its items"},
      {"end of map not found",
       "expected each 'key: value' lined up with the keys above it, and each '- ' item with the items above it"},
      {"end of sequence not found", "expected each '- ' item lined up with the items above it"},
      {"illegal map value", "expected a line of its own for this 'key: value', or quotes around a text holding ': '"},
      {"illegal block entry", "expected a '- ' list item only where a list goes: check its indentation"},
      {"illegal map key", "expected a plain key before ':'"},
      {"illegal flow end", "expected no '}' or ']' without its opening bracket"},
      {"unknown escape character", "expected only \\n, \\\", \\\\ and the like after a backslash in a \"...\" text"},
      {"illegal EOF in scalar", "expected the closing quote of a text"},
      {"end of verbatim tag not found", "expected '>' to close a !<...> tag"},
      {"illegal tab", "expected spaces, not tabs, for indentation"},
  };
  for (const Hint& h : kHints)
    if (msg.find(h.message) != std::string::npos) return h.expected;
  return "expected YAML: 'key: value' lines, '- ' list items, indented with spaces";
}

}  // namespace

std::optional<DataNode> ParseData(std::string_view text, const std::string& fileName, Diagnostics& diag) {
  try {
    YAML::Node root = YAML::Load(std::string(text));
    Budget budget{text.size() + 16};
    return Convert(root, fileName, budget, 0);
  } catch (const TooLarge& e) {
    diag.Error(At(fileName, e.mark), Cat("the file is refused: ", e.why), 0);
    return std::nullopt;
  } catch (const YAML::Exception& e) {
    diag.Error(At(fileName, e.mark), Cat("the file is not valid YAML: ", Expected(e.msg), " (the parser says: ", e.msg, ")"), 0);
    return std::nullopt;
  }
}

std::optional<DataNode> ParseDataFile(const std::filesystem::path& path, Diagnostics& diag) {
  std::string err;
  auto text = ReadWholeFile(path, &err);
  if (!text) {
    diag.Error({path.string(), 1, 1}, Cat("cannot read the file: ", err), 0);
    return std::nullopt;
  }
  return ParseData(*text, path.string(), diag);
}

// ---------------------------------------------------------------- DataReader

DataReader::DataReader(const DataNode& map, Diagnostics& diag, std::string what)
    : map_(map), diag_(diag), what_(std::move(what)) {}

const DataNode* DataReader::Node(std::string_view key) {
  read_.emplace_back(key);
  return map_.Get(key);
}

const DataNode* DataReader::Required(std::string_view key, bool required, std::string_view expected) {
  const DataNode* n = Node(key);
  if (!n && required) diag_.Error(map_.where, Cat(what_, " needs '", key, "' (", expected, ")"));
  if (n && !n->IsScalar()) {
    diag_.Error(n->where, Cat("expected ", expected, " for '", key, "', found ", n->KindName()));
    return nullptr;
  }
  return n;
}

int DataReader::Int(std::string_view key, int fallback, bool required) {
  const DataNode* n = Required(key, required, "a whole number");
  if (!n) return fallback;
  auto v = ParseInt(n->scalar);
  if (!v || *v < INT32_MIN || *v > INT32_MAX) {
    diag_.Error(n->where, Cat("expected a whole number for '", key, "', found '", n->scalar, "'"));
    return fallback;
  }
  return static_cast<int>(*v);
}

float DataReader::Float(std::string_view key, float fallback, bool required) {
  const DataNode* n = Required(key, required, "a number");
  if (!n) return fallback;
  auto v = ParseDouble(n->scalar);
  if (!v) {
    diag_.Error(n->where, Cat("expected a number for '", key, "', found '", n->scalar, "'"));
    return fallback;
  }
  return static_cast<float>(*v);
}

bool DataReader::Bool(std::string_view key, bool fallback, bool required) {
  const DataNode* n = Required(key, required, "true or false");
  if (!n) return fallback;
  auto v = ParseBool(n->scalar);
  if (!v) {
    diag_.Error(n->where, Cat("expected true or false for '", key, "', found '", n->scalar, "'"));
    return fallback;
  }
  return *v;
}

std::string DataReader::Text(std::string_view key, std::string fallback, bool required) {
  const DataNode* n = Required(key, required, "a text");
  return n ? n->scalar : fallback;
}

void DataReader::Finish() {
  for (auto& [k, v] : map_.entries)
    if (std::find(read_.begin(), read_.end(), k.scalar) == read_.end())
      diag_.Error(k.where, Cat("unknown key '", k.scalar, "' in ", what_));
}

}  // namespace pouty
