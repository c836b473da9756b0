// The attribution service's sink, a component of the hub's child "AppsFlyerObject". It starts
// the service with the developer key and the app id (with either empty it stays off and its
// events go nowhere), hands the push token over as the uninstall token, keeps the conversion
// data in the key-value store and opens the store links the service hands back (https only).
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "services/analytics/i_analytic.h"

namespace ZelkFramework::Analytics {

class AppsFlyerAnalytics : public engine::Behaviour, public IAnalytic {
 public:
  static constexpr const char* kConversionDataKey = "AF_CONVERSION_DATA";

  bool InitSuccess() const override { return initSuccess_; }
  void SetInitSuccess(bool value) override { initSuccess_ = value; }
  // args: the developer key, the app id.
  void Init(const std::vector<std::string>& args) override;
  void TrackEvent(const std::string& name) override;
  void TrackEvent(const std::string& name, const TrackingParams& parameters) override;
  void ApplicationOnPause(bool) override {}

  // The service's device id once started, else "".
  std::string UDID() const;
  static std::string GetConversionData();

  // The service's callbacks, on the main thread.
  void OnConversionDataSuccess(const std::string& conversionData);
  void OnStoreLink(const std::string& url);

 private:
  bool initSuccess_ = false;
  engine::Subscription tokenSub_;
};

}  // namespace ZelkFramework::Analytics
