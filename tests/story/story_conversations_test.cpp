// The shipped story read as a player meets it: which blocks and lines can be
// reached at some relationship level, how many conversations that makes, and
// whether every line fits the dialogue window in both languages.
//
// A conversation is a reachable block in which she says at least three lines
// whichever branch is taken, or one that ends in a choice whose every branch
// says at least two. Blocks that only route elsewhere do not count, and a
// branch that leaves its block before she says anything is a route, not a
// path of that block.
#include <algorithm>
#include <bitset>
#include <filesystem>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/relation_level.h"
#include "platform/engine/paths.h"
#include "platform/engine/strings.h"
#include "platform/story/data_node.h"
#include "platform/story/dialogue_line.h"
#include "platform/story/localization.h"

namespace pouty {
namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(POUTY_SOURCE_DIR) / "content";

using Levels = std::bitset<64>;

struct Cmd {
  std::string type;
  const DataNode* arg = nullptr;  // nullptr for a bare command ("- else")
};
using BlockCmds = std::vector<Cmd>;

// The blocks the game itself runs (everything else must be reached from
// these): play begins in start's Start; every block of the other flowcharts
// is run by name from code (outcome blocks, consent, the HUD).
bool IsEntry(const std::string& flowchart, const std::string& block) {
  return flowchart != "start" || block == "Start";
}

class StoryGraph {
 public:
  explicit StoryGraph(int maxLevel) : maxLevel_(maxLevel) {
    for (int l = 0; l <= maxLevel; ++l) all_.set(static_cast<size_t>(l));
    for (auto& entry : fs::directory_iterator(kContent / "story")) {
      if (entry.path().extension() != ".yaml") continue;
      Diagnostics diag;
      docs_.push_back(ParseDataFile(entry.path(), diag).value_or(DataNode{}));
      EXPECT_TRUE(diag.ok()) << diag.Format();
    }
    for (const DataNode& doc : docs_) {
      const DataNode* name = doc.Get("flowchart");
      const DataNode* blocks = doc.Get("blocks");
      // sample.yaml shows the runtime's commands; the game never plays it.
      if (!name || !blocks || name->scalar == "sample") continue;
      for (auto& [key, body] : blocks->entries) {
        BlockCmds cmds;
        for (const DataNode& item : body.items) {
          if (item.IsScalar()) cmds.push_back({item.scalar, nullptr});
          else if (item.IsMap() && !item.entries.empty()) cmds.push_back({item.entries[0].first.scalar, &item.entries[0].second});
        }
        blocks_[name->scalar][key.scalar] = std::move(cmds);
      }
    }
    Propagate();
  }

  const Levels& all() const { return all_; }
  Levels ReachedAt(const std::string& fc, const std::string& block) const {
    auto f = reached_.find(fc);
    if (f == reached_.end()) return {};
    auto b = f->second.find(block);
    return b == f->second.end() ? Levels{} : b->second;
  }
  const std::map<std::string, std::map<std::string, BlockCmds>>& blocks() const { return blocks_; }
  const std::vector<std::string>& unreachableLines() const { return unreachableLines_; }
  const std::vector<std::string>& impossibleChoices() const { return impossibleChoices_; }

  // The levels at which a condition holds; every level when it tests
  // something other than the relationship level (not decided here).
  Levels Holds(const DataNode* cond, bool* known = nullptr) const {
    if (known) *known = false;
    if (!cond || !cond->IsScalar()) return all_;
    std::vector<std::string> parts = Split(std::string(Trim(cond->scalar)), ' ');
    if (parts.size() != 3 || parts[0] != "$relationLevel") return all_;
    std::optional<int64_t> parsed = ParseInt(parts[2]);
    if (!parsed) return all_;
    const int64_t n = *parsed;
    if (known) *known = true;
    Levels out;
    for (int l = 0; l <= maxLevel_; ++l) {
      const std::string& op = parts[1];
      bool ok = op == ">=" ? l >= n : op == ">" ? l > n : op == "<=" ? l <= n : op == "<" ? l < n
              : op == "==" ? l == n : op == "!=" ? l != n : true;
      if (ok) out.set(static_cast<size_t>(l));
    }
    return out;
  }

  // The fewest lines she says on any speaking path of the block at `levels`;
  // -1 when every path routes away before she speaks.
  int MinLines(const std::string& fc, const std::string& block, Levels levels, int depth = 0) const {
    Walk w = WalkBlock(fc, block, levels, depth);
    return w.ends.empty() ? -1 : *std::min_element(w.ends.begin(), w.ends.end());
  }

  // The choices of the menu that ends the block (empty when it ends otherwise).
  std::vector<std::pair<std::string, Levels>> FinalChoices(const std::string& fc, const std::string& block,
                                                           Levels levels) const {
    std::vector<std::pair<std::string, Levels>> out;
    const BlockCmds& cmds = blocks_.at(fc).at(block);
    if (cmds.empty() || cmds.back().type != "menu") return out;
    for (const DataNode* c : Choices(cmds.back().arg)) {
      const DataNode* to = c->Get("to");
      Levels at = levels & Holds(c->Get("if"));
      if (to && at.any()) out.push_back({to->scalar, at});
    }
    return out;
  }

