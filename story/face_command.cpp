/*
 * Parses the keys into optionals at configure time, then on each run applies just those that were
 * given to the current CharacterView.
 */
#include "story/face_command.h"

#include "platform/engine/strings.h"

namespace pouty {

void FaceCommand::Configure(CommandArgs& args) {
  if (args.Has("mood")) {
    std::string name = args.Text("mood");
    CharacterView::Mood m;
    // An unknown name is reported and leaves mood_ empty, so Execute would not touch the mood.
    if (CharacterView::ParseMood(name, &m)) mood_ = m;
    else args.Error(args.where(), Cat("unknown mood '", name, "' (neutral, smile, pout, angry, surprised)"));
  }
  if (args.Has("shy")) shy_ = args.BooleanLiteral("shy");
  args.Finish();
}

CommandResult FaceCommand::Execute(CommandContext&) {
  if (CharacterView* v = CharacterView::Instance) {
    if (mood_) v->SetMood(*mood_);
    if (shy_) v->SetShy(*shy_);
  }
  return CommandResult::Continue();
}

}  // namespace pouty
