/*
 * Drives the sound service inside a test app and judges it by what reached the audio module: play
 * records per clip, source counts, volumes and the integers in the key-value store. The fixture
 * tests create the service as a component, switch it through its static setters, play through the
 * SoundExt helpers and then read the records back. The order matters, because the service takes
 * its switches from the store and starts the menu music while it is being created. The last test
 * leaves the fixture aside and starts two engines in turn on one data folder to see the switches
 * survive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_module.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/platform/key_value_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/widgets/sound_controller.h"
#include "framework/widgets/sound_ext.h"

namespace ZelkFramework {
namespace {

using engine::AudioModule;
using engine::GameObject;

// The menu music has already been started when this returns: the callers read its source and its
// play record straight away, without stepping a frame. Any stored switch a test wants honoured
// must therefore be written first.
SoundController* AddSoundController() {
  return GameObject::Create("SoundController")->AddComponent<SoundController>();
}

// Returns a snapshot in play order. Later plays do not appear in it, so the tests call it again
// after each action. It needs a current audio module, hence a living app.
std::vector<engine::PlayRecord> RecordsOf(const std::string& clip) {
  std::vector<engine::PlayRecord> out;
  for (const auto& r : AudioModule::Current()->records())
    if (r.clip == clip) out.push_back(r);
  return out;
}

class SoundTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the app is up before the test body and is
  // torn down after it. The exact counts of records and sources below depend on starting from
  // nothing.
  engine::testing::TestApp app;
};

TEST_F(SoundTest, FreshInstallHasEverySwitchOnAndMenuMusicAtHalfVolume) {
  SoundController* sc = AddSoundController();
  EXPECT_EQ(SoundController::I(), sc);
  EXPECT_TRUE(SoundController::IsSoundOn());
  EXPECT_TRUE(SoundController::IsMusicOn());
  EXPECT_TRUE(SoundController::IsVibration());
  auto music = RecordsOf("Sounds/menu");
  // An ASSERT, since the next lines index the first record and would read past an empty vector.
  ASSERT_EQ(music.size(), 1u);
  EXPECT_FLOAT_EQ(music[0].volume, 0.5f);
  EXPECT_TRUE(music[0].loop);
  EXPECT_EQ(sc->musicSourceCount(), 1u);
  EXPECT_EQ(sc->currentBackgroundSource()->gameObject()->name(), "bgSound");
  // Every sound of the service has its clip in the content pack.
  for (const SoundInfo* s :
       {&sc->menu, &sc->common_button, &sc->hint, &sc->pen, &sc->pen_fail, &sc->new_level,
        &sc->level_complete, &sc->level_complete1, &sc->dialog_win_1, &sc->dialog_win_2,
        &sc->dialog_win_3, &sc->firework1, &sc->getCoin, &sc->Deco, &sc->Skin})
    EXPECT_NE(engine::AudioClip::Load(s->Clip), nullptr) << s->Clip;
  // A clip that failed to load or any other complaint in the log fails the test, even if the
  // values above were right.
  EXPECT_EQ(app.log().Count(spdlog::level::warn) + app.log().Count(spdlog::level::err), 0);
}

TEST_F(SoundTest, EffectsPlayAtHalfTheirVolumeOnAPoolThatGrowsAndIsReused) {
  SoundController* sc = AddSoundController();
  sc->getCoin.Volume = 0.6f;
  // No time passes between the plays, so none can end and each needs a source of its own: five
  // plays, five sources.
  for (int i = 0; i < 5; ++i) SoundExt::PlaySound(sc->getCoin);
  EXPECT_EQ(sc->effectSourceCount(), 5u);
  auto plays = RecordsOf("Sounds/getCoin");
  ASSERT_EQ(plays.size(), 5u);
  // Effects are played at half their own volume: 0.6 * 0.5 = 0.3.
  EXPECT_FLOAT_EQ(plays[0].volume, 0.3f);
  EXPECT_FALSE(plays[0].loop);
  // Steps just past the clip's length so that all five sources fall idle. The five hints that
  // follow must then fit into them, leaving the count at 5 instead of 10.
  app.StepSeconds(engine::AudioClip::Load("Sounds/getCoin")->length() + 0.1);
  for (int i = 0; i < 5; ++i) SoundExt::PlaySound(sc->hint);
  EXPECT_EQ(sc->effectSourceCount(), 5u);
  sc->StopSoundEffect(sc->hint);
  EXPECT_FALSE(sc->GetAudioSource()->isPlaying());
}

TEST_F(SoundTest, SoundOffPlaysNoEffectAndMakesNoSource) {
  SoundController* sc = AddSoundController();
  SoundController::SetIsSoundOn(false);
  SoundExt::PlaySound(sc->common_button);
  SoundExt::PlaySoundOne(sc->getCoin, 1);
  // The switch is tested before a source is taken from the pool, so a muted game does not even
  // create one.
  EXPECT_EQ(sc->effectSourceCount(), 0u);
  EXPECT_TRUE(RecordsOf("Sounds/common_button").empty());
  // The default of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(engine::KeyValueStore::Default().GetInt("IsSoundOn", -1), 0);
  SoundController::SetIsSoundOn(true);
}

TEST_F(SoundTest, MusicOffAtStartRunsSilentlyAndTurningItOnRestartsTheSameSource) {
  // Written before the service exists, because that is when the switch is read.
  engine::KeyValueStore::Default().SetInt("IsMusicOn", 0);
  SoundController* sc = AddSoundController();
  engine::AudioSource* source = sc->currentBackgroundSource();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->volume(), 0);
  // Declared before the subscription, so it is still alive for the last switch at the end of the
  // test, which runs the callback again.
  int raised = 0;
  auto sub = SoundController::OnBgmVolumeChanged().Connect([&] { ++raised; });

  SoundController::SetIsMusicOn(true);
  EXPECT_EQ(sc->currentBackgroundSource(), source);
  EXPECT_EQ(sc->musicSourceCount(), 1u);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);
  // One record from the silent start and one from the restart; the source is the same but it is
  // played anew.
  EXPECT_EQ(RecordsOf("Sounds/menu").size(), 2u);

  // Turned off by the player, the music stops.
  SoundController::SetIsMusicOn(false);
  EXPECT_FALSE(source->isPlaying());
  // Raised once for turning the music on and once for turning it off.
  EXPECT_EQ(raised, 2);
  SoundController::SetIsMusicOn(true);
}

TEST_F(SoundTest, SwitchesAreReadFromTheStoreWhenTheServiceIsCreated) {
  // Sets the switches in memory to on, then changes the store directly. A false afterwards can
  // only have come from reading the store at creation.
  SoundController::SetIsSoundOn(true);
  SoundController::SetIsVibration(true);
  auto& kv = engine::KeyValueStore::Default();
  kv.SetInt("IsSoundOn", 0);
  kv.SetInt("IsVibration", 0);
  AddSoundController();
  EXPECT_FALSE(SoundController::IsSoundOn());
  EXPECT_FALSE(SoundController::IsVibration());
  EXPECT_TRUE(SoundController::IsMusicOn());
}

TEST_F(SoundTest, PlaySoundOneSkipsRepeatsWithinItsDelayOfGameTime) {
  SoundController* sc = AddSoundController();
  SoundExt::PlaySoundOne(sc->level_complete1, 1);
  app.StepSeconds(0.5);
  SoundExt::PlaySoundOne(sc->level_complete1, 1);
  EXPECT_EQ(RecordsOf("Sounds/level_complete1").size(), 1u);
  // Brings the time since the first play to 1.0, which is enough for a delay of 1. The skipped
  // attempt at 0.5 did not restart the wait, or this play would be dropped too.
  app.StepSeconds(0.5);
  SoundExt::PlaySoundOne(sc->level_complete1, 1);
  EXPECT_EQ(RecordsOf("Sounds/level_complete1").size(), 2u);
}

TEST_F(SoundTest, ClickListenersPlayTheClickBeforeTheirAction) {
  AddSoundController();
  auto* go = GameObject::Create<engine::ui::RectTransform>("Button");
  auto* button = go->AddComponent<engine::ui::Button>();
  size_t clicksHeard = 0;
  SoundExt::AddClickListener(button,
                             [&] { clicksHeard = RecordsOf("Sounds/common_button").size(); });
  button->Click();
  // The action samples the count while it runs, so 1 means the click was recorded before it; the
  // opposite order would give 0.
  EXPECT_EQ(clicksHeard, 1u);
}

TEST_F(SoundTest, MissingClipsAndAMissingServicePlayNothing) {
  SoundExt::PlaySound(SoundInfo{"Sounds/common_button"});  // no service yet
  SoundController* sc = AddSoundController();
  SoundExt::PlaySound(SoundInfo{"Sounds/no_such_sound"});
  SoundExt::PlaySound(SoundInfo{});
  EXPECT_EQ(sc->effectSourceCount(), 0u);
  EXPECT_EQ(AudioModule::Current()->records().size(), 1u);  // only the music
  EXPECT_GE(app.log().Count(spdlog::level::warn) + app.log().Count(spdlog::level::err), 1);
}

// Two runs of the game on one data folder.
struct Switches {
  bool sound, music, vibration;
};

std::unique_ptr<engine::Engine> StartOn(const std::filesystem::path& dataDir) {
  engine::EngineOptions options;
  options.headless = true;
  options.dataDir = dataDir;
  options.logToFile = false;
  options.logToConsole = false;
  // Bounds the run, so that Run() comes back by itself after two frames.
  options.frames = 2;
  return engine::Engine::Create(options);
}

TEST(SoundSwitches, KeptAcrossARestart) {
  for (Switches s : {Switches{false, false, false}, Switches{true, false, true},
                     Switches{false, true, false}, Switches{true, true, true}}) {
    SCOPED_TRACE(testing::Message() << s.sound << s.music << s.vibration);
    // A new folder for each row, declared ahead of both engines so that it outlives them.
    engine::testing::TempDir dir;
    {
      // The inner scope destroys the first engine before the second opens the same folder.
      auto run = StartOn(dir.path());
      ASSERT_TRUE(run);
      AddSoundController();
      SoundController::SetIsSoundOn(s.sound);
      SoundController::SetIsMusicOn(s.music);
      SoundController::SetIsVibration(s.vibration);
      run->Run();
    }
    auto run = StartOn(dir.path());
    ASSERT_TRUE(run);
    auto& kv = engine::KeyValueStore::Default();
    // Checked before the service is created, so the values must come from the data folder and not
    // from the service writing them again.
    EXPECT_EQ(kv.GetInt("IsSoundOn", -1), s.sound ? 1 : 0);
    EXPECT_EQ(kv.GetInt("IsMusicOn", -1), s.music ? 1 : 0);
    EXPECT_EQ(kv.GetInt("IsVibration", -1), s.vibration ? 1 : 0);
    SoundController* sc = AddSoundController();
    EXPECT_EQ(SoundController::IsSoundOn(), s.sound);
    EXPECT_EQ(SoundController::IsMusicOn(), s.music);
    EXPECT_EQ(SoundController::IsVibration(), s.vibration);
    // The menu loop runs either way; silent while music is off.
    EXPECT_TRUE(sc->currentBackgroundSource()->isPlaying());
    EXPECT_FLOAT_EQ(sc->currentBackgroundSource()->volume(), s.music ? 0.5f : 0.0f);
  }
  SoundController::SetIsSoundOn(true);
  SoundController::SetIsMusicOn(true);
  SoundController::SetIsVibration(true);
}

}  // namespace
}  // namespace ZelkFramework
