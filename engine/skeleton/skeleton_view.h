// What the world view (SkeletonAnimation) and the UI view share: the data asset, the live
// skeleton and its tracks, skins, named nodes bound to bones, and the list of quads to draw.
// Each frame the view advances its tracks in Update and poses the skeleton in LateUpdate (so
// nodes moved by tweens drive their bones in the same frame).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

// Binds a node (a child object of a view) to a bone: following it, or driving it.
class SkeletonBoneLink : public Component {
 public:
  std::string boneName;
  BoneLinkMode mode = BoneLinkMode::Follow;
  bool followRotation = true;
  bool followScale = false;
};

// The axis-aligned rectangle around some points (empty for none).
Rect BoundsOfPoints(const Vec2* points, size_t count);

class SkeletonView {
 public:
  virtual ~SkeletonView() = default;

  // Loads the asset by resource path and initialises afresh. A missing asset leaves the view
  // empty (it draws nothing; the loader logs it).
  void SetSkeletonDataPath(std::string_view resourcePath);
  // Sets the data; Initialize(true) makes it live.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
  const std::string& skeletonDataPath() const { return path_; }

  // Builds the skeleton and its tracks (anew with overwrite, else only when missing), applies
  // the initial skin, starts the starting animation and binds the nodes.
  void Initialize(bool overwrite);
  bool valid() const { return skeleton_ != nullptr; }
  Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() const { return state_.get(); }

  std::string initialSkinName;
  std::string startingAnimation;
  bool startingLoop = true;
  float timeScale = 1;
  Color color = Color::White();  // tints the whole view

  // Advances the tracks by dt seconds (times timeScale) and poses.
  void UpdateView(float dt);
  // Poses from the tracks as they are now (after jumping a track to a time).
  void Refresh();

  // Applies a skin of the data by name (or a built one), resets the slots to the setup pose
  // and applies the tracks again.
  bool SetSkin(std::string_view name);
  void SetSkin(const Skin& skin);
  // 0 with one warning for an unknown name.
  float AnimationDuration(std::string_view name) const;

  // Nodes: the child object bound to a bone. AddBoneNode makes the child when missing.
  SkeletonBoneLink* AddBoneNode(const std::string& nodeName, const std::string& boneName,
                                BoneLinkMode mode = BoneLinkMode::Follow);
  Transform* FindNode(std::string_view name) const;

  struct DrawItem {
    const AttachmentData* attachment = nullptr;
    std::array<Vec2, 4> corners;  // top-left, top-right, bottom-right, bottom-left, view-local
    Matrix2D toLocal;             // the attachment's own space (centred, y up) to view-local
    Color color;
  };
  // The visible attachments back to front, in the view's local units.
  void CollectDrawItems(std::vector<DrawItem>& out) const;
  // The same for any posed skeleton, `unit` view-local units per skeleton unit.
  static void CollectDrawItems(const Skeleton& skeleton, float unit, Color tint,
                               std::vector<DrawItem>& out);
  Rect LocalBounds() const;

 protected:
  virtual GameObject* viewObject() const = 0;
  // View-local units per skeleton unit (1 in the world, canvas units in a UI view).
  virtual float unitScale() const { return 1.0f; }
  virtual GameObject* CreateNodeObject(const std::string& name);
  virtual void ReadNode(Transform* node, Vec2& position, float& rotation, Vec2& scale) const;
  virtual void WriteNode(Transform* node, Vec2 position, float rotation, Vec2 scale) const;
  // Update and LateUpdate of the component.
  void AdvanceTracks(float dt);
  void Pose();

 private:
  void BindNodes();
  std::string path_;
  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  std::vector<Ref<SkeletonBoneLink>> links_;
};

}  // namespace engine
