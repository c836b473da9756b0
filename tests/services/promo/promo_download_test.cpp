// The download routine against a loopback server: files served and cached under their hashes,
// a 404, bodies too big, cut short or too slow, a redirect to plain http, waiting for a local
// network, a new list in the middle of a download, and the temporary files and the sweep.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/platform/platform.h"
#include "engine/testing/harness.h"
#include "services/promo/promo_data.h"
#include "services/promo/zelk_promo_manager.h"

namespace {

namespace fs = std::filesystem;
using namespace ZelkFramework::Promo;

// Runs the promo manager's downloads against an HTTP server on a thread of the same process, while
// the test steps the app's frames. A test hands a list to OnReceivePromoData, steps until the
// routine has finished, then compares the files in the data directory, the paths noted on the
// promotions and the log. Server handlers run off the test's thread, so the counters and flags
// that change while they run are atomic.
const std::string kVideo(3000, 'v');
const std::string kPicture(2000, 'p');

// A loopback server with one route per behaviour: two good files, a body cut short, an endless
// slow one, a redirect and a request held until the test lets it go.
class PromoServer {
 public:
  PromoServer() {
    server_.Get("/promo/a.mp4", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kVideo, "video/mp4");
    });
    server_.Get("/promo/a.png", [this](const httplib::Request&, httplib::Response& res) {
      ++pictureRequests;
      res.set_content(kPicture, "image/png");
    });
    server_.Get("/short.png", [](const httplib::Request&, httplib::Response& res) {
      // Announces 5000 bytes but sends 13, so the client can tell that the body is incomplete.
      res.set_content_provider(5000, "image/png", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("only a little", 13);
        return false;  // the connection closes before the announced length
      });
    });
    server_.Get("/slow.png", [this](const httplib::Request&, httplib::Response& res) {
      // Sends one byte every 200 ms, about 5 a second, without end. Only the client giving up or
      // stopping_ ends it.
      res.set_chunked_content_provider("image/png", [this](size_t, httplib::DataSink& sink) {
        if (stopping_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return sink.write("x", 1);
      });
    });
    server_.Get("/redirect.png", [this](const httplib::Request&, httplib::Response& res) {
      // The target is a file this server does serve, so a failure here comes from the redirect and
      // not from a missing file.
      res.set_redirect(Url("/promo/a.png"));
    });
    server_.Get("/hold.png", [this](const httplib::Request&, httplib::Response& res) {
      // Tells the test that the request has arrived; the answer then waits for release.
      holding = true;
      while (!release && !stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      res.set_content(kPicture, "image/png");
    });
    // The system picks a free port, so runs side by side don't collide. It is known before the
    // thread starts, which lets the redirect handler read port_ without a lock.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PromoServer() {
    // Set before stop(), so that the slow and held handlers leave their loops; otherwise the join
    // could wait for them forever. The join comes before the members go, since the handlers use
    // them.
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  std::atomic<int> pictureRequests{0};
  std::atomic<bool> holding{false}, release{false};

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
};

class PromoDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = ZelkPromoManager::I();
    // Shortens the pause after a failed slot, to keep the failing cases quick.
    manager->ErrorWaitTime = 0.2f;
  }
  // Frames until `done` or 15 s of real time.
  bool StepUntil(const std::function<bool()>& done) {
    // Measured on the real clock because the transfers take real time, however much app time the
    // frames add up to.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      t.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool Finish() {
    // The condition is tested before the first frame, so this relies on IsDownloading() being true
    // as soon as OnReceivePromoData returns.
    return StepUntil([this] { return !manager->IsDownloading(); });
  }
  fs::path Cached(const std::string& name, const char* extension) const {
    // The name is the signed hash of the slot name, so it may begin with a minus. Videos end in
    // mp4, pictures in api.
    return t.dataDir() / (std::to_string(PromoHash(name)) + "." + extension);
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // The stream is a temporary, closed at the end of the statement, so the file is complete on
  // return.
  void Touch(const std::string& name) { std::ofstream(t.dataDir() / name) << "old"; }
  std::string List(const std::string& imageUrl) const {
    return R"([{"location": "home", "imageUrl": ")" + imageUrl + R"("}])";
  }
  // No temporary file of any kind is left.
  bool NoTemporaryFiles() const {
    // rfind at position 0 is a prefix test, so names with a ".part-" ending count too.
    for (const auto& e : fs::directory_iterator(t.dataDir()))
      if (e.path().filename().string().rfind(ZelkPromoManager::PromoTempFile, 0) == 0) return false;
    return true;
  }

  // Destroyed after the server, which is declared later; the manager pointer owns nothing.
  engine::testing::TestApp t;
  PromoServer server;
  ZelkPromoManager* manager = nullptr;
};

