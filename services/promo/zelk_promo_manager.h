// Cross-promotion of the maker's other games. The remote list "across_promo" arrives through
// OnReceivePromoData; a routine then downloads each promotion's video and picture into the
// data folder, one at a time and only on a local network, and sweeps cache files that no
// promotion names any more. Promo players ask for a ready promotion of their placement.
//
// Cache files are named by the hash of the address's file name only ("abc.mp4?x" is cached as
// 1099313834.mp4), so nothing of a server's address reaches a path. A download goes to
// promodownload.temp first and is moved into place whole; a failed one leaves no file.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/net/http.h"
#include "framework/singleton.h"
#include "services/promo/promo_data.h"

namespace engine {
class RenderTexture;
namespace ui {
class RawImage;
}
}  // namespace engine

namespace ZelkFramework::Promo {

class VideoHandler;
using PromoList = std::vector<std::shared_ptr<PromoData>>;

class ZelkPromoManager : public SingletonComponent<ZelkPromoManager> {
 public:
  static constexpr const char* LEVEL_KEY = "max_stage";
  static constexpr const char* PromoTempFile = "promodownload.temp";
  static constexpr const char* VideoFileExtension = "mp4";
  static constexpr const char* ImageFileExtension = "api";
  // Raised when a new list has been taken in; nothing subscribes. The second is never raised.
  static inline engine::Event<> EventOnDataChanged;
  static inline engine::Event<> EventOnDataDownloaded;

  std::optional<PromoList> allPromoData;
  std::map<std::string, PromoList> mLocationToPromoDataList;
  float ErrorWaitTime = 3;
  engine::RoutineHandle mDownloadThread;
  std::shared_ptr<engine::HttpRequest> mWebRequest;
  // What one download may take: its size, and how long it may crawl below 1 KB/s.
  int64_t maxVideoBytes = 64ll * 1024 * 1024;
  int64_t maxImageBytes = 8ll * 1024 * 1024;
  int64_t lowSpeedSeconds = 30;

  virtual bool IsDownloading() const { return mDownloadThread.IsRunning(); }
  virtual bool IsSafeToDownload() { return true; }
  virtual bool IsSafeToShow() { return true; }
  // A list holds the placement, and one of its promotions open to the player's progress has a
  // cached file.
  virtual bool IsDataReady(const std::string& location);
  // Takes in a new list (always true): a running download stops, the promotions are grouped
  // by placement and their files are fetched anew. A text that does not read leaves no list.
  virtual bool OnReceivePromoData(const std::string& json);

  // One of the placement's promotions open to the player's progress, drawn at random (cached
  // or not); none unless IsDataReady.
  std::shared_ptr<PromoData> GetPromoDataForLocation(const std::string& location);
  // A handler showing such a promotion in `videoHolder`; none when there is none.
  std::unique_ptr<VideoHandler> PlayVideo(engine::ui::RawImage* videoHolder,
                                          const std::string& location,
                                          std::function<void()> endCallback,
                                          std::shared_ptr<engine::RenderTexture> renderTexture);

  // The cache file of a slot: the data folder, the name's hash, "." and the extension.
  static std::string CachePath(const std::string& name, const char* extension);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine CRDownloadAll(PromoList list);
  engine::HttpOptions DownloadOptions(bool video) const;
  bool RequestDone() const { return !mWebRequest || mWebRequest->isDone(); }
};

}  // namespace ZelkFramework::Promo
