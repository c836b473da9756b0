/*
 * Passes menu-time reports to the installed sink, or logs and buffers them until Install hands
 * them to one; the sink pointer and the buffer are shared by all callers without a lock.
 */
#include "framework/tracking_hub.h"

#include <spdlog/spdlog.h>

namespace ZelkFramework {

namespace {
constexpr size_t kMaxRecorded = 256;
// Not owned: a sink has to uninstall itself before it is destroyed.
TrackingSink* gSink = nullptr;
std::vector<TrackingHub::MenuActiveTimeCall>& Recorded() {
  static std::vector<TrackingHub::MenuActiveTimeCall> calls;
  return calls;
}
}  // namespace

void TrackingHub::TrackMenuActiveTime(const std::string& identifier, float seconds,
                                      const TrackingParams& params) {
  if (gSink) {
    gSink->TrackMenuActiveTime(identifier, seconds, params);
    return;
  }
  spdlog::info("MENU {} {:.3f} s (no analytics sink installed)", identifier, seconds);
  auto& calls = Recorded();
  // A long run without a sink keeps only the latest calls.
  if (calls.size() >= kMaxRecorded) calls.erase(calls.begin());
  calls.push_back({identifier, seconds, params});
}

void TrackingHub::Install(TrackingSink* sink) {
  gSink = sink;
  // Null leaves the buffer as it is, for the next sink.
  if (!sink) return;
  // Taken out first: the sink may report again while it receives them.
  std::vector<MenuActiveTimeCall> kept;
  // gSink is already set, so a report made during the handover goes straight to the sink, ahead of
  // kept calls not yet delivered.
  kept.swap(Recorded());
  for (const auto& call : kept)
    sink->TrackMenuActiveTime(call.identifier, call.seconds, call.params);
}

void TrackingHub::Uninstall(TrackingSink* sink) {
  if (gSink == sink) gSink = nullptr;
}

TrackingSink* TrackingHub::installed() { return gSink; }

const std::vector<TrackingHub::MenuActiveTimeCall>& TrackingHub::recorded() { return Recorded(); }

void TrackingHub::ClearRecorded() { Recorded().clear(); }

}  // namespace ZelkFramework
