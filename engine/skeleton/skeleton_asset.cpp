// Loading by resource path lives apart from the parser so that the parser can be used without
// the resource layer.
#include <spdlog/spdlog.h>

#include <map>

#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
  return cache;
}
}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::shared_ptr<const SkeletonData> data;
  if (auto j = Resources::LoadJson(resourcePath)) {
    data = FromJson(*j, std::string(resourcePath));
  } else {
    // Remembered as missing, so the error is logged once and not every frame.
    spdlog::error("skeleton {}: missing or unparsable; the view stays empty", resourcePath);
  }
  cache.emplace(std::string(resourcePath), data);
  return data;
}

void SkeletonData::ClearCache() { Cache().clear(); }

}  // namespace engine
