/*
 * Turns hand-made SDL events into touches and keys and checks what game code would read. Each test
 * hands events to the feed, calls Input::Poll to publish them as one frame's state, then looks at
 * Input. Events handled between two polls are seen together, so where the polls stand decides
 * which phase is reported. Input and Screen are shared by the whole process, so the fixture resets
 * Input before and after each test and sets a known screen size.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_input_feed.h"

namespace engine::test {
namespace {

// SDL_Event is a union, so only the member that goes with the type is filled: motion for moves,
// button for presses and releases.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
  }
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y down, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

class SdlInputFeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    // Gives the tests round numbers: a mouse at y 50 becomes 200 - 50 = 150, and a finger at (0.1,
    // 0.9) becomes (10, 20).
    Screen::SetSize(100, 200);
  }
  void TearDown() override { Input::Reset(); }
  SdlInputFeed feed;
};

TEST_F(SdlInputFeedTest, MouseIsFingerZeroInScreenPoints) {
  feed.Handle(Mouse(SDL_MOUSEMOTION, 5, 5));  // moving without a press is no touch
  feed.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 50));
  Input::Poll();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{10, 150}));  // y up from the bottom
  feed.Handle(Mouse(SDL_MOUSEMOTION, 20, 50));
  // Mouse events that SDL makes up from touches would count twice.
  feed.Handle(Mouse(SDL_MOUSEMOTION, 90, 90, SDL_TOUCH_MOUSEID));
  Input::Poll();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{20, 150}));
  feed.Handle(Mouse(SDL_MOUSEBUTTONUP, 20, 60));
  Input::Poll();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputFeedTest, FingersTakeTheLowestFreeIds) {
  // The held mouse takes id 0, which leaves 1 and 2 for the fingers whatever SDL calls them.
  feed.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1));
  feed.Handle(Finger(SDL_FINGERDOWN, 777, 0.5f, 0.5f));
  feed.Handle(Finger(SDL_FINGERDOWN, 888, 0.1f, 0.9f));
  Input::Poll();
  ASSERT_EQ(Input::touchCount(), 3);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).position, (Vec2{50, 100}));
  EXPECT_EQ(Input::GetTouch(2).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(2).position, (Vec2{10, 20}));
  feed.Handle(Finger(SDL_FINGERUP, 777, 0.5f, 0.5f));
  feed.Handle(Finger(SDL_FINGERMOTION, 999, 0.5f, 0.5f));  // never went down: ignored
  // The first poll after a lift still lists the touch as Ended, so a second one passes before the
  // next finger goes down.
  Input::Poll();
  Input::Poll();
  feed.Handle(Finger(SDL_FINGERDOWN, 999, 0.2f, 0.2f));
  Input::Poll();
  // The mouse, finger 888 and the new finger, which takes id 1 and not 3 although 2 is still held.
  ASSERT_EQ(Input::touchCount(), 3);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);  // the freed id
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(SdlInputFeedTest, BackKeysAndFocusLoss) {
  feed.Handle(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
  Input::Poll();
  EXPECT_TRUE(Input::GetKeyDown(Key::Back));
  feed.Handle(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, true));  // auto-repeat is not a new press
  feed.Handle(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
  Input::Poll();
  EXPECT_FALSE(Input::GetKeyDown(Key::Back));
  EXPECT_TRUE(Input::GetKeyUp(Key::Back));
  // Android's back button counts as the same key as Escape.
  feed.Handle(KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK));
  Input::Poll();
  EXPECT_TRUE(Input::GetKey(Key::Back));

  // A press held while the window loses focus ends there.
  feed.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  Input::Poll();
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No button release is sent, so the end of the touch comes from this event alone.
  feed.Handle(lost);
  Input::Poll();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace engine::test
