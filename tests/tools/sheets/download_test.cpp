/*
 * Checks the sheet download over real HTTP: a local server picks its answer by the document id in
 * the `key` parameter, and the client must turn that answer into a table or an error. The server
 * thread lives from the fixture's constructor to its destructor, and Source() builds settings
 * aimed at its port. One test carries the good table on into a chapter import on a copy of the
 * pack. The other goes through the framework's Utility helper, which reports a failure as an empty
 * string.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "framework/utility/spreadsheet_fetch.h"
#include "framework/utility/utility.h"
#include "tests/tools/sheets/sheets_test_support.h"
#include "tools/sheets/imports.h"
#include "tools/sheets/sheet_source.h"

namespace {

using sheetstest::PackCopy;

// A stand-in for the spreadsheet service on 127.0.0.1: the tab's CSV export by document id.
class SheetDownloadTest : public ::testing::Test {
 protected:
  SheetDownloadTest() {
    server_.Get("/spreadsheet/ccc", [this](const httplib::Request& req, httplib::Response& res) {
      // Written on a server thread before the answer goes out; the test reads it only once
      // LoadSheet has returned.
      lastQuery_ = req.params;
      const std::string doc = req.get_param_value("key");
      if (doc == "good") {
        res.set_content(sheetstest::ReadFixture("chapters.csv"), "text/csv; charset=utf-8");
      } else if (doc == "html") {
        res.set_content("<html>Sign in to continue</html>", "text/html");
      } else if (doc == "slow") {
        // Sleeps in 10 ms steps so that `stopping_` can end the wait early; the 5 s limit is ten
        // times the client's 500 ms timeout.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!stopping_ && std::chrono::steady_clock::now() < end)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.set_content("late", "text/csv");
      } else if (doc == "big") {
        res.set_content(std::string(200'000, 'x'), "text/csv");
      } else {
        res.status = 404;
        res.set_content("no such sheet", "text/plain");
      }
    });
    server_.set_keep_alive_max_count(1);
    // The port is bound before the thread starts, so `port_` is final by the time Source() reads
    // it.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SheetDownloadTest() override {
    // The flag goes first to release a slow handler still waiting; stop() then ends the listening
    // loop, without which join() would not return.
    stopping_ = true;
    server_.stop();
    thread_.join();
  }

  SheetSource Source(const std::string& doc) const {
    SheetSource s;
    s.docId = doc;
    s.tabId = "0";
    s.host = "http://127.0.0.1:" + std::to_string(port_);
    s.http.totalTimeoutMs = 500;  // well before the slow answer
    s.http.maxBytes = 100'000;    // below the big one
    return s;
  }

  httplib::Server server_;
  httplib::Params lastQuery_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
  std::thread thread_;
};

TEST_F(SheetDownloadTest, ACsvTabImportsAndEveryOtherAnswerFailsWithThePackUnchanged) {
  PackCopy pack;
  const auto before = sheetstest::Snapshot(pack.path());
  const std::pair<const char*, const char*> failures[] = {
      {"missing", "HTTP 404"},
      {"html", "not text/csv"},
      {"slow", "timed out"},
      {"big", "larger than 100000 bytes"},
  };
  for (auto [doc, reason] : failures) {
    auto table = LoadSheet(Source(doc));
    ASSERT_FALSE(table.ok()) << doc;
    EXPECT_NE(table.error->ToString().find(reason), std::string::npos) << table.error->ToString();
    EXPECT_NE(table.error->ToString().find(std::string("sheet ") + doc + " tab 0"),
              std::string::npos);
  }
  EXPECT_EQ(sheetstest::Snapshot(pack.path()), before);

  auto table = LoadSheet(Source("good"));
  ASSERT_TRUE(table.ok()) << table.error->ToString();
  // The service's export path and query.
  EXPECT_EQ(lastQuery_.find("usp")->second, "sharing");
  EXPECT_EQ(lastQuery_.find("output")->second, "csv");
  // The document id travels in `key`; `id` carries the literal text KEY.
  EXPECT_EQ(lastQuery_.find("id")->second, "KEY");
  EXPECT_EQ(lastQuery_.find("gid")->second, "0");
  SpriteIndex sprites = SpriteIndex::Scan(pack.path());
  auto result = ImportChapters(table.value, {"sheet good tab 0", &sprites}, pack.path(), {});
  ASSERT_TRUE(result.ok()) << result.error->ToString();
  // One file per mode: the empty last argument asks for no combined file.
  EXPECT_EQ(result.value.size(), 10u);
}

TEST_F(SheetDownloadTest, TheFrameworkHelperIsTheSameFetchAndAnswersEmptyOnFailure) {
  using ZelkFramework::Utility;
  // The host is static and outlives this test's server, so it is cleared again below.
  Utility::sSpreadsheetHost = Source("good").host;
  EXPECT_EQ(Utility::GetGoogleSheetCSVData("good", "0"), sheetstest::ReadFixture("chapters.csv"));
  EXPECT_EQ(Utility::GetGoogleSheetCSVData("html", "0"), "");
  EXPECT_EQ(Utility::GetGoogleSheetCSVData("missing", "0"), "");
  Utility::sSpreadsheetHost.clear();
  EXPECT_EQ(Utility::GetGoogleSheetCSVData("good", "0"), "");
  EXPECT_EQ(ZelkFramework::SpreadsheetCsvUrl("http://h/", "a b", "12"),
            "http://h/spreadsheet/ccc?key=a%20b&usp=sharing&output=csv&id=KEY&gid=12");
}

}  // namespace
