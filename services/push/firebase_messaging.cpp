/*
 * Relays the push client's tokens and messages to static events that outlive any one component.
 * Start waits for FirebaseInstance, Init then subscribes, and each notification passes through a
 * private handler that logs it without its content.
 */
#include "services/push/firebase_messaging.h"

#include <spdlog/spdlog.h>

#include "engine/core/ref.h"
#include "engine/sdk/stand_ins.h"
#include "services/analytics/firebase_instance.h"

namespace ZelkFramework::FirebaseService {

const std::string& FirebaseMessaging::FirebaseMessagingToken() {
  // A token stored under an earlier epoch is dropped on reading; the setter stamps the current
  // epoch for this test.
  if (sEpoch != engine::sdk::StandInsEpoch()) sToken.clear();
  return sToken;
}

void FirebaseMessaging::SetFirebaseMessagingToken(std::string token) {
  sEpoch = engine::sdk::StandInsEpoch();
  sToken = std::move(token);
}

engine::Event<const std::string&>& FirebaseMessaging::EventOnTokenReceived() {
  static engine::Event<const std::string&> event;
  return event;
}

engine::Event<const engine::sdk::PushMessage&>& FirebaseMessaging::EventOnMessageReceived() {
  static engine::Event<const engine::sdk::PushMessage&> event;
  return event;
}

void FirebaseMessaging::Start() {
  // The callback may run after this object is destroyed, so it holds a Ref and tests it instead of
  // capturing this.
  engine::Ref<FirebaseMessaging> self(this);
  FirebaseInstance::ChecAndTryInit([self] {
    if (self) self->Init();
  });
}

void FirebaseMessaging::Init() {
  engine::Ref<FirebaseMessaging> self(this);
  tokenSub_ = engine::sdk::PushMessaging::OnTokenReceived([self](const std::string& token) {
    if (self) self->OnTokenReceived(token);
  });
  messageSub_ = engine::sdk::PushMessaging::OnMessageReceived(
      [self](const engine::sdk::PushMessage& message) {
        if (self) self->OnMessageReceived(message);
      });
}

void FirebaseMessaging::OnTokenReceived(const std::string& token) {
  // Stored before the event is raised, so a listener that calls FirebaseMessagingToken already
  // gets the new token.
  SetFirebaseMessagingToken(token);
  spdlog::info("push: token received");
  EventOnTokenReceived().Invoke(token);
}

void FirebaseMessaging::OnMessageReceived(const engine::sdk::PushMessage& message) {
  spdlog::info("push: message received");
  EventOnMessageReceived().Invoke(message);
}

}  // namespace ZelkFramework::FirebaseService
