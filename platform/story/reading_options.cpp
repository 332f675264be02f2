/*
 * Copies the engine settings into one process-wide set of reading options on first use.
 */
#include "platform/story/reading_options.h"

#include "platform/engine/settings.h"

namespace pouty {

namespace {
ReadingOptions FromSettings() {
  const Settings& s = Settings::Get();
  ReadingOptions o;
  o.charactersPerSecond = static_cast<float>(s.story_reading_speed);
  o.autoAdvance = s.story_auto_advance;
  o.autoAdvanceDelay = static_cast<float>(s.story_auto_advance_delay);
  o.autoAdvancePerCharacter = static_cast<float>(s.story_auto_advance_per_char);
  o.skipSeen = s.story_skip_seen;
  return o;
}
}  // namespace

ReadingOptions& ReadingOptions::Get() {
  static ReadingOptions options = FromSettings();
  return options;
}

// Assigns into the same object, so references obtained from Get stay valid and see the restored
// values.
void ReadingOptions::Reset() { Get() = FromSettings(); }

}  // namespace pouty
