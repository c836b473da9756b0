/*
 * Compares the floor screens' content with the configuration and adds what does not fit to the
 * report as errors. CheckFloorLayout first resolves the sprites, then walks the menu's JSON tree
 * for FloorController components, groups them by floor and hands one per floor to CheckObjects,
 * which looks for the floor's objects in the skeleton and under the controller's Picture node. The
 * helpers return pointers into the loaded JSON, so that document has to stay alive until the last
 * check is done.
 */
#include "game/data/floor_layout_check.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/data/floor_sprites.h"

namespace {

using engine::json::Json;

constexpr const char* kMenu = "UI/FloorMenu";
// The floor screens' layouts, whose sprites ship with the house.
constexpr const char* kFloorLayouts[] = {kMenu,
                                         "UI/FloorShopItem",
                                         "UI/Popup/FloorInfoPopup",
                                         "UI/Popup/FloorShopPopup",
                                         "UI/Popup/BoosterPopup",
                                         "UI/Popup/X2CoinPopup"};

// Null for a missing key and also for a node that is not an object, so callers can pass whatever
// JSON value they hold. The result points into the node.
const Json* Field(const Json& node, const char* key) {
  if (!node.is_object()) return nullptr;
  auto it = node.find(key);
  return it == node.end() ? nullptr : &*it;
}
// A missing key, a value that is not a string and an empty string all give "", so callers cannot
// tell them apart.
std::string Text(const Json& node, const char* key) {
  const Json* v = Field(node, key);
  return v && v->is_string() ? v->get<std::string>() : std::string();
}
const Json* Children(const Json& node) {
  const Json* c = Field(node, "children");
  return c && c->is_array() ? c : nullptr;
}
const Json* Components(const Json& node) {
  const Json* c = Field(node, "components");
  return c && c->is_array() ? c : nullptr;
}

// As the game finds an object's node: depth first, each child before its own subtree, the
// name compared ignoring case.
const Json* FindDeep(const Json& node, const std::string& name) {
  // The start node's own name is not compared. The first match wins: with a child A holding "cat"
  // and then a child "Cat", a search for "cat" returns the one inside A.
  if (const Json* children = Children(node))
    for (const Json& child : *children) {
      if (engine::EqualsIgnoreCase(Text(child, "name"), name)) return &child;
      if (const Json* found = FindDeep(child, name)) return found;
    }
  return nullptr;
}
// Looks at direct children only and compares the case too, unlike FindDeep: "coinpos" does not
// count as "CoinPos".
const Json* FindChild(const Json& node, const char* name) {
  if (const Json* children = Children(node))
    for (const Json& child : *children)
      if (Text(child, "name") == name) return &child;
  return nullptr;
}

struct Controller {
  int64_t floorId = -1;
  std::string skeleton;
  const Json* node = nullptr;
};

void CollectControllers(const Json& node, std::vector<Controller>& out) {
  if (const Json* components = Components(node))
    for (const Json& c : *components)
      if (Text(c, "component") == "FloorController") {
        // A floorId that is absent or not an integer becomes -1, which CheckFloorLayout reports as
        // a floor that is not configured.
        const Json* id = Field(c, "floorId");
        out.push_back(
            {id && id->is_number_integer() ? id->get<int64_t>() : -1, Text(c, "skeleton"), &node});
      }
  if (const Json* children = Children(node))
    for (const Json& child : *children) CollectControllers(child, out);
}

void CollectSprites(const Json& node, std::set<std::string>& out) {
  if (const Json* components = Components(node))
    for (const Json& c : *components)
      if (std::string sprite = Text(c, "sprite"); !sprite.empty()) out.insert(sprite);
  if (const Json* children = Children(node))
    for (const Json& child : *children) CollectSprites(child, out);
}

// A layout without a "root" key is taken as the root node itself. The reference points into the
// argument, which must outlive it.
const Json& Root(const Json& layout) {
  const Json* root = Field(layout, "root");
  return root ? *root : layout;
}

void CheckObjects(size_t index, const FloorConfig& floor, const Controller& controller,
                  ContentReport& report) {
  auto skeleton = engine::SkeletonData::Load(controller.skeleton);
  if (!skeleton) {
    report.Error("floor-skeleton", fmt::format("floor {}: the skeleton \"{}\" is missing or broken",
                                               index, controller.skeleton));
    // Ends the checks for this floor, so a broken skeleton gives one error here and not one more
    // for each object.
    return;
  }
  const Json* picture = FindChild(*controller.node, "Picture");
  if (!picture)
    report.Error("floor-node", fmt::format("floor {}: {} has no Picture node", index, kMenu));
  for (const auto* list : {&floor.characters, &floor.items})
    for (const FloorItemConfig& o : *list) {
      const std::string who = fmt::format("floor {} {} {} ({})", index,
                                          o.isCharacter ? "character" : "item", o.id, o.objectName);
      // One skeleton node whose name matches, ignoring case, is enough.
      bool bound = false;
      for (const auto& node : skeleton->nodes())
        bound = bound || engine::EqualsIgnoreCase(node.name, o.objectName);
      if (!bound)
        report.Error("floor-node",
                     fmt::format("{}: {} has no node of that name", who, controller.skeleton));
      // A missing Picture was reported once above; the objects are then still checked against the
      // skeleton. The chain below gives at most one error per object, so a character without
      // RegionClick and CoinPos is reported for RegionClick first.
      if (picture) {
        const Json* node = FindDeep(*picture, o.objectName);
        if (!node)
          report.Error("floor-node", fmt::format("{}: {} has no node of that name", who, kMenu));
        else if (!FindChild(*node, "RegionClick"))
          report.Error("floor-node",
                       fmt::format("{}: its node in {} has no RegionClick", who, kMenu));
        else if (o.isCharacter && !FindChild(*node, "CoinPos"))
          report.Error("floor-node", fmt::format("{}: its node in {} has no CoinPos", who, kMenu));
      }
      // An empty animation name means none is configured and is skipped.
      for (const std::string& a : o.anims)
        if (!a.empty() && !skeleton->FindAnimation(a))
          report.Error("floor-animation",
                       fmt::format("{}: {} has no animation \"{}\"", who, controller.skeleton, a));
    }
}

void CheckSprites(ContentReport& report) {
  std::map<std::string, std::string> sprites;  // path -> where it is named first
  // emplace keeps the first entry for a path. Paths drawn by code go in first, so one that a
  // layout names too is still reported under "the floor screen", and a missing sprite gives one
  // error however many layouts use it.
  for (const char* path : floor_sprites::kDrawnByCode) sprites.emplace(path, "the floor screen");
  for (const char* layout : kFloorLayouts) {
    auto json = engine::Resources::LoadJson(layout);
    if (!json) continue;  // a missing layout is the layout check's
    std::set<std::string> named;
    CollectSprites(Root(*json), named);
    for (const auto& s : named) sprites.emplace(s, layout);
  }
  for (const auto& [path, where] : sprites)
    if (!engine::Resources::Resolve(path, {".svg", ".png"}))
      report.Error("floor-sprite", fmt::format("{}: sprite {} is missing", where, path));
}

}  // namespace

