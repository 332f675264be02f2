// PlaySound from a flowchart: once, layered, through an audio source so
// mute and volume reach it, and its file checked when the story loads.
#include "story/play_sound.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/null/null_mixer.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/story/flowchart.h"
#include "platform/story/story_loader.h"
#include "story/game_commands.h"

namespace pouty {
namespace {

// Plays sounds from a flowchart into a mixer that only records its calls, then reads those calls
// back through Plays. The fixture installs the mixer, loads kSounds onto the Story object and runs
// one frame before a test executes any block. A sound with no named source goes through the
// AudioSource on the flowchart's own object, which is added when there is none.
constexpr const char* kSounds = R"(
flowchart: sounds
variables:
  loud: {type: float, default: 0.5}
  after: int
blocks:
  Coin:
    - PlaySound: sounds/coin.wav
    - set: {var: after, value: 1}
  Quiet:
    - PlaySound: {clip: sounds/tap.wav, volume: $loud}
  Elsewhere:
    - PlaySound: {clip: sounds/tap.wav, source: Speaker}
)";

class PlaySoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameStoryCommands();
    AudioMixer::Install(&mixer);
    Diagnostics diag;
    auto def = LoadFlowchartText(kSounds, "sounds.yaml", diag);
    ASSERT_TRUE(diag.ok()) << diag.Format();
    host = engine.scene().Create("Story");
    f = host->AddComponent<Flowchart>();
    f->Load(def);
    engine.RunFrames(1);
  }
  // The installed mixer is a global pointer to a member of this fixture, so it is taken out before
  // that member is destroyed.
  void TearDown() override { AudioMixer::Install(nullptr); }
  std::vector<NullMixer::Call> Plays() const {
    std::vector<NullMixer::Call> out;
    for (auto& c : mixer.calls())
      if (c.what == "play") out.push_back(c);
    return out;
  }
  // Declared before the engine, so it is destroyed after it and outlasts the scene's audio
  // sources.
  NullMixer mixer;
  Engine engine;
  GameObject* host = nullptr;
  Flowchart* f = nullptr;
};

TEST_F(PlaySoundTest, PlaysOnceAndGoesOn) {
  ASSERT_TRUE(f->ExecuteBlock("Coin"));
  ASSERT_TRUE(f->ExecuteBlock("Coin"));  // a second coin layers over the first
  auto plays = Plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].clip, "sounds/coin.wav");
  EXPECT_FALSE(plays[0].loop);
  EXPECT_EQ(f->GetIntegerVariable("after"), 1);
  EXPECT_EQ(host->GetComponents<AudioSource>().size(), 1u) << "one source, made once";
}

TEST_F(PlaySoundTest, VolumeAndMuteComeThroughTheSource) {
  host->AddComponent<AudioSource>()->volume = 0.8f;
  ASSERT_TRUE(f->ExecuteBlock("Quiet"));
  host->GetComponent<AudioSource>()->mute = true;
  ASSERT_TRUE(f->ExecuteBlock("Quiet"));
  auto plays = Plays();
  ASSERT_EQ(plays.size(), 2u);
  // The command's volume is multiplied by the source's: 0.5 from `loud` times 0.8 gives 0.4. A
  // muted source still makes a play call, but at volume 0.
  EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(plays[1].volume, 0.f);
}

TEST_F(PlaySoundTest, ANamedSourceMustExist) {
  LogCapture log;
  ASSERT_TRUE(f->ExecuteBlock("Elsewhere"));
  // A named source that is missing does not fall back to the flowchart's object. The name is
  // looked up on each run, so the same block plays once Speaker exists.
  EXPECT_TRUE(Plays().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no audio source at Speaker"));
  engine.scene().Create("Speaker")->AddComponent<AudioSource>();
  ASSERT_TRUE(f->ExecuteBlock("Elsewhere"));
  EXPECT_EQ(Plays().size(), 1u);
}

TEST(PlaySoundLoad, AMissingFileIsAnAuthoringError) {
  RegisterGameStoryCommands();
  Diagnostics diag;
  LoadFlowchartText("flowchart: s\nblocks:\n  A:\n    - PlaySound: sounds/nope.wav\n", "s.yaml", diag);
  EXPECT_NE(diag.Format().find("s.yaml:4:"), std::string::npos) << diag.Format();
  EXPECT_NE(diag.Format().find("no sound file 'sounds/nope.wav'"), std::string::npos) << diag.Format();
}

}  // namespace
}  // namespace pouty
