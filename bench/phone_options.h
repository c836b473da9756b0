// The headless game at a phone's window size (540 x 960), quiet but for warnings: the size the
// screen benchmarks measure a frame at.
#pragma once

#include <spdlog/spdlog.h>

#include "engine/testing/harness.h"

inline engine::testing::TestAppOptions PhoneOptions() {
  engine::testing::TestAppOptions o;
  o.width = 540;
  o.height = 960;
  o.logLevel = spdlog::level::warn;
  return o;
}
