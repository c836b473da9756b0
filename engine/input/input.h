// Input state for the frame: touches (the mouse is finger 0), held keys (Escape is the back
// key) and focus. The window feeds it from SDL, and tests and the headless runner inject
// events through the same path. Events injected between frames are applied at the next input
// poll, so a touch's Began phase is seen for exactly one frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // window pixels, origin bottom-left (as screen points are)
  Vec2 deltaPosition;  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back, P, Space, Return, Left, Right, Up, Down, F1, Backspace, Other };

class Input {
 public:
  // Touches of this frame, in finger order.
  static const std::vector<Touch>& touches();
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetKey(Key k);      // held
  static bool GetKeyDown(Key k);  // pressed this frame
  static bool GetKeyUp(Key k);
  // A full-screen layer over the game may take the keys for itself while it shows, as an ad of
  // the real network does in a window of its own: while they are captured, GetKey, GetKeyDown
  // and GetKeyUp answer false, and the holder reads presses with GetCapturedKeyDown. A key still
  // held when the capture ends stays unseen until it is let go, so it reaches nothing beneath.
  static void SetKeysCaptured(bool captured);
  static bool keysCaptured();
  static bool GetCapturedKeyDown(Key k);

  // Injection (window events, scripts, tests). Positions are window pixels with the origin at
  // the top-left, as SDL gives them; the input converts them to screen points.
  static void InjectTouchDown(int finger, Vec2 windowPos);
  static void InjectTouchMove(int finger, Vec2 windowPos);
  static void InjectTouchUp(int finger, Vec2 windowPos);
  static void InjectKey(Key k, bool down);
  // Typed text (UTF-8), as the window's text events bring it; this frame's is inputString().
  static void InjectText(const std::string& utf8);
  static const std::string& inputString();

  // Text input is wanted while a text field has the focus: the window then turns its text
  // events (and an on-screen keyboard, where there is one) on. Start and stop pair up; the
  // listener hears each change (the window installs one).
  static void StartTextInput();
  static void StopTextInput();
  static bool isTextInputActive();
  static void SetTextInputListener(std::function<void(bool active)> listener);
  // The window's size in pixels (1080 x 1920 until set); window y is flipped with it.
  static void SetScreenSize(int width, int height);
  static int screenWidth();
  static int screenHeight();
  // Applies what was injected since the last poll (called by the input module each frame).
  static void Poll();
  // Forgets every touch, key and queued event (the screen size stays).
  static void Reset();
};

}  // namespace engine
