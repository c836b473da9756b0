// One shown promotion in a raw image: its video through the engine's video player when the
// promotion has one and videos can be played, else its picture. The null player of this
// machine plays nothing, so a promotion shows its picture.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/sdk/video_player.h"

namespace engine {
class RenderTexture;
namespace ui {
class RawImage;
}
}  // namespace engine

namespace ZelkFramework::Promo {

struct PromoData;

class VideoHandler {
 public:
  engine::Color BackgroundColor{0, 0, 0, 1};  // not read
  std::shared_ptr<PromoData> VideoData;
  engine::Ref<engine::ui::RawImage> mVideoHolder;
  std::unique_ptr<engine::sdk::VideoPlayer> mVideoPlayer;
  std::function<void()> mEndCallback;
  std::shared_ptr<engine::RenderTexture> mRenderTexture;

  VideoHandler(engine::ui::RawImage* videoHolder, std::shared_ptr<PromoData> data,
               std::function<void()> endCallback,
               std::shared_ptr<engine::RenderTexture> renderTexture);

  void SetVolume(float volume);
  // A cached video that this machine can play.
  bool HasVideo() const;
  bool HasImage() const;
  void PlayVideo(bool loop);
  // The picture into the holder; false (the holder left empty) when it cannot be shown.
  bool ShowImage(bool cache);
  void Close(bool freePlayer, bool freeAudio, bool freeRenderTexture);
  bool IsPlaying() const;
  void OnLoopPointReached();
};

}  // namespace ZelkFramework::Promo
