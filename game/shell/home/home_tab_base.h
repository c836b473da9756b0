// A page of the home screen's strip. Pages without behaviour of their own (the artwork page,
// and the missions and shop pages until they get theirs) are plain pages of this class.
#pragma once

#include "framework/ui/base_ui_comp.h"

class HomeMenuV2_TabBase : public ZelkFramework::BaseUIComp {
 public:
  bool IsInited() const { return isInited_; }

  virtual void Init() { isInited_ = true; }
  virtual void Refresh() {}

 protected:
  bool isInited_ = false;
};

// The minigame card of the games page: a marker; its content comes with the minigame.
class HomeMenuV2_minigameRockMode : public ZelkFramework::BaseUIComp {};
