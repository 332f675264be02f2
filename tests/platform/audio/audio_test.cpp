/*
 * The audio classes run against null back ends that record what they are asked to do, and the
 * tests read those records back. The fixture installs its mixer first, then gives an object in a
 * real engine a looping source. Volume and mute changes on the source are looked for after an
 * engine step, while play and stop are checked at once. Clearing the records separates a test's
 * set-up from the calls it is about.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/music_player.h"
#include "platform/audio/null/null_mixer.h"
#include "platform/audio/sound_effects.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace pouty {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioMixer::Install(&mixer);
    source = engine.scene().Create("Speaker")->AddComponent<AudioSource>();
    source->clip = AudioClip::Load("sounds/loop.ogg");
    source->loop = true;
  }
  void TearDown() override { AudioMixer::Install(nullptr); }
  // Declared before the engine, so it is destroyed after it. TearDown has uninstalled it by then.
  NullMixer mixer;
  Engine engine;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayRestartsAndStopEnds) {
  source->volume = 0.5f;
  source->Play();
  source->Play();
  // Fatal on a mismatch, because the next lines index up to the third record.
  ASSERT_EQ(mixer.calls().size(), 3u);  // play, stop, play
  EXPECT_EQ(mixer.calls()[1].what, "stop");
  EXPECT_EQ(mixer.calls()[2].clip, "sounds/loop.ogg");
  EXPECT_FLOAT_EQ(mixer.calls()[2].volume, 0.5f);
  EXPECT_TRUE(mixer.calls()[2].loop);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerAndVolumeChangesReachThem) {
  source->Play();
  source->PlayOneShot(AudioClip::Load("sounds/click.wav"), 0.5f);
  EXPECT_TRUE(source->isPlaying());  // the loop goes on
  mixer.Clear();
  source->volume = 0.4f;
  engine.Step(0.02);
  // One record for each sounding voice. The one-shot keeps its own scale, so it is heard at 0.4 *
  // 0.5 = 0.2.
  ASSERT_EQ(mixer.calls().size(), 2u);
  EXPECT_FLOAT_EQ(mixer.calls()[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(mixer.calls()[1].volume, 0.2f);
  mixer.Clear();
  source->mute = true;
  engine.Step(0.02);
  EXPECT_FLOAT_EQ(mixer.calls()[0].volume, 0.f);
}

TEST_F(AudioSourceTest, DeactivatingStopsEverythingAndNothingPlaysWhileInactive) {
  source->Play();
  source->PlayOneShot(AudioClip::Load("sounds/click.wav"));
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  mixer.Clear();
  source->Play();
  // A stop may be recorded here; only a play as the last record fails.
  EXPECT_TRUE(mixer.calls().empty() || mixer.calls().back().what != "play");
  source->playOnAwake = true;
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, SoundEffectsPlayAtThePlayersVolumeAndNotAtAllAtZero) {
  struct Case {
    // The expected volume is the product, 0.5 * 0.6 = 0.3; -1 means that no call may reach the
    // mixer.
    float volume, scale, heard;
  } cases[] = {{1, 1, 1}, {0.5f, 0.6f, 0.3f}, {0, 1, -1}};
  for (const Case& c : cases) {
    mixer.Clear();
    SoundEffects::SetVolume(c.volume);
    SoundEffects::Play("sounds/tap.wav", c.scale);
    if (c.heard < 0) {
      EXPECT_TRUE(mixer.calls().empty()) << c.volume;
    } else {
      ASSERT_EQ(mixer.calls().size(), 1u) << c.volume;
      EXPECT_FLOAT_EQ(mixer.calls()[0].volume, c.heard);
    }
  }
  // Set through a static call and not on the fixture, so it is put back for later tests.
  SoundEffects::SetVolume(1);
}

TEST(MusicPlayerTest, TheTunePlayingKeepsPlayingWhenAskedForAgain) {
  NullMusicPlayer music;
  music.PlayMusic("music/room.wav", true, 1);
  music.PlayMusic("music/room.wav", true, 1);  // the menu asks for the room music again
  music.PlayMusic("music/minigame.wav", true, 1);
  music.StopMusic(0.5f);
  music.PlayMusic("music/minigame.wav", true, 1);  // stopped: starts again
  std::vector<std::string> seen;
  for (const auto& c : music.calls()) seen.push_back(c.what + " " + c.clip);
  // Five requests leave four records: the repeated room tune is dropped, and changing tunes
  // records no stop in between.
  EXPECT_EQ(seen, (std::vector<std::string>{"play music/room.wav", "play music/minigame.wav", "stop music/minigame.wav",
                                            "play music/minigame.wav"}));
}

}  // namespace
}  // namespace pouty
