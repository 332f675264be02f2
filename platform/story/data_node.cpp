/*
 * Turns YAML text into a DataNode tree and reads typed fields out of its mappings, gathering
 * errors along the way instead of stopping the caller. ParseDataFile loads the text and hands it
 * to ParseData, where Build pulls libyaml events one by one and forwards them to a
 * DataTreeBuilder. A syntax fault leaves Build as an exception, which ParseData turns into a rank
 * 0 error and an empty result. A DataReader then works on one finished mapping: its getters note
 * the keys they ask for, and Finish, called last, compares these notes with what was written.
 */
#include "platform/story/data_node.h"

#include <yaml.h>

#include <algorithm>

#include "platform/engine/strings.h"
#include "platform/io/durable_file.h"
#include "platform/story/data_tree_builder.h"

namespace pouty {

std::string SourceLocation::ToString() const { return Cat(file, ":", line, ":", column); }

// Scans the entries in written order, so the first of two equal keys wins. The pointer leads into
// this node's own entries and holds as long as they are not changed.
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

// Sorts pointers, so errors_ itself keeps the order of reporting. Warnings follow after the
// errors, unsorted.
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

// libyaml counts its places in characters; the tree keeps bytes.
class ByteOffsets {
 public:
  explicit ByteOffsets(std::string_view text) : text_(text) {
    // The reader drops a byte order mark before it counts.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") start_ = bytes_ = 3;
  }
  // Places come in reading order, so each walks on from the last one.
  size_t operator()(size_t index) {
    // An index before the last one restarts from the text's beginning, since the walk can only go
    // forward: after index 10, asking for 4 counts again from start_.
    if (index < chars_) chars_ = 0, bytes_ = start_;
    while (chars_ < index && bytes_ < text_.size()) {
      auto lead = static_cast<unsigned char>(text_[bytes_]);
      // The lead byte of a UTF-8 character tells its length. In "é: x" the lead 0xC3 counts 2
      // bytes, so character index 1 (the colon) becomes byte offset 2.
      bytes_ += lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      ++chars_;
    }
    // A multi-byte character cut off at the end of the text would carry the count past it, hence
    // the cap.
    return std::min(bytes_, text_.size());
  }

