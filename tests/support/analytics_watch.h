// Watches what the analytics hub sends: a sink that records every ordinary event (and, on
// request, every attribution event) the hub hands to its sinks, with the parameters as the
// sinks got them. It creates the scene's hub when there is none. Build it after the TestApp.
//
//   engine::testing::TestApp t;
//   testsupport::AnalyticsWatch events;
//   ... t.StepSeconds(1);                       // the hub is ready after a few frames
//   EXPECT_EQ(events.Names(), (std::vector<std::string>{"PLAY", "END"}));
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/tracking_hub.h"
#include "services/analytics/tracking_manager.h"

namespace testsupport {

class AnalyticsWatch : public ZelkFramework::Analytics::IAnalytic {
 public:
  using Hub = ZelkFramework::Analytics::TrackingManager;
  struct Event {
    std::string name;
    ZelkFramework::TrackingParams params;
  };

  explicit AnalyticsWatch(Hub* hub = nullptr, bool attribution = false) {
    // Reports kept by the framework's seam in earlier tests are not this test's.
    ZelkFramework::TrackingHub::ClearRecorded();
    hub_ = hub ? hub : Hub::I();
    auto& list = attribution ? hub_->LimitedAnalytics : hub_->Analytics;
    list.push_back(this);
  }
  ~AnalyticsWatch() override {
    if (Hub* hub = hub_.get()) {
      for (auto* list : {&hub->Analytics, &hub->LimitedAnalytics})
        list->erase(std::remove(list->begin(), list->end(), this), list->end());
    }
  }
  AnalyticsWatch(const AnalyticsWatch&) = delete;
  AnalyticsWatch& operator=(const AnalyticsWatch&) = delete;

  Hub* hub() const { return hub_.get(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.name);
    return out;
  }
  // The names without the screen times ("MENU"), which every screen change adds.
  std::vector<std::string> GameNames() const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.name != "MENU") out.push_back(e.name);
    return out;
  }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const Event& e) { return e.name == name; }));
  }
  // The first event of that name, or none.
  const Event* Find(const std::string& name) const {
    for (const auto& e : events)
      if (e.name == name) return &e;
    return nullptr;
  }
  // A parameter's text, "" when the event or the parameter is missing.
  std::string Param(const std::string& event, const std::string& param) const {
    const Event* e = Find(event);
    const auto* v = e ? e->params.Find(param) : nullptr;
    return v ? v->Text() : "";
  }

  std::vector<Event> events;

  bool InitSuccess() const override { return true; }
  void SetInitSuccess(bool) override {}
  void Init(const std::vector<std::string>&) override {}
  void TrackEvent(const std::string& name) override { events.push_back({name, {}}); }
  void TrackEvent(const std::string& name,
                  const ZelkFramework::TrackingParams& parameters) override {
    events.push_back({name, parameters});
  }
  void ApplicationOnPause(bool) override {}

 private:
  engine::Ref<Hub> hub_;
};

}  // namespace testsupport
