// The framework's settings asset ("Data/FrameworkGlobalConfig"). Only the tester check is used
// on this platform; the iOS entries and the store name are carried as data.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace ZelkFramework {

struct iOSATTConfig {
  bool consentFlowEnabled = false;
  int AppsflyerWaitTime = 180;
};
ENGINE_RECORD(iOSATTConfig, consentFlowEnabled, AppsflyerWaitTime)

struct iOSAppIdData {
  std::string packageId;
  int appId = 0;
};
ENGINE_RECORD(iOSAppIdData, packageId, appId)

struct KeyStringConfig {
  std::string key;
  std::string value;
};
ENGINE_RECORD(KeyStringConfig, key, value)

class FrameworkGlobalConfig {
 public:
  static constexpr const char* kResourcePath = "Data/FrameworkGlobalConfig";

  iOSATTConfig iosATT;
  std::vector<std::string> _iOSAdditionalFramework;
  std::vector<iOSAppIdData> _iOSAppIds;
  std::vector<KeyStringConfig> iOSPListCustomkey;
  std::string androidAFStore;
  std::vector<std::string> _TesterLocalAddress;

  static inline bool IsTester = false;
  static inline bool _IsTesterChecked = false;

  // The asset's values; defaults (logged by the resource loader) when it is missing or bad.
  static FrameworkGlobalConfig Load();

  // Once per run: a tester is a machine whose local IPv4 address contains one of the listed
  // address parts. Empty entries match nothing.
  void CheckTester() const;
  // The app id of the first entry for `packageId`, 0 when none.
  int GetiOSAppId(const std::string& packageId) const;
};

ENGINE_RECORD(FrameworkGlobalConfig, iosATT, _iOSAdditionalFramework, _iOSAppIds, iOSPListCustomkey,
              androidAFStore, _TesterLocalAddress)

}  // namespace ZelkFramework