 private:
  std::string_view text_;
  size_t start_ = 0, chars_ = 0, bytes_ = 0;
};

// What the parser wanted where it stopped: the fault's short name (the words
// these messages have always used, whatever parser read the file), and what
// an author should write instead.
struct Fault {
  std::string name;
  std::string expected;
};

// Looks for each hint's words inside libyaml's message, and the first match wins. "did not find
// expected ',' or '}'" contains the first row's words and gives "end of map flow not found". An
// empty context in a row matches whatever context is passed.
Fault Explain(std::string_view problem, std::string_view context) {
  struct Hint {
    const char* problem;
    const char* context;  // "" for any
    const char* name;
    const char* expected;
  };
  static const Hint kHints[] = {
      {"',' or '}'", "", "end of map flow not found",
       "expected '}' to close the {...} mapping, or ',' between its entries"},
      {"',' or ']'", "", "end of sequence flow not found",
       "expected ']' to close the [...] list, or ',' between its items"},
      {"expected key", "", "end of map not found",
       "expected each 'key: value' lined up with the keys above it, and each '- ' item with the items above it"},
      {"expected '-' indicator", "", "end of sequence not found",
       "expected each '- ' item lined up with the items above it"},
      {"mapping values are not allowed", "", "illegal map value",
       "expected a line of its own for this 'key: value', or quotes around a text holding ': '"},
      {"block sequence entries are not allowed", "", "illegal block entry",
       "expected a '- ' list item only where a list goes: check its indentation"},
      {"could not find expected ':'", "", "illegal map key", "expected a plain key before ':'"},
      {"unknown escape character", "", "unknown escape character",
       "expected only \\n, \\\", \\\\ and the like after a backslash in a \"...\" text"},
      {"unexpected end of stream", "quoted scalar", "illegal EOF in scalar", "expected the closing quote of a text"},
      {"expected '>'", "", "end of verbatim tag not found", "expected '>' to close a !<...> tag"},
      {"tab character", "", "illegal tab", "expected spaces, not tabs, for indentation"},
      {"expected node content", "", "illegal flow end",
       "expected a value here, and no '}' or ']' without its opening bracket"},
  };
  for (const Hint& h : kHints)
    if (problem.find(h.problem) != std::string_view::npos && context.find(h.context) != std::string_view::npos)
      return {h.name, h.expected};
  // No hint fits: the parser's own words become the name, beside general advice.
  std::string said(problem);
  if (!context.empty()) said = Cat(said, " ", context);
  return {said, "expected YAML: 'key: value' lines, '- ' list items, indented with spaces"};
}

struct NotYaml {
  DataMark mark;
  Fault fault;
};

// libyaml leaves an absent anchor or tag null; this makes it an empty view. The view borrows the
// event's memory.
std::string_view Text(const yaml_char_t* s) { return s ? reinterpret_cast<const char*>(s) : std::string_view(); }

// The one document of `text`, through libyaml's event parser.
DataNode Build(std::string_view text, DataTreeBuilder& tree) {
  yaml_parser_t parser;
  if (!yaml_parser_initialize(&parser)) throw NotYaml{{}, {"out of memory", "a smaller file"}};
  // Frees the parser on each way out of Build, the exceptions thrown below or by the tree
  // included. It is set up only after initialization has succeeded.
  struct Release {
    yaml_parser_t* p;
    ~Release() { yaml_parser_delete(p); }
  } release{&parser};
  // libyaml reads from this buffer without copying it, so the text must stay alive until parsing
  // ends.
  yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  ByteOffsets bytes(text);
  // Lines stay 0-based as libyaml counts them; the character index becomes a byte offset.
  auto at = [&](const yaml_mark_t& m) { return DataMark{m.line, bytes(m.index)}; };
  int documents = 0;
  for (;;) {
    yaml_event_t e;
    if (!yaml_parser_parse(&parser, &e)) {
      if (parser.error == YAML_READER_ERROR) {
        // Broken UTF-8 and the like: the reader knows only the byte.
        size_t offset = std::min(parser.problem_offset, text.size());
        // Counting the newlines before the offset gives a 0-based line, like libyaml's marks: in
        // "a\nb\n" followed by a bad byte, offset 4 has two newlines before it, so the line is 2.
        size_t line = static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
        throw NotYaml{{line, offset}, {parser.problem ? parser.problem : "unreadable text", "expected UTF-8 text"}};
      }
      const DataMark mark = at(parser.problem_mark);
      Fault fault = Explain(parser.problem ? parser.problem : "", parser.context ? parser.context : "");
      // libyaml names no character it cannot start a token with.
      const char c = mark.offset < text.size() ? text[mark.offset] : '\0';
      // A tab replaces the whole fault, while '@' and '`' below change just the advice and keep
      // the parser's name. Both must come after Explain, whose result they override.
      if (c == '\t') fault = {"illegal tab", "expected spaces, not tabs, for indentation"};
      if (c == '@' || c == '`') fault.expected = "expected quotes around a text that starts with '@' or '`'";
      throw NotYaml{mark, std::move(fault)};
    }
    // Declared inside the loop, so each event is freed before the next is parsed. Anchor, tag and
    // scalar memory goes with it, and the tree must copy whatever it keeps.
    struct Event {
      yaml_event_t* e;
      ~Event() { yaml_event_delete(e); }
    } event{&e};
    const DataMark here = at(e.start_mark);
    switch (e.type) {
      // The way out of the loop on success. A text without any document also ends here, with no
      // node handed to the tree.
      case YAML_STREAM_END_EVENT: return tree.Take();
      case YAML_DOCUMENT_START_EVENT:
        if (++documents > 1)
          throw NotYaml{here, {"a second document", "expected one document: no '---' after the first one"}};
        break;
      case YAML_MAPPING_START_EVENT:
        tree.StartMap(here, Text(e.data.mapping_start.anchor), e.data.mapping_start.style == YAML_FLOW_MAPPING_STYLE);
        break;
      case YAML_SEQUENCE_START_EVENT:
        tree.StartSequence(here, Text(e.data.sequence_start.anchor),
                           e.data.sequence_start.style == YAML_FLOW_SEQUENCE_STYLE);
        break;
      case YAML_MAPPING_END_EVENT:
      // One call closes either kind, as libyaml's events come properly nested.
      case YAML_SEQUENCE_END_EVENT: tree.End(); break;
      case YAML_SCALAR_EVENT:
        // The length is passed along because a scalar may hold a zero byte. The plain flag lets
        // the tree tell 12 from "12".
        tree.Scalar(here, Text(e.data.scalar.anchor),
                    {reinterpret_cast<const char*>(e.data.scalar.value), e.data.scalar.length},
                    e.data.scalar.style == YAML_PLAIN_SCALAR_STYLE, Text(e.data.scalar.tag));
        break;
      case YAML_ALIAS_EVENT:
        // The event parser does not resolve aliases itself, so an unknown anchor first shows up
        // here.
        if (!tree.Alias(here, Text(e.data.alias.anchor)))
          throw NotYaml{here, {"the referenced anchor is not defined",
                               Cat("expected an anchor '&", Text(e.data.alias.anchor), "' before this alias")}};
        break;
      // Stream start and document end carry nothing for the tree.
      default: break;
    }
  }
}

}  // namespace

