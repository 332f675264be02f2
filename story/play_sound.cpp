/*
 * Checks the sound when the flowchart loads, then at run time picks an audio source and starts the
 * clip on it without waiting. The short form gives only a clip and keeps the default volume, while
 * the map form may also set the volume and name a source.
 */
#include "story/play_sound.h"

#include <filesystem>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/engine/scene.h"
#include "platform/engine/strings.h"
#include "platform/story/flowchart.h"

namespace pouty {

void PlaySound::Configure(CommandArgs& args) {
  if (args.node().IsScalar()) {
    clip = args.node().scalar;
  } else if (args.node().IsMap()) {
    clip = args.Text("clip", {}, true);
    volume = args.Float("volume", 1);
    sourcePath = args.ObjectPath("source");
    args.Finish();
  } else {
    args.Error(args.where(), "PlaySound needs a sound: PlaySound: sounds/tap.wav or {clip: ..., volume: ...}");
    return;
  }
  // A clip named with a variable is checked when it plays.
  std::error_code ec;
  // Sound paths start at the content folder itself, so the folder is part of the text:
  // sounds/tap.wav, not tap.wav.
  if (!clip.empty() && clip.find('{') == std::string::npos &&
      !std::filesystem::is_regular_file(Paths::ContentDir() / clip, ec))
    args.Error(args.where(), Cat("PlaySound: no sound file '", clip, "' in the content folder"));
}

CommandResult PlaySound::Execute(CommandContext& ctx) {
  std::string path = ctx.flowchart.SubstituteVariables(clip);
  GameObject* host = ctx.flowchart.gameObject();
  AudioSource* source = nullptr;
  // A source named but not found ends the command with a warning; it does not fall back to the
  // flowchart object's own source.
  if (!sourcePath.empty()) {
    GameObject* o = host && host->scene() ? host->scene()->Find(sourcePath) : nullptr;
    source = o ? o->GetComponent<AudioSource>() : nullptr;
    if (!source) {
      Log::Warning(Cat("PlaySound in block '", ctx.blockName, "': no audio source at ", sourcePath));
      return CommandResult::Continue();
    }
  } else if (host) {
    source = host->GetComponent<AudioSource>();
    // The added source stays on the object, so the next PlaySound there finds it instead of adding
    // another.
    if (!source) source = host->AddComponent<AudioSource>();
  }
  // The volume is worked out here, not at load, so a variable counts with its value at this
  // moment.
  if (source) source->PlayOneShot(AudioClip::Load(path), volume.Value(ctx.flowchart));
  return CommandResult::Continue();
}

}  // namespace pouty