TEST_F(PromoDownload, CachesServedFilesSkipsAFailureAndSweepsOldCacheFiles) {
  Touch(ZelkPromoManager::PromoTempFile);
  Touch(std::string(ZelkPromoManager::PromoTempFile) + ".part-Ab12Cd");
  Touch("12345.mp4");  // an earlier list's video
  Touch("-77.api");    // an earlier list's picture
  Touch("notes.mp4");  // not a cache name: left alone
  Touch("007.api");    // nor is this (the cache writes no leading zeros)
  Touch(std::to_string(PromoHash("a")) + ".txt");
  // Three promotions: one with a video and a picture, one whose picture gives a 404, and one whose
  // address has no dot and so gives no slot name. The query is cut from a.png?size=big, so both
  // files of the first are cached under the hash of "a".
  manager->OnReceivePromoData(R"([{"location": "home", "videoUrl": ")" +
                              server.Url("/promo/a.mp4") + R"(", "imageUrl": ")" +
                              server.Url("/promo/a.png?size=big") + R"(", "promoUrl": "game:com.a"},
      {"location": "home", "imageUrl": ")" +
                              server.Url("/missing.png") + R"("},
      {"location": "home", "imageUrl": ")" +
                              server.Url("/noname") + R"("}])");
  EXPECT_FALSE(fs::exists(t.dataDir() / ZelkPromoManager::PromoTempFile)) << "removed at the start";
  ASSERT_TRUE(Finish());

  EXPECT_EQ(Read(Cached("a", "mp4")), kVideo);
  EXPECT_EQ(Read(Cached("a", "api")), kPicture);
  EXPECT_FALSE(fs::exists(Cached("missing", "api")));
  EXPECT_TRUE(NoTemporaryFiles());
  const auto& list = *manager->allPromoData;
  EXPECT_EQ(list[0]->VideoFileDownloaded, Cached("a", "mp4").string());
  EXPECT_EQ(list[0]->ImageFileDownloaded, Cached("a", "api").string());
  EXPECT_EQ(list[1]->ImageFileDownloaded, "") << "a failed download is never ready";
  // The slot without a name is passed over and gets no path.
  EXPECT_EQ(list[2]->ImageFileDownloaded, "");
  EXPECT_TRUE(manager->IsDataReady("home"));

  for (const char* gone : {"12345.mp4", "-77.api"})
    EXPECT_FALSE(fs::exists(t.dataDir() / gone)) << gone;
  // The sweep goes by the form of the name: digits with an optional minus, no leading zero, and a
  // cache extension. A correct hash ending in .txt is therefore kept.
  for (const std::string& kept :
       std::vector<std::string>{"notes.mp4", "007.api", std::to_string(PromoHash("a")) + ".txt"})
    EXPECT_TRUE(fs::exists(t.dataDir() / kept)) << kept;
  const std::string a = std::to_string(PromoHash("a"));
  const std::string missing = std::to_string(PromoHash("missing"));
  for (std::string line :
       {std::string("promo: 3 promotions received"), "promo: downloading " + a + ".mp4",
        "promo: " + a + ".mp4 cached", "promo: " + a + ".api cached",
        "promo: download of " + missing + ".api failed: HTTP 404 (next slot in 0.2 s)",
        std::string("promo: swept 2 old files")})
    EXPECT_TRUE(t.log().Contains(line)) << line;

  // A second list naming the same files downloads nothing again.
  const int before = server.pictureRequests;
  // The server has no /other/a.png. Only the file name counts for the cache, so the picture
  // already on disk is used and no request is made.
  manager->OnReceivePromoData(List(server.Url("/other/a.png")));
  ASSERT_TRUE(Finish());
  EXPECT_EQ(server.pictureRequests, before);
  EXPECT_EQ((*manager->allPromoData)[0]->ImageFileDownloaded, Cached("a", "api").string());
  EXPECT_FALSE(fs::exists(Cached("a", "mp4"))) << "no slot names the video any more";
}

