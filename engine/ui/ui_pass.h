// Drawing the UI: every canvas in draw order, each tree parent before children and earlier
// siblings first; images, raw images and labels as textured triangles; masks as clip rects;
// canvas-group alphas multiplied down the tree (a group at alpha 0 is skipped whole).
#pragma once

#include <memory>
#include <vector>

#include "engine/render/render_context.h"

namespace engine {
class App;
class GameObject;
}  // namespace engine

namespace engine::ui {

// Order of the UI among the render module's overlays (over the cameras, under the test ad).
constexpr int kUiOverlayOrder = 100;

class UiPass {
 public:
  UiPass();
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;
  void Draw(RenderContext& ctx);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The pictures the screen under `root` draws, at the pixel sizes the pass would draw them at
// now, open or not (its inactive children left out, unless `withHidden`: the templates a screen
// copies rows from): what warming a screen's art before it first opens asks for.
void PlanImageDraws(const GameObject& root, std::vector<SpriteDraw>& out, bool withHidden = false);

// Sets the UI up in an app: the event system (add it after the input module) and, when the
// app has a render module, the UI pass as one of its overlays.
void InstallUi(App& app);

}  // namespace engine::ui