 private:
  struct Walk {
    std::vector<int> ends;  // lines said on each path that ends
  };
  struct Frame {
    Levels enclosing, rest, out;
    int entryLines = 0, outLines = 1 << 20;
    bool hasElse = false, anyOut = false;
  };

  static std::vector<const DataNode*> Choices(const DataNode* menu) {
    std::vector<const DataNode*> out;
    if (!menu) return out;
    const DataNode* list = menu->IsMap() ? menu->Get("choices") : menu;
    if (list)
      for (const DataNode& c : list->items) out.push_back(&c);
    return out;
  }

  // Walks a block at `levels`: where it leads (with the levels it leads there
  // at), which lines no level reaches, and the lines said on each path.
  Walk WalkBlock(const std::string& fc, const std::string& block, Levels levels, int depth,
                 std::vector<std::tuple<std::string, std::string, Levels>>* targets = nullptr,
                 bool report = false) const {
    Walk w;
    const BlockCmds& cmds = blocks_.at(fc).at(block);
    Levels cur = levels;
    int lines = 0;
    std::vector<Frame> stack;
    auto leave = [&] {
      if (cur.any() && lines > 0) w.ends.push_back(lines);
      cur.reset();
    };
    auto lead = [&](std::string f, std::string b, Levels at) {
      if (targets && at.any()) targets->emplace_back(std::move(f), std::move(b), at);
    };
    for (const Cmd& c : cmds) {
      if (c.type == "if") {
        Frame fr;
        fr.enclosing = cur;
        fr.entryLines = lines;
        bool known = false;
        Levels h = Holds(c.arg, &known);
        fr.rest = known ? cur & ~h : cur;
        cur &= h;
        stack.push_back(fr);
      } else if (c.type == "else-if" || c.type == "else") {
        Frame& fr = stack.back();
        if (cur.any()) {
          fr.out |= cur;
          fr.outLines = std::min(fr.outLines, lines);
          fr.anyOut = true;
        }
        lines = fr.entryLines;
        if (c.type == "else") {
          cur = fr.rest;
          fr.hasElse = true;
        } else {
          bool known = false;
          Levels h = Holds(c.arg, &known);
          cur = fr.rest & h;
          if (known) fr.rest &= ~h;
        }
      } else if (c.type == "end") {
        Frame fr = stack.back();
        stack.pop_back();
        if (cur.any()) {
          fr.out |= cur;
          fr.outLines = std::min(fr.outLines, lines);
          fr.anyOut = true;
        }
        if (!fr.hasElse && fr.rest.any()) {
          fr.out |= fr.rest;
          fr.outLines = std::min(fr.outLines, fr.entryLines);
          fr.anyOut = true;
        }
        cur = fr.out;
        lines = fr.anyOut ? fr.outLines : 0;
      } else if (c.type == "say") {
        if (report && cur.none()) unreachableLines_.push_back(Cat(fc, ".", block, ": ", c.arg ? Text(c.arg, "id") : ""));
        if (cur.any() && Text(c.arg, "who") == "nika") ++lines;
      } else if (c.type == "call") {
        std::string target = c.arg->IsScalar() ? c.arg->scalar : Text(c.arg, "block");
        lead(fc, target, cur);
        if (cur.any() && depth < 8) lines += std::max(0, MinLines(fc, target, cur, depth + 1));
      } else if (c.type == "jump") {
        lead(fc, c.arg->scalar, cur);
        leave();
      } else if (c.type == "stop" || c.type == "QuitGame") {
        leave();
      } else if (c.type == "menu") {
        for (const DataNode* choice : Choices(c.arg)) {
          Levels at = cur & Holds(choice->Get("if"));
          if (report && cur.any() && at.none()) impossibleChoices_.push_back(Cat(fc, ".", block, ": ", Text(choice, "id")));
          if (const DataNode* to = choice->Get("to")) lead(fc, to->scalar, at);
        }
        leave();
      } else if (c.type == "RunBlock") {
        lead(Text(c.arg, "flowchart"), Text(c.arg, "block"), all_);
      } else if (c.type == "CopyVariable" && Text(c.arg, "variable") == "relationLevel") {
        if (cur.any()) cur = all_;  // read afresh: the level may have moved since
      }
    }
    if (cur.any()) w.ends.push_back(lines);
    return w;
  }

  static std::string Text(const DataNode* map, std::string_view key) {
    const DataNode* n = map ? map->Get(key) : nullptr;
    return n && n->IsScalar() ? n->scalar : std::string();
  }

