// The toolkit's widgets as layout files name them, with their properties (LAYOUT_FORMAT.md).
#include <any>

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/property_io.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::ui::detail {

namespace {

// Names are matched to TextAnchor by position, so this order must follow the enum's.
// AlignmentFraction relies on the same order: MiddleRight is 5, so 5 % 3 = 2 gives x 1 and 5 / 3 =
// 1 gives y 0.5.
const std::vector<const char*> kAnchors = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                           "MiddleLeft", "MiddleCenter", "MiddleRight",
                                           "LowerLeft",  "LowerCenter",  "LowerRight"};

// Colour and raycast target, shared by every graphic.
template <class T>
void GraphicProperties(std::vector<PropertyIo>& p) {
  // T needs no common base here, just these accessors. Image, RawImage and Text call this before
  // adding their own entries, so colour and raycast target come first in their tables.
  p.push_back(Property<T, Color>(
      "color", [](const T& g) { return g.color(); }, [](T& g, Color c) { g.SetColor(c); }));
  p.push_back(Property<T, bool>(
      "raycastTarget", [](const T& g) { return g.raycastTarget(); },
      [](T& g, bool v) { g.SetRaycastTarget(v); }));
}

// Interactable, feedback and target graphic, shared by every control.
template <class T>
void SelectableProperties(std::vector<PropertyIo>& p) {
  // Button, Toggle, Dropdown and InputField start their tables with these entries, so a property
  // added here appears on all four, and a name used here must not be used again in their own
  // lists.
  p.push_back(Property<T, bool>(
      "interactable", [](const T& s) { return s.interactable(); },
      [](T& s, bool v) { s.SetInteractable(v); }));
  // The list's order has to match the order of Transition's values; a new mode needs its name at
  // the same position.
  p.push_back(EnumProperty<T, Transition>(
      "transition", {"None", "ColorTint"}, [](const T& s) { return s.transition(); },
      [](T& s, Transition t) { s.SetTransition(t); }));
  p.push_back(Property<T, float>(
      "pressedScale", [](const T& s) { return s.pressedScale(); },
      [](T& s, float v) { s.SetPressedScale(v); }));
  p.push_back(RefProperty<T, Graphic>(
      "targetGraphic", [](const T& s) { return s.targetGraphic(); },
      [](T& s, Graphic* g) { s.SetTargetGraphic(g); }));
  // Custom because one JSON object covers several values of different types, four colours and two
  // numbers, which the control takes together as a single ColorBlock.
  p.push_back(CustomProperty<T>(
      "colors",
      [](T& s, const json::Json& j, LayoutContext&) -> std::string {
        if (!j.is_object()) return WrongValue("an object of colours", j);
        // Works on a copy of the current block, so keys left out keep their values: an object with
        // just "pressed" and "fadeDuration" changes those two and leaves the other four as they
        // were. The copy is set at the very end, so a wrong value part way through returns its
        // error with the control's colours unchanged.
        ColorBlock b = s.colors();
        struct Field {
          const char* key;
          Color* c;
        } fields[] = {{"normal", &b.normalColor},
                      {"highlighted", &b.highlightedColor},
                      {"pressed", &b.pressedColor},
                      {"disabled", &b.disabledColor}};
        // Each entry's pointer leads into the local copy b, so a successful read lands there
        // directly. The key is put before the error text to tell which of the four colours was
        // wrong.
        for (auto& f : fields)
          if (j.contains(f.key) && !ReadValue(j[f.key], *f.c))
            return std::string(f.key) + " " + WrongValue(Expected<Color>(), j[f.key]);
        if (j.contains("multiplier") && !ReadValue(j["multiplier"], b.colorMultiplier))
          return "multiplier should be a number";
        if (j.contains("fadeDuration") && !ReadValue(j["fadeDuration"], b.fadeDuration))
          return "fadeDuration should be a number";
        s.SetColors(b);
        return {};
      },
      [](const T& s, LayoutContext&) -> json::Json {
        // Writes all six keys, including those that still hold defaults, so reading the object
        // back restores the whole block whatever colours the target had before.
        const ColorBlock& b = s.colors();
        return json::Json{{"normal", WriteValue(b.normalColor)},
                          {"highlighted", WriteValue(b.highlightedColor)},
                          {"pressed", WriteValue(b.pressedColor)},
                          {"disabled", WriteValue(b.disabledColor)},
                          {"multiplier", b.colorMultiplier},
                          {"fadeDuration", b.fadeDuration}};
      }));
}

// A sprite by resource path (an image file that must exist), or a run-time one carried beside
// the JSON when a live image is copied.
PropertyIo SpriteProperty() {
  return CustomProperty<Image>(
      "sprite",
      [](Image& img, const json::Json& j, LayoutContext& ctx) -> std::string {
        // Checked before the JSON's own type, since a value carried beside the JSON is not a path.
        // The pointer form of any_cast gives null instead of throwing when the value is not a
        // Sprite, and the image then keeps the sprite it has.
        if (const std::any* ext = ctx.External(j)) {
          if (auto* s = std::any_cast<Sprite>(ext)) img.SetSprite(*s);
          return {};
        }
        // Null is what the writer below gives for an image without a valid sprite, so it has to be
        // accepted. Like an empty path, it leaves the image's present sprite in place; it does not
        // clear it.
        if (j.is_null()) return {};
        if (!j.is_string()) return WrongValue("a sprite's resource path", j);
        std::string path = j.get<std::string>();
        if (path.empty()) return {};
        // Validity is tested before the image is touched, so a path that doesn't load is reported
        // by name and the image keeps its former sprite.
        Sprite s = Sprite::Load(path);
        if (!s.valid()) return "sprite '" + path + "' not found";
        img.SetSprite(std::move(s));
        return {};
      },
      [](const Image& img, LayoutContext& ctx) -> json::Json {
        const Sprite& s = img.sprite();
        if (!s.valid()) return nullptr;
        // A path alone can stand for the sprite just when nothing else about it was customised: no
        // sub-rectangle, a centred pivot and 100 pixels per unit. A sprite cut from a sheet has a
        // rect, for example, and its path would bring back the entire sheet, so it travels as an
        // external value instead.
        if (!s.path.empty() && !s.rect && s.pivot == Vec2{0.5f, 0.5f} && s.pixelsPerUnit == 100.0f)
          return s.path;
        return ctx.AddExternal(s);
      });
}

// Entries common to the row, column and grid groups. Spacing is left to the callers, because it is
// a single float for rows and columns but a Vec2 for grids.
template <class T>
void LayoutGroupProperties(std::vector<PropertyIo>& p) {
  p.push_back(CustomProperty<T>(
      "padding",
      [](T& g, const json::Json& j, LayoutContext&) -> std::string {
        std::vector<float> v;
        // Exactly four numbers are required, so that the indexing below stays in range. The order
        // is left, right, top, bottom, which differs from the left, bottom, right, top of an
        // image's "border": [10, 10, 0, 20] pads the sides by 10 and the bottom by 20.
        if (!ReadValue(j, v) || v.size() != 4) return WrongValue("[left, right, top, bottom]", j);
        g.SetPadding({v[0], v[1], v[2], v[3]});
        return {};
      },
      [](const T& g, LayoutContext&) -> json::Json {
        Padding pd = g.padding();
        return json::Json::array({pd.left, pd.right, pd.top, pd.bottom});
      }));
  p.push_back(EnumProperty<T, TextAnchor>(
      "childAlignment", kAnchors, [](const T& g) { return g.childAlignment(); },
      [](T& g, TextAnchor a) { g.SetChildAlignment(a); }));
}

// Builds the type for both the horizontal and the vertical group; the two differ here in T and
// name alone, so a property added here reaches both.
template <class T>
ComponentType RowOrColumn(const char* name) {
  std::vector<PropertyIo> p;
  LayoutGroupProperties<T>(p);
  p.push_back(Property<T, float>(
      "spacing", [](const T& g) { return g.spacing(); }, [](T& g, float v) { g.SetSpacing(v); }));
  // The group sets width and height control through one call, while layouts name them separately.
  // Each setter passes the other half's current value along: turning width off while height is on
  // calls SetChildControlSize(false, true). Passing a constant instead would undo whatever the
  // other property had just set.
  p.push_back(Property<T, bool>(
      "childControlWidth", [](const T& g) { return g.childControlWidth(); },
      [](T& g, bool v) { g.SetChildControlSize(v, g.childControlHeight()); }));
  p.push_back(Property<T, bool>(
      "childControlHeight", [](const T& g) { return g.childControlHeight(); },
      [](T& g, bool v) { g.SetChildControlSize(g.childControlWidth(), v); }));
  // Same pairing as above, through SetChildForceExpand: each property replaces its own half and
  // hands back the other unchanged, so a layout may give either one or both.
  p.push_back(Property<T, bool>(
      "childForceExpandWidth", [](const T& g) { return g.childForceExpandWidth(); },
      [](T& g, bool v) { g.SetChildForceExpand(v, g.childForceExpandHeight()); }));
  p.push_back(Property<T, bool>(
      "childForceExpandHeight", [](const T& g) { return g.childForceExpandHeight(); },
      [](T& g, bool v) { g.SetChildForceExpand(g.childForceExpandWidth(), v); }));
  return Widget<T>(name, std::move(p));
}

// Kept as a function of its own, unlike most types below, which are built in place in
// RegisterBuiltinWidgets.
ComponentType TextType() {
  using T = Text;
  std::vector<PropertyIo> p;
  GraphicProperties<T>(p);
  p.push_back(Property<T, std::string>(
      "text", [](const T& t) { return t.text(); },
      [](T& t, std::string v) { t.SetText(std::move(v)); }));
  p.push_back(Property<T, std::string>(
      "font", [](const T& t) { return t.font(); },
      [](T& t, std::string v) { t.SetFont(std::move(v)); }));
  p.push_back(Property<T, float>(
      "fontSize", [](const T& t) { return t.fontSize(); },
      [](T& t, float v) { t.SetFontSize(v); }));
  p.push_back(Property<T, bool>(
      "bold", [](const T& t) { return t.bold(); }, [](T& t, bool v) { t.SetBold(v); }));
  p.push_back(EnumProperty<T, TextAnchor>(
      "alignment", kAnchors, [](const T& t) { return t.alignment(); },
      [](T& t, TextAnchor a) { t.SetAlignment(a); }));
  // For both overflow modes the strings stand in the order of the enum's values. "Overflow" occurs
  // in both lists but belongs to a different enum in each.
  p.push_back(EnumProperty<T, HorizontalWrapMode>(
      "horizontalOverflow", {"Wrap", "Overflow"}, [](const T& t) { return t.horizontalOverflow(); },
      [](T& t, HorizontalWrapMode m) { t.SetHorizontalOverflow(m); }));
  p.push_back(EnumProperty<T, VerticalWrapMode>(
      "verticalOverflow", {"Truncate", "Overflow"}, [](const T& t) { return t.verticalOverflow(); },
      [](T& t, VerticalWrapMode m) { t.SetVerticalOverflow(m); }));
  p.push_back(Property<T, float>(
      "lineSpacing", [](const T& t) { return t.lineSpacing(); },
      [](T& t, float v) { t.SetLineSpacing(v); }));
  p.push_back(Property<T, bool>(
      "richText", [](const T& t) { return t.supportRichText(); },
      [](T& t, bool v) { t.SetSupportRichText(v); }));
  // SetBestFit takes the switch and both limits at once, so bestFit, minSize and maxSize each
  // change one argument and read the other two back from the label. With best fit off and limits
  // 10 and 40, a minSize of 12 calls SetBestFit(false, 12, 40). Limits can thus be set while best
  // fit is off.
  p.push_back(Property<T, bool>(
      "bestFit", [](const T& t) { return t.resizeTextForBestFit(); },
      [](T& t, bool v) { t.SetBestFit(v, t.resizeTextMinSize(), t.resizeTextMaxSize()); }));
  p.push_back(Property<T, int>(
      "minSize", [](const T& t) { return t.resizeTextMinSize(); },
      [](T& t, int v) { t.SetBestFit(t.resizeTextForBestFit(), v, t.resizeTextMaxSize()); }));
  p.push_back(Property<T, int>(
      "maxSize", [](const T& t) { return t.resizeTextMaxSize(); },
      [](T& t, int v) { t.SetBestFit(t.resizeTextForBestFit(), t.resizeTextMinSize(), v); }));
  // "term" puts a localised-text component beside the label.
  p.push_back(CustomProperty<T>(
      "term",
      [](T& t, const json::Json& j, LayoutContext&) -> std::string {
        std::string term;
        if (!ReadValue(j, term)) return WrongValue("a text", j);
        // An existing component is reused, so applying "term" twice changes the term instead of
        // stacking a second LocalizedText on the object.
        auto* lt = t.template GetComponent<LocalizedText>();
        if (!lt) lt = t.gameObject()->template AddComponent<LocalizedText>();
        lt->SetTerm(term);
        return {};
      },
      [](const T&, LayoutContext&) -> json::Json { return nullptr; }));
  // Moving the finished table avoids copying its entries, each of which holds its accessors; p is
  // not used afterwards.
  return Widget<T>("Text", std::move(p));
}

}  // namespace

