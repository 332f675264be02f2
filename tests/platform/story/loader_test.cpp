// Authoring errors: each broken snippet gives exactly the listed messages,
// root causes first, with no follow-on errors.
#include "platform/engine/strings.h"
#include "story_fixture.h"

namespace pouty::test {
namespace {

// Feeds broken texts to the flowchart loader and the YAML reader beneath it, and compares the
// reported messages and their places. A table of snippets drives one parameterised test that wants
// the exact error list in order. Separate tests cover the order of errors across a file, the
// limits on alias expansion and nesting, the byte positions recorded for nodes, and the wording
// for text that isn't valid YAML.
struct BrokenCase {
  const char* name;
  const char* yaml;
  std::vector<std::string> errors;  // "line:column: error: message", in order
};

// Reduces formatted diagnostics to what a case lists. It keeps the lines that hold an error and
// cuts each after its first colon, so "broken.yaml:3:7: error: ..." becomes "3:7: error: ...".
// This relies on a file name without a colon.
std::vector<std::string> Lines(const Diagnostics& d) {
  std::vector<std::string> out;
  for (auto& l : Split(d.Format(), '\n'))
    if (!l.empty() && l.find(": error: ") != std::string::npos) out.push_back(l.substr(l.find(':') + 1));
  return out;
}

// Joins the story fixture's set-up with one table entry per test.
class LoaderErrorTest : public StoryTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(LoaderErrorTest, ReportsEveryErrorOnceAtItsPlace) {
  Diagnostics diag;
  LoadFlowchartText(GetParam().yaml, "broken.yaml", diag);
  // Comparing the whole list fails on an extra, missing or misplaced error, so a follow-on error
  // can't slip in. The full output is printed because Lines drops everything that isn't an error.
  EXPECT_EQ(Lines(diag), GetParam().errors) << diag.Format();
}

// Places count from 1, so a command after four spaces, a dash and a space is at column 7. Some
// cases guard against follow-on errors: a variable with a broken declaration still counts as
// declared, and an unknown command turns off the nesting check for its block, since it may be a
// misspelt "if". In the last case 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits, and
// 1e39 is above the largest float, about 3.4e38.
const BrokenCase kBroken[] = {
    {"UnknownCommandWithSuggestion",
     "blocks:\n  Start:\n    - sya: {text: hi}\n    - probe: ok\n",
     {"3:7: error: unknown command 'sya' (did you mean 'say'?)"}},
    {"UnknownBlockInCallAndMenu",
     "blocks:\n  Start:\n    - call: Nowhere\n    - menu: [{text: a, to: Gone}]\n",
     {"3:13: error: unknown block 'Nowhere' in call", "4:28: error: unknown block 'Gone' in 'to' of menu choice"}},
    {"UnknownVariableInParameterTextAndCondition",
     "variables: {n: int}\nblocks:\n  S:\n    - set: {var: m, value: 1}\n    - say: {text: \"{$who}\"}\n"
     "    - if: \"$x > 1\"\n    - end\n",
     {"4:18: error: unknown variable '$m' in 'var' of set", "5:19: error: unknown variable '{$who}' in the text of 'text'",
      "6:11: error: unknown variable '$x' in the condition"}},
    {"MistypedReferenceAndLiteral",
     "variables: {flag: bool, n: int}\nblocks:\n  S:\n    - wait: $flag\n    - set: {var: n, value: abc}\n"
     "    - set: {var: flag, op: add, value: 1}\n",
     {"4:13: error: variable '$flag' is bool; 'wait' of wait needs a number or a float variable",
      "5:28: error: expected a whole number or an int variable for 'value', found 'abc'",
      "6:18: error: variable '$flag' is bool; set needs int or float"}},
    {"BrokenDeclarationIsTheOnlyError",
     "variables:\n  n: integr\n  m: {type: int, default: lots}\nblocks:\n  S:\n    - set: {var: n, value: 1}\n"
     "    - if: \"$m > 2\"\n    - end\n",
     {"2:6: error: expected a variable type (bool, int, float or string) for 'n', found 'integr'",
      "3:27: error: the default of int variable 'm' is not a int: 'lots'"}},
    {"DuplicateBlockAndVariable",
     "variables: {a: int, a: bool}\nblocks:\n  S: [probe: x]\n  S: [probe: y]\n",
     {"1:21: error: variable 'a' is declared twice", "4:3: error: block 'S' is defined twice"}},
    {"NestingErrors",
     "blocks:\n  S:\n    - else\n    - if: \"$b\"\n  T:\n    - if: \"$b\"\n    - else\n    - else-if: \"$b\"\n    - end\n"
     "variables: {b: bool}\n",
     {"3:7: error: 'else' without an 'if' before it in block 'S'", "4:7: error: this 'if' has no 'end' in block 'S'",
      "8:7: error: 'else-if' after 'else' in block 'T'"}},
    {"NoNestingErrorsBehindAnUnknownCommand",
     "variables: {b: bool}\nblocks:\n  S:\n    - iff: \"$b\"\n    - probe: x\n    - end\n",
     {"4:7: error: unknown command 'iff' (did you mean 'if'?)"}},
    {"ShapeErrors",
     "blocks:\n  S:\n    - say: {who: a, text: b}\n      probe: c\n    - say: hello\n    - set: {var: x, value: 1, extra: 2}\n"
     "variables: {x: int}\n",
     {"3:7: error: expected one command per list item, found 2 keys (is a '-' or an indent missing?)",
      "5:12: error: say needs {who: speaker, id: line.id, text: \"...\"}", "6:31: error: unknown parameter 'extra' of set"}},
    {"NotYaml", "blocks: [unclosed\n", {"2:1: error: the file is not valid YAML: expected ']' to close the [...] list, or ',' between its items (the parser says: end of sequence flow not found)"}},
    {"DefaultsOutOfRange",
     "variables:\n  m: {type: int, default: 4294967297}\n  f: {type: float, default: 1e39}\nblocks:\n  S: [probe: x]\n",
     {"2:27: error: the default of int variable 'm' is out of range for int: '4294967297'",
      "3:29: error: the default of float variable 'f' is out of range for float: '1e39'"}},
};

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Snippets, LoaderErrorTest, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryTest, ErrorsReadLikeACompilersAndComeRootCausesFirst) {
  Diagnostics diag;
  LoadFlowchartText("blocks:\n  S:\n    - call: Later\n    - nope\nvariables:\n  v: {type: wrong}\n", "story/x.yaml", diag);
  std::vector<std::string> lines = Split(diag.Format(), '\n');
  // Fatal, because the checks below index the first three lines.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "story/x.yaml:4:7: error: unknown command 'nope'");
  EXPECT_EQ(lines[1], "story/x.yaml:6:13: error: expected a variable type (bool, int, float or string) for 'v', found 'wrong'");
  EXPECT_EQ(lines[2], "story/x.yaml:3:13: error: unknown block 'Later' in call");
}

}  // namespace
}  // namespace pouty::test

