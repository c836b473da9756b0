/*
 * Keeps two process-wide events, one for tokens and one for messages, and raises them through
 * PostToMainThread. The first token subscription queues a task that makes a random token after
 * kTokenSeconds. Later subscriptions only connect, so one made after the announcement gets no
 * token of its own.
 */
#include "engine/sdk/push_messaging.h"

#include <random>

#include "engine/sdk/main_thread.h"
#include "engine/sdk/task_executor.h"

namespace engine::sdk {

namespace {

Event<const std::string&>& TokenEvent() {
  static Event<const std::string&> event;
  return event;
}
Event<const PushMessage&>& MessageEvent() {
  static Event<const PushMessage&> event;
  return event;
}
bool gRegistered = false;  // main thread

// The shape of a real registration token: an instance part, a colon, a long random part.
std::string NewToken() {
  static constexpr char kChars[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::random_device device;
  std::mt19937_64 random(device());
  std::uniform_int_distribution<int> pick(0, 63);
  std::string token;
  // Index 22 is the colon, so a token is 22 random characters, the colon and 140 more; pick covers
  // the 64 characters of kChars and leaves out its closing null.
  for (int i = 0; i < 163; ++i) token += i == 22 ? ':' : kChars[pick(random)];
  return token;
}

}  // namespace

Subscription PushMessaging::OnTokenReceived(std::function<void(const std::string&)> handler) {
  Subscription s = TokenEvent().Connect(std::move(handler));
  if (!gRegistered) {
    gRegistered = true;
    PostTask(kTokenSeconds,
             [] { PostToMainThread([token = NewToken()] { TokenEvent().Invoke(token); }); });
  }
  return s;
}

Subscription PushMessaging::OnMessageReceived(std::function<void(const PushMessage&)> handler) {
  return MessageEvent().Connect(std::move(handler));
}

void PushMessaging::DeliverMessage(PushMessage message) {
  PostToMainThread([message = std::move(message)] { MessageEvent().Invoke(message); });
}

// Only the flag goes back; the events and their handlers are left as they are.
void PushMessaging::Reset() { gRegistered = false; }

}  // namespace engine::sdk
