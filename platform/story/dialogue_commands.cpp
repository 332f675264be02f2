// say:  {who: nika, id: start.hello, text: "Опять ты? Ну, заходи."}
// menu: [{id: start.play, text: "Сыграем?", to: PlayMenu}, {id: start.bye, text: "Пока"}]
// menu: {timeout: 5, default: 1, choices: [...]}     a timed choice
// A choice without `to` goes on with the command after the menu.
// A choice with `if` (a condition, as if: takes) is offered only while it
// holds: {id: start.talk.plans, text: "...", to: TalkPlans, if: "$relationLevel >= 6"}.
// `default` counts the choices offered.
#include <optional>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/builtin_commands.h"
#include "platform/story/condition.h"
#include "platform/story/dialogue_history.h"
#include "platform/story/flowchart.h"
#include "platform/story/menu_dialog.h"
#include "platform/story/say_dialog.h"

namespace pouty {

namespace {

// A dialog on an inactive object counts as none, so the commands take their path without a dialog
// instead of waiting on it.
bool Usable(const Component* c) { return c && c->gameObject() && c->gameObject()->activeInHierarchy(); }

// Ends when the player is done with this ticket's line or when another dialog, or none, has become
// the Instance. The Instance test comes first so that a replaced dialog is not asked through the
// old pointer.
Routine WaitForLine(SayDialog* dialog, uint64_t ticket) {
  co_await Wait::Until([dialog, ticket] { return SayDialog::Instance != dialog || dialog->Finished(ticket); });
}

class SayCommand : public Command {
 public:
  void Configure(CommandArgs& args) override {
    if (!args.node().IsMap()) {
      args.Error(args.where(), "say needs {who: speaker, id: line.id, text: \"...\"}");
      return;
    }
    who_ = args.Text("who");
    id_ = args.Text("id");
    text_ = args.Text("text", {}, true);
    args.Finish();
    args.AddLine(args.node(), id_, text_, who_);
  }

  // The variable values are captured here, so the backlog keeps what was said even if the
  // variables change later. History and log get the line before the dialog is looked up, so it is
  // recorded even when nothing can show it.
  CommandResult Execute(CommandContext& ctx) override {
    DialogueLine line = DialogueLine::Capture(ctx.flowchart, who_, id_, text_);
    DialogueHistory::Get().Add(line);
    Log::Info(Cat("Story ", who_.empty() ? std::string("-") : who_, ": ", line.Render()));
    SayDialog* dialog = SayDialog::Instance;
    // Without a usable dialog the block goes on at once, as there is nobody to end the wait.
    if (!Usable(dialog)) return CommandResult::Continue();
    // The line may be moved only here: the history has its own copy and the log has already
    // rendered it.
    uint64_t ticket = dialog->Show(std::move(line));
    return CommandResult::Await(WaitForLine(dialog, ticket));
  }

  std::string GetSummary() const override { return Cat(who_, ": ", text_); }
  bool HasReference(std::string_view v) const override {
    for (auto& n : ReferencedVariables(text_))
      if (n == v) return true;
    return false;
  }

 private:
  std::string who_, id_, text_;
};

// Two numberings meet here: choices_ holds every choice as written, while the dialog, `default`
// and Take count only those offered. The `offered` list maps the second to the first: with choices
// 0, 1 and 2 and choice 1 hidden, it is {0, 2}, so picking index 1 takes choices_[2].
class MenuCommand : public Command {
 public:
  struct Choice {
    std::string id, text, to;
    std::optional<Condition> shown;  // offered only while it holds
  };

  void Configure(CommandArgs& args) override {
    const DataNode* list = &args.node();
    // The mapping form carries the timeout and default; a bare list leaves both members at their
    // initial values.
    if (args.node().IsMap()) {
      list = args.Node("choices");
      timeout_ = args.Float("timeout", 0);
      default_ = args.Integer("default", -1);
      if (!list) {
        args.Error(args.where(), "menu needs 'choices'");
        args.Finish();
        return;
      }
      args.Finish();
    }
    if (!list->IsSequence() || list->items.empty()) {
      args.Error(list->where, "menu needs a list of choices: [{id: ..., text: \"...\", to: Block}, ...]");
      return;
    }
    for (const DataNode& item : list->items) {
      if (!item.IsMap()) {
        args.Error(item.where, Cat("expected a choice {id: ..., text: \"...\", to: Block}, found ", item.KindName()));
        // A bad choice is reported and left out, but the loop goes on so that the errors in the
        // others are found in the same load.
        continue;
      }
      // Each choice is read through its own CommandArgs, so its keys are checked apart from the
      // menu's, while errors go to the same diagnostics.
      CommandArgs c(item, const_cast<FlowchartDefinition&>(args.definition()), args.diagnostics(), "menu choice");
      Choice choice;
      choice.id = c.Text("id");
      choice.text = c.Text("text", {}, true);
      if (c.Has("to")) choice.to = c.BlockName("to");
      if (const DataNode* cond = c.Node("if")) {
        CommandArgs ca(*cond, const_cast<FlowchartDefinition&>(args.definition()), args.diagnostics(), "choice if");
        choice.shown = Condition::Parse(ca);
      }
      c.Finish();
      c.AddLine(item, choice.id, choice.text, {});
      choices_.push_back(std::move(choice));
    }
  }

