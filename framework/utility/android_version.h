// The platform's build-version values. This host is no phone: the release and codename come
// from /etc/os-release, the kernel's release stands for the incremental build, and the SDK
// levels are 0.
#pragma once

#include <string>
#include <string_view>

namespace ZelkFramework {

class AndroidVersion {
 public:
  struct Values {
    std::string BASE_OS;
    std::string CODENAME;
    std::string INCREMENTAL;
    int PREVIEW_SDK_INT = 0;
    std::string RELEASE;
    std::string SDK;
    int SDK_INT = 0;
    std::string SECURITY_PATCH;
    std::string ALL_VERSION;  // every value above, by name
  };

  // This host's values, read once.
  static const Values& Get();
  // The values from an os-release text and a kernel release.
  static Values FromOsRelease(std::string_view osRelease, std::string kernelRelease);
};

}  // namespace ZelkFramework
