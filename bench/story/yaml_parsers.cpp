/*
 * Builds the loader's DataNode trees with two other YAML parsers and compares trees, so that the
 * parsers can be timed on equal work. The yaml-cpp route loads a whole document and copies it node
 * by node, while the libfyaml route feeds events to a DataTreeBuilder as they arrive. Both return
 * nullopt for text that does not parse or makes too large a tree. A separate count drains
 * libyaml's events without building anything. No state is kept between calls.
 */
#include "yaml_parsers.h"

#include <libfyaml.h>
#include <yaml.h>
#include <yaml-cpp/yaml.h>

#include "platform/engine/strings.h"
#include "platform/story/data_tree_builder.h"

namespace pouty::bench {

namespace {

// nodesLeft is one budget shared by the whole recursion. An aliased node is copied again at each
// use, so a short text could otherwise unfold into a huge tree.
DataNode Convert(const YAML::Node& n, const std::string& file, size_t& nodesLeft, int depth) {
  if (depth > kMaxDataDepth || nodesLeft == 0) throw std::runtime_error("too large");
  --nodesLeft;
  DataNode d;
  d.where = {file, n.Mark().line + 1, n.Mark().column + 1};
  d.offset = n.Mark().pos < 0 ? 0 : static_cast<size_t>(n.Mark().pos);
  switch (n.Type()) {
    case YAML::NodeType::Undefined:
    case YAML::NodeType::Null: break;
    case YAML::NodeType::Scalar:
      d.kind = DataNode::Kind::Scalar;
      d.scalar = n.Scalar();
      // yaml-cpp gives an untagged scalar the tag "!" when it is not plain and "?" when it is.
      d.quoted = n.Tag() == "!";
      break;
    case YAML::NodeType::Sequence:
      d.kind = DataNode::Kind::Sequence;
      d.flow = n.Style() == YAML::EmitterStyle::Flow;
      for (const auto& item : n) d.items.push_back(Convert(item, file, nodesLeft, depth + 1));
      break;
    case YAML::NodeType::Map:
      d.kind = DataNode::Kind::Map;
      d.flow = n.Style() == YAML::EmitterStyle::Flow;
      for (const auto& kv : n) {
        DataNode key = Convert(kv.first, file, nodesLeft, depth + 1);
        d.entries.push_back(DataEntry{std::move(key), Convert(kv.second, file, nodesLeft, depth + 1)});
      }
      break;
  }
  return d;
}

// The view points at text held for the token, so it must be used before the event is freed. A
// missing anchor or tag is a null token and gives an empty view.
std::string_view TokenText(fy_token* t) {
  if (!t) return {};
  size_t len = 0;
  const char* s = fy_token_get_text(t, &len);
  return s ? std::string_view(s, len) : std::string_view();
}

}  // namespace

std::optional<DataNode> ParseWithYamlCpp(std::string_view text, const std::string& fileName) {
  try {
    // A text of 100 bytes may make 116 nodes; the 117th throws, and the catch below turns that
    // into nullopt.
    size_t nodesLeft = text.size() + 16;
    return Convert(YAML::Load(std::string(text)), fileName, nodesLeft, 0);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<DataNode> ParseWithFyaml(std::string_view text, const std::string& fileName) {
  fy_parse_cfg cfg{};
  // libyaml follows YAML 1.1, so libfyaml is told to assume the same version when the text names
  // none.
  cfg.flags = static_cast<fy_parse_cfg_flags>(FYPCF_QUIET | FYPCF_DEFAULT_VERSION_1_1);
  fy_parser* p = fy_parser_create(&cfg);
  if (!p || fy_parser_set_string(p, text.data(), text.size()) != 0) {
    if (p) fy_parser_destroy(p);
    return std::nullopt;
  }
  DataTreeBuilder tree(text, fileName);
  std::optional<DataNode> out;
  try {
    // A null event means either the end of the stream or an error, hence the error check after the
    // loop.
    while (fy_event* e = fy_parser_parse(p)) {
      const fy_mark* m = fy_event_start_mark(e);
      DataMark at{m ? static_cast<size_t>(m->line) : 0, m ? m->input_pos : 0};
      const bool flow = fy_event_get_node_style(e) == FYNS_FLOW;
      switch (e->type) {
        case FYET_MAPPING_START: tree.StartMap(at, TokenText(e->mapping_start.anchor), flow); break;
        case FYET_SEQUENCE_START: tree.StartSequence(at, TokenText(e->sequence_start.anchor), flow); break;
        case FYET_MAPPING_END:
        case FYET_SEQUENCE_END: tree.End(); break;
        case FYET_SCALAR: {
          std::string_view tag = TokenText(e->scalar.tag);
          // libfyaml places a quoted text after its opening quote.
          const fy_scalar_style style = fy_token_scalar_style(e->scalar.value);
          // In a: "hi" the quote is at offset 3 and libfyaml reports 4, so one is taken off.
          if ((style == FYSS_SINGLE_QUOTED || style == FYSS_DOUBLE_QUOTED) && !e->scalar.anchor && !e->scalar.tag &&
              at.offset > 0)
            --at.offset;
          tree.Scalar(at, TokenText(e->scalar.anchor), TokenText(e->scalar.value),
                      style == FYSS_PLAIN, tag);
          break;
        }
        case FYET_ALIAS: tree.Alias(at, TokenText(e->alias.anchor)); break;
        case FYET_STREAM_END: out = tree.Take(); break;
        default: break;
      }
      fy_parser_event_free(p, e);
    }
  } catch (const DataTooLarge&) {
  }
  if (fy_parser_get_stream_error(p)) out.reset();
  fy_parser_destroy(p);
  return out;
}

size_t CountLibyamlEvents(std::string_view text) {
  yaml_parser_t p;
  yaml_parser_initialize(&p);
  yaml_parser_set_input_string(&p, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  size_t n = 0;
  for (bool more = true; more;) {
    yaml_event_t e;
    if (!yaml_parser_parse(&p, &e)) break;
    // The type is read first because yaml_event_delete clears the event.
    more = e.type != YAML_STREAM_END_EVENT;
    ++n;
    yaml_event_delete(&e);
  }
  yaml_parser_delete(&p);
  return n;
}

// Goes depth first and returns an empty string when the trees match. File names are not compared.
std::string FirstDifference(const DataNode& a, const DataNode& b) {
  auto here = [&](std::string_view what) {
    return Cat(a.where.ToString(), " (", a.offset, ") against ", b.where.ToString(), " (", b.offset, "): ", what, " '",
               a.scalar, "' '", b.scalar, "'");
  };
  if (a.kind != b.kind) return here("kind");
  if (a.where.line != b.where.line || a.where.column != b.where.column || a.offset != b.offset) return here("place");
  if (a.scalar != b.scalar) return here("text");
  if (a.quoted != b.quoted) return here("quoted");
  if (a.flow != b.flow) return here("flow");
  // Equal sizes let the loops below index b by a's counts. Entries are paired by position, so the
  // same keys in another order count as a difference.
  if (a.items.size() != b.items.size() || a.entries.size() != b.entries.size()) return here("size");
  for (size_t i = 0; i < a.items.size(); ++i)
    if (auto d = FirstDifference(a.items[i], b.items[i]); !d.empty()) return d;
  for (size_t i = 0; i < a.entries.size(); ++i) {
    if (auto d = FirstDifference(a.entries[i].first, b.entries[i].first); !d.empty()) return d;
    if (auto d = FirstDifference(a.entries[i].second, b.entries[i].second); !d.empty()) return d;
  }
  return {};
}

}  // namespace pouty::bench
