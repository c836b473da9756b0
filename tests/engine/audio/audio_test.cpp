/*
 * Drives AudioSource objects through an App that holds an AudioModule, and checks clip loading,
 * play timing, channel pooling and volumes. The sources are asked for their state, while the
 * module's records and channel counts show what each play led to. Time moves only when a test
 * steps the app, so a clip of 0.1 s ends at a known point. The listener's volume is static and
 * shared by every source. The last test makes its own App and goes through SDL's mixer instead.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

// The App owns the module; audio_ only borrows it and dangles once app_ is reset.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformConfig pc;
    pc.assetsDir = DOODLEWIT_TEST_FIXTURES;
    pc.dataDir = std::filesystem::temp_directory_path() / "doodlewit_audio_data";
    Platform::Configure(pc);
    app_ = std::make_unique<App>();
    audio_ = app_->AddModule(std::make_unique<AudioModule>(AudioOptions{true, 4}));
    // The volume is static, so a value set by another test would otherwise scale every
    // effectiveVolume read here.
    AudioListener::SetVolume(1);
  }
  void TearDown() override {
    app_.reset();
    AudioListener::SetVolume(1);
  }
  // Each call makes its own GameObject, so sources are independent. A path that does not load
  // leaves the clip null, which the first test uses on purpose. The app keeps the object; callers
  // must not delete the pointer.
  AudioSource* Source(const char* clip, bool loop = false, float volume = 1) {
    auto* s = GameObject::Create("source")->AddComponent<AudioSource>();
    s->clip = AudioClip::Load(clip);
    s->loop = loop;
    s->SetVolume(volume);
    return s;
  }
  std::unique_ptr<App> app_;
  AudioModule* audio_ = nullptr;
};

TEST_F(AudioTest, ClipsLoadByPathWithTheirLength) {
  auto click = AudioClip::Load("audio/click");
  auto music = AudioClip::Load("audio/music");
  ASSERT_TRUE(click && music);
  EXPECT_NEAR(click->length(), 0.1f, 1e-3);
  EXPECT_NEAR(music->length(), 1.0f, 1e-2);
  // The name is the last part of the path, while a record of a play carries the whole path.
  EXPECT_EQ(music->name(), "music");
  EXPECT_EQ(AudioClip::Load("audio/click"), click);  // cached
  // Each failure gives a null clip rather than an exception, also for a path that climbs out with
  // "..".
  for (const char* bad : {"audio/missing", "audio/broken", "../etc/passwd"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(AudioClip::Load(bad), nullptr);
  }
  // A source without a clip plays nothing and records nothing.
  auto* s = Source("audio/missing");
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(audio_->records().empty());
}

TEST_F(AudioTest, PlaysForTheClipLengthOrLoops) {
  // The order of the two Play calls fixes the records: index 0 is the single play, index 1 the
  // loop.
  auto* once = Source("audio/click", false, 0.5f);
  auto* looped = Source("audio/click", true);
  once->Play();
  looped->Play();
  ASSERT_EQ(audio_->records().size(), 2u);
  EXPECT_EQ(audio_->records()[0].clip, "audio/click");
  EXPECT_FLOAT_EQ(audio_->records()[0].volume, 0.5f);
  EXPECT_TRUE(audio_->records()[1].loop);
  app_->StepSeconds(0.05);
  EXPECT_TRUE(once->isPlaying());
  // 0.05 + 0.1 = 0.15 s, past the 0.1 s clip, so only the loop is left.
  app_->StepSeconds(0.1);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(looped->isPlaying());

  // Paused time does not count; stop ends it; a restart starts over.
  once->Play();
  app_->StepSeconds(0.05);
  once->Pause();
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(once->isPaused());
  app_->StepSeconds(1);
  once->UnPause();
  EXPECT_TRUE(once->isPlaying());
  // 0.05 s before the pause and 0.07 s after make 0.12 s, past the end. Had UnPause started the
  // clip over, 0.07 s would still be inside it.
  app_->StepSeconds(0.07);
  EXPECT_FALSE(once->isPlaying());
  looped->Stop();
  EXPECT_FALSE(looped->isPlaying());
  // Disabling the source stops it too.
  looped->Play();
  looped->SetEnabled(false);
  EXPECT_FALSE(looped->isPlaying());
}

TEST_F(AudioTest, ThePoolGrowsWhenEveryChannelIsBusyAndIsReused) {
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 6; ++i) sources.push_back(Source("audio/click"));
  for (auto* s : sources) s->Play();
  // Six plays on four channels take the pool to 8 in one go; adding a channel at a time would give
  // 6.
  EXPECT_EQ(audio_->channelCount(), 8);
  for (auto* s : sources) EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(audio_->busyChannels(), 6);
  app_->StepSeconds(0.2);
  EXPECT_EQ(audio_->busyChannels(), 0);
  for (auto* s : sources) s->Play();
  EXPECT_EQ(audio_->channelCount(), 8);

  // A source whose channel has been taken by another play cannot stop the new sound.
  app_->StepSeconds(0.2);
  auto* first = sources[0];
  auto* other = Source("audio/click", true);
  other->Play();
  // This confirms the setup: the new sound has the channel that the first source used, so the
  // calls below could reach it by mistake.
  EXPECT_EQ(audio_->records().back().channel, 0);
  first->Stop();
  first->SetVolume(0.1f);
  EXPECT_TRUE(other->isPlaying());
  EXPECT_FLOAT_EQ(other->effectiveVolume(), 1.0f);
}

// A long session's plays: the record keeps the latest, not every sound since the start.
TEST_F(AudioTest, TheRecordOfPlaysKeepsTheLatest) {
  // The two volumes mark whose record is whose when the ends of the list are read.
  auto* click = Source("audio/click", false, 0.5f);
  auto* last = Source("audio/click", false, 0.25f);
  for (size_t i = 0; i < 3 * AudioModule::kKeptRecords; ++i) click->Play();
  last->Play();
  EXPECT_LE(audio_->records().size(), AudioModule::kKeptRecords);
  // The lower bound lets old records be dropped in blocks, but not all at once.
  EXPECT_GE(audio_->records().size(), AudioModule::kKeptRecords / 2);
  EXPECT_FLOAT_EQ(audio_->records().back().volume, 0.25f);
  EXPECT_FLOAT_EQ(audio_->records().front().volume, 0.5f);
}

TEST_F(AudioTest, SilentMusicKeepsRunningAndTheListenerScalesEverything) {
  auto* music = Source("audio/music", true, 0);
  auto* effect = Source("audio/click", true, 0.8f);
  music->Play();
  effect->Play();
  // Three times the length of the 1 s clip, so the silent loop has to wrap around.
  app_->StepSeconds(3);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->effectiveVolume(), 0);
  music->SetVolume(0.5f);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->effectiveVolume(), 0.5f);
  EXPECT_EQ(audio_->records().size(), 2u);  // the same play, louder

  // The listener multiplies each source's own volume: 0.8 x 0 is 0, and back at 1 the effect reads
  // 0.8 again.
  AudioListener::SetVolume(0);
  EXPECT_FLOAT_EQ(music->effectiveVolume(), 0);
  EXPECT_FLOAT_EQ(effect->effectiveVolume(), 0);
  auto* during = Source("audio/click");
  during->Play();
  EXPECT_FLOAT_EQ(audio_->records().back().listenerVolume, 0);
  EXPECT_FLOAT_EQ(during->effectiveVolume(), 0);
  app_->StepSeconds(1);
  EXPECT_TRUE(music->isPlaying());
  AudioListener::SetVolume(1);
  EXPECT_FLOAT_EQ(effect->effectiveVolume(), 0.8f);
  effect->SetMute(true);
  EXPECT_FLOAT_EQ(effect->effectiveVolume(), 0);
  EXPECT_TRUE(effect->isPlaying());
}

// The device path, on SDL's dummy audio driver (the tests' environment).
TEST(AudioDeviceTest, DecodesAndPlaysThroughTheMixer) {
  PlatformConfig pc;
  pc.assetsDir = DOODLEWIT_TEST_FIXTURES;
  pc.dataDir = std::filesystem::temp_directory_path() / "doodlewit_audio_data";
  Platform::Configure(pc);
  // The last argument, 0, keeps a driver that the environment already names. This comes before the
  // module is made, since SDL picks its driver when audio is opened.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);  // a machine without sound still has this one
  App app;
  auto* audio = app.AddModule(std::make_unique<AudioModule>(AudioOptions{false, 2}));
  if (audio->silent()) GTEST_SKIP() << "no audio device";
  auto music = AudioClip::Load("audio/music");
  ASSERT_NE(music, nullptr);
  EXPECT_NEAR(music->length(), 1.0f, 0.02f);
  EXPECT_EQ(AudioClip::Load("audio/broken"), nullptr);
  auto* s = GameObject::Create("music")->AddComponent<AudioSource>();
  s->clip = music;
  s->loop = true;
  s->SetVolume(0.25f);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->effectiveVolume(), 0.25f, 0.01f);
  for (int i = 0; i < 3; ++i) GameObject::Create("fx")->AddComponent<AudioSource>()->clip = music;
  // The search also returns the music source, so four sources play on a pool that began with two
  // channels.
  for (auto* fx : GameObject::FindObjectsOfType<AudioSource>()) fx->Play();
  EXPECT_GE(audio->channelCount(), 4);
}

}  // namespace
}  // namespace engine