// Builds a property table for each widget and passes it to UiRegistry. The strings are the
// vocabulary of layout files, so renaming one breaks layouts that use it, and the order within a
// table is the order in which values are applied. Each block has its own T, which lets the
// accessor lambdas read alike from widget to widget.
void RegisterBuiltinWidgets() {
  {
    using T = Canvas;
    UiRegistry::RegisterType(Widget<T>(
        "Canvas",
        {EnumProperty<T, RenderMode>(
             "renderMode", {"Overlay", "Camera"}, [](const T& c) { return c.renderMode(); },
             [](T& c, RenderMode m) { c.SetRenderMode(m); }),
         Property<T, int>(
             "sortingOrder", [](const T& c) { return c.sortingOrder(); },
             [](T& c, int v) { c.SetSortingOrder(v); }),
         Property<T, Vec2>(
             "referenceResolution", [](const T& c) { return c.referenceResolution(); },
             [](T& c, Vec2 v) { c.SetReferenceResolution(v); }),
         Property<T, float>(
             "matchWidthOrHeight", [](const T& c) { return c.matchWidthOrHeight(); },
             [](T& c, float v) { c.SetMatchWidthOrHeight(v); }),
         Property<T, float>(
             "planeDistance", [](const T& c) { return c.planeDistance(); },
             [](T& c, float v) { c.SetPlaneDistance(v); })}));
  }
  {
    using T = CanvasGroup;
    // These entries don't depend on one another: each setter changes a single value, so their
    // order carries no meaning.
    UiRegistry::RegisterType(Widget<T>(
        "CanvasGroup",
        {Property<T, float>(
             "alpha", [](const T& g) { return g.alpha(); }, [](T& g, float v) { g.SetAlpha(v); }),
         Property<T, bool>(
             "interactable", [](const T& g) { return g.interactable(); },
             [](T& g, bool v) { g.SetInteractable(v); }),
         Property<T, bool>(
             "blocksRaycasts", [](const T& g) { return g.blocksRaycasts(); },
             [](T& g, bool v) { g.SetBlocksRaycasts(v); }),
         Property<T, bool>(
             "ignoreParentGroups", [](const T& g) { return g.ignoreParentGroups(); },
             [](T& g, bool v) { g.SetIgnoreParentGroups(v); })}));
  }
  // Registered with empty tables: layouts can add these two components by name, but there are no
  // properties to set on them here.
  UiRegistry::RegisterType(Widget<RectMask2D>("RectMask2D", {}));
  UiRegistry::RegisterType(Widget<EventTrigger>("EventTrigger", {}));
  {
    using T = Image;
    std::vector<PropertyIo> p;
    // The shared graphic entries come first, then the sprite, then the settings that govern how it
    // is drawn.
    GraphicProperties<T>(p);
    p.push_back(SpriteProperty());
    // Positions again stand for ImageType's values, so "Sliced" must stay third as long as the
    // enum has it third. The same holds for the fill methods that follow.
    p.push_back(EnumProperty<T, ImageType>(
        "type", {"Simple", "Filled", "Sliced"}, [](const T& i) { return i.type(); },
        [](T& i, ImageType t) { i.SetType(t); }));
    p.push_back(EnumProperty<T, FillMethod>(
        "fillMethod", {"Horizontal", "Vertical", "Radial360"},
        [](const T& i) { return i.fillMethod(); }, [](T& i, FillMethod m) { i.SetFillMethod(m); }));
    // A plain number, unlike the method above it, so layouts give the origin as an integer and not
    // as a name.
    p.push_back(Property<T, int>(
        "fillOrigin", [](const T& i) { return i.fillOrigin(); },
        [](T& i, int v) { i.SetFillOrigin(v); }));
    p.push_back(Property<T, float>(
        "fillAmount", [](const T& i) { return i.fillAmount(); },
        [](T& i, float v) { i.SetFillAmount(v); }));
    p.push_back(Property<T, bool>(
        "fillClockwise", [](const T& i) { return i.fillClockwise(); },
        [](T& i, bool v) { i.SetFillClockwise(v); }));
    p.push_back(Property<T, bool>(
        "preserveAspect", [](const T& i) { return i.preserveAspect(); },
        [](T& i, bool v) { i.SetPreserveAspect(v); }));
    p.push_back(CustomProperty<T>(
        "border",
        [](T& i, const json::Json& j, LayoutContext&) -> std::string {
          std::vector<float> v;
          // The size test guards the four index reads. Here the order is left, bottom, right, top:
          // [8, 4, 8, 12] means 4 at the bottom and 12 at the top.
          if (!ReadValue(j, v) || v.size() != 4) return WrongValue("[left, bottom, right, top]", j);
          i.SetBorder({v[0], v[1], v[2], v[3]});
          return {};
        },
        [](const T& i, LayoutContext&) -> json::Json {
          const SliceBorder& b = i.border();
          // An empty border is written as null instead of four zeros, which marks it as having
          // nothing to store.
          if (b.empty()) return nullptr;
          return json::Json::array({b.left, b.bottom, b.right, b.top});
        }));
    // Read after "sprite" (properties apply in this order, whatever their order in the file).
    p.push_back(CustomProperty<T>(
        "nativeSize",
        [](T& i, const json::Json& j, LayoutContext&) -> std::string {
          bool v = false;
          if (!ReadValue(j, v)) return WrongValue("true or false", j);
          // This is an action, not a stored setting: true resizes the image once, and false does
          // nothing. For that reason the writer has no state to report and returns null.
          if (v) i.SetNativeSize();
          return {};
        },
        [](const T&, LayoutContext&) -> json::Json { return nullptr; }));
    UiRegistry::RegisterType(Widget<T>("Image", std::move(p)));
  }
  {
    using T = RawImage;
    std::vector<PropertyIo> p;
    GraphicProperties<T>(p);
    p.push_back(CustomProperty<T>(
        "texture",
        [](T& r, const json::Json& j, LayoutContext& ctx) -> std::string {
          // A live texture is carried as a shared_ptr, so the copy shares the texture with its
          // source and both keep it alive. A value of another type makes any_cast give null, and
          // the texture is then left as it was.
          if (const std::any* ext = ctx.External(j)) {
            if (auto* t = std::any_cast<std::shared_ptr<Texture>>(ext)) r.SetTexture(*t);
            return {};
          }
          std::string path;
          if (!ReadValue(j, path)) return WrongValue("an image's resource path", j);
          // The sprite loaded here serves just as a test that the path resolves; the component is
          // given the path, not this sprite. An empty path skips the test and is passed on, so it
          // can replace an earlier path, unlike an empty "sprite" on an Image.
          if (!path.empty() && !Sprite::Load(path).valid())
            return "texture '" + path + "' not found";
          r.SetTexturePath(path);
          return {};
        },
        [](const T& r, LayoutContext& ctx) -> json::Json {
          // A texture set at run time takes precedence over the path, because the path need not
          // describe it. Without one, the path is written, even when empty, and the reader accepts
          // that.
          if (r.texture()) return ctx.AddExternal(r.texture());
          return r.texturePath();
        }));
    p.push_back(Property<T, Rect>(
        "uvRect", [](const T& r) { return r.uvRect(); }, [](T& r, Rect v) { r.SetUvRect(v); }));
    UiRegistry::RegisterType(Widget<T>("RawImage", std::move(p)));
  }
  UiRegistry::RegisterType(TextType());
  {
    using T = LocalizedText;
    UiRegistry::RegisterType(
        Widget<T>("LocalizedText", {Property<T, std::string>(
                                        "term", [](const T& l) { return l.term(); },
                                        [](T& l, std::string v) { l.SetTerm(std::move(v)); }),
                                    Property<T, bool>(
                                        "upperCase", [](const T& l) { return l.upperCase(); },
                                        [](T& l, bool v) { l.SetUpperCase(v); })}));
  }
  {
    using T = Button;
    std::vector<PropertyIo> p;
    SelectableProperties<T>(p);
    UiRegistry::RegisterType(Widget<T>("Button", std::move(p)));
  }
  {
    using T = Toggle;
    std::vector<PropertyIo> p;
    SelectableProperties<T>(p);
    // Set without notifying, so that loading or copying a layout doesn't run the toggle's
    // listeners as if a player had switched it.
    p.push_back(Property<T, bool>(
        "isOn", [](const T& t) { return t.isOn(); },
        [](T& t, bool v) { t.SetIsOnWithoutNotify(v); }));
    p.push_back(RefProperty<T, Graphic>(
        "graphic", [](const T& t) { return t.graphic(); },
        [](T& t, Graphic* g) { t.SetGraphic(g); }));
    UiRegistry::RegisterType(Widget<T>("Toggle", std::move(p)));
  }
  {
    using T = ScrollRect;
    UiRegistry::RegisterType(Widget<T>(
        "ScrollRect", {RefProperty<T, RectTransform>(
                           "content", [](const T& s) { return s.content(); },
                           [](T& s, RectTransform* r) { s.SetContent(r); }),
                       RefProperty<T, RectTransform>(
                           "viewport",
                           [](const T& s) -> RectTransform* {
                             // When the viewport is the scroll view's own rect, null is written
                             // instead of a reference to itself. A viewport on another object is
                             // written as a reference.
                             return s.viewport() == RectOf(s.gameObject()) ? nullptr : s.viewport();
                           },
                           [](T& s, RectTransform* r) { s.SetViewport(r); }),
                       Property<T, bool>(
                           "horizontal", [](const T& s) { return s.horizontal(); },
                           [](T& s, bool v) { s.SetHorizontal(v); }),
                       Property<T, bool>(
                           "vertical", [](const T& s) { return s.vertical(); },
                           [](T& s, bool v) { s.SetVertical(v); }),
                       EnumProperty<T, MovementType>(
                           "movementType", {"Unrestricted", "Elastic", "Clamped"},
                           [](const T& s) { return s.movementType(); },
                           [](T& s, MovementType m) { s.SetMovementType(m); }),
                       Property<T, float>(
                           "elasticity", [](const T& s) { return s.elasticity(); },
                           [](T& s, float v) { s.SetElasticity(v); }),
                       Property<T, bool>(
                           "inertia", [](const T& s) { return s.inertia(); },
                           [](T& s, bool v) { s.SetInertia(v); }),
                       Property<T, float>(
                           "decelerationRate", [](const T& s) { return s.decelerationRate(); },
                           [](T& s, float v) { s.SetDecelerationRate(v); })}));
  }
  {
    using T = Animator;
    UiRegistry::RegisterType(Widget<T>(
        "Animator",
        {CustomProperty<T>(
             "controller",
             [](T& a, const json::Json& j, LayoutContext&) -> std::string {
               std::string path;
               if (!ReadValue(j, path)) return WrongValue("a controller's resource path", j);
               // The controller is loaded and checked before it is set, so a path that can't be
               // found gives an error and the animator keeps its present controller.
               auto controller = AnimatorController::Load(path);
               if (!controller) return "controller '" + path + "' not found";
               a.SetController(std::move(controller));
               return {};
             },
             [](const T& a, LayoutContext&) -> json::Json {
               return a.controller() ? json::Json(a.controller()->name) : json::Json();
             }),
         Property<T, float>(
             "speed", [](const T& a) { return a.speed; }, [](T& a, float v) { a.speed = v; }),
         Property<T, bool>(
             "unscaledTime", [](const T& a) { return a.unscaledTime; },
             [](T& a, bool v) { a.unscaledTime = v; })}));
  }
  // The type argument selects the component and the string is the name used in layouts; the two
  // must be kept in step by hand.
  UiRegistry::RegisterType(RowOrColumn<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
  UiRegistry::RegisterType(RowOrColumn<VerticalLayoutGroup>("VerticalLayoutGroup"));
  {
    using T = GridLayoutGroup;
    std::vector<PropertyIo> p;
    LayoutGroupProperties<T>(p);
    p.push_back(Property<T, Vec2>(
        "cellSize", [](const T& g) { return g.cellSize(); },
        [](T& g, Vec2 v) { g.SetCellSize(v); }));
    // A Vec2 with separate gaps across and down, where rows and columns have one float under the
    // same name.
    p.push_back(Property<T, Vec2>(
        "spacing", [](const T& g) { return g.spacing(); }, [](T& g, Vec2 v) { g.SetSpacing(v); }));
    p.push_back(EnumProperty<T, GridCorner>(
        "startCorner", {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"},
        [](const T& g) { return g.startCorner(); },
        [](T& g, GridCorner c) { g.SetStartCorner(c); }));
    // The grid stores a bool, but layouts name an axis, so an int stands in for the enum:
    // "Horizontal" is index 0 and means fill rows first, "Vertical" is index 1 and means fill
    // columns first. Swapping the names would turn every such grid around.
    p.push_back(EnumProperty<T, int>(
        "startAxis", {"Horizontal", "Vertical"},
        [](const T& g) { return g.fillRowsFirst() ? 0 : 1; },
        [](T& g, int a) { g.SetFillRowsFirst(a == 0); }));
    // Constraint and count share one setter, so each entry passes the other's current value.
    // Reading "FixedColumnCount" and then a count of 3 ends in SetConstraint(FixedColumnCount, 3),
    // and a layout that gives the constraint alone keeps the count it had.
    p.push_back(EnumProperty<T, GridConstraint>(
        "constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"},
        [](const T& g) { return g.constraint(); },
        [](T& g, GridConstraint c) { g.SetConstraint(c, g.constraintCount()); }));
    p.push_back(Property<T, int>(
        "constraintCount", [](const T& g) { return g.constraintCount(); },
        [](T& g, int v) { g.SetConstraint(g.constraint(), v); }));
    UiRegistry::RegisterType(Widget<T>("GridLayoutGroup", std::move(p)));
  }
  {
    using T = LayoutElement;
    // Makes a property from a pointer to a float member, since these are public fields without
    // accessors. The lambdas capture m by value because they outlive this helper's call; capturing
    // it by reference would leave them dangling.
    auto field = [](const char* name, float T::*m) {
      return Property<T, float>(
          name, [m](const T& e) { return e.*m; }, [m](T& e, float v) { e.*m = v; });
    };
    UiRegistry::RegisterType(Widget<T>(
        "LayoutElement",
        {Property<T, bool>(
             "ignoreLayout", [](const T& e) { return e.ignoreLayout; },
             [](T& e, bool v) { e.ignoreLayout = v; }),
         field("minWidth", &T::minWidth), field("minHeight", &T::minHeight),
         field("preferredWidth", &T::preferredWidth), field("preferredHeight", &T::preferredHeight),
         field("flexibleWidth", &T::flexibleWidth), field("flexibleHeight", &T::flexibleHeight)}));
  }
  {
    using T = ContentSizeFitter;
    // One list serves both axes, so their names can't drift apart. Its order has to follow
    // FitMode's values.
    const std::vector<const char*> modes = {"Unconstrained", "MinSize", "PreferredSize"};
    UiRegistry::RegisterType(
        Widget<T>("ContentSizeFitter",
                  {EnumProperty<T, FitMode>(
                       "horizontalFit", modes, [](const T& f) { return f.horizontalFit; },
                       [](T& f, FitMode m) { f.horizontalFit = m; }),
                   EnumProperty<T, FitMode>(
                       "verticalFit", modes, [](const T& f) { return f.verticalFit; },
                       [](T& f, FitMode m) { f.verticalFit = m; })}));
  }
  {
    using T = Dropdown;
    std::vector<PropertyIo> p;
    SelectableProperties<T>(p);
    // Clears before adding, so the list in the layout replaces the old options instead of
    // extending them: applying ["A", "B"] twice still leaves two entries.
    p.push_back(Property<T, std::vector<std::string>>(
        "options", [](const T& d) { return d.options(); },
        [](T& d, std::vector<std::string> v) {
          d.ClearOptions();
          d.AddOptions(v);
        }));
    // Placed after "options" so that the index is applied when the list it refers to is already
    // filled. Setting it without notifying keeps a load from looking like a player's choice.
    p.push_back(Property<T, int>(
        "value", [](const T& d) { return d.value(); },
        [](T& d, int v) { d.SetValueWithoutNotify(v); }));
    p.push_back(RefProperty<T, Text>(
        "captionText", [](const T& d) { return d.captionText(); },
        [](T& d, Text* t) {
          // The label is linked after the value was applied, so the current value is set once more
          // to bring the new label in line with the selection. Without this step it could keep the
          // text it had in the layout.
          d.SetCaptionText(t);
          d.SetValueWithoutNotify(d.value());
        }));
    p.push_back(Property<T, int>(
        "visibleRows", [](const T& d) { return d.visibleRows; },
        [](T& d, int v) { d.visibleRows = v; }));
    UiRegistry::RegisterType(Widget<T>("Dropdown", std::move(p)));
  }
  {
    using T = InputField;
    std::vector<PropertyIo> p;
    SelectableProperties<T>(p);
    p.push_back(RefProperty<T, Text>(
        "textComponent", [](const T& f) { return f.textComponent(); },
        [](T& f, Text* t) {
          // Sets the field's own text again after linking the label, so the new label shows it.
          // The listeners are not notified, as the text itself hasn't changed.
          f.SetTextComponent(t);
          f.SetTextWithoutNotify(f.text());
        }));
    p.push_back(RefProperty<T, Text>(
        "placeholder", [](const T& f) { return f.placeholder(); },
        [](T& f, Text* t) {
          // Repeated here for the same reason: whether a placeholder shows depends on the text, so
          // a newly linked one needs the text applied again.
          f.SetPlaceholder(t);
          f.SetTextWithoutNotify(f.text());
        }));
    // Comes after both labels are linked, so text from the layout reaches them directly. It goes
    // in without notifying, so a load isn't taken for typing.
    p.push_back(Property<T, std::string>(
        "text", [](const T& f) { return f.text(); },
        [](T& f, std::string v) { f.SetTextWithoutNotify(v); }));
    p.push_back(Property<T, int>(
        "characterLimit", [](const T& f) { return f.characterLimit(); },
        [](T& f, int v) { f.SetCharacterLimit(v); }));
    // The names stand in ContentType's order, so a new type must be added at its own position in
    // this list.
    p.push_back(EnumProperty<T, ContentType>(
        "contentType", {"Standard", "IntegerNumber", "DecimalNumber"},
        [](const T& f) { return f.contentType(); },
        [](T& f, ContentType c) { f.SetContentType(c); }));
    UiRegistry::RegisterType(Widget<T>("InputField", std::move(p)));
  }
}

}  // namespace engine::ui::detail
