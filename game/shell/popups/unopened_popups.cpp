/*
 * Holds several independent screens and widgets, each wired to its layout by BindLayout and driven
 * by its own button handlers. The popups that take an action store it in Init and run it once,
 * after they have closed. The story popup computes its whole picture from one elapsed time, and
 * the sliding panel animates its height between zero and the value measured in Awake.
 */
#include "game/shell/popups/unopened_popups.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "services/ads/game_ads.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::SoundExt;

// --- TimesUpPopup ---

void TimesUpPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(ButtonClose, "Panel/ButtonClose");
  b.Bind(ButtonWatch, "Panel/ButtonWatch");
  b.Bind(ButtonCoin, "Panel/ButtonCoin");
}

void TimesUpPopup::Start() {
  // Keeps one listener on each button however often Start runs; with two on ButtonCoin, one press
  // could take the price twice.
  if (wired_) return;
  wired_ = true;
  SoundExt::AddClickListener(
      ButtonClose.get(),
      [this] {
        Pop();
        CanvasManager::Push(GlobalInfo::LosePopup);
      },
      this);
  SoundExt::AddClickListener(
      ButtonWatch.get(),
      [this] {
        // The video can outlast the popup, so the callback holds a Ref and closes the popup only
        // if it still exists and is active.
        engine::Ref<TimesUpPopup> self = this;
        GameAds::ShowReward(
            [self] {
              if (TimesUpPopup* p = self.get(); p && p->gameObject()->activeInHierarchy()) p->Pop();
            },
            "TimesUpPopup", "BonusTime");
      },
      this);
  SoundExt::AddClickListener(
      ButtonCoin.get(),
      [this] {
        GameData* data = GameData::I();
        // With 199 coins the press does nothing and the popup stays open; with 200 it leaves 0 and
        // closes.
        if (!data || data->Coin() < kCoinPrice) return;
        data->AddCoin(-kCoinPrice);
        Pop();
      },
      this);
}

void TimesUpPopup::HandleSafeChoice() {
  if (ButtonClose) ButtonClose->Click();
}

// --- PolicyPopup ---

void PolicyPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(ButtonOk, "Panel/ButtonOk");
  b.Bind(Content, "Panel/Content");
  b.Value("PolicyUrl", PolicyUrl);
}

void PolicyPopup::Awake() {
  SoundExt::AddClickListener(ButtonOk.get(), [this] { OnOk(); }, this);
  SoundExt::AddClickListener(
      Content.get(), [this] { engine::Platform::OpenURL(PolicyUrl); }, this);
}

void PolicyPopup::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  const auto* cb = ZelkFramework::ArgPtr<std::function<void()>>(initParams, 0);
  // An opening without an action gets an empty function, which also clears one left by an earlier
  // opening.
  _callback = cb ? *cb : std::function<void()>{};
}

void PolicyPopup::OnOk() {
  // The action is moved out before Pop, so a second press finds nothing to run, and an action that
  // opens this popup again does not have its new callback wiped. The acceptance is saved before
  // the action runs, so the action can rely on it.
  auto callback = std::move(_callback);
  _callback = nullptr;
  Pop();
  if (GameData* data = GameData::I()) {
    data->SetIsAcceptedPolicy(true);
    data->Save();
  }
  if (callback) callback();
}

// --- ShopPopup ---

void ShopPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(ButtonBack, "Panel/ButtonBack");
  b.Bind(ButtonShowMore, "Panel/ButtonShowMore");
  b.Bind(ButtonShowLess, "Panel/ButtonShowLess");
  // A second binding rebuilds the list; without the clear each item would be in it twice.
  Items.clear();
  if (engine::GameObject* list = b.Find("Panel/Items"))
    for (int i = 0; i < list->childCount(); ++i) {
      engine::GameObject* child = list->GetChild(i);
      Item item;
      item.object = child;
      // Searching backwards from position 0 can match only at the start: "More1" counts,
      // "ShowMore" does not.
      item.IsMore = child->name().rfind("More", 0) == 0;  // "More..." items show on "more"
      Items.push_back(item);
    }
}

void ShopPopup::Awake() {
  SoundExt::AddClickListener(ButtonBack.get(), [this] { Pop(); }, this);
  SoundExt::AddClickListener(ButtonShowMore.get(), [this] { OnShowMore(); }, this);
  // "Less" clicks the "more" button, so both share the one handler that flips IsShowMore.
  SoundExt::AddClickListener(ButtonShowLess.get(), [this] { ButtonShowMore->Click(); }, this);
}

void ShopPopup::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  IsShow = true;
  // IsShowMore is not reset here, so the list opens again expanded or folded as it was left.
  UpdateList();
}

void ShopPopup::Pop() {
  BaseUIMenu::Pop();
  IsShow = false;
}

void ShopPopup::OnShowMore() {
  IsShowMore = !IsShowMore;
  UpdateList();
}

// Brings the objects in line with IsShowMore. Ordinary items and those with DisableShow are not
// touched, and exactly one of the two switch buttons is left on.
void ShopPopup::UpdateList() {
  for (auto& item : Items)
    if (item.IsMore && !item.DisableShow && item.object) item.object->SetActive(IsShowMore);
  if (ButtonShowMore) ButtonShowMore->gameObject()->SetActive(!IsShowMore);
  if (ButtonShowLess) ButtonShowLess->gameObject()->SetActive(IsShowMore);
}

