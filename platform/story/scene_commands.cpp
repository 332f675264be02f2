// set-active: {object: Main/Screens/Game2048, active: false}
// set-text:   {object: Main/HUD/Title, text: "Монет: {$currentBalance}"}
// send-message: {object: Main/Story/Board, message: Shake}
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/strings.h"
#include "platform/story/builtin_commands.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_text.h"

namespace pouty {

namespace {

// Holds the one text writer of the process. It is empty until SetStoryTextWriter supplies one, and
// being a local static it exists whenever the first caller needs it.
StoryTextWriter& Writer() {
  static StoryTextWriter w;
  return w;
}

// Gives nullptr, after a warning naming the command, block and flowchart, both when there is no
// scene and when nothing is at the path. The commands then skip their work and let the block go
// on.
GameObject* Resolve(CommandContext& ctx, const std::string& path, std::string_view command) {
  Scene* scene = ctx.flowchart.gameObject()->scene();
  GameObject* o = scene ? scene->Find(path) : nullptr;
  if (!o)
    Log::Warning(Cat(command, " in block '", ctx.blockName, "' of flowchart '", ctx.flowchart.flowchartName(),
                     "': no object at '", path, "'"));
  return o;
}

// The path is looked up at each execution, not at load, so the object may be created after the
// flowchart is loaded. If it is the running flowchart's own object, deactivating it stops that
// flowchart's blocks.
class SetActiveCommand : public Command {
 public:
  void Configure(CommandArgs& args) override {
    path_ = args.ObjectPath("object", true);
    active_ = args.Boolean("active", true, true);
    args.Finish();
  }
  CommandResult Execute(CommandContext& ctx) override {
    if (GameObject* o = Resolve(ctx, path_, "set-active")) o->SetActive(active_.Value(ctx.flowchart));
    return CommandResult::Continue();
  }
  std::string GetSummary() const override { return path_; }
  // Only active can name a variable here; the object path is used as written.
  bool HasReference(std::string_view v) const override { return active_.variable == v; }

 private:
  std::string path_;
  BooleanData active_;
};

// Stores the text with its placeholders and fills them in on each run: "Монет: {$currentBalance}"
// gives "Монет: 50" while the variable is 50. The widget does not follow later changes until the
// command runs again.
class SetTextCommand : public Command {
 public:
  void Configure(CommandArgs& args) override {
    path_ = args.ObjectPath("object", true);
    text_ = args.Text("text", {}, true);
    args.Finish();
  }
  CommandResult Execute(CommandContext& ctx) override {
    if (GameObject* o = Resolve(ctx, path_, "set-text"))
      if (!WriteStoryText(*o, ctx.flowchart.SubstituteVariables(text_)))
        Log::Warning(Cat("set-text: the object '", path_, "' has no text widget"));
    return CommandResult::Continue();
  }
  std::string GetSummary() const override { return path_; }

 private:
  std::string path_, text_;
};

// The message name is sent exactly as written, without variable substitution.
class SendMessageCommand : public Command {
 public:
  void Configure(CommandArgs& args) override {
    path_ = args.ObjectPath("object", true);
    message_ = args.Text("message", {}, true);
    args.Finish();
  }
  CommandResult Execute(CommandContext& ctx) override {
    if (GameObject* o = Resolve(ctx, path_, "send-message")) o->SendMessage(message_);
    return CommandResult::Continue();
  }
  std::string GetSummary() const override { return Cat(message_, " to ", path_); }

 private:
  std::string path_, message_;
};

}  // namespace

// Replaces the previous writer for every later set-text; an empty one brings back the state in
// which WriteStoryText returns false.
void SetStoryTextWriter(StoryTextWriter writer) { Writer() = std::move(writer); }

bool WriteStoryText(GameObject& target, const std::string& text) {
  // Tests the writer first, since an empty one must not be called.
  return Writer() ? Writer()(target, text) : false;
}

// Makes the three commands above available under the names that story files use.
void RegisterSceneCommands(CommandRegistry& r) {
  r.Register(BuiltinInfo<SetActiveCommand>("set-active", "Scripting", "Set Active", "Shows or hides an object"));
  r.Register(BuiltinInfo<SetTextCommand>("set-text", "UI", "Set Text",
                                         "Sets the text of a text widget, with variables substituted"));
  r.Register(BuiltinInfo<SendMessageCommand>("send-message", "Scripting", "Send Message",
                                             "Sends a message by name to an object's components"));
}

}  // namespace pouty
