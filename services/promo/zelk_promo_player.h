// A placement's promo player, on an object with a button and a raw image: it shows a random
// ready promotion of its placement (the video where one can play, else the picture) and a tap
// opens the promoted game's store page with attribution ("game:<id>") or an https address
// ("link:<address>"). Layouts set its fields by name.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"

namespace engine {
class RenderTexture;
namespace ui {
class Button;
class RawImage;
}  // namespace ui
}  // namespace engine

namespace ZelkFramework::Promo {

class VideoHandler;

class ZelkPromoPlayer : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  std::string location;
  bool sound = false;
  bool loop = false;
  bool autoPlay = false;
  bool freeWhenClose = true;
  engine::Vec2 cacheRenderTextureSize{0, 0};

  std::unique_ptr<VideoHandler> mVideoHandler;
  engine::Ref<engine::ui::RawImage> mRawImage;
  engine::Ref<engine::ui::Button> mLinkButton;
  std::shared_ptr<engine::RenderTexture> mRenderTextureCache;

  ZelkPromoPlayer();
  ~ZelkPromoPlayer() override;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void Play();
  virtual void Stop();
  virtual void OnPlayFinished();
  virtual void OnClicked();

  static void HandlePromoShown(const std::string& urlData, const std::string& location);
  static void HandlePromoClicked(const std::string& urlData, const std::string& location);
  static void CrossPromoteImpresstion(const std::string& promotedAppID,
                                      const std::string& campaign);
  static void TrackAndOpenStore(const std::string& promoteAppID, const std::string& campaign);
};

}  // namespace ZelkFramework::Promo