void CheckFloorLayout(const FloorConfigs& floors, ContentReport& report) {
  // Runs before the menu is loaded, so sprite errors are reported even when the menu is missing
  // and the function returns early.
  CheckSprites(report);
  auto layout = engine::Resources::LoadJson(kMenu);
  if (!layout) {
    report.Error("floor-layout", fmt::format("{} is missing or broken", kMenu));
    return;
  }
  std::vector<Controller> controllers;
  CollectControllers(Root(*layout), controllers);
  // Holds pointers into controllers, which must not grow from here on: a reallocation would leave
  // them dangling.
  std::map<int64_t, std::vector<const Controller*>> byFloor;
  for (const Controller& c : controllers) {
    // The negative test comes first because -1 cast to size_t would be a huge number.
    if (c.floorId < 0 || static_cast<size_t>(c.floorId) >= floors.floors.size())
      report.Error("floor-layout", fmt::format("{}: a FloorController for floor {}, which is not "
                                               "configured",
                                               kMenu, c.floorId));
    else
      byFloor[c.floorId].push_back(&c);
  }
  for (size_t i = 0; i < floors.floors.size(); ++i) {
    // operator[] adds an empty list for a floor without a controller, so such a floor reaches the
    // count check with size 0.
    const auto& found = byFloor[static_cast<int64_t>(i)];
    if (found.size() != 1) {
      report.Error("floor-layout", fmt::format("{}: floor {} has {} FloorControllers; it needs one",
                                               kMenu, i, found.size()));
      // With two or more controllers the error stands and the first one in tree order is still
      // checked; with none there is nothing to check.
      if (found.empty()) continue;
    }
    CheckObjects(i, floors.floors[i], *found.front(), report);
  }
}
