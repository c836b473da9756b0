/*
 * Turns JSON into live objects and live objects back into JSON. Load and FromJson check the
 * settings and nesting of a file and keep the document; Instantiate then hands its root to Build,
 * as does copying, which first writes the original out as the same kind of node with WriteNode.
 * Build works in a fixed order: create the whole tree inactive, run the deferred references, bind
 * behaviours, then set the active state. Problems in nodes gather in one LayoutContext, so a
 * single attempt can report many of them, and Build checks it before returning the tree.
 */
#include "engine/ui/layout_loader.h"

#include <spdlog/spdlog.h>

#include <set>

#include "engine/resources/content_limits.h"
#include "engine/resources/resources.h"
#include "engine/ui/layout_binder.h"
#include "engine/ui/layout_context.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"

namespace engine::ui {

class LayoutAccess {
 public:
  static void SetProperties(LayoutBound& b, std::shared_ptr<const json::Json> props) {
    b.props_ = std::move(props);
  }
};

namespace {

using detail::LayoutContext;
using detail::ReadValue;
using detail::WriteValue;
using json::Json;

// The position in this array is the layer number, so "Popup" gives 2. The loop bound 4 and the
// upper limit 3 in FromJson depend on its length.
const char* kLayerNames[] = {"Background", "Menu", "Popup", "AlwaysOnTop"};

// Only warns, so a misspelt key leaves its setting at the default. `obj` must be a JSON object,
// since only object iterators have keys; the callers check this first.
void WarnUnknownKeys(LayoutContext& ctx, const std::string& path, const Json& obj,
                     std::initializer_list<const char*> known, const char* what) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    bool ok = false;
    for (const char* k : known) ok = ok || it.key() == k;
    if (!ok) ctx.Warn(path, fmt::format("unknown {} key '{}' (ignored)", what, it.key()));
  }
}

// The path of the first node nested deeper than the limit, or "" when none is. Walks the
// "children" arrays without recursion, so a file nested thousands deep is refused, not followed.
std::string TooDeepNode(const Json& root, int maxDepth) {
  struct Entry {
    const Json* node;
    size_t parent;  // index into `seen`; npos for the root
    int depth;
  };
  std::vector<Entry> seen{{&root, std::string::npos, 1}};
  // Indexes into `seen` still to visit, used as a stack. Entries stay in `seen` after their visit
  // so that the path can be rebuilt through the parent links.
  std::vector<size_t> open{0};
  while (!open.empty()) {
    size_t i = open.back();
    open.pop_back();
    // Copied, not referenced: the push_back below may reallocate `seen` and leave a reference
    // dangling.
    const Entry e = seen[i];
    // The root has depth 1. With a limit of 2, a root A with child B and grandchild C stops at C,
    // depth 3, and gives "A/B/C".
    if (e.depth > maxDepth) {
      std::string path;
      for (size_t at = i; at != std::string::npos; at = seen[at].parent) {
        const Json& n = *seen[at].node;
        auto name = n.is_object() ? n.find("name") : n.end();
        std::string part = name != n.end() && name->is_string() ? name->get<std::string>() : "?";
        path = path.empty() ? part : part + "/" + path;
      }
      return path;
    }
    if (!e.node->is_object()) continue;
    auto kids = e.node->find("children");
    if (kids == e.node->end() || !kids->is_array()) continue;
    for (const Json& child : *kids) {
      seen.push_back({&child, i, e.depth + 1});
      open.push_back(seen.size() - 1);
    }
  }
  return "";
}

// Creates the objects and components for one Build call and remembers which components still need
// binding. Errors go to the context and the walk goes on, so a bad node costs its own subtree
// while its siblings are still checked.
class Builder {
 public:
  explicit Builder(LayoutContext& ctx) : ctx_(ctx) {}

