// The "Social" story commands: flowcharts reach the ads and the game
// services through them. Each runs its entry action and lets its block go on
// at once; none waits for the outcome of what it started (a sign-in, a
// report, a view). RegisterSocialCommands adds them to the registry with
// their editor names and help texts.
#pragma once

#include <string>

#include "platform/story/command.h"

namespace pouty {

// Starts a sign-in; its answer is a toast (and a log line on success). Unlike
// the start-up sign-in it answers nobody.
class AuthenticateInGP : public Command {
 public:
  CommandResult Execute(CommandContext& ctx) override;
};

class HideBanner : public Command {
 public:
  CommandResult Execute(CommandContext& ctx) override;
};

class ShowBanner : public Command {
 public:
  CommandResult Execute(CommandContext& ctx) override;
};

// An interstitial whatever the cadence counter says; the counter stays.
class ShowInterstetial : public Command {
 public:
  CommandResult Execute(CommandContext& ctx) override;
};

// Opens the store page of the phone the game runs on; a desktop build opens
// nothing.
class OpenLink : public Command {
 public:
  std::string AndroidLink;
  std::string iOSLink;

  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
};

class ReportAchievement : public Command {
 public:
  // Set when the flowchart writes the key at all: an empty text counts.
  bool hasId = false;
  std::string Achievement_ID;

  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
};

// Reports an integer story variable through the engine's social interface,
// only while its local user is signed in.
class ReportScore : public Command {
 public:
  std::string LEADERBOARD_ID;
  std::string score;  // variable name; empty: nothing to report

  void Configure(CommandArgs& args) override;
  CommandResult Execute(CommandContext& ctx) override;
  bool HasReference(std::string_view variable) const override { return !score.empty() && score == variable; }
};

class ShowAchievements : public Command {
 public:
  CommandResult Execute(CommandContext& ctx) override;
};

class ShowLeaderships : public Command {
 public:
  CommandResult Execute(CommandContext& ctx) override;
};

void RegisterSocialCommands();

}  // namespace pouty
