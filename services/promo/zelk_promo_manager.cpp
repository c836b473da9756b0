/*
 * Receives the promotion list, groups it by placement and downloads each promotion's video and
 * picture into a cache. OnReceivePromoData replaces the list and restarts CRDownloadAll, which
 * writes the cached paths into the same shared PromoData objects that IsDataReady and
 * GetPromoDataForLocation read. PlayVideo wraps a chosen promotion in a VideoHandler. Downloads
 * share one temporary file and mWebRequest, so they run strictly one after another.
 */
#include "services/promo/zelk_promo_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/core/random.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/platform.h"
#include "framework/utility/utility.h"
#include "services/promo/video_handler.h"

namespace ZelkFramework::Promo {

namespace fs = std::filesystem;

namespace {

struct Slot {
  std::optional<std::string> name;  // none: the slot is skipped
  std::string url;
  const char* extension;
  std::string path;
};

bool OnLocalNetwork() {
  return engine::Platform::InternetReachability() ==
         engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

// With the error_code overload a path that can't be examined counts as absent instead of throwing.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// The name of a file the cache makes: a signed decimal 32-bit number written as the cache
// writes it (no sign on positives, no leading zeros).
std::optional<int32_t> CacheNumber(const std::string& stem) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), value);
  if (stem.empty() || ec != std::errc() || end != stem.data() + stem.size()) return std::nullopt;
  // Writing the number back refuses stems such as "007" and "-0", which from_chars accepts but the
  // cache doesn't produce.
  if (std::to_string(value) != stem) return std::nullopt;
  return value;
}

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

// The temporary file, and the part files of it that a killed run left behind (not while a
// request still writes one). True when one went.
bool RemoveTemporaryFiles(const fs::path& folder, bool parts) {
  bool removed = false;
  std::error_code ec;
  const std::string temp = ZelkPromoManager::PromoTempFile;
  // increment(ec) reports a read error through `ec`, which ends the loop, where ++ would throw.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name == temp || (parts && name.rfind(temp + ".part-", 0) == 0)) {
      // A separate error code, so that one file that can't be removed doesn't end the walk.
      std::error_code rm;
      removed |= fs::remove(it->path(), rm);
    }
  }
  return removed;
}

}  // namespace

void ZelkPromoManager::Awake() { I(); }

void ZelkPromoManager::OnDestroy() {
  // Dropping a running request aborts it and removes its part file.
  mWebRequest.reset();
}

std::string ZelkPromoManager::CachePath(const std::string& name, const char* extension) {
  return Utility::GetSavePath() + std::to_string(PromoHash(name)) + "." + extension;
}

bool ZelkPromoManager::OnReceivePromoData(const std::string& json) {
  std::optional<std::vector<PromoData>> parsed = ParsePromoList(json);
  if (parsed) {
    PromoList list;
    for (auto& d : *parsed) list.push_back(std::make_shared<PromoData>(std::move(d)));
    allPromoData = std::move(list);
  } else {
    allPromoData.reset();
  }
  // Stopping the routine leaves its request in mWebRequest; the next CRDownloadAll waits for that
  // request before it starts its own.
  if (mDownloadThread.IsRunning()) mDownloadThread.Stop();
  mDownloadThread = {};
  if (!allPromoData) return true;
  spdlog::info("promo: {} promotion{} received", allPromoData->size(),
               allPromoData->size() == 1 ? "" : "s");
  std::map<std::string, PromoList> grouped;
  // The groups share their records with allPromoData, so paths filled in by the download routine
  // show up here without a further step.
  for (const auto& d : *allPromoData) grouped[d->location].push_back(d);
  mLocationToPromoDataList = std::move(grouped);
  mDownloadThread = StartCoroutine(CRDownloadAll(*allPromoData));
  EventOnDataChanged.Invoke();
  return true;
}