  GameObject* Node(const Json& node, GameObject* parent, const std::string& parentPath,
                   bool isRoot) {
    std::string where = parentPath.empty() ? "(root)" : parentPath;
    if (!node.is_object()) {
      ctx_.Error(where, "a node must be an object, not " + std::string(detail::TypeNameOf(node)));
      return nullptr;
    }
    std::string name;
    if (!node.contains("name") || !ReadValue(node["name"], name) || name.empty() ||
        name.find('/') != std::string::npos) {
      ctx_.Error(where, "a node needs a \"name\": a non-empty text without '/'");
      return nullptr;
    }
    // The mere presence of "transform" picks a plain Transform; if "rect" is there too, it is not
    // read.
    bool plain = node.contains("transform");
    GameObject* go = plain ? GameObject::Create<Transform>(name, parent)
                           : GameObject::Create<RectTransform>(name, parent);
    if (isRoot) {
      // Built inactive, so that nothing wakes before every field is set and bound.
      go->SetActive(false);
      ctx_.SetRoot(go);
    }
    std::string path = isRoot ? name : parentPath + "/" + name;
    WarnUnknownKeys(ctx_, path, node,
                    {"name", "active", "rect", "transform", "components", "children"}, "node");
    // The root's own flag is skipped because Build gets it as a parameter and applies it last;
    // setting it now could wake a half-built tree.
    if (!isRoot && node.contains("active")) {
      bool active = true;
      if (!ReadValue(node["active"], active))
        ctx_.Error(path, "\"active\" should be true or false");
      go->SetActive(active);
    }
    if (plain) {
      PlainTransform(node["transform"], go, path);
    } else if (node.contains("rect")) {
      RectBlock(node["rect"], RectOf(go), path);
    }
    if (node.contains("components")) {
      const Json& comps = node["components"];
      if (!comps.is_array()) {
        ctx_.Error(path, "\"components\" should be an array");
      } else {
        for (const Json& spec : comps) Component(go, spec, path);
      }
    }
    if (node.contains("children")) {
      const Json& kids = node["children"];
      if (!kids.is_array()) {
        ctx_.Error(path, "\"children\" should be an array");
      } else {
        for (const Json& child : kids) Node(child, go, path, false);
      }
    }
    return go;
  }

  void Component(GameObject* go, const Json& spec, const std::string& path) {
    std::string typeName;
    if (!spec.is_object() || !spec.contains("component") ||
        !ReadValue(spec["component"], typeName)) {
      ctx_.Error(path, "a component must be an object with a \"component\" type name");
      return;
    }
    Json props = spec;
    props.erase("component");
    Add(go, typeName, props, path);
  }

  void Add(GameObject* go, const std::string& typeName, Json props, const std::string& path) {
    const ComponentType* type = UiRegistry::Find(typeName);
    if (!type) {
      ctx_.Error(path, "unknown component '" + typeName + "'");
      return;
    }
    bool enabled = true;
    if (props.contains("enabled")) {
      if (!ReadValue(props["enabled"], enabled))
        ctx_.Error(path, typeName + ".enabled should be true or false");
      props.erase("enabled");
    }
    engine::Component* c = type->create(go);
    if (!c) {
      ctx_.Error(path, "component '" + typeName + "' could not be added");
      return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !enabled) b->SetEnabled(false);
    for (const PropertyIo& p : type->properties) {
      auto it = props.find(p.name);
      // An absent or null value leaves the component's own default in place.
      if (it == props.end() || it->is_null()) continue;
      // The text returned is empty on success. A reference may return success now and report its
      // failure later, when the deferred work runs.
      std::string err = p.read(*c, *it, ctx_, go);
      if (!err.empty()) ctx_.Error(path, typeName + "." + p.name + ": " + err);
    }
    // Types with a bind step skip the unknown-key check below, because the keys their bind reads
    // are not listed here. The component, if it is a LayoutBound, and the bind list share one
    // immutable copy of the properties.
    if (type->bind) {
      // The behaviour reads its own keys from the same properties.
      auto shared = std::make_shared<const Json>(std::move(props));
      if (auto* lb = dynamic_cast<LayoutBound*>(c)) LayoutAccess::SetProperties(*lb, shared);
      bindables_.push_back({Ref<engine::Component>(c), type, shared});
      return;
    }
    for (auto it = props.begin(); it != props.end(); ++it) {
      bool known = false;
      for (const PropertyIo& p : type->properties) known = known || p.name == it.key();
      if (!known) ctx_.Warn(path, "unknown property " + typeName + "." + it.key() + " (ignored)");
    }
  }

