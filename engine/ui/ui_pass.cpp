#include "engine/ui/ui_pass.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/render/render_module.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_update.h"

namespace engine::ui {

namespace {

// Glyph images uploaded for the renderer in use, one per label, replaced when it redraws.
struct GlyphTexture {
  Ref<Text> text;
  uint64_t version = 0;
  std::shared_ptr<Texture> texture;
};
struct GlyphCache {
  std::unordered_map<const Text*, GlyphTexture> items;
};

std::shared_ptr<Texture> GlyphTextureFor(GlyphCache& cache, const Text& text,
                                         SDL_Renderer* renderer) {
  SDL_Surface* image = text.GlyphImage();
  if (!image) return nullptr;
  uint64_t version = text.glyphVersion();
  GlyphTexture& slot = cache.items[&text];
  if (slot.text.get() != &text || slot.version != version || !slot.texture) {
    slot.text = const_cast<Text*>(&text);
    slot.version = version;
    // Kept for the CPU: the render context copies glyphs into the headless frame itself.
    slot.texture = Texture::FromSurface(renderer, image, true);
  }
  return slot.texture;
}

void PruneGlyphs(GlyphCache& cache) {
  for (auto it = cache.items.begin(); it != cache.items.end();) {
    if (!it->second.text) {
      it = cache.items.erase(it);
    } else {
      ++it;
    }
  }
}

// SDL 2.26's software rasteriser multiplies the texel position of a triangle's last corner by
// four times its doubled pixel area in 32 bits; past 2^31 it reads outside the texture. Each
// textured triangle that is not an upright rectangle is turned (keeping its winding) to end on
// its corner nearest the texture's origin, and split in four until that product is safe.
void AppendSafeTriangle(const Vertex& a, const Vertex& b, const Vertex& c, int texW, int texH,
                        std::vector<Vertex>& out, int depth) {
  const Vertex* t[3] = {&a, &b, &c};
  auto reach = [&](const Vertex* v) {
    return std::max(v->uv.x * static_cast<float>(texW), v->uv.y * static_cast<float>(texH));
  };
  int last = 0;
  for (int k = 1; k < 3; ++k)
    if (reach(t[k]) < reach(t[last])) last = k;
  const Vertex& p0 = *t[(last + 1) % 3];
  const Vertex& p1 = *t[(last + 2) % 3];
  const Vertex& p2 = *t[last];
  double area = std::fabs(static_cast<double>(
                    Vec2::Cross(p1.position - p0.position, p2.position - p0.position))) *
                4.0;
  if (area * (reach(&p2) + 1) < 1073741824.0 || depth >= 8) {
    out.push_back(p0);
    out.push_back(p1);
    out.push_back(p2);
    return;
  }
  auto mid = [](const Vertex& x, const Vertex& y) {
    return Vertex{(x.position + y.position) * 0.5f, Color::Lerp(x.color, y.color, 0.5f),
                  (x.uv + y.uv) * 0.5f};
  };
  Vertex ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
  AppendSafeTriangle(a, ab, ca, texW, texH, out, depth + 1);
  AppendSafeTriangle(ab, b, bc, texW, texH, out, depth + 1);
  AppendSafeTriangle(ca, bc, c, texW, texH, out, depth + 1);
  AppendSafeTriangle(ab, bc, ca, texW, texH, out, depth + 1);
}

struct Pass {
  RenderContext& ctx;
  GlyphCache& glyphs;
  const Canvas* canvas;
  Matrix2D worldToPixels;
  float height;
  UiMesh mesh;
  std::vector<Vertex> vertices;
  std::vector<Vertex> safe;
};

// The canvas's world to the frame's pixels (y down from the top, `height` pixels high).
Matrix2D CanvasToPixels(const Canvas& canvas, float height) {
  if (canvas.renderMode() == RenderMode::ScreenSpaceCamera)
    if (Camera* cam = Camera::main(); cam && cam->orthographicSize > 0) return cam->WorldToPixels();
  return {1, 0, 0, -1, 0, height};  // overlay: world units are screen points
}

// A sliced picture is drawn from its whole image at the screen's scale, so its corners keep
// their shape whatever the rectangle.
Vec2 ImagePixelSize(const Image& image, const RectTransform& rt, const Matrix2D& toPixels) {
  return RenderContext::PixelSize(
      toPixels, image.sliced() ? image.sprite().textureRect().size() : rt.rect().size());
}

void PlanTree(const GameObject& go, const Matrix2D& worldToPixels, bool withHidden,
              std::vector<SpriteDraw>& out) {
  for (Graphic* g : go.GetComponents<Graphic>()) {
    auto* image = dynamic_cast<const Image*>(g);
    RectTransform* rt = g->rectTransform();
    if (!image || !g->enabled() || !image->hasSprite() || !rt) continue;
    out.push_back(
        {image->sprite(), ImagePixelSize(*image, *rt, worldToPixels * rt->LocalToWorld())});
  }
  for (auto& child : go.children())
    if (child->IsAlive() && (withHidden || child->activeSelf()))
      PlanTree(*child, worldToPixels, withHidden, out);
}

void DrawGraphic(Pass& pass, const Graphic& g, float alpha) {
  RectTransform* rt = g.rectTransform();
  if (!rt) return;
  if (g.drawColor().a * alpha <= 0) return;  // fully transparent: nothing to draw
  // A skeleton draws its own parts, each a sprite in the graphic's space.
  if (auto* skeleton = dynamic_cast<const SkeletonGraphic*>(&g)) {
    const_cast<SkeletonGraphic*>(skeleton)->DrawParts(
        pass.ctx, pass.worldToPixels * rt->LocalToWorld(), Color::White().WithAlpha(alpha));
    return;
  }
  pass.mesh.Clear();
  g.PopulateMesh(pass.mesh);
  if (pass.mesh.indices.empty()) return;
  Matrix2D toPixels = pass.worldToPixels * rt->LocalToWorld();

  std::shared_ptr<Texture> texture;
  UvRect uv;  // the texture part the mesh's 0..1 spans (v down)
  bool textured = true;
  Color tint = Color::White();
  if (auto* image = dynamic_cast<const Image*>(&g)) {
    const Vec2 pixelSize = ImagePixelSize(*image, *rt, toPixels);
    if (!image->hasSprite()) {
      textured = false;
    } else if (auto solid = pass.ctx.SolidColor(image->sprite(), pixelSize)) {
      textured = false;  // a plain picture: a fill of its colour
      tint = *solid;
    } else {
      ResolvedSprite r = pass.ctx.Resolve(image->sprite(), pixelSize);
      texture = r.texture;
      uv = r.uv;
      if (!texture) return;  // the sprite's file is gone; the cache has logged it
    }
  } else if (auto* raw = dynamic_cast<const RawImage*>(&g)) {
    texture = raw->texture();
    if (!texture && !raw->texturePath().empty() && pass.ctx.textures()) {
      Vec2 px = RenderContext::PixelSize(toPixels, rt->rect().size());
      texture = pass.ctx.textures()->Get(raw->texturePath(), static_cast<int>(px.x),
                                         static_cast<int>(px.y));
    }
    textured = texture != nullptr;
  } else if (auto* text = dynamic_cast<const Text*>(&g)) {
    texture = GlyphTextureFor(pass.glyphs, *text, pass.ctx.sdl());
    if (!texture) return;
  }

  pass.vertices.clear();
  pass.vertices.reserve(pass.mesh.vertices.size());
  for (const UiVertex& v : pass.mesh.vertices) {
    Vertex out;
    out.position = toPixels.Apply(v.position);
    out.color = v.color * tint;
    out.color.a *= alpha;
    out.uv = textured ? Vec2{uv.u0 + (uv.u1 - uv.u0) * v.uv.x, uv.v1 - (uv.v1 - uv.v0) * v.uv.y}
                      : Vec2{};
    pass.vertices.push_back(out);
  }
  // Rows scrolled out of a masked list are skipped before they reach the rasteriser.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vertex& v : pass.vertices) {
    x0 = std::min(x0, v.position.x);
    y0 = std::min(y0, v.position.y);
    x1 = std::max(x1, v.position.x);
    y1 = std::max(y1, v.position.y);
  }
  Rect clip = pass.ctx.clipRect();
  if (x1 < clip.x || y1 < clip.y || x0 > clip.xMax() || y0 > clip.yMax()) return;
  // Rectangles, turned or not, go whole to the render context, which copies them (turned if
  // need be); split into triangles, a turned picture or text would lose its texture.
  if (!textured || pass.mesh.quadsOnly) {
    pass.ctx.DrawTriangles(textured ? texture.get() : nullptr, pass.vertices, pass.mesh.indices);
    return;
  }
  pass.safe.clear();
  const auto& idx = pass.mesh.indices;
  for (size_t i = 0; i + 2 < idx.size(); i += 3)
    AppendSafeTriangle(pass.vertices[static_cast<size_t>(idx[i])],
                       pass.vertices[static_cast<size_t>(idx[i + 1])],
                       pass.vertices[static_cast<size_t>(idx[i + 2])], texture->width(),
                       texture->height(), pass.safe, 0);
  pass.ctx.DrawTriangles(texture.get(), pass.safe);
}

void DrawTree(Pass& pass, const GameObject* go, float alpha) {
  if (!go->IsAlive() || !go->activeInHierarchy()) return;
  for (CanvasGroup* cg : go->GetComponents<CanvasGroup>()) {
    if (!cg->enabled()) continue;
    alpha = cg->ignoreParentGroups() ? cg->alpha() : alpha * cg->alpha();
  }
  if (alpha <= 0) return;
  bool clipped = false;
  if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled()) {
    Rect s = mask->ScreenRect();
    pass.ctx.PushClipRect({s.x, pass.height - s.yMax(), s.width, s.height});
    clipped = true;
  }
  for (Graphic* g : go->GetComponents<Graphic>())
    if (g->isActiveAndEnabled()) DrawGraphic(pass, *g, alpha);
  for (auto& child : go->children()) DrawTree(pass, child.get(), alpha);
  if (clipped) pass.ctx.PopClipRect();
}

}  // namespace

