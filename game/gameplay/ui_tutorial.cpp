/*
 * Shows a focus on one or two targets and returns them to their place afterwards. FocusTransform
 * stores the targets and the callback and starts CRShow, which lifts the targets into a common
 * parent, waits, then fades the background in and fits the frames. A tap goes to OnRegionTapped,
 * which closes through Pop and then runs the callback. The two lifted slots hold what Pop needs to
 * undo the lifting, and canInteract admits taps only after the wait.
 */
#include "game/gameplay/ui_tutorial.h"

#include <spdlog/spdlog.h>

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/global_info.h"

using engine::ui::RectTransform;

namespace {
// A frame starts at the target's size plus the margin and shrinks a little: a 200x100 target gets
// 300x200, settling at 270x170.
constexpr engine::Vec2 kFrameMargin{100, 100};
constexpr engine::Vec2 kFrameShrink{30, 30};
constexpr float kFade = 0.3f;
}  // namespace

UiTutorial* UiTutorial::I() {
  // The flag alone is not enough: if the open screen cannot be found as a UiTutorial, a new one is
  // pushed.
  if (IsShow)
    if (auto* open = dynamic_cast<UiTutorial*>(
            ZelkFramework::CanvasManager::IsSpecificUIShown(GlobalInfo::UiTutorial)))
      return open;
  auto* pushed =
      dynamic_cast<UiTutorial*>(ZelkFramework::CanvasManager::Push(GlobalInfo::UiTutorial));
  if (!pushed) return nullptr;
  pushed->transform()->SetAsFirstSibling();
  return pushed;
}

void UiTutorial::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(Region, "Region");
  // The same object serves as frame and as button, so the area that takes the tap has the frame's
  // size.
  b.Bind(RegionButton, "Region");
  b.Bind(Region2, "Region2");
  b.Bind(BgImg, "Bg");
  b.Bind(Lifted, "Lifted");
  b.Bind(Hand, "Hand");
}

void UiTutorial::Awake() {
  if (RegionButton) RegionButton->onClick.AddListener([this] { OnRegionTapped(); }, this);
}

void UiTutorial::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  IsShow = true;
}

void UiTutorial::Pop() {
  IsShow = false;
  // Stopped before the targets go back, so that a CRShow still waiting cannot resume and frame
  // them afterwards.
  StopAllCoroutines();
  PutBack(lifted1_);
  PutBack(lifted2_);
  BaseUIMenu::Pop();
}

void UiTutorial::FocusTransform(RectTransform* t, float delay, std::function<void()> callback,
                                RectTransform* t2, bool isScale) {
  // A null target leaves any current focus unchanged, and the callback is dropped without being
  // run.
  if (!t) {
    spdlog::error("UiTutorial: nothing to focus on");
    return;
  }
  T2 = t2;
  canInteract = false;
  _callBack = std::move(callback);
  T1 = t;
  StartCoroutine(CRShow(delay, isScale));
}

void UiTutorial::Lift(RectTransform* t, LiftedTarget& slot) {
  // A target that is already lifted keeps its first record; saving again would store the lifting
  // parent as its home.
  if (!t || !Lifted || t->gameObject()->parent() == Lifted.get()) return;
  slot.target = t;
  slot.parent = t->gameObject()->parent();
  slot.siblingIndex = t->GetSiblingIndex();
  slot.anchorMin = t->anchorMin();
  slot.anchorMax = t->anchorMax();
  slot.pivot = t->pivot();
  slot.sizeDelta = t->sizeDelta();
  slot.anchoredPosition = t->anchoredPosition();
  slot.scale = t->localScale();
  // Size and position are read before the move, because they must survive the change of parent and
  // anchors. With both anchors on one point the size delta is the full size, so the measured size
  // is written there.
  engine::Vec2 size = t->rect().size();
  engine::Vec3 at = t->position();
  t->gameObject()->SetParent(Lifted.get(), true);
  t->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t->SetSizeDelta(size);
  t->SetPosition(at);
}

void UiTutorial::PutBack(LiftedTarget& slot) {
  RectTransform* t = slot.target.get();
  if (t && slot.parent) {
    // Ends the endless pulse first, as it would otherwise keep overwriting the restored scale.
    engine::Tweens::Kill(t);
    t->gameObject()->SetParent(slot.parent.get(), false);
    t->SetSiblingIndex(slot.siblingIndex);
    // Anchors and pivot come before size and anchored position, which are measured against them.
    t->SetAnchors(slot.anchorMin, slot.anchorMax);
    t->SetPivot(slot.pivot);
    t->SetSizeDelta(slot.sizeDelta);
    t->SetAnchoredPosition(slot.anchoredPosition);
    t->SetLocalScale(slot.scale);
  }
  // Emptying the slot makes a second call harmless, even when nothing could be moved.
  slot = LiftedTarget{};
}

void UiTutorial::Frame(RectTransform* frame, RectTransform* target) {
  if (!frame || !target) return;
  frame->SetPosition(target->position());
  engine::Vec2 size = target->rect().size() + kFrameMargin;
  frame->SetSizeDelta(size);
  // The tween holds a checked reference instead of the raw pointer, since the frame may be
  // destroyed while it runs.
  engine::Ref<RectTransform> ref = frame;
  engine::Tweens::To<engine::Vec2>([ref] { return ref ? ref->sizeDelta() : engine::Vec2{}; },
                                   [ref](engine::Vec2 v) {
                                     if (auto* f = ref.get()) f->SetSizeDelta(v);
                                   },
                                   size - kFrameShrink, kFade)
      .SetTarget(frame);
}

engine::Routine UiTutorial::CRShow(float delay, bool isScale) {
  Lift(T1.get(), lifted1_);
  if (T2) Lift(T2.get(), lifted2_);
  if (Hand) Hand->gameObject()->SetActive(false);
  if (BgImg) BgImg->SetColor(BgImg->color().WithAlpha(0));
  co_await engine::WaitForSeconds{delay + 0.1f};

  canInteract = true;
  // Read again after the wait, as the target may have gone meanwhile; the steps below accept null.
  RectTransform* t = T1.get();
  if (Hand) Hand->gameObject()->SetActive(true);
  if (auto* bg = BgImg.get()) {
    engine::Ref<engine::ui::Image> ref = bg;
    engine::Tweens::Float(0, 0.5f, kFade,
                          [ref](float a) {
                            if (auto* img = ref.get()) img->SetColor(img->color().WithAlpha(a));
                          })
        .SetEase(engine::Ease::Linear)
        .SetTarget(bg);
  }
  Frame(Region.get(), t);
  if (t && isScale) engine::Tweens::Scale(t, 1.06f, 0.3f).SetLoops(-1, engine::LoopType::Yoyo);
  if (Hand && t) Hand->SetPosition(t->position());
  if (Region2) {
    Region2->gameObject()->SetActive(T2 != nullptr);
    Frame(Region2.get(), T2.get());
  }
}

void UiTutorial::OnRegionTapped() {
  // Clearing the flag at once keeps a second tap from running the callback again.
  if (!canInteract) return;
  canInteract = false;
  if (RectTransform* t = T1.get()) {
    engine::Tweens::Kill(t);
    t->SetLocalScale({1, 1, 1});
  }
  T2 = nullptr;
  // Taken out before closing and called last, so the callback may start a new focus without its
  // own callback being wiped here.
  auto callback = std::move(_callBack);
  _callBack = nullptr;
  Pop();
  if (callback) callback();
}