  // Must run after the tree is complete and its deferred references are set, so that a behaviour
  // can rely on both. Components are bound in the order they were added, which puts the behaviour
  // named by the file last.
  void Bind() {
    for (auto& b : bindables_) {
      engine::Component* c = b.component.get();
      if (!c) continue;
      LayoutBinder binder(ctx_, c->gameObject(), *b.props);
      b.type->bind(*c, binder);
    }
  }

 private:
  // Returns true only when the key is present and readable, so callers can reuse one variable
  // without applying a stale value. A wrong value is an error; an absent one is not.
  template <class V>
  bool Field(const Json& block, const char* key, V& out, const std::string& path,
             const char* expected) {
    if (!block.contains(key)) return false;
    if (ReadValue(block[key], out)) return true;
    ctx_.Error(path, fmt::format("rect.{} should be {}", key, expected));
    return false;
  }

  void RectBlock(const Json& r, RectTransform* rt, const std::string& path) {
    if (!r.is_object()) {
      ctx_.Error(path, "\"rect\" should be an object");
      return;
    }
    WarnUnknownKeys(ctx_, path, r,
                    {"fullScreen", "anchorMin", "anchorMax", "pivot", "size", "position",
                     "offsetMin", "offsetMax", "scale", "rotation", "z"},
                    "rect");
    bool full = false;
    // The order matters: full screen comes first so that the keys below can override parts of it,
    // and the offsets come after size and position, so they have the last word where both describe
    // the same edges.
    if (Field(r, "fullScreen", full, path, "true or false") && full) rt->SetFullScreen();
    Vec2 v;
    if (Field(r, "anchorMin", v, path, "[x, y]")) rt->SetAnchorMin(v);
    if (Field(r, "anchorMax", v, path, "[x, y]")) rt->SetAnchorMax(v);
    if (Field(r, "pivot", v, path, "[x, y]")) rt->SetPivot(v);
    if (Field(r, "size", v, path, "[width, height]")) rt->SetSizeDelta(v);
    if (Field(r, "position", v, path, "[x, y]")) rt->SetAnchoredPosition(v);
    if (Field(r, "offsetMin", v, path, "[left, bottom]")) rt->SetOffsetMin(v);
    if (Field(r, "offsetMax", v, path, "[right, top]")) rt->SetOffsetMax(v);
    Vec3 s;
    // Two numbers mean a flat scale with z 1: [2, 3] becomes (2, 3, 1).
    if (Field(r, "scale", s, path, "[x, y] or [x, y, z]"))
      rt->SetLocalScale(r["scale"].size() == 2 ? Vec3{s.x, s.y, 1} : s);
    float f = 0;
    if (Field(r, "rotation", f, path, "a number")) rt->SetLocalRotation(f);
    if (Field(r, "z", f, path, "a number")) {
      Vec3 a = rt->anchoredPosition3D();
      rt->SetAnchoredPosition3D({a.x, a.y, f});
    }
  }

  void PlainTransform(const Json& t, GameObject* go, const std::string& path) {
    if (!t.is_object()) {
      ctx_.Error(path, "\"transform\" should be an object");
      return;
    }
    WarnUnknownKeys(ctx_, path, t, {"position", "rotation", "scale"}, "transform");
    Transform* tr = go->transform();
    Vec3 v;
    if (t.contains("position")) {
      if (ReadValue(t["position"], v))
        tr->SetLocalPosition(v);
      else
        ctx_.Error(path, "transform.position should be [x, y] or [x, y, z]");
    }
    if (t.contains("scale")) {
      if (ReadValue(t["scale"], v))
        tr->SetLocalScale(t["scale"].size() == 2 ? Vec3{v.x, v.y, 1} : v);
      else
        ctx_.Error(path, "transform.scale should be [x, y] or [x, y, z]");
    }
    float f = 0;
    if (t.contains("rotation")) {
      if (ReadValue(t["rotation"], f))
        tr->SetLocalRotation(f);
      else
        ctx_.Error(path, "transform.rotation should be a number");
    }
  }

  struct Bindable {
    Ref<engine::Component> component;
    const ComponentType* type;
    std::shared_ptr<const Json> props;
  };
  LayoutContext& ctx_;
  std::vector<Bindable> bindables_;
};