namespace pouty::test {
namespace {

// Nine levels of nine aliases each: 430 bytes that expand to 387 million
// values.
std::string AliasBomb() {
  // The base list holds nine plain values. Each later list names the one before it nine times, so
  // its size grows ninefold per level: a1 stands for 81 values and a2 for 729, while the text
  // grows by one short line.
  std::string yaml = "a0: &a0 [x, x, x, x, x, x, x, x, x]\n";
  for (int i = 1; i <= 9; ++i) {
    // An alias must refer to an anchor defined earlier in the text, so the levels are written from
    // the smallest up.
    std::string prev = Cat("*a", i - 1);
    yaml += Cat("a", i, ": &a", i, " [", prev, ", ", prev, ", ", prev, ", ", prev, ", ", prev, ", ", prev, ", ",
                prev, ", ", prev, ", ", prev, "]\n");
  }
  return yaml;
}

// Both inputs are short but costly to expand or to walk recursively, so they must end as ordinary
// errors in the diagnostics. Each is tried through ParseData and through the flowchart loader,
// which have to give the same message.
TEST_F(StoryTest, AliasBombsAndDeepNestingAreRefusedAsErrorsOfTheFile) {
  struct Case {
    const char* name;
    // Kept as top-level entries so that the same text works alone as data and below a blocks entry
    // as a flowchart.
    std::string yaml;  // top-level entries
    const char* error;
  } cases[] = {
      {"alias bomb", AliasBomb(), "aliases expand it"},
      {"deep nesting", "x: " + std::string(70, '[') + std::string(70, ']') + "\n", "nested deeper than 64 levels"},
  };
  for (const auto& c : cases) {
    Diagnostics data;
    EXPECT_FALSE(ParseData(c.yaml, "t.yaml", data)) << c.name;
    EXPECT_NE(data.Format().find(c.error), std::string::npos) << data.Format();
    Diagnostics story;
    // The bad entry comes after a blocks section and isn't part of any block, yet the loader still
    // has to report it.
    LoadFlowchartText("blocks: {S: [end]}\n" + c.yaml, "s.yaml", story);
    EXPECT_NE(story.Format().find(c.error), std::string::npos) << story.Format();
  }
  Diagnostics fine;
  // The other side of both limits: one alias to a two-item list, and 60 nested lists, which stay
  // below 64 even with the map around them.
  auto shared = ParseData("a: &a [1, 2]\nb: *a\nc: " + std::string(60, '[') + std::string(60, ']') + "\n", "t.yaml",
                          fine);
  ASSERT_TRUE(shared) << fine.Format();
  EXPECT_EQ(shared->Get("b")->items.size(), 2u) << "a small alias still reads";
}

}  // namespace
}  // namespace pouty::test

