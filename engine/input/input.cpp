/*
 * Turns injected touch, key and text events into per-frame input state. The Inject calls append to
 * a queue, and Poll drains it once a frame, updating the touches and key flags that the getters
 * then report until the next Poll. When events for one finger or key come too fast to be seen
 * separately, Poll puts the surplus back in the queue. All of it lives in one process-wide State.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace engine {

namespace {

enum class EventKind { Down, Move, Up, Key, Text };

struct Pending {
  EventKind kind;
  int finger = 0;
  Vec2 position;  // screen points
  Key key = Key::Other;
  bool down = false;
  std::string text;
};

constexpr size_t kKeyCount = static_cast<size_t>(Key::Other) + 1;
constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

struct State {
  // Guards the queue and the screen size. The getters read touches, key flags and text without it,
  // so they belong on the thread that polls.
  std::mutex mutex;  // injection may come from another thread than the poll
  std::vector<Pending> queue;
  std::vector<Touch> touches;
  std::array<bool, kKeyCount> held{}, pressed{}, released{};
  bool keysCaptured = false;
  std::array<bool, kKeyCount> unseen{};  // held when a capture ended; hidden until let go
  std::string inputString;
  bool textInput = false;
  std::function<void(bool)> textInputListener;
  int width = kDefaultWidth;
  int height = kDefaultHeight;
};

State& S() {
  static State s;
  return s;
}

// Values past Key::Other share its slot, so an index never leaves the arrays.
size_t KeyIndex(Key k) { return std::min(static_cast<size_t>(k), kKeyCount - 1); }

void Queue(Pending p) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().queue.push_back(p);
}

// Flips y from top-down window points to bottom-up screen points: at height 1920, a window y of
// 100 becomes 1820. The lock is released on return, before Queue takes the same non-recursive
// mutex.
Vec2 ToScreen(Vec2 windowPos) {
  std::lock_guard<std::mutex> lock(S().mutex);
  return {windowPos.x, static_cast<float>(S().height) - windowPos.y};
}

Touch* FindTouch(std::vector<Touch>& touches, int finger) {
  for (auto& t : touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

}  // namespace

const std::vector<Touch>& Input::touches() { return S().touches; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }

// An index out of range gives a canceled touch with finger -1 instead of failing.
Touch Input::GetTouch(int index) {
  const auto& t = S().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Touch none;
    none.fingerId = -1;
    none.phase = TouchPhase::Canceled;
    return none;
  }
  return t[static_cast<size_t>(index)];
}

bool Input::GetKey(Key k) {
  const size_t i = KeyIndex(k);
  return !S().keysCaptured && !S().unseen[i] && S().held[i];
}
bool Input::GetKeyDown(Key k) { return !S().keysCaptured && S().pressed[KeyIndex(k)]; }
bool Input::GetKeyUp(Key k) { return !S().keysCaptured && S().released[KeyIndex(k)]; }

void Input::SetKeysCaptured(bool captured) {
  State& s = S();
  // Keys still held when the capture ends are hidden from GetKey, so the key that closed a
  // capturing panel does not act on the game behind it. Poll lifts the mark when the key is
  // released, without reporting that release.
  if (s.keysCaptured && !captured) s.unseen = s.held;
  s.keysCaptured = captured;
}
bool Input::keysCaptured() { return S().keysCaptured; }
bool Input::GetCapturedKeyDown(Key k) { return S().keysCaptured && S().pressed[KeyIndex(k)]; }

void Input::InjectTouchDown(int finger, Vec2 windowPos) {
  Queue({EventKind::Down, finger, ToScreen(windowPos)});
}
void Input::InjectTouchMove(int finger, Vec2 windowPos) {
  Queue({EventKind::Move, finger, ToScreen(windowPos)});
}
void Input::InjectTouchUp(int finger, Vec2 windowPos) {
  Queue({EventKind::Up, finger, ToScreen(windowPos)});
}
void Input::InjectKey(Key k, bool down) { Queue({EventKind::Key, 0, {}, k, down}); }
void Input::InjectText(const std::string& utf8) {
  if (!utf8.empty()) Queue({EventKind::Text, 0, {}, Key::Other, false, utf8});
}
const std::string& Input::inputString() { return S().inputString; }

void Input::StartTextInput() {
  if (S().textInput) return;
  S().textInput = true;
  if (S().textInputListener) S().textInputListener(true);
}
void Input::StopTextInput() {
  if (!S().textInput) return;
  S().textInput = false;
  if (S().textInputListener) S().textInputListener(false);
}
bool Input::isTextInputActive() { return S().textInput; }
void Input::SetTextInputListener(std::function<void(bool)> listener) {
  S().textInputListener = std::move(listener);
  // The listener is told the current state at once, so one set after StartTextInput is not out of
  // step.
  if (S().textInputListener) S().textInputListener(S().textInput);
}

void Input::SetScreenSize(int width, int height) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().width = std::max(1, width);
  S().height = std::max(1, height);
}

int Input::screenWidth() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().width;
}

int Input::screenHeight() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().height;
}

void Input::Poll() {
  State& s = S();
  std::vector<Pending> events;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    // Swapping keeps the lock short. Events injected while this batch is applied wait for the next
    // poll.
    events.swap(s.queue);
  }

  // What ended last frame is gone; what stays is stationary until an event moves it.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  // Positions at the start of the frame, so that deltas cover the whole frame and not just the
  // last event. A touch at x 10 that moves to 15 and then 30 in one poll gets a delta of 20, not
  // 15.
  std::vector<std::pair<int, Vec2>> start;
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    start.emplace_back(t.fingerId, t.position);
  }
  s.pressed.fill(false);
  s.released.fill(false);
  s.inputString.clear();

  // An event that would undo this frame's Began (or key press), or restart a touch that ended
  // this frame, waits for the next poll together with everything after it for that finger or
  // key, so each phase is seen for a frame.
  std::vector<Pending> later;
  std::vector<int> blockedFingers;
  std::array<bool, kKeyCount> blockedKeys{};
  auto blocked = [&](int finger) {
    return std::find(blockedFingers.begin(), blockedFingers.end(), finger) != blockedFingers.end();
  };
  auto startOf = [&](int finger, Vec2 fallback) {
    for (auto& [f, p] : start)
      if (f == finger) return p;
    return fallback;
  };

  for (const Pending& e : events) {
    if (e.kind == EventKind::Text) {
      // Text is never held back; all pieces of one poll are joined in order.
      s.inputString += e.text;
      continue;
    }
    if (e.kind == EventKind::Key) {
      size_t k = KeyIndex(e.key);
      if (blockedKeys[k]) {
        later.push_back(e);
      } else if (e.down) {
        // A repeated down for a held key changes nothing, so key repeat does not count as a new
        // press.
        if (!s.held[k]) {
          s.held[k] = true;
          s.pressed[k] = true;
        }
      } else if (s.held[k]) {
        // A press and release in one batch give GetKeyDown in this poll and GetKeyUp in the next.
        // A release followed by a new press is not held back: both flags are set in the same
        // frame.
        if (s.pressed[k]) {
          blockedKeys[k] = true;
          later.push_back(e);
        } else {
          s.held[k] = false;
          // The release of a press nobody saw is not seen either.
          s.released[k] = !s.unseen[k];
          s.unseen[k] = false;
        }
      }
      continue;
    }
    // Once one event of a finger waits, its later ones must wait too, or they would be applied out
    // of order.
    if (blocked(e.finger)) {
      later.push_back(e);
      continue;
    }
    Touch* t = FindTouch(s.touches, e.finger);
    switch (e.kind) {
      case EventKind::Down:
        if (t && t->phase == TouchPhase::Ended) {
          blockedFingers.push_back(e.finger);
          later.push_back(e);
        } else if (t) {
          // A second down without an up: the finger simply is where it says.
          t->position = e.position;
          // A touch that began this frame stays Began with no delta, even if it has already moved.
          if (t->phase != TouchPhase::Began) {
            t->deltaPosition = e.position - startOf(e.finger, e.position);
            t->phase = TouchPhase::Moved;
          }
        } else {
          Touch nt;
          nt.fingerId = e.finger;
          nt.position = e.position;
          nt.phase = TouchPhase::Began;
          s.touches.push_back(nt);
        }
        break;
      case EventKind::Move:
        if (!t || t->phase == TouchPhase::Ended) break;  // a finger that is not down
        t->position = e.position;
        if (t->phase != TouchPhase::Began) {
          t->deltaPosition = e.position - startOf(e.finger, e.position);
          t->phase = t->deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        break;
      case EventKind::Up:
        if (!t || t->phase == TouchPhase::Ended) break;
        // A tap whose down and up arrive together is Began in this poll, Ended in the next and
        // gone in the one after.
        if (t->phase == TouchPhase::Began) {
          blockedFingers.push_back(e.finger);
          later.push_back(e);
          break;
        }
        // The last stretch of movement is reported with the Ended phase, so a release away from
        // the last move is not lost.
        t->deltaPosition = e.position - startOf(e.finger, e.position);
        t->position = e.position;
        t->phase = TouchPhase::Ended;
        break;
      case EventKind::Key:
      case EventKind::Text:
        break;
    }
  }
  // Ordering by finger id makes GetTouch indexes independent of the order in which fingers came
  // down.
  std::sort(s.touches.begin(), s.touches.end(),
            [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });

  if (!later.empty()) {
    std::lock_guard<std::mutex> lock(s.mutex);
    // Held-back events are older than those injected during this poll, so they go in front.
    later.insert(later.end(), s.queue.begin(), s.queue.end());
    s.queue.swap(later);
  }
}

// Drops queued events and all touch, key and text content. The screen size, the text input flag
// and its listener stay as they are.
void Input::Reset() {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.queue.clear();
  s.touches.clear();
  s.held.fill(false);
  s.pressed.fill(false);
  s.released.fill(false);
  s.keysCaptured = false;
  s.unseen.fill(false);
  s.inputString.clear();
}

}  // namespace engine
