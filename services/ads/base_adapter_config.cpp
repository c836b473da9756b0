/*
 * Reads the ad settings asset into a new struct; a failed read returns nullopt, not a half-filled
 * struct.
 */
#include "services/ads/base_adapter_config.h"

#include "engine/resources/resources.h"

namespace ZelkFramework::Ads {

std::optional<BaseAdapterConfig> BaseAdapterConfig::Load() {
  BaseAdapterConfig config;
  if (!engine::Resources::LoadRecord(kResourcePath, config)) return std::nullopt;
  return config;
}

}  // namespace ZelkFramework::Ads
