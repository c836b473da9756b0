/*
 * Finds the two neighbouring table rows that bracket the screen's aspect and blends their
 * settings. Awake, Start and Update all lead to FixCamSizeFollowScreen, and measured_ tells Update
 * whether the last fit still matches. The aspect is read from the main camera when there is one,
 * while the size is written to _cam, which may be another camera.
 */
#include "framework/widgets/canvas_follow_device.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace ZelkFramework {

namespace {
// Fails only when the key is present but not a number; a missing key succeeds and leaves the
// field's default.
bool ReadNumber(const engine::json::Json& row, const char* key, float& out) {
  if (!row.contains(key)) return true;
  if (!row[key].is_number()) return false;
  out = row[key].get<float>();
  return true;
}
}  // namespace

void CanvasFollowDevice::BindLayout(engine::ui::LayoutBinder& b) {
  b.Value("IsInvert", IsInvert);
  const auto& props = b.properties();
  if (!props.contains("Resolutions")) return;
  const auto& rows = props["Resolutions"];
  if (!rows.is_array()) {
    b.Error("Resolutions should be an array of {Aspect, CamSize, PerspectiveSize, Scaler}");
    return;
  }
  // Rows are collected aside, so one bad row leaves the earlier table untouched.
  std::vector<ResolutionInfor> table;
  for (const auto& row : rows) {
    ResolutionInfor r;
    if (!row.is_object() || !ReadNumber(row, "Aspect", r.Aspect) ||
        !ReadNumber(row, "CamSize", r.CamSize) ||
        !ReadNumber(row, "PerspectiveSize", r.PerspectiveSize) ||
        !ReadNumber(row, "Scaler", r.Scaler)) {
      b.Error("each row of Resolutions should be an object of numbers");
      return;
    }
    table.push_back(r);
  }
  Resolutions = std::move(table);
}

void CanvasFollowDevice::Awake() {
  if (!_canvasScaler) _canvasScaler = GetComponent<engine::ui::Canvas>();
  FixCamSizeFollowScreen();
}

engine::Camera* CanvasFollowDevice::Cam() {
  if (!_cam) _cam = engine::Camera::main();
  return _cam.get();
}

// The search for a bracketing pair needs ascending rows; rows of equal aspect keep their given
// order.
void CanvasFollowDevice::OrderResolutions() {
  std::stable_sort(
      Resolutions.begin(), Resolutions.end(),
      [](const ResolutionInfor& a, const ResolutionInfor& b) { return a.Aspect < b.Aspect; });
}

void CanvasFollowDevice::FixCamSizeFollowScreen() {
  if (!enabled()) return;
  engine::Camera* cam = Cam();
  engine::Camera* measuring = engine::Camera::main() ? engine::Camera::main() : cam;
  if (!cam || !measuring) return;
  if (measuring->pixelWidth() <= 0 || measuring->pixelHeight() <= 0) {
    if (!warnedNoSize_) {
      warnedNoSize_ = true;
      spdlog::warn("canvas fitting '{}': the camera has no size yet; fitting later",
                   gameObject()->name());
    }
    return;
  }
  Aspect = measuring->aspect();
  if (IsInvert) Aspect = 1 / Aspect;
  // Holds the aspect before inversion, because Update compares it with the camera's raw value; an
  // inverted one would cause a refit nearly every frame.
  measured_ = measuring->aspect();
  for (size_t i = 0; i + 1 < Resolutions.size(); ++i) {
    const ResolutionInfor& r0 = Resolutions[i];
    const ResolutionInfor& r1 = Resolutions[i + 1];
    // The upper bound is excluded, so two rows of equal aspect never match and the division below
    // cannot be by zero.
    if (!(r0.Aspect <= Aspect && Aspect < r1.Aspect)) continue;
    // For an aspect of 1.5 between rows at 1.25 and 1.75, t is 0.5, and Scaler values 0 and 1 give
    // a match of 0.5.
    float t = (Aspect - r0.Aspect) / (r1.Aspect - r0.Aspect);
    if (engine::ui::Canvas* scaler = _canvasScaler.get())
      scaler->SetMatchWidthOrHeight(r0.Scaler + t * (r1.Scaler - r0.Scaler));
    if (cam->orthographic) {
      cam->orthographicSize = r0.CamSize + t * (r1.CamSize - r0.CamSize);
    } else {
      cam->fieldOfView = r0.PerspectiveSize + t * (r1.PerspectiveSize - r0.PerspectiveSize);
    }
    return;
  }
  CurCamSize = cam->orthographicSize;
}

void CanvasFollowDevice::Update() {
  engine::Camera* measuring = engine::Camera::main() ? engine::Camera::main() : Cam();
  if (!measuring || measuring->pixelWidth() <= 0 || measuring->pixelHeight() <= 0) return;
  if (measuring->aspect() != measured_) FixCamSizeFollowScreen();
}

}  // namespace ZelkFramework
