// The analytics platform's sink: every ordinary event, with its parameters typed as the
// platform takes them (text; float and double as double; whole numbers as 64-bit integers; a
// bool as "True"/"False"). Until the platform is available, events are dropped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/analytics_platform.h"
#include "services/analytics/i_analytic.h"

namespace ZelkFramework::Analytics {

// The parameters as the analytics platform takes them.
std::vector<engine::sdk::AnalyticsParameter> PlatformParameters(const TrackingParams& parameters);

class FirebaseAnalytics : public IAnalytic, public std::enable_shared_from_this<FirebaseAnalytics> {
 public:
  bool InitSuccess() const override { return initSuccess_; }
  void SetInitSuccess(bool value) override { initSuccess_ = value; }
  // Sets the user id (the device id), switches collection on and logs the login event once the
  // platform is available.
  void Init(const std::vector<std::string>& args) override;
  void TrackEvent(const std::string& name) override;
  void TrackEvent(const std::string& name, const TrackingParams& parameters) override;
  void ApplicationOnPause(bool) override {}

 private:
  bool initSuccess_ = false;
  std::string udid_;
};

}  // namespace ZelkFramework::Analytics
