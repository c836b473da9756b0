/*
 * Marks the object as persistent, then destroys only this component.
 */
#include "framework/widgets/keep_across_scenes.h"

#include "engine/core/scene.h"

namespace ZelkFramework {

void KeepAcrossScenes::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  engine::Object::Destroy(this);
}

}  // namespace ZelkFramework
