#include "game/shell/popups/popup_with_anim.h"

void PopupWithAnim::Awake() {
  Anim = GetComponent<ZelkFramework::ZFBaseAnimator>();
  if (!Anim) Anim = gameObject()->AddComponent<ZelkFramework::ZFEngineAnimator>();
}

void PopupWithAnim::Init(const ZelkFramework::InitParams& initParams) {
  // A hide stopped by an earlier close never reached its end.
  IsAnimRunning = false;
  BaseUIMenu::Init(initParams);
  hold_.Begin();
  if (Anim) Anim->Play("Show", false, true);
}

void PopupWithAnim::Pop() {
  BaseUIMenu::Pop();
  hold_.End();
}

void PopupWithAnim::Hide(float duration) {
  IsAnimRunning = true;
  StartCoroutine(DelayHide(duration));
}

engine::Routine PopupWithAnim::DelayHide(float duration) {
  if (Anim) Anim->Play("Hide", false, true);
  co_await engine::WaitForSeconds{duration};
  // Cleared before the close: the close stops this routine.
  IsAnimRunning = false;
  Pop();
}