// Builds `node` under `parent`, binds, and either wakes the tree in its saved state or, on any
// error, logs every problem and takes the tree down again.
GameObject* Build(LayoutContext& ctx, const Json& node, GameObject* parent,
                  const std::string& behaviour, const Json& behaviourProps, bool active) {
  Builder b(ctx);
  GameObject* root = b.Node(node, parent, "", true);
  if (root && !behaviour.empty()) b.Add(root, behaviour, behaviourProps, ctx.PathOf(root));
  if (root) {
    // References first, then binding, as a bind may rely on them. Both can still add errors, which
    // is why the failure check comes after.
    ctx.RunDeferred();
    b.Bind();
  }
  if (ctx.failed() || !root) {
    for (auto& e : ctx.errors()) spdlog::error("{}", e);
    spdlog::error("{}: not created", ctx.source());
    if (root) Object::Destroy(root);
    return nullptr;
  }
  root->SetActive(active);
  return root;
}

// Produces the node format that Builder::Node reads, so a key added here must be known there, and
// state that nothing here writes is lost in a copy. `skipped` is shared through the recursion to
// log each unregistered type once per copy.
Json WriteNode(const GameObject* go, LayoutContext& ctx, std::set<std::string>& skipped) {
  Json n = Json::object();
  n["name"] = go->name();
  n["active"] = go->activeSelf();
  if (auto* rt = RectOf(go)) {
    // One 3D position is split over two keys, "position" for x and y and "z" for the rest;
    // RectBlock joins them again.
    Vec3 a = rt->anchoredPosition3D();
    n["rect"] =
        Json{{"anchorMin", WriteValue(rt->anchorMin())}, {"anchorMax", WriteValue(rt->anchorMax())},
             {"pivot", WriteValue(rt->pivot())},         {"size", WriteValue(rt->sizeDelta())},
             {"position", WriteValue(a.xy())},           {"z", a.z},
             {"scale", WriteValue(rt->localScale())},    {"rotation", rt->localRotation()}};
  } else {
    Transform* t = go->transform();
    n["transform"] = Json{{"position", WriteValue(t->localPosition())},
                          {"scale", WriteValue(t->localScale())},
                          {"rotation", t->localRotation()}};
  }
  Json comps = Json::array();
  for (auto& c : go->components()) {
    if (!c->IsAlive() || c.get() == go->transform()) continue;
    const ComponentType* type = UiRegistry::FindFor(*c);
    if (!type) {
      std::string name = detail::ReadableTypeName(typeid(*c));
      if (skipped.insert(name).second)
        spdlog::warn("copy of '{}': component {} is not registered and is left out",
                     ctx.root()->name(), name);
      continue;
    }
    Json spec = Json::object();
    spec["component"] = type->name;
    // Written only when false, since Add assumes true.
    if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->enabled())
      spec["enabled"] = false;
    // The layout's own keys go in first and the live values second, so where both have a key, a
    // current value that is not null replaces what the file said.
    if (auto* lb = dynamic_cast<const LayoutBound*>(c.get()))
      for (auto it = lb->layoutProperties().begin(); it != lb->layoutProperties().end(); ++it)
        spec[it.key()] = it.value();
    for (const PropertyIo& p : type->properties) {
      Json v = p.write(*c, ctx, const_cast<GameObject*>(go));
      if (!v.is_null()) spec[p.name] = std::move(v);
    }
    comps.push_back(std::move(spec));
  }
  n["components"] = std::move(comps);
  Json kids = Json::array();
  for (auto& k : go->children())
    if (k->IsAlive()) kids.push_back(WriteNode(k.get(), ctx, skipped));
  n["children"] = std::move(kids);
  return n;
}

}  // namespace

std::shared_ptr<const LayoutFile> LayoutFile::Load(std::string_view resourcePath) {
  std::string source(resourcePath);
  if (!Resources::Resolve(resourcePath, {".json"})) {
    spdlog::error("{}: no layout file", source);
    return nullptr;
  }
  auto doc = Resources::LoadJson(resourcePath);
  if (!doc) {
    spdlog::error("{}: the layout file is not valid JSON", source);
    return nullptr;
  }
  return FromJson(std::move(*doc), source);
}

