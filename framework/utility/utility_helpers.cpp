// The general helpers of Utility that nothing in the game calls.
#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/layout_context.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"
#include "framework/utility/number_text.h"
#include "framework/utility/spreadsheet_fetch.h"
#include "framework/utility/utility.h"

namespace ZelkFramework {

using engine::Vec3;

engine::DateTime Utility::GetCurrentDate() { return GetCurrentTime().Date(); }

// Splits at the dots, then adds the parts from the right: "1.2.3" is 3 + 20 + 100 = 123, while
// "1.12.3" is 3 + 120 + 100 = 223. Empty text is one empty part and gives 0 with a warning.
int Utility::VersionNumberOf(std::string_view version) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t dot = version.find('.', start);
    parts.push_back(version.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  int64_t number = 0, weight = 1;
  bool warned = false;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it, weight *= 10) {
    int64_t part = 0;
    // The upper limit on a part, together with the stop on weight below, keeps the sum inside
    // int64_t. A rejected part still takes up its decimal place.
    if (!TryParseInt(*it, part) || part < 0 || part > 1'000'000) {
      if (!warned) spdlog::warn("version {}: a part that is not a number counts 0", version);
      warned = true;
      part = 0;
    }
    number += part * weight;
    if (weight > 1'000'000'000) break;  // further parts weigh more than a version number holds
  }
  // Capped before the cast, since a larger sum would not fit an int.
  return static_cast<int>(std::min<int64_t>(number, std::numeric_limits<int>::max()));
}

int Utility::GetVersionNumber() {
  // -1 means not read yet. VersionNumberOf never returns a negative number, so the work is done
  // once.
  if (sVersionNumber < 0) sVersionNumber = VersionNumberOf(DOODLEWIT_VERSION);
  return sVersionNumber;
}

// Scales, rounds and scales back in double, with halves going away from zero: 1.236 to 2 places is
// 123.6, then 124, then 1.24. A negative `fractNum` rounds left of the point, so 1234 with -2
// gives 1200.
float Utility::NormalizeFloat(float value, int fractNum) {
  double scale = std::pow(10.0, fractNum);
  return static_cast<float>(std::round(static_cast<double>(value) * scale) / scale);
}

namespace {
Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Angle(Vec3 a, Vec3 b) {
  float d = a.Length() * b.Length();
  // A vector of almost no length has no direction; returning 0 also avoids dividing by zero.
  if (d < 1e-15f) return 0;
  // Rounding can push the quotient slightly past 1, where acos would give NaN.
  return std::acos(std::clamp(Vec3::Dot(a, b) / d, -1.0f, 1.0f)) * engine::kRad2Deg;
}
}  // namespace

float Utility::AngleInDeg(Vec3 vec1, Vec3 vec2) {
  float angle = Angle(vec1, vec2);
  // With vec1 along +z, up x vec1 is +x, so a vec2 along +x gives 90 and one along -x gives -90.
  return Vec3::Dot(Cross(Vec3(0, 1, 0), vec1), vec2) < 0 ? -angle : angle;
}

float Utility::SignedAngleBetween(Vec3 a, Vec3 b, Vec3 n) {
  float angle = Angle(a, b);
  return Vec3::Dot(n, Cross(a, b)) < 0 ? -angle : angle;
}

Vec3 Utility::WorldToScreenPointProjected(const engine::Camera& camera, Vec3 worldPos) {
  // The camera looks along +z.
  const Vec3 forward(0, 0, 1);
  Vec3 camPos = camera.transform()->position();
  Vec3 fromCam = worldPos - camPos;
  float along = Vec3::Dot(forward, fromCam);
  // Takes away slightly more than the whole depth: a point 10 behind the camera lands 0.1 in
  // front, with its x and y offsets unchanged.
  if (along <= 0) worldPos = camPos + (fromCam - forward * (along * 1.01f));
  return camera.WorldToScreenPoint(worldPos);
}

bool Utility::IsTemplate(const engine::GameObject* obj) {
  // A null object is not a template.
  return obj && (!obj->scene() || obj->scene()->roots().empty());
}

void Utility::CopyRectLayout(const engine::ui::RectTransform* from, engine::ui::RectTransform* to) {
  if (!from || !to) return;
  to->SetAnchors(from->anchorMin(), from->anchorMax());
  to->SetAnchoredPosition(from->anchoredPosition());
  to->SetSizeDelta(from->sizeDelta());
}

// Both parameters are taken by value because the coroutine outlives the call; references could
// dangle by the time the wait ends.
engine::Routine Utility::CRDelayFunction(float time, std::function<void()> callback) {
  co_await engine::WaitForSeconds{time};
  if (callback) callback();
}

MeshData Utility::CreateCube(Vec3 size, bool save) {
  MeshData mesh;
  const Vec3 h = size * 0.5f;
  // Each face: its normal and two axes across it, so its four corners wind outwards.
  struct Face {
    Vec3 normal, u, v;
  };
  // In each row u x v equals the normal. A changed row must keep this, or its face turns inside
  // out.
  const Face faces[] = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
                        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
  const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  // Faces share no vertices, as each corner needs its own face's normal; the result is 24 vertices
  // and 36 indices.
  for (const Face& f : faces) {
    int base = static_cast<int>(mesh.vertices.size());
    for (const auto& c : corners) {
      // A corner of the cube from -1 to 1, scaled by the half size: for size (2, 4, 6) the first
      // one is (-1, -2, 3).
      Vec3 p = f.normal + f.u * c[0] + f.v * c[1];
      mesh.vertices.push_back(Vec3::Scale(p, h));
      mesh.normals.push_back(f.normal);
      mesh.uv.push_back({(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
    }
    // Two triangles that share the diagonal from corner 0 to corner 2, offset by the vertices
    // already stored.
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(base + i);
  }
  if (save) spdlog::info("CreateCube: there is no asset database to save the cube to");
  return mesh;
}

std::string Utility::GetGoogleSheetCSVData(const std::string& fileId, const std::string& sheetId) {
  auto fetch = FetchSpreadsheetCsv(sSpreadsheetHost, fileId, sheetId);
  // A tab that is really empty also returns "", but without the logged error.
  if (!fetch.ok) {
    spdlog::error("sheet {} tab {}: {}", fileId, sheetId, fetch.error);
    return {};
  }
  return fetch.text;
}

std::string Utility::GetParameterNameSlow(const NamedItem& item) {
  size_t open = item.text.find('{');
  // Searching from the brace onwards guarantees that `eq` lies after `open`, so the length below
  // cannot go negative. For "{ speed = 0.8 }" the cut is " speed ", which is then trimmed.
  size_t eq = item.text.find('=', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || eq == std::string::npos) return {};
  return std::string(TrimSpaces(std::string_view(item.text).substr(open + 1, eq - open - 1)));
}

engine::Component* Utility::CopyComponent(const engine::Component* original,
                                          engine::GameObject* destination) {
  using engine::ui::UiRegistry;
  if (!engine::IsAlive(original) || !engine::IsAlive(destination)) return nullptr;
  const engine::ui::ComponentType* type = UiRegistry::FindFor(*original);
  if (!type) {
    spdlog::error("CopyComponent: {} cannot be copied", original->name());
    return nullptr;
  }
  engine::Component* copy = nullptr;
  // Only the exact type counts, not a derived one, and the last live match is taken.
  for (const auto& c : destination->components())
    if (c->IsAlive() && typeid(*c) == *type->type) copy = c.get();
  if (!copy) copy = type->create(destination);
  // With no root set, references are carried as they are: the copy points where the original
  // does.
  engine::ui::detail::LayoutContext ctx("copy of a component of '" + original->name() + "'");
  for (const auto& property : type->properties) {
    if (property.name == "name" || !property.write || !property.read) continue;
    // The names are seen from the stored value's side: write takes the value out of the original,
    // read puts it into the copy.
    auto value = property.write(*original, ctx, original->gameObject());
    std::string error = property.read(*copy, value, ctx, destination);
    // A property that fails is reported and the others are still copied, so the result may be
    // partial.
    if (!error.empty()) spdlog::warn("CopyComponent {}: {}", property.name, error);
  }
  // Comes after the loop, so anything the properties deferred runs once all of them have been
  // handled.
  ctx.RunDeferred();
  return copy;
}

void Utility::LogNegativeLength(int length) {
  spdlog::error("ResizeArray: a length of {} gives an empty array", length);
}

}  // namespace ZelkFramework