  void Propagate() {
    std::vector<std::tuple<std::string, std::string, Levels>> work;
    for (auto& [fc, blocks] : blocks_)
      for (auto& [name, cmds] : blocks)
        if (IsEntry(fc, name)) work.emplace_back(fc, name, all_);
    while (!work.empty()) {
      auto [fc, block, at] = work.back();
      work.pop_back();
      if (!blocks_.count(fc) || !blocks_.at(fc).count(block)) continue;
      Levels& r = reached_[fc][block];
      if ((at & ~r).none()) continue;
      r |= at;
      WalkBlock(fc, block, r, 0, &work);
    }
    for (auto& [fc, blocks] : blocks_)
      for (auto& [name, cmds] : blocks)
        if (ReachedAt(fc, name).any()) WalkBlock(fc, name, ReachedAt(fc, name), 0, nullptr, true);
  }

  int maxLevel_;
  Levels all_;
  std::vector<DataNode> docs_;
  std::map<std::string, std::map<std::string, BlockCmds>> blocks_;
  std::map<std::string, std::map<std::string, Levels>> reached_;
  mutable std::vector<std::string> unreachableLines_, impossibleChoices_;
};

int MaxLevel() {
  Diagnostics diag;
  auto table = LoadRelationLevels(kContent / "data" / "relation_levels.yaml", diag);
  EXPECT_TRUE(diag.ok()) << diag.Format();
  return static_cast<int>(table.size()) - 1;
}

TEST(StoryConversations, EveryBlockLineAndChoiceOfTheStoryCanBeReachedAtSomeLevel) {
  StoryGraph g(MaxLevel());
  for (auto& [fc, blocks] : g.blocks())
    for (auto& [name, cmds] : blocks)
      EXPECT_TRUE(g.ReachedAt(fc, name).any()) << fc << "." << name << " is never run";
  EXPECT_EQ(g.unreachableLines(), std::vector<std::string>{});
  EXPECT_EQ(g.impossibleChoices(), std::vector<std::string>{});
}

TEST(StoryConversations, AtLeastFortyConversationsAndEveryLevelOpensANewOneWithAChoice) {
  const int maxLevel = MaxLevel();
  StoryGraph g(maxLevel);
  std::vector<std::string> conversations;
  std::set<int> opensChoiceAt;  // levels at which a conversation with a choice opens
  for (auto& [fc, blocks] : g.blocks())
    for (auto& [name, cmds] : blocks) {
      Levels at = g.ReachedAt(fc, name);
      if (at.none()) continue;
      auto choices = g.FinalChoices(fc, name, at);
      std::set<std::string> targets;
      for (auto& c : choices) targets.insert(c.first);
      // A real choice: two or more branches, each to a block of its own that
      // says at least two lines.
      bool choice = choices.size() >= 2 && targets.size() == choices.size() &&
                    std::all_of(choices.begin(), choices.end(),
                                [&](auto& c) { return g.MinLines(fc, c.first, c.second) >= 2; });
      if (!choice && g.MinLines(fc, name, at) < 3) continue;
      conversations.push_back(fc + "." + name);
      if (choice)
        for (int l = 0; l <= maxLevel; ++l)
          if (at.test(static_cast<size_t>(l))) {
            opensChoiceAt.insert(l);
            break;
          }
    }
  EXPECT_GE(conversations.size(), 40u) << Join(conversations, ", ");
  for (int l = 1; l <= maxLevel; ++l)
    EXPECT_TRUE(opensChoiceAt.count(l)) << "level " << l << " opens no conversation with a choice";
}

TEST(StoryConversations, HerLinesFitTheDialogueWindowInEveryLanguageAndHerEnglishIsSpoken) {
  StoryGraph g(MaxLevel());
  std::set<std::string> nikaLines;
  std::vector<std::string> tooLong;
  for (auto& [fc, blocks] : g.blocks())
    for (auto& [name, cmds] : blocks)
      for (const Cmd& c : cmds) {
        if (c.type != "say" || !c.arg || !c.arg->Get("who") || c.arg->Get("who")->scalar != "nika") continue;
        const std::string id = c.arg->Get("id") ? c.arg->Get("id")->scalar : "";
        nikaLines.insert(id);
        const DataNode* text = c.arg->Get("text");
        if (text && CodePointCount(text->scalar) > 120) tooLong.push_back(id);
      }
  // Spoken English does not use semicolons: one carried over from written
  // style reads stiff in her mouth.
  std::vector<std::string> semicolons;
  for (auto& entry : fs::directory_iterator(kContent / "strings")) {
    Diagnostics diag;
    auto table = LoadStringTable(entry.path(), diag);
    ASSERT_TRUE(table) << diag.Format();
    for (auto& [id, e] : table->entries) {
      if (!nikaLines.count(id)) continue;
      if (CodePointCount(e.text) > 120) tooLong.push_back(table->language + " " + id);
      if (table->language == "EN" && e.text.find(';') != std::string::npos) semicolons.push_back(id);
    }
  }
  EXPECT_EQ(semicolons, std::vector<std::string>{});
  EXPECT_EQ(tooLong, std::vector<std::string>{});
}

}  // namespace
}  // namespace pouty
