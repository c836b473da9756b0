// SHA-256 and HMAC-SHA-256, enough to turn the machine id into an app-specific device id
// without exposing the machine id itself.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest Sha256(std::string_view data);
Sha256Digest HmacSha256(std::string_view key, std::string_view message);

}  // namespace engine