namespace pouty::test {
namespace {

// Every node's place is in bytes, as the id tool's in-place edits need, even
// after texts in other alphabets; columns count the same bytes.
TEST(DataPlaces, CountBytesAfterTextsInOtherAlphabets) {
  const std::string yaml = "a: \"Привет\"\nb: [ёж, y]\nc:\nd: {e: 'ы', f: g}\n";
  Diagnostics diag;
  auto doc = ParseData(yaml, "t.yaml", diag);
  ASSERT_TRUE(doc) << diag.Format();
  struct Case {
    // Points into the parsed document, which has to outlive the table.
    const DataNode* node;
    // Has to occur once in the text, because the expected offset is that of the first match.
    std::string_view at;  // the text the node starts with
    int line;
  } cases[] = {
      {doc->Get("a"), "\"Привет\"", 1},
      {&doc->Get("b")->items[1], "y]", 2},
      {doc->Get("d"), "{e", 4},
      {doc->Get("d")->Get("f"), "g}", 4},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.node, nullptr) << c.at;
    size_t offset = yaml.find(c.at);
    // On the first line there is no newline to find. rfind then returns npos, and adding 1 wraps
    // it to 0, the start of the text.
    size_t lineStart = yaml.rfind('\n', offset) + 1;
    EXPECT_EQ(c.node->offset, offset) << c.at;
    EXPECT_EQ(c.node->where.ToString(), Cat("t.yaml:", c.line, ":", offset - lineStart + 1)) << c.at;
  }
  // The quoted and flow flags record how a value was written, which its content alone doesn't
  // tell: a quoted text and a plain one can read the same.
  EXPECT_TRUE(doc->Get("a")->quoted);
  EXPECT_FALSE(doc->Get("b")->items[0].quoted);
  EXPECT_TRUE(doc->Get("b")->flow);
  EXPECT_TRUE(doc->Get("c")->IsNull());
  EXPECT_EQ(doc->Get("c")->where.line, 3) << "an empty value sits on its key's line";
}

// Text the parser would read only in part, or not the way it was meant, is
// refused at its place, with what to write instead, rather than silently
// dropped or patched over.
TEST(DataPlaces, RefusesBrokenTextAtItsPlaceWithWhatToWrite) {
  struct Case {
    const char* yaml;
    const char* error;  // "line:column: ..." start of the message
  } cases[] = {
      {"a: 1\n---\nb: 2\n", "2:1: error: the file is not valid YAML: expected one document"},
      {"a: [1, *nope]\n", "1:8: error: the file is not valid YAML: expected an anchor '&nope' before this alias"},
      {"a: ok\nb: caf\xE9\n", "2:7: error: the file is not valid YAML: expected UTF-8 text"},
      {"a: \"open\n", "2:1: error: the file is not valid YAML: expected the closing quote of a text"},
      {"a:\n\tb: 1\n", "2:1: error: the file is not valid YAML: expected spaces, not tabs, for indentation"},
      {"a: @home\n", "1:4: error: the file is not valid YAML: expected quotes around a text that starts with '@'"},
  };
  for (const auto& c : cases) {
    Diagnostics diag;
    EXPECT_FALSE(ParseData(c.yaml, "t.yaml", diag)) << c.yaml;
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    // The broken text's error must therefore be the first thing reported, while the rest of its
    // wording is left open.
    EXPECT_EQ(diag.Format().rfind(Cat("t.yaml:", c.error), 0), 0u) << diag.Format();
  }
}

}  // namespace
}  // namespace pouty::test