TEST_F(PromoDownload, ABadDownloadLeavesNoFile) {
  // Half the size of the 2000-byte picture, so a file served correctly is still refused.
  manager->maxImageBytes = 1000;
  // The slow route then fails after about a second, well inside the 15 s that StepUntil allows.
  manager->lowSpeedSeconds = 1;
  struct Case {
    const char* path;
    const char* why;
  } cases[] = {
      {"/promo/a.png", "larger than 1000 bytes"},
      {"/short.png", "failed"},
      {"/slow.png", "failed"},
      {"/redirect.png", "failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Without this, a failure logged by an earlier case could satisfy the checks of a later one.
    t.log().Clear();
    manager->OnReceivePromoData(List(server.Url(c.path)));
    ASSERT_TRUE(Finish());
    // For these paths the stem equals the slot name, /short.png giving "short". The redirected
    // picture is looked for under "redirect", the name in the list, not under its target's.
    const std::string name = std::to_string(PromoHash(fs::path(c.path).stem().string())) + ".api";
    EXPECT_TRUE(t.log().Contains("promo: download of " + name + " failed")) << name;
    EXPECT_TRUE(t.log().Contains(c.why));
    EXPECT_FALSE(fs::exists(t.dataDir() / name));
    EXPECT_TRUE(NoTemporaryFiles());
    EXPECT_EQ((*manager->allPromoData)[0]->ImageFileDownloaded, "");
    EXPECT_FALSE(manager->IsDataReady("home"));
  }
}

TEST_F(PromoDownload, WaitsForALocalNetwork) {
  engine::Platform::SetInternetReachability(
      engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  manager->OnReceivePromoData(List(server.Url("/promo/a.png")));
  t.StepSeconds(2);
  // Waiting counts as downloading: the routine stays alive and goes on by itself once the network
  // changes, with no new list.
  EXPECT_TRUE(manager->IsDownloading());
  EXPECT_EQ(server.pictureRequests, 0);
  EXPECT_TRUE(t.log().Contains("promo: waiting for a local network"));
  engine::Platform::SetInternetReachability(
      engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(Finish());
  EXPECT_TRUE(fs::exists(Cached("a", "api")));
}

TEST_F(PromoDownload, ANewListWaitsForTheRequestInFlight) {
  manager->OnReceivePromoData(List(server.Url("/hold.png")));
  // Waits until the handler has the request, so the second list surely arrives in the middle of a
  // transfer.
  ASSERT_TRUE(StepUntil([this] { return server.holding.load(); }));
  manager->OnReceivePromoData(List(server.Url("/promo/a.png")));
  t.StepFrames(30);
  EXPECT_EQ(server.pictureRequests, 0) << "the next request waits for the one in flight";
  // The held request now gets a complete picture, yet its file must not be cached, because the new
  // list has replaced the routine that asked for it.
  server.release = true;
  ASSERT_TRUE(Finish());
  EXPECT_EQ(server.pictureRequests, 1);
  EXPECT_TRUE(fs::exists(Cached("a", "api")));
  EXPECT_FALSE(fs::exists(Cached("hold", "api"))) << "the stopped routine's file is not cached";
  EXPECT_TRUE(NoTemporaryFiles());
}

}  // namespace
