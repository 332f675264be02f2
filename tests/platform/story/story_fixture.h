// A scene with one flowchart loaded from YAML text, a probe command that
// records when it ran, and the story's global state reset around each test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "platform/engine/time.h"
#include "platform/story/dialogue_history.h"
#include "platform/story/flowchart.h"
#include "platform/story/localization.h"
#include "platform/story/reading_options.h"
#include "platform/story/story_loader.h"
#include "platform/story/story_text.h"

namespace pouty::test {

// "- probe: name" records {name, frame} when run.
struct ProbeHit {
  std::string tag;
  int64_t frame;
};
inline std::vector<ProbeHit>& ProbeHits() {
  static std::vector<ProbeHit> hits;
  return hits;
}
class ProbeCommand : public Command {
 public:
  void Configure(CommandArgs& args) override { tag_ = args.node().scalar; }
  CommandResult Execute(CommandContext& ctx) override {
    ProbeHits().push_back({ctx.flowchart.SubstituteVariables(tag_), Time::frameCount()});
    return CommandResult::Continue();
  }

 private:
  std::string tag_;
};

inline std::vector<std::string> ProbeTags() {
  std::vector<std::string> out;
  for (auto& h : ProbeHits()) out.push_back(h.tag);
  return out;
}

class StoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::Reset();
    ReadingOptions::Reset();
    Localization::Reset();
    DialogueHistory::Get().Clear();
    Flowchart::SetSaveProfile("");
    ProbeHits().clear();
    Flowchart::RegisterCommand<ProbeCommand>({"probe", "Test", "Probe", "Records when it ran", {}, {}});
    engine_ = std::make_unique<Engine>();
    engine_->RegisterScene("Test", [](Scene& s) { s.Create("Main"); });
    engine_->LoadSceneNow("Test");
    main_ = engine_->scene().Find("Main");
  }
  void TearDown() override {
    engine_.reset();
    CommandRegistry::Global().Unregister("probe");
    Localization::Reset();
  }

  // Loads `yaml` into a flowchart object "Main/Story/<name>"; fails the test
  // on any authoring error.
  Flowchart* Load(const std::string& yaml, const std::string& name = "test") {
    Diagnostics diag;
    auto def = LoadFlowchartText(yaml, name + ".yaml", diag);
    EXPECT_TRUE(diag.ok()) << diag.Format();
    GameObject* story = main_->Find("Story");
    if (!story) story = main_->CreateChild("Story");
    GameObject* o = story->CreateChild(def ? def->name : name);
    auto* f = o->AddComponent<Flowchart>();
    f->Load(def);
    return f;
  }

  std::unique_ptr<Engine> engine_;
  GameObject* main_ = nullptr;
};

}  // namespace pouty::test
