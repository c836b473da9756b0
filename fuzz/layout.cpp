// Layout files as a screen is built from them: read, built under the UI canvas with the
// toolkit's and the framework's widgets, run and drawn for a frame, copied as a live tree and
// taken down. A layout either builds or is refused (logged); a built one can always be copied.
#include "engine/core/app.h"
#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_update.h"
#include "framework/widgets/widget_registration.h"
#include "fuzz/fuzz_support.h"

namespace {

engine::GameObject* Canvas() {
  static engine::GameObject* canvas = [] {
    fuzz::App();
    ZelkFramework::RegisterFrameworkWidgets();
    auto* go = engine::GameObject::Create<engine::ui::RectTransform>("UICanvas");
    go->AddComponent<engine::ui::Canvas>()->SetRenderMode(
        engine::ui::RenderMode::ScreenSpaceOverlay);
    return go;
  }();
  return canvas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::GameObject* canvas = Canvas();
  engine::App& app = fuzz::App();
  auto doc = engine::json::Parse(fuzz::Text(data, size));
  if (!doc) return 0;
  auto file = engine::ui::LayoutFile::FromJson(std::move(*doc), "UI/Fuzz");
  if (!file) return 0;
  engine::GameObject* built = file->Instantiate(canvas);
  if (!built) return 0;
  app.Step();
  engine::GameObject* copy = engine::ui::Instantiate(built, canvas);
  if (!copy) fuzz::Fail("a built layout cannot be copied");
  engine::ui::RebuildLayout(canvas);
  app.Step();
  engine::Object::Destroy(built);
  engine::Object::Destroy(copy);
  app.Step();
  return 0;
}
