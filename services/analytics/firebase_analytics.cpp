/*
 * Sends events to the analytics platform, converting each parameter to a type the platform takes.
 * Init queues its start-up step with FirebaseInstance, and both TrackEvent forms ask that same
 * class whether the platform is there.
 */
#include "services/analytics/firebase_analytics.h"

#include "engine/core/json.h"
#include "framework/utility/utility.h"
#include "services/analytics/firebase_instance.h"

namespace ZelkFramework::Analytics {

using engine::sdk::AnalyticsParameter;
using engine::sdk::AnalyticsPlatform;
using FirebaseService::FirebaseInstance;

std::vector<AnalyticsParameter> PlatformParameters(const TrackingParams& parameters) {
  std::vector<AnalyticsParameter> out;
  out.reserve(parameters.size());
  for (const auto& [name, value] : parameters) {
    // The held type decides, with no conversion between numbers and text: an int32 5 goes out as a
    // 64-bit 5, a text "5" stays text.
    const auto& v = value.get();
    if (const auto* f = std::get_if<float>(&v))
      out.push_back({name, engine::json::FloatForJson(*f)});
    else if (const auto* d = std::get_if<double>(&v))
      out.push_back({name, *d});
    else if (const auto* i = std::get_if<int32_t>(&v))
      out.push_back({name, int64_t{*i}});
    else if (const auto* l = std::get_if<int64_t>(&v))
      out.push_back({name, *l});
    else
      out.push_back({name, value.Text()});
  }
  return out;
}

void FirebaseAnalytics::Init(const std::vector<std::string>&) {
  udid_ = Utility::GetUDID();
  // The step may wait in the queue for long, so it holds a weak pointer and does nothing if the
  // sink has gone. This needs a shared_ptr owner; without one the pointer is empty and the step
  // never runs.
  std::weak_ptr<FirebaseAnalytics> weak = weak_from_this();
  FirebaseInstance::ChecAndTryInit([weak] {
    auto self = weak.lock();
    if (!self) return;
    // The user id and collection are set first, so that the login event is logged with both in
    // place.
    AnalyticsPlatform::SetUserId(self->udid_);
    AnalyticsPlatform::SetAnalyticsCollectionEnabled(true);
    AnalyticsPlatform::LogEvent(AnalyticsPlatform::kEventLogin);
    self->initSuccess_ = true;
  });
}

void FirebaseAnalytics::TrackEvent(const std::string& name) {
  if (!FirebaseInstance::HasInstance()) return;
  AnalyticsPlatform::LogEvent(name);
}

void FirebaseAnalytics::TrackEvent(const std::string& name, const TrackingParams& parameters) {
  if (!FirebaseInstance::HasInstance()) return;
  AnalyticsPlatform::LogEvent(name, PlatformParameters(parameters));
}

}  // namespace ZelkFramework::Analytics
