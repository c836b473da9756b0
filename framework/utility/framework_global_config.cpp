/*
 * Loads the settings record and answers two questions from it: whether this machine is a tester's,
 * and which app id belongs to a package.
 */
#include "framework/utility/framework_global_config.h"

#include "engine/resources/resources.h"
#include "framework/utility/utility.h"

namespace ZelkFramework {

FrameworkGlobalConfig FrameworkGlobalConfig::Load() {
  FrameworkGlobalConfig config;
  engine::Resources::LoadRecord(kResourcePath, config);
  return config;
}

void FrameworkGlobalConfig::CheckTester() const {
  if (_IsTesterChecked) return;
  if (!_TesterLocalAddress.empty()) {
    std::string address = Utility::GetLocalIPAddress();
    for (const std::string& part : _TesterLocalAddress)
      if (!part.empty() && address.find(part) != std::string::npos) IsTester = true;
  }
  // Set even when the list is empty or nothing matched; being static, it also stops checks through
  // other instances.
  _IsTesterChecked = true;
}

int FrameworkGlobalConfig::GetiOSAppId(const std::string& packageId) const {
  for (const auto& entry : _iOSAppIds)
    if (entry.packageId == packageId) return entry.appId;
  return 0;
}

}  // namespace ZelkFramework
