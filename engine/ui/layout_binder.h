// How a behaviour created from a layout file finds its parts. A behaviour class that derives
// from LayoutBound gets BindLayout once the whole tree of its layout is built, before its
// Awake, and binds its fields to objects by path relative to its own object:
//
//   class WinPopup : public BaseUIMenu, public engine::ui::LayoutBound {
//     engine::ui::Button* ButtonNext = nullptr;
//     engine::Ref<engine::ui::Text> TextCoins;
//     std::vector<engine::ui::Image*> Stars;
//     int RewardCoins = 10;
//     void BindLayout(engine::ui::LayoutBinder& b) override {
//       b.Bind(ButtonNext, "Panel/ButtonNext");
//       b.Bind(TextCoins, "Panel/Coins/Text");
//       b.Bind(Stars, {"Panel/Star0", "Panel/Star1", "Panel/Star2"});
//       b.Value("RewardCoins", RewardCoins);   // from the layout's properties, when given
//     }
//   };
//
// A path that leads nowhere, or to an object without the component asked for, is an error:
// the layout does not load. BindOptional leaves the field null instead.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine::ui {

namespace detail {
class LayoutContext;
std::string ReadableTypeName(const std::type_info& t);
}  // namespace detail

class LayoutBinder {
 public:
  LayoutBinder(detail::LayoutContext& ctx, GameObject* self, const json::Json& properties);

  GameObject* gameObject() const { return self_; }
  // The object at a path from this one ("" itself, ".." up, "a/b" down, "/x" from the layout's
  // root); null when there is none (no error).
  GameObject* Find(std::string_view path) const;

  template <class T>
  void Bind(T*& field, std::string_view path) {
    field = Get<T>(path, true);
  }
  template <class T>
  void Bind(Ref<T>& field, std::string_view path) {
    field = Get<T>(path, true);
  }
  template <class T>
  void Bind(std::vector<T*>& field, std::initializer_list<std::string_view> paths) {
    field.clear();
    for (auto p : paths) field.push_back(Get<T>(p, true));
  }
  template <class T>
  void Bind(std::vector<Ref<T>>& field, std::initializer_list<std::string_view> paths) {
    field.clear();
    for (auto p : paths) field.emplace_back(Get<T>(p, true));
  }
  // The same with paths from code built at run time ("Dots/Dot" + i).
  template <class T>
  void Bind(std::vector<T*>& field, const std::vector<std::string>& paths) {
    field.clear();
    for (auto& p : paths) field.push_back(Get<T>(p, true));
  }
  template <class T>
  bool BindOptional(T*& field, std::string_view path) {
    field = Get<T>(path, false);
    return field != nullptr;
  }
  template <class T>
  bool BindOptional(Ref<T>& field, std::string_view path) {
    field = Get<T>(path, false);
    return static_cast<bool>(field);
  }

  // Values from the behaviour's properties in the layout. An absent key leaves `out` as it is
  // and returns false; a value of the wrong type is an error. Colours are "#rrggbb[aa]" or
  // [r, g, b(, a)] in 0..1; sprites are resource paths; enumerations are integers.
  bool Value(std::string_view key, float& out);
  bool Value(std::string_view key, int& out);
  bool Value(std::string_view key, bool& out);
  bool Value(std::string_view key, std::string& out);
  bool Value(std::string_view key, Vec2& out);
  bool Value(std::string_view key, Vec3& out);
  bool Value(std::string_view key, Color& out);
  bool Value(std::string_view key, Sprite& out);
  bool Value(std::string_view key, std::vector<std::string>& out);
  bool Value(std::string_view key, std::vector<float>& out);
  bool Value(std::string_view key, std::vector<Color>& out);
  bool Value(std::string_view key, std::vector<Sprite>& out);
  template <class E>
  requires std::is_enum_v<E>
  bool Value(std::string_view key, E& out) {
    int v = static_cast<int>(out);
    if (!Value(key, v)) return false;
    out = static_cast<E>(v);
    return true;
  }
  const json::Json& properties() const { return props_; }

  // Fails the layout with a message naming this node.
  void Error(const std::string& message);

 private:
  GameObject* Locate(std::string_view path, bool required, const std::type_info& type);
  const json::Json* Lookup(std::string_view key) const;
  void WrongType(std::string_view key, const char* expected);

  template <class T>
  T* Get(std::string_view path, bool required) {
    GameObject* go = Locate(path, required, typeid(T));
    if (!go) return nullptr;
    T* found = nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      found = go;
    } else if constexpr (std::is_base_of_v<Transform, T>) {
      found = dynamic_cast<T*>(go->transform());
    } else {
      found = go->GetComponent<T>();
    }
    if (!found && required) MissingComponent(path, typeid(T));
    return found;
  }
  void MissingComponent(std::string_view path, const std::type_info& type);

  detail::LayoutContext& ctx_;
  GameObject* self_;
  const json::Json& props_;
};

// The base of behaviours that bind to a layout (see above).
class LayoutBound {
 public:
  virtual ~LayoutBound() = default;
  virtual void BindLayout(LayoutBinder& binder) = 0;
  // The properties this behaviour was created with (kept for copies of its object).
  const json::Json& layoutProperties() const;

 private:
  friend class LayoutAccess;
  std::shared_ptr<const json::Json> props_;
};

}  // namespace engine::ui
