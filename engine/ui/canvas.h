// A canvas: the root of a UI tree. It sizes its rectangle to the screen in canvas units (the
// reference resolution scaled by width-or-height matching) and places it in the world:
// - ScreenSpaceOverlay: world units are screen pixels, drawn over everything;
// - ScreenSpaceCamera: the canvas fills the main camera's view, so one world unit of a UI
//   rectangle is one world unit of the scene and UI positions compare with world positions.
// Canvases draw in sorting order (camera canvases first, overlays last); later-enabled canvases
// draw over earlier ones of the same order.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Behaviour {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m) { renderMode_ = m; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 r) { referenceResolution_ = r; }
  // 0 matches the width, 1 the height; values between blend the two on a log scale.
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) { match_ = mathf::Clamp01(m); }
  // Distance in front of the camera (z) for camera canvases.
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The screen area the canvas covers, in pixels.
  Rect pixelRect() const;
  // The screen size in pixels that every canvas uses (from the input's screen size).
  static Vec2 ScreenSize();

  // Screen pixels (origin bottom-left) <-> world points of this canvas' objects.
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;
  // Screen pixels per world unit.
  float pixelsPerWorldUnit() const;

  // Places and sizes the root rectangle for the current screen; the UI update calls it.
  void UpdateRoot();
  RectTransform* rectTransform() const;
  // A canvas below another canvas is drawn as part of that canvas' tree.
  bool isRootCanvas() const;

  // Enabled canvases in draw order (first drawn first).
  static std::vector<Canvas*> AllInDrawOrder();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceCamera;
  int sortingOrder_ = 0;
  Vec2 referenceResolution_{1080, 1920};
  float match_ = 0;
  float planeDistance_ = 100;
  uint64_t enableSerial_ = 0;
};

}  // namespace engine::ui
