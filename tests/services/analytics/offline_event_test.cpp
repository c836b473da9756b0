// The queue of events raised before the hub is ready: values keep their kind through the stored
// text under any locale, the queue keeps the latest 50, and a stored text is read event by
// event.
#include "services/analytics/offline_event.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "engine/testing/harness.h"
#include "services/analytics/game_tracking.h"

namespace {

using ZelkFramework::TrackingParams;
using ZelkFramework::TrackingValue;
using ZelkFramework::Analytics::OfflineEvent;
using ZelkFramework::Analytics::OfflineEventHandler;
using Type = OfflineEvent::eValueType;

// A regional format with a decimal comma and a thousands dot, made here so no system locale is
// needed.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3 asks for groups of three digits, so a stream using this locale
  // writes 1000000 as "1.000.000".
  std::string do_grouping() const override { return "\3"; }
};

// Makes the comma format the global C++ locale for as long as the object lives. The locale takes
// ownership of the facet, so the new needs no matching delete.
class CommaLocale {
 public:
  CommaLocale() : previous_(std::locale::global(std::locale(std::locale(), new CommaDecimal))) {}
  // Restoring in the destructor also covers an assertion that leaves the test early; otherwise
  // later tests would run with the comma format.
  ~CommaLocale() { std::locale::global(previous_); }

 private:
  std::locale previous_;
};

// Follows values through CreateEvent, the stored text and GetParams while the global locale would
// write 1.5 as "1,5". Numbers return with their kind and value. Bool and game mode are stored as
// text, so they come back as "True" and "EraseMaster".
TEST(OfflineEvent, EveryValueKindReadsBackUnchangedUnderACommaLocale) {
  CommaLocale comma;
  struct Case {
    const char* name;
    TrackingValue value;
    Type type;
    const char* text;
    TrackingValue back;  // what GetParams gives
  } cases[] = {
      {"text", "a;b \"c\"", Type::STRING, "a;b \"c\"", "a;b \"c\""},
      {"float", 1.5f, Type::FLOAT, "1.5", 1.5f},
      {"float small", 0.1f, Type::FLOAT, "0.1", 0.1f},
      {"double", 1234.0625, Type::DOUBLE, "1234.0625", 1234.0625},
      {"int", 1000000, Type::INT, "1000000", 1000000},
      {"long", int64_t{-9000000000}, Type::LONG, "-9000000000", int64_t{-9000000000}},
      {"bool", true, Type::STRING, "True", "True"},
      {"mode", GameMode::EraseMaster, Type::STRING, "EraseMaster", "EraseMaster"},
  };
  TrackingParams params;
  for (const auto& c : cases) params.Set(c.name, c.value);
  OfflineEvent e = OfflineEvent::CreateEvent(true, "E", &params);

  // Through the stored text, as a restart does.
  OfflineEventHandler queue;
  queue.events.push_back(e);
  auto stored = OfflineEventHandler::FromText(queue.ToText());
  // The first half guards against an unreadable text, which gives an empty optional, before the
  // size is read.
  ASSERT_TRUE(stored && stored->size() == 1u);
  TrackingParams back = (*stored)[0].GetParams();

  // Names, types and values are parallel lists, so one index has to mean the same parameter in all
  // three and in the table.
  ASSERT_EQ(e.pName.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(e.pName[i], c.name);
    EXPECT_EQ(e.types[i], c.type);
    EXPECT_EQ(e.values[i], c.text);
    ASSERT_NE(back.Find(c.name), nullptr);
    EXPECT_EQ(*back.Find(c.name), c.back);
  }
}

// Fills the event by hand, since none of the kinds in the round-trip table gives the DECIMAL tag.
// "12x" is tagged INT but is not a whole number; the parameter is kept as text, not dropped or cut
// to 12.
TEST(OfflineEvent, AStoredDecimalReadsAsADoubleAndAnUnreadableNumberStaysText) {
  OfflineEvent e;
  e.eName = "E";
  e.pName = {"d", "bad"};
  e.types = {Type::DECIMAL, Type::INT};
  e.values = {"2.25", "12x"};
  TrackingParams p = e.GetParams();
  EXPECT_EQ(*p.Find("d"), TrackingValue(2.25));
  EXPECT_EQ(*p.Find("bad"), TrackingValue("12x"));
}

// Adding 51 events, E0 to E50, pushes out the oldest one, so the queue runs from E1 to E50. The
// second half pins the exact stored text.
TEST(OfflineEventHandler, KeepsTheLatestFiftyAndStoresTheirText) {
  OfflineEventHandler queue;
  EXPECT_EQ(queue.ToText(), "") << "an empty queue is stored as the empty text";
  for (int i = 0; i < 51; ++i) {
    TrackingParams p{{"i", i}};
    queue.AddEvent(true, "E" + std::to_string(i), &p);
  }
  ASSERT_EQ(queue.events.size(), 50u);
  EXPECT_EQ(queue.events.front().eName, "E1");
  EXPECT_EQ(queue.events.back().eName, "E50");

  OfflineEventHandler one;
  TrackingParams p{{"mode", GameMode::Erase}, {"level", 3}};
  one.AddEvent(true, "PLAY", &p);
  // The type tags are stored as numbers, 0 for text and 4 for int. Renumbering the enum would
  // change the meaning of texts already stored.
  EXPECT_EQ(one.ToText(),
            R"({"events":[{"normal":true,"eName":"PLAY","pName":["mode","level"],"types":[0,4],)"
            R"("values":["Erase","3"]}]})");
}

// A bad event between two good ones costs just itself: both good ones are returned, with one
// warning that gives its place counted from 0.
TEST(OfflineEventHandler, AMalformedStoredEventIsDroppedAndTheOthersKept) {
  engine::testing::LogCapture log;
  const std::string good =
      R"({"normal":true,"eName":"PLAY","pName":["level"],"types":[4],"values":["3"]})";
  struct Case {
    const char* bad;
    const char* why;
  } cases[] = {
      {R"({"normal":true,"eName":"X","pName":["a","b"],"types":[0],"values":["1","2"]})",
       "differ in length"},
      {R"({"normal":true,"eName":"X","pName":["a"],"types":[9],"values":["1"]})",
       "unknown type tag"},
      {R"({"normal":true,"eName":"X","pName":["a"],"types":[0],"values":[1]})", "not a list"},
      {R"({"normal":"yes","eName":"X"})", "not a bool"},
      {R"({"eName":""})", "no event name"},
      {R"([1,2])", "not an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bad);
    log.Clear();
    auto events =
        OfflineEventHandler::FromText(R"({"events":[)" + good + "," + c.bad + "," + good + "]}");
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 2u);
    EXPECT_EQ((*events)[1].eName, "PLAY");
    EXPECT_EQ(log.Count(spdlog::level::warn, "stored event 1 dropped"), 1);
    EXPECT_TRUE(log.Contains(c.why));
  }
  // When the outer structure is wrong there is nothing to salvage: a text cut short, a top-level
  // list, "events" as an object, or no JSON at all. The result is an empty optional, not an empty
  // list, with a single warning.
  for (const char* unreadable : {"{\"events\":[", "[]", "{\"events\":{}}", "zfoffline"}) {
    log.Clear();
    EXPECT_FALSE(OfflineEventHandler::FromText(unreadable)) << unreadable;
    EXPECT_EQ(log.Count(spdlog::level::warn, "cannot be read"), 1) << unreadable;
  }
}

}  // namespace
