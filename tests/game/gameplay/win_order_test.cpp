// The order of the win sequence's steps, as a table. The trace cuts a win into moments: each
// event the sequence raises and each screen it pushes ends one, and so does the end of every
// frame. What changed within a moment is listed by kind (the counters and flags in a fixed
// order, then the sounds, then the analytics events, each kind in the order it came), so the
// table pins every order that can be seen from outside the level flow.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/audio/audio_module.h"
#include "engine/core/time.h"
#include "level_test_support.h"

namespace {

using leveltest::LevelTest;
using ZelkFramework::CanvasManager;

struct Moment {
  double at;  // seconds of game time after the winning stroke, to a tenth
  std::vector<std::string> items;
  bool operator==(const Moment&) const = default;
};

void PrintTo(const Moment& m, std::ostream* out) {
  *out << "{" << m.at << ", {";
  for (size_t i = 0; i < m.items.size(); ++i) *out << (i ? ", " : "") << '"' << m.items[i] << '"';
  *out << "}}";
}

std::string Describe(const std::vector<Moment>& moments) {
  std::ostringstream out;
  for (const auto& m : moments) {
    out << "  ";
    PrintTo(m, &out);
    out << ",\n";
  }
  return out.str();
}

class WinOrderTest : public LevelTest {
 protected:
  struct State {
    int played = 0, progress = 0, finished = 0, currentLevel = 0, unlockBase = -1;
    bool isFinish = false, isPlaying = false, fx = false;
    std::vector<bool> marks;
    size_t haptics = 0, sounds = 0, analytics = 0;
  };

  void SetUp() override {
    LevelTest::SetUp();
    preSub_ = LevelManager::OnPreComplete.Connect([this] { Cut("OnPreComplete"); });
    completeSub_ = LevelManager::OnComplete.Connect([this] { Cut("OnComplete"); });
    pushSub_ = CanvasManager::EventOnMenuPushed().Connect([this](ZelkFramework::BaseUIMenu* m) {
      if (m) Cut("push " + m->UIIdentifier);
    });
  }

  State Now() const {
    State s;
    s.played = data->CountLevelPlayed();
    s.progress = data->CountLevelProgress();
    s.finished = data->LevelFinished();
    s.currentLevel = data->GetUnlockInfo(*levels->CurrentChapter).currentLevel;
    s.unlockBase = levels->unlockBaseIndex;
    s.isFinish = levels->isFinish;
    s.isPlaying = levels->isPlaying;
    s.fx = levels->fx_complete->activeSelf();
    for (const auto& floor : floors->Data.floors) s.marks.push_back(floor.markUnlock);
    s.haptics = engine::Haptics::Recorded().size();
    s.sounds = engine::AudioModule::Current()->records().size();
    s.analytics = analytics.events.size();
    return s;
  }

  // From here on, what changes is traced.
  void Begin() {
    moments_.clear();
    items_.clear();
    winAt_ = -1;
    last_ = Now();
    tracing_ = true;
  }
  void End() { tracing_ = false; }

  // What changed since the last look, by kind.
  void Drain() {
    State now = Now();
    auto changed = [this](const char* what, int before, int after) {
      if (before != after) items_.push_back(std::string(what) + " " + std::to_string(after));
    };
    auto flag = [this](const char* what, bool before, bool after) {
      if (before != after) items_.push_back(std::string(what) + (after ? " on" : " off"));
    };
    changed("CountLevelPlayed", last_.played, now.played);
    for (size_t i = 0; i < now.marks.size(); ++i)
      if (now.marks[i] && (i >= last_.marks.size() || !last_.marks[i]))
        items_.push_back("floor " + std::to_string(i) + " marked");
    changed("unlockBaseIndex", last_.unlockBase, now.unlockBase);
    changed("CountLevelProgress", last_.progress, now.progress);
    changed("currentLevel", last_.currentLevel, now.currentLevel);
    flag("isFinish", last_.isFinish, now.isFinish);
    changed("LevelFinished", last_.finished, now.finished);
    flag("isPlaying", last_.isPlaying, now.isPlaying);
    flag("fx_complete", last_.fx, now.fx);
    if (now.haptics != last_.haptics) items_.push_back("haptic");
    const auto& sounds = engine::AudioModule::Current()->records();
    for (size_t i = last_.sounds; i < now.sounds; ++i) {
      std::string clip = sounds[i].clip;
      if (clip.starts_with("Sounds/dialog_win_")) clip = "Sounds/dialog_win";
      // The pen and the buttons' clicks are the player's, not the sequence's.
      if (clip != "Sounds/pen" && clip != "Sounds/common_button")
        items_.push_back("sound " + clip.substr(7));
    }
    // The screen times are the stack's, not the sequence's.
    for (size_t i = last_.analytics; i < now.analytics; ++i)
      if (analytics.events[i].name != "MENU")
        items_.push_back("analytics " + analytics.events[i].name);
    last_ = std::move(now);
  }

