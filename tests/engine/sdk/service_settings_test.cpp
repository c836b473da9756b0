// The services' settings: the flag, else the stored value, else the default; a stored value its
// check refuses is a warning and the default applies, and a secret is never logged.
#include "engine/sdk/service_settings.h"

#include <gtest/gtest.h>

#include "engine/platform/key_value_store.h"
#include "engine/testing/harness.h"

namespace {

using engine::sdk::ServiceSettings;

TEST(ServiceSettings, FlagThenStoreThenDefault) {
  engine::testing::TestApp t;
  auto& store = engine::KeyValueStore::Default();
  struct Case {
    const char* name;
    const char* flag;    // nullptr: none given
    const char* stored;  // nullptr: none stored
    const char* want;
    int warnings;
  } cases[] = {
      {"AnalyticsCheck", nullptr, nullptr, "ok", 0},
      {"AnalyticsCheck", nullptr, "fail", "fail", 0},
      {"AnalyticsCheck", "ok", "fail", "ok", 0},
      {"AnalyticsCheck", nullptr, "sometimes", "ok", 1},
      {"AppId", nullptr, nullptr, "com.doodlewit.game", 0},
      {"AppId", nullptr, "com.example.other", "com.example.other", 0},
      {"AppId", nullptr, "bad id; rm", "com.doodlewit.game", 1},
      {"AttributionKey", nullptr, "Abc123Def456Ghi789Jkl", "Abc123Def456Ghi789Jkl", 0},
      {"AttributionKey", nullptr, "not a key!", "", 1},
      {"StorePagePrefix", nullptr,
       "https://store.example/app?id=", "https://store.example/app?id=", 0},
      {"StorePagePrefix", nullptr, "http://store.example/", "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + (c.stored ? c.stored : "-"));
    store.DeleteAll();
    if (c.stored) store.SetString(c.name, c.stored);
    std::map<std::string, std::string> flags;
    if (c.flag) flags[c.name] = c.flag;
    t.log().Clear();
    ServiceSettings::Load(flags, store);
    EXPECT_EQ(ServiceSettings::Get(c.name), c.want);
    EXPECT_EQ(t.log().Count(spdlog::level::warn), c.warnings);
  }
  EXPECT_FALSE(t.log().Contains("not a key!")) << "the key is never logged";
}

TEST(ServiceSettings, EverySettingHasAGoodDefaultAndAStoreKeyOfItsName) {
  for (const auto& spec : ServiceSettings::Specs()) {
    EXPECT_EQ(spec.check(spec.defaultValue), "") << spec.name;
    EXPECT_EQ(ServiceSettings::Find(spec.name), &spec);
  }
  // A key typed on a command line would be visible to the machine's other users.
  EXPECT_TRUE(ServiceSettings::Find(engine::sdk::kAttributionKey)->flag.empty());
  EXPECT_TRUE(ServiceSettings::Find(engine::sdk::kAttributionKey)->secret);
}

}  // namespace