// Stops at the first bad header setting, while absent ones keep the ScreenInfo defaults. Node
// contents, such as names and components, are not checked until Instantiate.
std::shared_ptr<const LayoutFile> LayoutFile::FromJson(json::Json doc, std::string source) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<const LayoutFile> {
    spdlog::error("{}: {}", source, why);
    return nullptr;
  };
  if (!doc.is_object()) return fail("a layout file must be a JSON object");
  if (!doc.contains("root") || !doc["root"].is_object())
    return fail("a layout file needs a \"root\" node object");
  auto file = std::shared_ptr<LayoutFile>(new LayoutFile());
  file->source_ = source;
  ScreenInfo& info = file->info_;
  LayoutContext ctx(source);
  WarnUnknownKeys(ctx, "(file)", doc,
                  {"behaviour", "properties", "layer", "canDestroy", "unique", "root"}, "file");
  if (doc.contains("behaviour") && !ReadValue(doc["behaviour"], info.behaviour))
    return fail("\"behaviour\" should be a type name");
  if (doc.contains("properties") && !doc["properties"].is_object())
    return fail("\"properties\" should be an object");
  if (doc.contains("layer")) {
    const Json& l = doc["layer"];
    bool ok = false;
    // Either a name or a number from 0 to 3: "Menu" and 1 mean the same.
    if (l.is_string()) {
      for (int i = 0; i < 4; ++i)
        if (l.get<std::string>() == kLayerNames[i]) {
          info.layer = i;
          ok = true;
        }
    } else if (ReadValue(l, info.layer)) {
      ok = info.layer >= 0 && info.layer <= 3;
    }
    if (!ok) return fail("\"layer\" should be Background, Menu, Popup or AlwaysOnTop");
  }
  if (doc.contains("canDestroy") && !ReadValue(doc["canDestroy"], info.canDestroy))
    return fail("\"canDestroy\" should be true or false");
  if (doc.contains("unique") && !ReadValue(doc["unique"], info.unique))
    return fail("\"unique\" should be true or false");
  const Json& root = doc["root"];
  int maxDepth = Limits().layoutDepth;
  // Must pass before the document is kept: Builder::Node calls itself for each level, so this
  // limit also bounds its stack use.
  if (std::string deep = TooDeepNode(root, maxDepth); !deep.empty())
    return fail(
        fmt::format("node '{}' is nested more than {} levels deep; a layout may nest at "
                    "most {}",
                    deep, maxDepth, maxDepth));
  if (root.contains("active") && !ReadValue(root["active"], info.active))
    return fail("root \"active\" should be true or false");
  // Moved last, because `root` refers into `doc`.
  file->doc_ = std::move(doc);
  return file;
}

GameObject* LayoutFile::Instantiate(GameObject* parent) const {
  LayoutContext ctx(source_);
  static const Json kNoProps = Json::object();
  const Json& props = doc_.contains("properties") ? doc_["properties"] : kNoProps;
  return Build(ctx, doc_["root"], parent, info_.behaviour, props, info_.active);
}

// Code wins over data when both use a name. Without a registered prefab, LayoutFile::Load runs on
// each call; to build the same layout many times, keep the LayoutFile and call its Instantiate.
GameObject* Instantiate(std::string_view name, GameObject* parent) {
  if (const auto* build = UiRegistry::FindPrefab(name)) return (*build)(parent);
  auto file = LayoutFile::Load(name);
  return file ? file->Instantiate(parent) : nullptr;
}

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
  if (!original || !original->IsAlive()) return nullptr;
  LayoutContext ctx("copy of '" + original->name() + "'");
  // The context starts with the original as its root, for writing paths, and Builder::Node then
  // makes the copy the root, so the same paths resolve inside the copy. One context must serve
  // both halves, because references outside the tree are stored in it while writing and looked up
  // while reading.
  ctx.SetRoot(const_cast<GameObject*>(original));
  std::set<std::string> skipped;
  Json node = WriteNode(original, ctx, skipped);
  return Build(ctx, node, parent, "", Json::object(), original->activeSelf());
}

}  // namespace engine::ui
