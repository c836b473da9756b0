// One sink of the analytics hub: the analytics platform (every ordinary event) or the
// attribution service (attribution events only).
#pragma once

#include <string>
#include <vector>

#include "framework/tracking_params.h"

namespace ZelkFramework::Analytics {

class IAnalytic {
 public:
  virtual ~IAnalytic() = default;
  virtual bool InitSuccess() const = 0;
  virtual void SetInitSuccess(bool value) = 0;
  virtual void Init(const std::vector<std::string>& args) = 0;
  virtual void TrackEvent(const std::string& name) = 0;
  virtual void TrackEvent(const std::string& name, const TrackingParams& parameters) = 0;
  virtual void ApplicationOnPause(bool paused) = 0;
};

}  // namespace ZelkFramework::Analytics