  CommandResult Execute(CommandContext& ctx) override {
    std::vector<DialogueLine> lines;
    std::vector<size_t> offered;
    for (size_t i = 0; i < choices_.size(); ++i) {
      const Choice& c = choices_[i];
      if (c.shown && !c.shown->Evaluate(ctx.flowchart)) continue;
      // offered and lines grow together, so position n in one is position n in the other.
      offered.push_back(i);
      lines.push_back(DialogueLine::Capture(ctx.flowchart, {}, c.id, c.text));
    }
    // An empty menu could never be answered, so the block continues with the next command.
    if (lines.empty()) {
      Log::Warning(Cat("menu in block '", ctx.blockName, "' of flowchart '", ctx.flowchart.flowchartName(),
                       "': no choice is offered now; the block goes on"));
      return CommandResult::Continue();
    }
    float timeout = timeout_.Value(ctx.flowchart);
    int def = default_.Value(ctx.flowchart);
    MenuDialog* dialog = MenuDialog::Instance;
    if (!Usable(dialog)) {
      // With neither a dialog nor a timeout, no choice could ever be made. Going on would run the
      // commands after the menu as if one had been, so the block is stopped.
      if (timeout <= 0) {
        Log::Warning(Cat("menu in block '", ctx.blockName, "' of flowchart '", ctx.flowchart.flowchartName(),
                         "': no menu dialog to choose in; the block stops"));
        ctx.StopBlock();
        return CommandResult::Continue();
      }
      // Worked out in its own statement because `offered` is moved away in the call below.
      int index = Clamp(def, offered);
      return CommandResult::Await(TimeOut(this, &ctx, timeout, index, std::move(offered)));
    }
    uint64_t ticket = dialog->Show(std::move(lines), timeout, def);
    return CommandResult::Await(WaitForChoice(this, &ctx, dialog, ticket, std::move(offered)));
  }

  std::string GetSummary() const override { return Cat(choices_.size(), " choices"); }
  bool HasReference(std::string_view v) const override {
    for (auto& c : choices_)
      if (c.shown && c.shown->HasReference(v)) return true;
    return timeout_.variable == v || default_.variable == v;
  }

 private:
  // An index out of range means the last choice offered: with three offered, -1 and 5 both give 2,
  // while 1 stays 1. `offered` must not be empty, which Execute has ruled out before it calls
  // this.
  static int Clamp(int index, const std::vector<size_t>& offered) {
    int n = static_cast<int>(offered.size());
    return index >= 0 && index < n ? index : n - 1;
  }
  // `index` counts the choices offered.
  void Take(CommandContext* ctx, int index, const std::vector<size_t>& offered) {
    if (index < 0 || static_cast<size_t>(index) >= offered.size()) return;
    const Choice& c = choices_[offered[static_cast<size_t>(index)]];
    Log::Info(Cat("Story choice: ", DialogueLine{{}, c.id, c.text, {}}.Render()));
    // Without a target nothing is asked of ctx, so the block simply goes on after the menu.
    if (!c.to.empty()) ctx->GotoBlock(c.to);
  }
  // `offered` is taken by value so that it lives in the coroutine after Execute has returned. self
  // and ctx are plain pointers and must stay alive for the whole wait.
  static Routine WaitForChoice(MenuCommand* self, CommandContext* ctx, MenuDialog* dialog, uint64_t ticket,
                               std::vector<size_t> offered) {
    co_await Wait::Until([dialog, ticket] { return MenuDialog::Instance != dialog || dialog->Closed(ticket); });
    // The wait may also have ended because the dialog was replaced, so Instance is compared again
    // before the dialog is asked; -1 then leads to StopBlock.
    int chosen = MenuDialog::Instance == dialog ? dialog->Chosen(ticket) : -1;
    if (chosen >= 0) self->Take(ctx, chosen, offered);
    else ctx->StopBlock();  // the menu went away without a choice
  }
  // Stands in for a timed menu when there is no dialog: it lets the same time pass, then takes the
  // default, already brought into range by Clamp.
  static Routine TimeOut(MenuCommand* self, CommandContext* ctx, float seconds, int index,
                         std::vector<size_t> offered) {
    co_await Wait::Seconds(seconds);
    self->Take(ctx, index, offered);
  }

  std::vector<Choice> choices_;
  FloatData timeout_;
  IntegerData default_{-1, {}};
};

}  // namespace

void RegisterDialogueCommands(CommandRegistry& r) {
  r.Register(BuiltinInfo<SayCommand>("say", "Narrative", "Say", "Shows a line of dialogue and waits until the player moves on"));
  r.Register(BuiltinInfo<MenuCommand>("menu", "Narrative", "Menu",
                                      "Offers choices that jump to blocks, optionally timed with a default"));
}

}  // namespace pouty
