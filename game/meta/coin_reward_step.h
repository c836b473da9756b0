// After every tenth newly won level the coin reward popup comes before the win popup: the win
// sequence waits for it to close. Installed as the win sequence's one hold while this
// behaviour lives.
#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

struct LevelWon;

class CoinRewardStep : public engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

  // The hold: pushes "Popup/CoinRewardPopup" with the action that ends it, and waits.
  static engine::Routine CRHold(LevelWon won);
};