bool ZelkPromoManager::IsDataReady(const std::string& location) {
  // After a list that didn't parse, the map still holds the groups of the earlier one; this test
  // keeps them from being offered.
  if (!allPromoData) return false;
  auto it = mLocationToPromoDataList.find(location);
  if (it == mLocationToPromoDataList.end()) return false;
  const int stage = engine::KeyValueStore::Default().GetInt(LEVEL_KEY, 0);
  return std::any_of(it->second.begin(), it->second.end(), [stage](const auto& d) {
    // A promotion with max_stage 5 opens at a stored level of 5, not at 4. One finished file of
    // either kind is enough.
    return d->max_stage <= stage &&
           (!d->VideoFileDownloaded.empty() || !d->ImageFileDownloaded.empty());
  });
}

std::shared_ptr<PromoData> ZelkPromoManager::GetPromoDataForLocation(const std::string& location) {
  // Passing this test means the placement exists and has at least one open promotion, so the
  // lookup below adds no entry and `open` can't be empty.
  if (!IsDataReady(location)) return nullptr;
  const int stage = engine::KeyValueStore::Default().GetInt(LEVEL_KEY, 0);
  PromoList open;
  for (const auto& d : mLocationToPromoDataList[location])
    if (d->max_stage <= stage) open.push_back(d);
  return open[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
}

std::unique_ptr<VideoHandler> ZelkPromoManager::PlayVideo(
    engine::ui::RawImage* videoHolder, const std::string& location,
    std::function<void()> endCallback, std::shared_ptr<engine::RenderTexture> renderTexture) {
  std::shared_ptr<PromoData> data = GetPromoDataForLocation(location);
  if (!data) return nullptr;
  return std::make_unique<VideoHandler>(videoHolder, data, std::move(endCallback),
                                        std::move(renderTexture));
}

engine::HttpOptions ZelkPromoManager::DownloadOptions(bool video) const {
  engine::HttpOptions o;
  o.connectTimeoutMs = 10'000;
  o.totalTimeoutMs =
      0;  // a big video on a slow line may take long; the low-speed limit ends stalls
  o.maxBytes = video ? maxVideoBytes : maxImageBytes;
  o.httpsRedirectsOnly = true;
  o.lowSpeedBytesPerSecond = 1024;
  o.lowSpeedSeconds = lowSpeedSeconds;
  return o;
}

// The list is taken by value so that it lives in the coroutine's frame: a reference to
// allPromoData could dangle when a new list arrives between two suspensions.
engine::Routine ZelkPromoManager::CRDownloadAll(PromoList list) {
  const fs::path folder = engine::Platform::DataFolder();
  const fs::path temp = folder / PromoTempFile;
  if (RemoveTemporaryFiles(folder, !mWebRequest)) co_await engine::NextFrame();

  std::vector<Slot> slots;
  // Two slots per promotion, video first, with nameless ones kept as well. The download loop
  // relies on this to find them by index: promotion 3 owns slots 6 and 7.
  for (const auto& d : list) {
    for (auto [url, extension] : {std::pair{&d->videoUrl, VideoFileExtension},
                                  std::pair{&d->imageUrl, ImageFileExtension}}) {
      Slot slot{SlotName(*url), *url, extension, ""};
      if (slot.name) slot.path = CachePath(*slot.name, extension);
      slots.push_back(std::move(slot));
    }
  }

  // What the sweep at the end removes: cache files that no slot of this list names.
  std::vector<fs::path> sweep;
  for (const char* extension : {VideoFileExtension, ImageFileExtension}) {
    // Paths are gathered in one go, so no directory iterator is held open across the wait that
    // follows.
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().extension() == std::string(".") + extension) found.push_back(it->path());
    co_await engine::NextFrame();
    for (const fs::path& file : found) {
      std::optional<int32_t> number = CacheNumber(file.stem().string());
      // A file whose stem isn't a cache number wasn't named by CachePath and is left alone.
      if (!number) continue;
      const bool named = std::any_of(slots.begin(), slots.end(), [&](const Slot& s) {
        // The extensions are compared as pointers, which works because the slots and this loop
        // take them from the same two constants.
        return s.name && s.extension == extension && PromoHash(*s.name) == *number;
      });
      // Only noted here: removal waits until the download loop is through, so a routine stopped
      // earlier deletes none of these files.
      if (!named) sweep.push_back(file);
    }
  }

  bool saidWaiting = false;
  for (size_t i = 0; i < list.size(); ++i) {
    if (mWebRequest) {
      // Left in flight by a routine that was stopped: two requests never share the file.
      co_await engine::WaitUntil{[this] { return RequestDone(); }};
      mWebRequest.reset();
      std::error_code ec;
      fs::remove(temp, ec);
    }
    co_await engine::WaitUntil{[this] { return IsSafeToDownload(); }};
    for (size_t k = 0; k < 2; ++k) {
      const Slot& slot = slots[2 * i + k];
      if (!slot.name) continue;
      if (!OnLocalNetwork() && !saidWaiting) {
        spdlog::info("promo: waiting for a local network");
        saidWaiting = true;
      }
      // Asked again for each slot, since either condition may have changed during the previous
      // download.
      co_await engine::WaitUntil{[this] { return IsSafeToDownload() && OnLocalNetwork(); }};
      if (Exists(slot.path)) continue;
      const std::string name = FileName(slot.path);
      spdlog::info("promo: downloading {}", name);
      // The download goes to the temporary file and gets its final name only after success, so
      // Exists doesn't take a partial file for a cached one.
      mWebRequest = engine::HttpRequest::Download(slot.url, temp, DownloadOptions(k == 0));
      // Trivial captures only: g++ 12 mishandles awaited temporaries that own objects.
      co_await engine::WaitUntil{[this] { return RequestDone(); }};
      // The local pointer keeps the request alive while its error text is read.
      std::shared_ptr<engine::HttpRequest> request = mWebRequest;
      if (!request || !request->succeeded()) {
        spdlog::warn("promo: download of {} failed: {} (next slot in {:g} s)", name,
                     request ? request->error() : "stopped", ErrorWaitTime);
        mWebRequest.reset();
        std::error_code ec;
        fs::remove(temp, ec);
        co_await engine::WaitForSeconds{ErrorWaitTime};
        // A failed slot isn't retried in this run; the loop goes on with the promotion's other
        // file or the next promotion.
        continue;
      }
      mWebRequest.reset();
      co_await engine::NextFrame();
      if (Exists(temp.string())) {
        std::error_code ec;
        fs::rename(temp, slot.path, ec);
        if (ec) {
          spdlog::warn("promo: {} cannot be cached: {}", name, ec.message());
          fs::remove(temp, ec);
        } else {
          spdlog::info("promo: {} cached", name);
        }
        co_await engine::NextFrame();
      }
    }
    // Only a file that is there counts as ready.
    const Slot& video = slots[2 * i];
    const Slot& image = slots[2 * i + 1];
    // Looks at the disk, not at the download's outcome, so a file cached in an earlier run counts
    // too. With neither file present both paths stay empty and IsDataReady passes the promotion
    // over.
    if (video.name && Exists(video.path)) list[i]->VideoFileDownloaded = video.path;
    if (image.name && Exists(image.path)) list[i]->ImageFileDownloaded = image.path;
  }

  int swept = 0;
  for (const fs::path& file : sweep) {
    std::error_code ec;
    // fs::remove returns false for a file that is already gone, so the count covers only files
    // deleted here.
    if (fs::remove(file, ec)) ++swept;
    co_await engine::NextFrame();
  }
  if (swept > 0) spdlog::info("promo: swept {} old file{}", swept, swept == 1 ? "" : "s");
}

}  // namespace ZelkFramework::Promo
