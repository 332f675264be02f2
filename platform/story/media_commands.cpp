// play-music: {clip: music/room.ogg, fade: 1}     (or play-music: music/room.ogg)
// stop-music: {fade: 0.5}                          (or stop-music)
// set-music-volume: {volume: 0.5, fade: 0.5}
// set-language: {code: EN, refresh: true}          (or set-language: EN)
// set-save-profile: {name: "{$slot}"}              (or set-save-profile: slot1)
#include "platform/audio/music_player.h"
#include "platform/engine/log.h"
#include "platform/engine/strings.h"
#include "platform/story/builtin_commands.h"
#include "platform/story/flowchart.h"
#include "platform/story/localization.h"

namespace pouty {

namespace {

// The scalar short form of a command's one main parameter.
std::string MainText(CommandArgs& args, std::string_view key, bool required) {
  // The scalar form returns the node's text directly, whatever the key is called. A null node is
  // fine only for an optional parameter; for a required one it falls through to the error below,
  // as a list does.
  if (args.node().IsScalar()) return args.node().scalar;
  if (args.node().IsNull() && !required) return {};
  if (!args.node().IsMap()) {
    args.Error(args.where(), Cat(args.commandName(), " needs '", key, "'"));
    return {};
  }
  return args.Text(key, {}, required);
}

// Plays a clip given either as plain text or as a mapping with fade and loop settings.
class PlayMusicCommand : public Command {
 public:
  void Configure(CommandArgs& args) override {
    clip_ = MainText(args, "clip", true);
    // The short form has no place for fade or loop, so the field initializers apply. They equal
    // the defaults given here, which keeps "play-music: a.ogg" and "play-music: {clip: a.ogg}" the
    // same; change both together.
    if (args.node().IsMap()) {
      fade_ = args.Float("fade", 1);
      loop_ = args.BooleanLiteral("loop", true);
      args.Finish();
    }
  }
  CommandResult Execute(CommandContext& ctx) override {
    // Variables are filled in when the command runs, not when it loads, so the clip name follows
    // their current values. The command returns Continue at once and does not wait for the fade.
    MusicPlayer::Get().PlayMusic(ctx.flowchart.SubstituteVariables(clip_), loop_, fade_.Value(ctx.flowchart));
    return CommandResult::Continue();
  }
  // Shows the text as written, with any "{$slot}" style placeholder still in it.
  std::string GetSummary() const override { return clip_; }

 private:
  std::string clip_;
  FloatData fade_{1, {}};
  bool loop_ = true;
};

// Has no scalar short form: "stop-music: 2" is an error, and a fade must be written as {fade: 2}.
class StopMusicCommand : public Command {
 public:
  void Configure(CommandArgs& args) override {
    if (args.node().IsMap()) {
      fade_ = args.Float("fade", 0);
      args.Finish();
    } else if (!args.node().IsNull()) {
      args.Error(args.where(), "stop-music takes nothing or {fade: seconds}");
    }
  }
  CommandResult Execute(CommandContext& ctx) override {
    MusicPlayer::Get().StopMusic(fade_.Value(ctx.flowchart));
    return CommandResult::Continue();
  }

 private:
  FloatData fade_;
};

// Needs a mapping, because volume and fade are both plain numbers and a lone scalar would not say
// which is meant. Volume is required, while fade falls back to 0.
class SetMusicVolumeCommand : public Command {
 public:
  void Configure(CommandArgs& args) override {
    if (!args.node().IsMap()) {
      args.Error(args.where(), "set-music-volume needs {volume: 0..1, fade: seconds}");
      return;
    }
    volume_ = args.Float("volume", 1, true);
    fade_ = args.Float("fade", 0);
    args.Finish();
  }
  CommandResult Execute(CommandContext& ctx) override {
    // Both numbers are evaluated against the flowchart on each run, so a command that runs again
    // can give a different volume.
    MusicPlayer::Get().SetVolume(volume_.Value(ctx.flowchart), fade_.Value(ctx.flowchart));
    return CommandResult::Continue();
  }

 private:
  FloatData volume_, fade_;
};

// Switches the story's language. The short form leaves refresh off, so text already on screen
// changes only with {code: EN, refresh: true}.
class SetLanguageCommand : public Command {
 public:
  void Configure(CommandArgs& args) override {
    code_ = MainText(args, "code", true);
    if (args.node().IsMap()) {
      refresh_ = args.BooleanLiteral("refresh", false);
      args.Finish();
    }
  }
  CommandResult Execute(CommandContext& ctx) override {
    // The code is substituted first, and SetActiveLanguage treats an empty result as the standard
    // language.
    Localization::SetActiveLanguage(ctx.flowchart.SubstituteVariables(code_), refresh_);
    return CommandResult::Continue();
  }
  std::string GetSummary() const override { return code_; }

 private:
  std::string code_;
  bool refresh_ = false;
};

// Sets the save profile from a name that may hold variables. The name is optional: a bare
// "set-save-profile" passes an empty one.
class SetSaveProfileCommand : public Command {
 public:
  void Configure(CommandArgs& args) override {
    name_ = MainText(args, "name", false);
    if (args.node().IsMap()) args.Finish();
  }
  CommandResult Execute(CommandContext& ctx) override {
    Flowchart::SetSaveProfile(ctx.flowchart.SubstituteVariables(name_));
    return CommandResult::Continue();
  }
  std::string GetSummary() const override { return name_; }

 private:
  std::string name_;
};

}  // namespace

// The hyphenated names are what flowchart files write, so renaming one here makes existing files
// fail with an unknown command.
void RegisterMediaCommands(CommandRegistry& r) {
  r.Register(BuiltinInfo<PlayMusicCommand>("play-music", "Audio", "Play Music",
                                           "Plays a music clip from its start, looping, fading in"));
  r.Register(BuiltinInfo<StopMusicCommand>("stop-music", "Audio", "Stop Music", "Stops the music"));
  r.Register(BuiltinInfo<SetMusicVolumeCommand>("set-music-volume", "Audio", "Set Music Volume",
                                                "Moves the music volume over a fade"));
  r.Register(BuiltinInfo<SetLanguageCommand>("set-language", "Narrative", "Set Language",
                                             "Sets the active language of the story"));
  r.Register(BuiltinInfo<SetSaveProfileCommand>("set-save-profile", "Variable", "Set Save Profile",
                                                "Sets the profile name story variables are saved under"));
}

}  // namespace pouty