  // Ends the current moment, with `hook` as its last item.
  void Cut(const std::string& hook) {
    if (!tracing_) return;
    Drain();
    if (!hook.empty()) items_.push_back(hook);
    if (items_.empty()) return;
    if (winAt_ < 0) winAt_ = engine::Time::time();
    double at = std::round((engine::Time::time() - winAt_) * 10) / 10;
    moments_.push_back({at, std::move(items_)});
    items_.clear();
  }

  void StepTraced(double seconds) {
    const double end = engine::Time::time() + seconds;
    while (engine::Time::time() < end) {
      t.Step();
      Cut("");
    }
  }

  std::vector<Moment> moments_;

 private:
  State last_;
  bool tracing_ = false;
  double winAt_ = -1;
  std::vector<std::string> items_;
  engine::Subscription preSub_, completeSub_, pushSub_;
};

TEST_F(WinOrderTest, StepsComeInTheirOrder) {
  // The moments of one win up to the popups; then, when the coin reward opened, those its
  // button brings.
  struct Case {
    const char* what;
    GameMode mode;
    int chapter, level;
    bool finishedBefore;  // the level was won before
    int playedBefore, progressBefore, finishedCount;
    std::vector<Moment> win;
    std::vector<std::vector<std::string>> afterCoinReward;
  } cases[] = {
      {"the first win ever, the tenth new level, a floor's threshold",
       GameMode::Story,
       0,
       1,
       false,
       1,
       9,
       0,
       {
           {0,
            {"CountLevelPlayed 2", "floor 0 marked", "unlockBaseIndex 0", "CountLevelProgress 10",
             "currentLevel 2", "isFinish on", "sound level_complete", "sound firework1",
             "analytics tutorial_complete", "analytics END", "OnPreComplete"}},
           {0, {"LevelFinished 1", "isPlaying off", "fx_complete on", "haptic"}},
           {1, {"sound dialog_win"}},
           {1.6, {"push Popup/CoinRewardPopup"}},
       },
       {{"push Popup/WinPopup"}, {"OnComplete"}}},
      {"a new level, not the tenth",
       GameMode::Draw,
       1,
       0,
       false,
       4,
       3,
       4,
       {
           {0,
            {"CountLevelPlayed 5", "CountLevelProgress 4", "currentLevel 1", "isFinish on",
             "sound level_complete", "sound firework1", "analytics END", "OnPreComplete"}},
           {0, {"LevelFinished 5", "isPlaying off", "fx_complete on", "haptic"}},
           {1, {"sound dialog_win"}},
           {1.6, {"push Popup/WinPopup"}},
           {1.6, {"OnComplete"}},
       },
       {}},
      {"a level won before",
       GameMode::Draw,
       1,
       0,
       true,
       9,
       9,
       9,
       {
           {0,
            {"CountLevelPlayed 10", "floor 1 marked", "unlockBaseIndex 1", "isFinish on",
             "sound level_complete", "sound firework1", "analytics END", "OnPreComplete"}},
           {0, {"LevelFinished 10", "isPlaying off", "fx_complete on", "haptic"}},
           {1, {"sound dialog_win"}},
           {1.6, {"push Popup/WinPopup"}},
           {1.6, {"OnComplete"}},
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChapterConfigItem* chapter = Chapter(c.mode, c.chapter);
    if (c.finishedBefore) data->FinishLevel(*chapter, c.level, false);
    data->SetCountLevelPlayed(c.playedBefore);
    data->SetCountLevelProgress(c.progressBefore);
    data->Data.LevelFinished = c.finishedCount;
    levels->StopGame();
    // Long enough for the start's own sounds and the tutorial's hint to be over.
    Start(chapter, c.level, 1.5);
    Begin();
    TraceHint();
    Cut("");
    StepTraced(2.0);
    EXPECT_EQ(moments_, c.win) << Describe(moments_);
    if (!c.afterCoinReward.empty()) {
      moments_.clear();
      PressPopupButton(GlobalInfo::CoinRewardPopup);
      std::vector<std::vector<std::string>> after;
      for (const auto& m : moments_) after.push_back(m.items);
      EXPECT_EQ(after, c.afterCoinReward) << Describe(moments_);
    }
    End();
    if (auto* popup = CanvasManager::IsSpecificUIShown(GlobalInfo::WinPopup)) popup->Pop();
  }
}

}  // namespace
