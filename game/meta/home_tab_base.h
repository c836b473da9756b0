// A page of the home screen's strip. The home screen calls its pages through this base; pages
// without behaviour of their own (the artwork page) are plain pages of this class.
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
