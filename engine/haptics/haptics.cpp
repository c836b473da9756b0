/*
 * Keeps each haptic request in one process-wide list, in play order, which the counters read and
 * Reset empties.
 */
#include "engine/haptics/haptics.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

namespace {
std::vector<HapticKind>& Log() {
  static std::vector<HapticKind> log;
  return log;
}
}  // namespace

void Haptics::Play(HapticKind kind) {
  Log().push_back(kind);
  spdlog::debug("haptic {}", static_cast<int>(kind));
}

int Haptics::Count(HapticKind kind) {
  return static_cast<int>(std::count(Log().begin(), Log().end(), kind));
}
int Haptics::Total() { return static_cast<int>(Log().size()); }
// This is the live list, so later Play and Reset calls show through the reference.
const std::vector<HapticKind>& Haptics::Recorded() { return Log(); }
void Haptics::Reset() { Log().clear(); }

}  // namespace engine