std::optional<DataNode> ParseData(std::string_view text, const std::string& fileName, Diagnostics& diag) {
  // Lives outside the try block because the handlers need it to turn a mark into a file location.
  DataTreeBuilder tree(text, fileName);
  try {
    return Build(text, tree);
  } catch (const DataTooLarge& e) {
    diag.Error(tree.Where(e.mark), Cat("the file is refused: ", e.why), 0);
  } catch (const NotYaml& e) {
    diag.Error(tree.Where(e.mark), Cat("the file is not valid YAML: ", e.fault.expected, " (the parser says: ", e.fault.name, ")"), 0);
  }
  return std::nullopt;
}

std::optional<DataNode> ParseDataFile(const std::filesystem::path& path, Diagnostics& diag) {
  std::string err;
  auto text = ReadWholeFile(path, &err);
  if (!text) {
    // No text means no real place, so the error points at the file's start.
    diag.Error({path.string(), 1, 1}, Cat("cannot read the file: ", err), 0);
    return std::nullopt;
  }
  return ParseData(*text, path.string(), diag);
}

// ---------------------------------------------------------------- DataReader

DataReader::DataReader(const DataNode& map, Diagnostics& diag, std::string what)
    : map_(map), diag_(diag), what_(std::move(what)) {}

const DataNode* DataReader::Node(std::string_view key) {
  // Noted even when the key is absent or later proves mistyped, so a mistyped value is not
  // reported a second time as an unknown key.
  read_.emplace_back(key);
  return map_.Get(key);
}

// Absent and optional gives null silently; absent and required is reported at the mapping, there
// being no node to point at. A value that is not a scalar is an error even for an optional key.
// The getters answer null with their fallback.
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
  // Keeps the cast below from changing the value: 3000000000 exceeds 2147483647, so it is reported
  // and the fallback returned.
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
  // Narrowing rounds to the nearest float: 16777217 comes out as 16777216.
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

// Takes a scalar as it stands, so 12 gives "12". An empty text that was written stays empty; the
// fallback serves only a missing or mistyped value.
std::string DataReader::Text(std::string_view key, std::string fallback, bool required) {
  const DataNode* n = Required(key, required, "a text");
  return n ? n->scalar : fallback;
}

// Call it after the last getter, since a key read later would already be reported. It checks this
// mapping's own keys and not those of nested ones, and a second call would repeat the errors.
void DataReader::Finish() {
  for (auto& [k, v] : map_.entries)
    if (std::find(read_.begin(), read_.end(), k.scalar) == read_.end())
      diag_.Error(k.where, Cat("unknown key '", k.scalar, "' in ", what_));
}

}  // namespace pouty
