/*
 * Puts one promotion at a time on the object's raw image and reports its impressions and taps.
 * Play asks ZelkPromoManager for a handler and keeps it; OnClicked and OnPlayFinished then work
 * from that handler and do nothing without one. The promotion's address carries a prefix that
 * decides what a tap does and whether showing it counts. Awake must run before Play, since it
 * finds the image and button, either of which may be missing.
 */
#include "services/promo/zelk_promo_player.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/platform/platform.h"
#include "engine/render/render_texture.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "framework/widgets/sound_ext.h"
#include "services/promo/crosspromote_manager.h"
#include "services/promo/promo_data.h"
#include "services/promo/video_handler.h"
#include "services/promo/zelk_promo_manager.h"

namespace ZelkFramework::Promo {

namespace {

constexpr std::string_view kGame = "game:";
constexpr std::string_view kLink = "link:";

// A string shorter than the prefix is simply unequal: "gam" against "game:" gives false, and
// position 0 is valid even for an empty string.
bool StartsWith(const std::string& s, std::string_view prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// Defined here because the header only forward-declares VideoHandler, and the unique_ptr member
// needs the complete type to destroy it.
ZelkPromoPlayer::ZelkPromoPlayer() = default;
ZelkPromoPlayer::~ZelkPromoPlayer() = default;

void ZelkPromoPlayer::BindLayout(engine::ui::LayoutBinder& b) {
  b.Value("location", location);
  b.Value("sound", sound);
  b.Value("loop", loop);
  b.Value("autoPlay", autoPlay);
  b.Value("freeWhenClose", freeWhenClose);
  b.Value("cacheRenderTextureSize", cacheRenderTextureSize);
}

void ZelkPromoPlayer::Awake() {
  mRawImage = gameObject()->GetComponent<engine::ui::RawImage>();
  mLinkButton = gameObject()->GetComponent<engine::ui::Button>();
  if (mLinkButton)
    SoundExt::AddClickListener(
        mLinkButton.get(), [this] { OnClicked(); }, this);
}

void ZelkPromoPlayer::OnEnable() {
  if (autoPlay) Play();
}

void ZelkPromoPlayer::OnDisable() {
  if (autoPlay) Stop();
}

void ZelkPromoPlayer::Play() {
  // The raw image is this object's own: hiding it would disable the player, so an empty
  // player shows nothing instead (no texture, transparent).
  if (mRawImage) {
    mRawImage->SetTexture(nullptr);
    mRawImage->SetEnabled(false);
  }
  // Made once and reused by later plays until Stop releases it. The default size of 0 by 0 makes
  // none, and the handler is then given a null texture.
  if (!mRenderTextureCache && cacheRenderTextureSize.x > 0 && cacheRenderTextureSize.y > 0)
    mRenderTextureCache =
        engine::RenderTexture::Create(static_cast<int>(std::lround(cacheRenderTextureSize.x)),
                                      static_cast<int>(std::lround(cacheRenderTextureSize.y)), 16);
  // A looping player hands over an empty callback, so the switch to the picture in OnPlayFinished
  // is left to players that do not loop.
  std::function<void()> end;
  if (!loop) end = [this] { OnPlayFinished(); };
  // The old handler goes before the new one is made, so two never share the image and texture. It
  // also leaves none behind when the manager does not exist.
  mVideoHandler.reset();
  if (ZelkPromoManager::IsInstanceValid())
    mVideoHandler = ZelkPromoManager::I()->PlayVideo(mRawImage.get(), location, std::move(end),
                                                     mRenderTextureCache);
  if (!mVideoHandler) return;
  mVideoHandler->SetVolume(sound ? 1.0f : 0.0f);
  if (mVideoHandler->HasVideo()) {
    if (mRawImage) mRawImage->SetEnabled(true);
    mVideoHandler->PlayVideo(loop);
  } else if (mVideoHandler->HasImage()) {
    // A cached file that has gone (or does not decode) shows nothing rather than a blank box,
    // and counts no impression.
    if (!mVideoHandler->ShowImage(false)) return;
    if (mRawImage) mRawImage->SetEnabled(true);
  } else {
    return;
  }
  // Reached only once a video was started or a picture shown, so the early returns above report no
  // impression.
  HandlePromoShown(mVideoHandler->VideoData->promoUrl, location);
}

// The picture takes the video's place at its end. The handler is kept, so a tap still opens the
// promotion, and no second impression is reported.
void ZelkPromoPlayer::OnPlayFinished() {
  if (mVideoHandler && mVideoHandler->HasImage() && mVideoHandler->ShowImage(false) && mRawImage)
    mRawImage->SetEnabled(true);
}

void ZelkPromoPlayer::OnClicked() {
  if (mVideoHandler && mVideoHandler->VideoData)
    HandlePromoClicked(mVideoHandler->VideoData->promoUrl, location);
}

void ZelkPromoPlayer::Stop() {
  if (mRawImage) mRawImage->SetEnabled(false);
  if (!mVideoHandler) return;
  // Freeing also drops the texture, so the next Play creates it again; otherwise it stays for
  // reuse. The handler is dropped either way, after which taps do nothing.
  if (freeWhenClose) {
    mVideoHandler->Close(true, true, true);
    mRenderTextureCache.reset();
  } else {
    mVideoHandler->Close(false, false, false);
  }
  mVideoHandler.reset();
}

void ZelkPromoPlayer::HandlePromoShown(const std::string& urlData, const std::string& location) {
  // "game:123" reports "123"; an address with any other prefix reports nothing when shown.
  if (StartsWith(urlData, kGame)) CrossPromoteImpresstion(urlData.substr(kGame.size()), location);
}

void ZelkPromoPlayer::HandlePromoClicked(const std::string& urlData, const std::string& location) {
  if (StartsWith(urlData, kGame)) {
    TrackAndOpenStore(urlData.substr(kGame.size()), location);
  } else if (StartsWith(urlData, kLink)) {
    const std::string address = urlData.substr(kLink.size());
    // The prefix test is case-sensitive, so the scheme must be in lower case. A refused address is
    // left out of the log, and text with neither prefix is ignored silently.
    if (!StartsWith(address, "https://") || !engine::Platform::IsOpenableUrl(address)) {
      spdlog::warn("promo: link refused: not https");
      return;
    }
    if (engine::Platform::OpenURL(address)) spdlog::info("promo: link opened");
  }
}

void ZelkPromoPlayer::CrossPromoteImpresstion(const std::string& promotedAppID,
                                              const std::string& campaign) {
  CrosspromoteManager::CrossPromoteImpresstion(promotedAppID, campaign);
}

void ZelkPromoPlayer::TrackAndOpenStore(const std::string& promoteAppID,
                                        const std::string& campaign) {
  CrosspromoteManager::TrackAndOpenStore(promoteAppID, campaign);
}

}  // namespace ZelkFramework::Promo