// --- StoryPopup ---

void StoryPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(img, {"Panel/Picture0", "Panel/Picture1", "Panel/Picture2", "Panel/Picture3"});
  b.Bind(ContinueText, "Panel/ContinueText");
  b.Bind(TapArea, "TapArea");
}

void StoryPopup::Start() {
  if (wired_) return;
  wired_ = true;
  SoundExt::AddClickListener(TapArea.get(), [this] { OnClick(); }, this);
}

void StoryPopup::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  const auto* cb = ZelkFramework::ArgPtr<std::function<void()>>(initParams, 0);
  callBack = cb ? *cb : std::function<void()>{};
  elapsed = 0;
  curStep = 0;
  Render();
}

void StoryPopup::Update() {
  elapsed += engine::Time::deltaTime();
  Render();
}

// Works out everything from elapsed and keeps no other progress, which is why a tap can skip ahead
// just by raising elapsed and drawing again.
void StoryPopup::Render() {
  curStep = 0;
  for (size_t i = 0; i < img.size(); ++i) {
    // At 4 seconds picture 0 gives 4 / 2, clamped to 1; picture 1 gives (4 - 3) / 2 = 0.5; picture
    // 2 is below zero and stays at 0. One fade is finished, so curStep becomes 1.
    const float a = std::clamp((elapsed - kStep * static_cast<float>(i)) / kFade, 0.0f, 1.0f);
    if (img[i]) img[i]->SetColor(engine::Color{1, 1, 1, a});
    if (a >= 1) ++curStep;
  }
  // For four pictures this is 3 x 3 + 2 = 11 seconds. The size test keeps the unsigned subtraction
  // from wrapping on an empty list.
  const float end = kStep * static_cast<float>(img.size() > 0 ? img.size() - 1 : 0) + kFade;
  if (ContinueText) {
    float alpha = 0;
    if (elapsed >= end) {
      // Up in 0.5 s and back, for ever.
      const float phase = std::fmod(elapsed - end, 1.0f);
      // A triangle wave: phase 0.25 gives 0.5 on the way up, 0.5 gives 1, and 0.75 gives 0.5 on
      // the way down.
      alpha = phase < 0.5f ? phase / 0.5f : (1.0f - phase) / 0.5f;
    }
    engine::Color c = ContinueText->color();
    c.a = alpha;
    ContinueText->SetColor(c);
  }
}

void StoryPopup::OnClick() {
  if (curStep <= 3) {
    // To the end of the current picture's fade.
    elapsed = std::max(elapsed, kFade + kStep * static_cast<float>(curStep));
    Render();
    return;
  }
  // Emptied before Pop, as in PolicyPopup, so the action runs at most once per opening.
  auto cb = std::move(callBack);
  callBack = nullptr;
  Pop();
  if (cb) cb();
}

// --- SettingPanel ---

void SettingPanel::Awake() {
  IsRunningAnim = false;
  Rect = gameObject()->GetComponent<engine::ui::RectTransform>();
  // The full height must be read before OnEnable sets it to 0, or Show would have nothing to open
  // to.
  if (Rect) _length = Rect->sizeDelta().y;
}

void SettingPanel::OnEnable() {
  if (Rect) Rect->SetSizeDelta({Rect->sizeDelta().x, 0});
}

void SettingPanel::Show() {
  IsRunningAnim = true;
  isShow = true;
  if (!Rect) return;
  // Each slide is tagged with Rect as its target, so this stops one still running; otherwise two
  // tweens would write the height at once. The new slide starts from the present height, so
  // turning round halfway does not jump.
  engine::Tweens::Kill(Rect.get());
  engine::Ref<engine::ui::RectTransform> r = Rect;
  engine::Ref<SettingPanel> self = this;
  engine::Tweens::Float(Rect->sizeDelta().y, _length, kSeconds,
                        [r](float h) {
                          if (auto* rt = r.get()) rt->SetSizeDelta({rt->sizeDelta().x, h});
                        })
      .SetEase(engine::Ease::OutBack)
      .SetTarget(Rect.get())
      .OnComplete([self] {
        if (auto* p = self.get()) p->IsRunningAnim = false;
      });
}

void SettingPanel::Hide() {
  isShow = false;
  if (!Rect) return;
  engine::Tweens::Kill(Rect.get());
  engine::Ref<engine::ui::RectTransform> r = Rect;
  engine::Ref<SettingPanel> self = this;
  engine::Tweens::Float(Rect->sizeDelta().y, 0, kSeconds,
                        [r](float h) {
                          if (auto* rt = r.get()) rt->SetSizeDelta({rt->sizeDelta().x, h});
                        })
      .SetEase(engine::Ease::InBack)
      .SetTarget(Rect.get())
      .OnComplete([self] {
        if (auto* p = self.get()) p->IsRunningAnim = false;
      });
}

// --- GenderTab ---

void GenderTab::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(Img, "");
  b.Value("OnSprite", OnSprite);
  b.Value("OffSprite", OffSprite);
}

void GenderTab::SetOn() {
  if (!Img) return;
  Img->SetSprite(OnSprite);
  // The size follows the sprite just set, so this has to come after SetSprite.
  Img->SetNativeSize();
}

void GenderTab::SetOff() {
  if (!Img) return;
  Img->SetSprite(OffSprite);
  Img->SetNativeSize();
}