struct UiPass::State {
  GlyphCache glyphs;
};

UiPass::UiPass() : state_(std::make_unique<State>()) {}
UiPass::~UiPass() = default;

void UiPass::Draw(RenderContext& ctx) {
  UpdateCanvases();
  float height = static_cast<float>(ctx.height());
  for (Canvas* canvas : Canvas::AllInDrawOrder()) {
    Pass pass{ctx, state_->glyphs, canvas, CanvasToPixels(*canvas, height), height, {}, {}, {}};
    DrawTree(pass, canvas->gameObject(), 1.0f);
  }
  PruneGlyphs(state_->glyphs);
}

void PlanImageDraws(const GameObject& root, std::vector<SpriteDraw>& out, bool withHidden) {
  const RectTransform* rt = RectOf(&root);
  const Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas || !root.IsAlive()) return;
  // The frame's height only moves the picture; its size is what the cache is asked for.
  PlanTree(root, CanvasToPixels(*canvas, 0), withHidden, out);
}

void InstallUi(App& app) {
  EventSystem& es = EventSystem::Ensure(app);
  if (auto* render = app.GetModule<RenderModule>()) {
    // The pass (and the glyph textures it made with this renderer) lives as long as the hook.
    auto pass = std::make_shared<UiPass>();
    es.SetOverlay(
        render->AddOverlay(kUiOverlayOrder, [pass](RenderContext& ctx) { pass->Draw(ctx); }));
  }
}

}  // namespace engine::ui
