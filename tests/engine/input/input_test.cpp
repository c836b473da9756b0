/*
 * Checks the path from injected touches and keys, or a timed script of them, to what game code
 * reads in a frame. Injections queue up in the static Input state, and a poll turns them into
 * touches and key edges, holding some back so that no phase or edge is lost. Script tests cover
 * parsing, error messages and replay through InputModule, and the last test covers the harness's
 * tap. Since Input is shared, fixture tests reset it on both sides.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/object.h"
#include "engine/input/input_module.h"
#include "engine/input/input_script.h"
#include "engine/testing/harness.h"

namespace {

using engine::Input;
using engine::Key;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

// The touches of a frame as text: "0:B(10,1910)" per finger, phase B/M/S/E.
std::string Frame() {
  std::string out;
  for (const Touch& t : Input::touches()) {
    // Moves the pointer to the letter at the phase's value, of which only the first character is
    // used below; value 3 gives E. The letters must stay in the order of the TouchPhase values.
    const char* phase = "BMSEC" + static_cast<int>(t.phase);
    if (!out.empty()) out += " ";
    out += std::to_string(t.fingerId) + ":" + std::string(1, *phase) + "(" +
           std::to_string(int(t.position.x)) + "," + std::to_string(int(t.position.y)) + ")";
  }
  return out;
}

// Starts each test from an empty Input and leaves none of its state to the next one. Injected y
// runs down from the top and touch y runs up from the bottom, so on this 200 high screen an
// injected y of 10 is read as 190.
class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    Input::Reset();
    Input::SetScreenSize(100, 200);
  }
  ~InputTest() override { Input::Reset(); }
};

TEST_F(InputTest, EveryPhaseIsSeenForOneFrame) {
  using Inject = std::function<void()>;
  // These helpers return the injection as a closure instead of doing it, so building the table
  // injects nothing and the loop decides when each event enters the queue.
  auto down = [](int f, float x, float y) {
    return Inject([=] { Input::InjectTouchDown(f, {x, y}); });
  };
  auto move = [](int f, float x, float y) {
    return Inject([=] { Input::InjectTouchMove(f, {x, y}); });
  };
  auto up = [](int f, float x, float y) {
    return Inject([=] { Input::InjectTouchUp(f, {x, y}); });
  };
  // One poll shows at most one phase per finger. A down and up queued together come out as B, then
  // E on the next poll, then nothing; two such taps need four polls. Moves within one poll merge
  // into the last position, and a merge that ends where it began shows S. A held back event delays
  // only its own finger: finger 1 still begins in the poll where finger 0's up is waiting.
  struct Case {
    const char* name;
    std::vector<std::vector<Inject>> frames;  // injected before each poll
    std::vector<std::string> expected;        // the touches after each poll
  } cases[] = {
      {"down and up between two polls",
       {{down(0, 10, 10), up(0, 10, 10)}, {}, {}},
       {"0:B(10,190)", "0:E(10,190)", ""}},
      {"a drag",
       {{down(0, 10, 10)}, {move(0, 20, 10), move(0, 30, 10)}, {}, {up(0, 30, 50)}, {}},
       {"0:B(10,190)", "0:M(30,190)", "0:S(30,190)", "0:E(30,150)", ""}},
      {"two taps in one batch",
       {{down(0, 1, 1), up(0, 1, 1), down(0, 5, 5), up(0, 5, 5)}, {}, {}, {}},
       {"0:B(1,199)", "0:E(1,199)", "0:B(5,195)", "0:E(5,195)"}},
      {"a move back to the start is no move",
       {{down(0, 1, 1)}, {move(0, 9, 9), move(0, 1, 1)}},
       {"0:B(1,199)", "0:S(1,199)"}},
      {"fingers in finger order",
       {{down(3, 1, 1), down(1, 2, 2)}, {up(3, 1, 1)}, {}},
       {"1:B(2,198) 3:B(1,199)", "1:S(2,198) 3:E(1,199)", "1:S(2,198)"}},
      {"moves and ups of a finger that is not down", {{move(0, 1, 1), up(2, 1, 1)}}, {""}},
      {"held finger blocked only for itself",
       {{down(0, 1, 1), up(0, 1, 1), down(1, 2, 2)}, {}},
       {"0:B(1,199) 1:B(2,198)", "0:E(1,199) 1:S(2,198)"}},
  };
  for (const auto& c : cases) {
    // Drops touches the previous case left down, such as finger 1 in the finger order case. The
    // screen size set by the fixture has to survive this, as the expected y values depend on it.
    Input::Reset();
    std::vector<std::string> seen;
    for (const auto& injections : c.frames) {
      for (const auto& inject : injections) inject();
      Input::Poll();
      seen.push_back(Frame());
    }
    EXPECT_EQ(seen, c.expected) << c.name;
  }
}

TEST_F(InputTest, DeltaIsSinceTheLastFrame) {
  Input::InjectTouchDown(0, {10, 10});
  Input::Poll();
  Input::InjectTouchMove(0, {15, 20});
  Input::InjectTouchMove(0, {20, 30});
  Input::Poll();
  // Both moves count as one: from (10,190) to (20,170) after the y flip, hence a negative y delta
  // for a finger moving down the screen.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, -20}));
  Input::Poll();
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, 0}));
  EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Canceled);  // out of range: no touch
}

TEST_F(InputTest, KeysPressedAndReleasedBetweenPollsShowBothEdges) {
  Input::InjectKey(Key::Back, true);
  Input::InjectKey(Key::Back, false);
  Input::Poll();
  // The release waits for the next poll, so the key counts as held for one whole frame even though
  // it was already up when polled.
  EXPECT_TRUE(Input::GetKeyDown(Key::Back));
  EXPECT_TRUE(Input::GetKey(Key::Back));
  EXPECT_FALSE(Input::GetKeyUp(Key::Back));
  Input::Poll();
  EXPECT_FALSE(Input::GetKeyDown(Key::Back));
  EXPECT_FALSE(Input::GetKey(Key::Back));
  EXPECT_TRUE(Input::GetKeyUp(Key::Back));
  // Key repeat while held gives no new press.
  Input::InjectKey(Key::P, true);
  Input::Poll();
  Input::InjectKey(Key::P, true);
  Input::Poll();
  EXPECT_TRUE(Input::GetKey(Key::P));
  EXPECT_FALSE(Input::GetKeyDown(Key::P));
}

TEST_F(InputTest, CapturedKeysReachOnlyTheHolderAndAKeyHeldPastTheCaptureStaysUnseen) {
  // Capture is in force when the press arrives, and that settles who sees this press until its
  // release, even if capture ends in between.
  Input::SetKeysCaptured(true);
  Input::InjectKey(Key::Back, true);
  Input::Poll();
  EXPECT_TRUE(Input::GetCapturedKeyDown(Key::Back));
  EXPECT_FALSE(Input::GetKeyDown(Key::Back));
  EXPECT_FALSE(Input::GetKey(Key::Back));

  // The holder let go of the keys while the back key is still down: nobody else sees it, its
  // release neither.
  Input::SetKeysCaptured(false);
  Input::Poll();
  EXPECT_FALSE(Input::GetKey(Key::Back));
  EXPECT_FALSE(Input::GetCapturedKeyDown(Key::Back));
  Input::InjectKey(Key::Back, false);
  Input::Poll();
  EXPECT_FALSE(Input::GetKeyUp(Key::Back));

  // The next press is everybody's again.
  Input::InjectKey(Key::Back, true);
  Input::Poll();
  EXPECT_TRUE(Input::GetKeyDown(Key::Back));
  EXPECT_TRUE(Input::GetKey(Key::Back));
}

TEST(InputScript, ParsesEventsInTimeOrder) {
  std::string error;
  auto script = engine::InputScript::Parse(
      "{\"t\": 5.0, \"touch\": \"down\", \"x\": 540, \"y\": 1200}\n"
      "\r\n"
      "   \n"
      "{\"t\": 7.5, \"key\": \"back\", \"down\": true}\r\n"
      "{\"t\": 6, \"touch\": \"up\", \"x\": 1, \"y\": 2, \"finger\": 3}\n"
      "{\"t\": 5.0, \"touch\": \"move\", \"x\": 541, \"y\": 1201}\n"
      "{\"t\": 8, \"key\": \"backspace\"}\n"
      "{\"t\": 9, \"text\": \"12\"}\n"
      "{\"t\": 9, \"tap\": \"HomeMenuV2/.../Card_Draw1/ButtonPlayNow\", \"finger\": 2}",
      &error);
  ASSERT_TRUE(script) << error;
  const auto& e = script->events();
  ASSERT_EQ(e.size(), 7u);
  // A key line without "down" becomes a KeyPress, while one with it becomes a Key event carrying
  // that state.
  EXPECT_EQ(e[4].kind, engine::InputScriptEvent::Kind::KeyPress);
  EXPECT_EQ(e[4].key, Key::Backspace);
  EXPECT_EQ(e[5].kind, engine::InputScriptEvent::Kind::Text);
  EXPECT_EQ(e[5].text, "12");
  EXPECT_EQ(e[6].kind, engine::InputScriptEvent::Kind::Tap);
  EXPECT_EQ(e[6].path, "HomeMenuV2/.../Card_Draw1/ButtonPlayNow");
  EXPECT_EQ(e[6].finger, 2);
  using Kind = engine::InputScriptEvent::Kind;
  EXPECT_EQ(e[0].kind, Kind::TouchDown);
  EXPECT_EQ(e[0].windowPos, (Vec2{540, 1200}));
  EXPECT_EQ(e[1].kind, Kind::TouchMove);  // same time: file order
  EXPECT_EQ(e[1].line, 6);
  // Times are written in seconds and kept as whole microseconds.
  EXPECT_EQ(e[2].timeUs, 6'000'000);
  EXPECT_EQ(e[2].finger, 3);
  EXPECT_EQ(e[3].kind, Kind::Key);
  EXPECT_EQ(e[3].key, Key::Back);
  EXPECT_TRUE(e[3].down);
}

TEST(InputScript, BadLinesNameTheirLine) {
  struct Case {
    std::string line;
    std::string message;
  } cases[] = {
      {"not json", "not valid JSON"},
      {"[1, 2]", "not a JSON object"},
      {R"({"touch": "down", "x": 1, "y": 1})", "missing \"t\""},
      {R"({"t": -1, "touch": "down", "x": 1, "y": 1})", "\"t\" must be"},
      {R"({"t": "5", "touch": "down", "x": 1, "y": 1})", "\"t\" must be"},
      {R"({"t": 1})", "needs one of \"touch\", \"key\", \"text\" or \"tap\""},
      {R"({"t": 1, "touch": "down", "key": "back", "x": 1, "y": 1})", "needs one of"},
      {R"({"t": 1, "tap": "A/B", "touch": "down", "x": 1, "y": 1})", "needs one of"},
      {R"({"t": 1, "text": 12})", "\"text\" must be a string"},
      {R"({"t": 1, "text": "12", "down": true})", "only \"t\" and \"text\""},
      {R"({"t": 1, "tap": ""})", "\"tap\" must be a widget's path"},
      {R"({"t": 1, "tap": 3})", "\"tap\" must be a widget's path"},
      {R"({"t": 1, "tap": "A/B", "x": 1})", "do not belong to it"},
      {R"({"t": 1, "touch": "tap", "x": 1, "y": 1})", "\"touch\" must be"},
      {R"({"t": 1, "touch": "down", "x": 1})", "\"x\" and \"y\""},
      {R"({"t": 1, "touch": "down", "x": "1", "y": 1})", "\"x\" and \"y\""},
      {R"({"t": 1, "touch": "down", "x": 1, "y": 1, "finger": 10})", "\"finger\""},
      {R"({"t": 1, "touch": "down", "x": 1, "y": 1, "finger": 1.5})", "\"finger\""},
      {R"({"t": 1, "touch": "down", "x": 1, "y": 1, "fingre": 1})", "unknown field \"fingre\""},
      {R"({"t": 1, "key": "home", "down": true})", "unknown key \"home\""},
      {R"({"t": 1, "key": "back", "down": 1})", "\"down\" must be true or false"},
      {R"({"t": 1, "key": "back", "down": true, "x": 3})", "belong to touch events"},
  };
  for (const auto& c : cases) {
    std::string error;
    // A valid line and an empty one come first, so the bad line is the third. This shows that
    // blank lines count and that one bad line rejects the whole script.
    std::string text = "{\"t\": 0, \"key\": \"p\", \"down\": true}\n\n" + c.line + "\n";
    EXPECT_FALSE(engine::InputScript::Parse(text, &error)) << c.line;
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.line << " -> " << error;
  }
  std::string error;
  EXPECT_FALSE(engine::InputScript::Load("/nonexistent/script.jsonl", &error));
  EXPECT_NE(error.find("/nonexistent/script.jsonl"), std::string::npos);
}

// Records the touch phase of every frame it sees.
struct TouchRecorder : engine::Behaviour {
  std::vector<std::pair<int64_t, std::string>> seen;
  void Update() override {
    // Frames without a touch leave no entry, so the size of seen is the number of frames in which
    // a touch was visible.
    if (Input::touchCount() > 0) seen.emplace_back(engine::Time::frameCount(), Frame());
  }
};

TEST(InputScript, EventsArriveWhenRealTimeReachesThem) {
  // 0.1 s is reached after frame 6 (6 x 16667 us), so frame 7 sees the touch begin.
  auto script = engine::InputScript::Parse(
      "{\"t\": 0.1, \"touch\": \"down\", \"x\": 10, \"y\": 20}\n"
      "{\"t\": 0.1, \"touch\": \"up\", \"x\": 10, \"y\": 20}\n");
  ASSERT_TRUE(script);
  // The second run replays the same parsed script in a new App and must give the same frame
  // numbers, so neither the script nor the frame count may carry anything over. The down and up
  // share one time stamp but still take two frames.
  for (int run = 0; run < 2; ++run) {
    engine::App app;
    Input::SetScreenSize(100, 200);
    app.AddModule(std::make_unique<engine::InputModule>(*script));
    auto* rec = engine::GameObject::Create("rec")->AddComponent<TouchRecorder>();
    app.StepFrames(10);
    std::vector<std::pair<int64_t, std::string>> expected = {{7, "0:B(10,180)"},
                                                             {8, "0:E(10,180)"}};
    EXPECT_EQ(rec->seen, expected) << "run " << run;
  }
}

TEST(Harness, TapShowsBeganThenEnded) {
  engine::testing::TestApp t;
  auto* rec = engine::GameObject::Create("rec")->AddComponent<TouchRecorder>();
  t.Step();
  // Tap steps the frames itself, as both phases are recorded without a further Step. The harness
  // window is 1920 high, so y 1200 is read as 720.
  t.Tap({540, 1200});
  ASSERT_EQ(rec->seen.size(), 2u);
  EXPECT_EQ(rec->seen[0].second, "0:B(540,720)");
  EXPECT_EQ(rec->seen[1].second, "0:E(540,720)");
}

}  // namespace
