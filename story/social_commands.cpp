/*
 * Passes story commands on to the ads and game services, and registers them with the flowchart.
 * Most fetch the scene's SocialController through one helper, which logs when there is none, and
 * then make a single call on it. ReportScore goes to EngineSocial instead. Each Execute returns
 * Continue whatever happened, so a service that is missing or slow does not hold up the story.
 */
#include "story/social_commands.h"

#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "platform/engine/strings.h"
#include "platform/social/engine_social.h"
#include "platform/story/flowchart.h"
#include "services/social_controller.h"

namespace pouty {
namespace {

// Every social command needs the scene's services controller; without one
// the block still goes on, with a line in the log.
SocialController* Social(const CommandContext& ctx, std::string_view command) {
  if (!SocialController::i)
    Log::Warning(Cat(command, " in block '", ctx.blockName, "': the scene has no services controller"));
  return SocialController::i;
}

}  // namespace

CommandResult AuthenticateInGP::Execute(CommandContext& ctx) {
  if (SocialController* s = Social(ctx, "AuthenticateInGP")) s->SignIn({});
  return CommandResult::Continue();
}

CommandResult HideBanner::Execute(CommandContext& ctx) {
  if (SocialController* s = Social(ctx, "HideBanner")) s->HideBanner();
  return CommandResult::Continue();
}

CommandResult ShowBanner::Execute(CommandContext& ctx) {
  if (SocialController* s = Social(ctx, "ShowBanner")) s->ShowBanner();
  return CommandResult::Continue();
}

CommandResult ShowInterstetial::Execute(CommandContext& ctx) {
  // The argument asks for the ad regardless of the cadence counter.
  if (SocialController* s = Social(ctx, "ShowInterstetial")) s->ShowInterstitial(true);
  return CommandResult::Continue();
}

// Both links are read on every platform, so one flowchart serves them all; the choice is made when
// the command runs.
void OpenLink::Configure(CommandArgs& args) {
  AndroidLink = args.Text("AndroidLink");
  iOSLink = args.Text("iOSLink");
}

CommandResult OpenLink::Execute(CommandContext& ctx) {
  const std::string& kind = Settings::Get().platform_kind;
  const std::string* link = kind == "android" ? &AndroidLink : kind == "ios" ? &iOSLink : nullptr;
  // Returns before the controller is looked up, so a desktop build gets no warning about a missing
  // one.
  if (!link) return CommandResult::Continue();
  // Only the chosen link has its variables filled in, with their values at this moment.
  if (SocialController* s = Social(ctx, "OpenLink")) s->OpenURL(ctx.flowchart.SubstituteVariables(*link));
  return CommandResult::Continue();
}

void ReportAchievement::Configure(CommandArgs& args) {
  // Kept apart from the text, because an empty string alone cannot tell a key written empty from
  // one left out. CheckServiceIds relies on the same flag.
  hasId = args.Has("Achievement_ID");
  Achievement_ID = args.Text("Achievement_ID");
}

CommandResult ReportAchievement::Execute(CommandContext& ctx) {
  // Tests the flag and not the text, so an id written as empty still goes to the controller.
  if (!hasId) return CommandResult::Continue();
  if (SocialController* s = Social(ctx, "ReportAchievement"))
    s->AddAchievement(ctx.flowchart.SubstituteVariables(Achievement_ID));
  return CommandResult::Continue();
}

void ReportScore::Configure(CommandArgs& args) {
  LEADERBOARD_ID = args.Text("LEADERBOARD_ID");
  // Only integer variables are accepted, which fits the integer read in Execute.
  score = args.VariableName("score", {VariableType::Int});
}

CommandResult ReportScore::Execute(CommandContext& ctx) {
  // Checked before the read, so a score is sent only from a variable that exists. Otherwise the
  // command passes silently.
  if (score.empty() || !ctx.flowchart.HasVariable(score)) return CommandResult::Continue();
  const int value = ctx.flowchart.GetIntegerVariable(score);
  // This call does not use the scene's services controller, so it also runs in a scene without one
  // and logs no warning about it.
  EngineSocial::ReportScore(value, ctx.flowchart.SubstituteVariables(LEADERBOARD_ID));
  return CommandResult::Continue();
}

CommandResult ShowAchievements::Execute(CommandContext& ctx) {
  if (SocialController* s = Social(ctx, "ShowAchievements")) s->ShowAchievements();
  return CommandResult::Continue();
}

CommandResult ShowLeaderships::Execute(CommandContext& ctx) {
  if (SocialController* s = Social(ctx, "ShowLeaderships")) s->ShowLeaderboards();
  return CommandResult::Continue();
}

// Ties each command class to its name, its category and its editor texts. A new social command
// needs its own entry here besides its class. In each entry the first text is spelled exactly like
// the class, as in ShowInterstetial and ShowLeaderships, and the log warnings use the same
// spelling, so a rename has to cover all of them.
void RegisterSocialCommands() {
  Flowchart::RegisterCommand<AuthenticateInGP>({"AuthenticateInGP", "Social", "Authenticate", "Authenticate to GP", {}, {}});
  Flowchart::RegisterCommand<HideBanner>({"HideBanner", "Social", "HideBanner", "Hide Banner", {}, {}});
  Flowchart::RegisterCommand<OpenLink>({"OpenLink", "Social", "OpenLink", "Open url", {}, {}});
  Flowchart::RegisterCommand<ReportAchievement>(
      {"ReportAchievement", "Social", "Report Achievement", "Full open Achievement", {}, {}});
  Flowchart::RegisterCommand<ReportScore>(
      {"ReportScore", "Social", "Report Score", "Report score to LEADERBOARD", {}, {}});
  Flowchart::RegisterCommand<ShowAchievements>(
      {"ShowAchievements", "Social", "Show Achievements", "Show Achievements", {}, {}});
  Flowchart::RegisterCommand<ShowBanner>({"ShowBanner", "Social", "ShowBanner", "Show Banner", {}, {}});
  Flowchart::RegisterCommand<ShowInterstetial>(
      {"ShowInterstetial", "Social", "Show Interstetial", "Show Interstetial", {}, {}});
  Flowchart::RegisterCommand<ShowLeaderships>(
      {"ShowLeaderships", "Social", "Show Leaderships", "Show Leaderships", {}, {}});
}

}  // namespace pouty
