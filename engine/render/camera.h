// Orthographic cameras. A camera shows 2 * orthographicSize world units of height, centred on
// its position, and draws the renderers whose object layer is in its culling mask, into the
// screen or into a render texture. Cameras draw in depth order (those with a render texture
// first); each clears first with its solid colour, or keeps what is there (depth only).
//
// Screen points are pixels with the origin at the bottom-left (as touches are); viewport points
// run 0..1 across the camera's rect; world space is x right, y up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  float orthographicSize = 5.0f;
  bool orthographic = true;  // only orthographic cameras are drawn; kept for fitting code
  float fieldOfView = 60.0f;
  float depth = 0.0f;
  uint32_t cullingMask = 0xffffffffu;  // bit n: objects on layer n
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  Rect rect{0, 0, 1, 1};                         // normalised viewport on the target
  std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

  // The enabled camera tagged "MainCamera" (first one created), else none.
  static Camera* main();
  // A main camera as scenes, tests and benchmarks set one up: a root object named `name`,
  // tagged "MainCamera", at (at.x, at.y, -10) facing the x-y plane.
  static Camera* CreateMain(Vec2 at = {0, 0}, std::string name = "Main Camera");
  // Every enabled camera, in drawing order.
  static std::vector<Camera*> allCameras();

  // Size of the target (screen or render texture) and of this camera's part of it.
  int targetWidth() const;
  int targetHeight() const;
  Rect pixelRect() const;  // screen points (origin bottom-left)
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;  // width over height of pixelRect

  Vec3 ScreenToWorldPoint(Vec3 screen) const;  // z of the result: camera z + screen.z
  Vec3 WorldToScreenPoint(Vec3 world) const;   // z of the result: distance in front of the camera
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;

  // World to target pixels (origin top-left, y down): what renderers draw with.
  Matrix2D WorldToPixels() const;
  // Pixels on the target per world unit.
  float PixelsPerUnit() const;
  // The world rectangle the camera sees (axis-aligned bounds when it is rotated).
  Rect WorldViewBounds() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Matrix2D WorldToView() const;  // world -> camera space (origin at the camera, unrotated)
  uint64_t sequence_ = 0;
};

}  // namespace engine
