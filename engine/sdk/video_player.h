// The video player's stand-in: a null player. This machine has no video decoding, so it never
// becomes prepared and plays nothing; callers that ask CanPlay() show a still picture instead.
// It keeps what it was told, so the code around it runs as it would with a real player.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class RenderTexture;
}

namespace engine::sdk {

class VideoPlayer {
 public:
  // Whether videos can be shown at all.
  static bool CanPlay() { return false; }

  void SetUrl(std::string url) { url_ = std::move(url); }
  const std::string& url() const { return url_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }
  const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
  void SetLooping(bool loop) { looping_ = loop; }
  void SetVolume(float volume) { volume_ = volume; }
  float volume() const { return volume_; }
  // Called at the end of a clip that does not loop; a null player never gets there.
  void SetOnLoopPointReached(std::function<void()> handler) { onEnd_ = std::move(handler); }

  void Prepare() {}
  bool isPrepared() const { return false; }
  void Play() {}
  void Stop() {}
  bool isPlaying() const { return false; }

 private:
  std::string url_;
  std::shared_ptr<RenderTexture> target_;
  bool looping_ = false;
  float volume_ = 1;
  std::function<void()> onEnd_;
};

}  // namespace engine::sdk
