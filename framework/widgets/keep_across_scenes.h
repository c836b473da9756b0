// Put on an object to keep it (with its tree) across scene loads; it removes itself at once.
#pragma once

#include "engine/core/object.h"

namespace ZelkFramework {

class KeepAcrossScenes : public engine::Behaviour {
 public:
  void Awake() override;
};

}  // namespace ZelkFramework
