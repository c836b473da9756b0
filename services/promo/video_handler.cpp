/*
 * Shows one promotion in a raw image. The constructor prepares a player and a render texture when
 * HasVideo allows it; PlayVideo then starts the video, or ShowImage puts the picture in the
 * holder, until Close drops the data, the holder and the callback. mVideoPlayer stays null without
 * a video, so the methods that use it test it first.
 */
#include "services/promo/video_handler.h"

#include <spdlog/spdlog.h>

#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"
#include "services/promo/promo_data.h"

namespace ZelkFramework::Promo {

VideoHandler::VideoHandler(engine::ui::RawImage* videoHolder, std::shared_ptr<PromoData> data,
                           std::function<void()> endCallback,
                           std::shared_ptr<engine::RenderTexture> renderTexture)
    : VideoData(std::move(data)),
      mVideoHolder(videoHolder),
      mEndCallback(std::move(endCallback)),
      mRenderTexture(std::move(renderTexture)) {
  if (HasVideo()) {
    mVideoPlayer = std::make_unique<engine::sdk::VideoPlayer>();
    // The lambda keeps `this`, so a handler that has a player must stay at its address: after a
    // move the player would still call the old object.
    mVideoPlayer->SetOnLoopPointReached([this] { OnLoopPointReached(); });
    mVideoPlayer->SetUrl(VideoData->VideoFileDownloaded);
    mVideoPlayer->Prepare();
    if (!mRenderTexture) {
      const int w = ParseVideoSide(VideoData->width).value_or(0);
      const int h = ParseVideoSide(VideoData->height).value_or(0);
      // ParseVideoSide gives at least 1, so 0 can mark a side that didn't read. One bad side
      // replaces both: "640" with an empty height gives 720 x 1280, not 640 x 1280.
      if (w == 0 || h == 0)
        spdlog::warn("promo: video size '{}' x '{}' does not read; 720 x 1280 is used",
                     VideoData->width, VideoData->height);
      mRenderTexture = engine::RenderTexture::Create(w && h ? w : 720, w && h ? h : 1280, 16);
    }
    mVideoPlayer->SetTargetTexture(mRenderTexture);
  }
  if (mVideoHolder) mVideoHolder->SetTexture(mRenderTexture ? mRenderTexture->texture() : nullptr);
}

void VideoHandler::SetVolume(float volume) {
  if (mVideoPlayer) mVideoPlayer->SetVolume(volume);
}

bool VideoHandler::HasVideo() const {
  return VideoData && !VideoData->VideoFileDownloaded.empty() &&
         engine::sdk::VideoPlayer::CanPlay();
}

bool VideoHandler::HasImage() const { return VideoData && !VideoData->ImageFileDownloaded.empty(); }

void VideoHandler::PlayVideo(bool loop) {
  // A real player is prepared within a few frames; the null one never is.
  if (!mVideoPlayer || !mVideoPlayer->isPrepared()) return;
  mVideoPlayer->SetLooping(loop);
  mVideoPlayer->Play();
}

bool VideoHandler::ShowImage(bool cache) {
  if (!VideoData || !mVideoHolder) return false;
  auto texture = VideoData->GetImageTexture(cache);
  // Set even when null, so that a failed load clears what the holder showed before.
  mVideoHolder->SetTexture(texture);
  return texture != nullptr;
}

void VideoHandler::Close(bool freePlayer, bool /*freeAudio*/, bool freeRenderTexture) {
  // The null player has no sound source of its own to free.
  if (mVideoPlayer) {
    mVideoPlayer->Stop();
    if (freePlayer) mVideoPlayer.reset();
  }
  if (freeRenderTexture && mRenderTexture) {
    mRenderTexture->Release();
    mRenderTexture.reset();
  }
  VideoData.reset();
  mVideoHolder = engine::Ref<engine::ui::RawImage>();
  // A player that was kept may still report a loop point; with the callback gone,
  // OnLoopPointReached ignores it.
  mEndCallback = nullptr;
}

bool VideoHandler::IsPlaying() const { return mVideoPlayer && mVideoPlayer->isPlaying(); }

void VideoHandler::OnLoopPointReached() {
  if (mEndCallback) mEndCallback();
}

}  // namespace ZelkFramework::Promo
