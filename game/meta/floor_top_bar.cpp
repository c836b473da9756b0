/*
 * Shows one floor's coin pool, read from FloorTimeController every frame, and refreshes the rate,
 * character count and booster look on that controller's events and on start or re-enable. A
 * count-up overrides only the displayed number, through countUp_; the pool itself is not touched
 * here. Start wires the buttons once, while the event subscriptions last from OnEnable to
 * OnDisable. The floor id comes from the parent FloorController that Awake looks up, so the rest
 * depends on that lookup.
 */
#include "game/meta/floor_top_bar.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/locale/localization.h"
#include "engine/motion/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/meta/floor_controller.h"
#include "game/meta/floor_screen_rules.h"
#include "game/meta/floor_time_controller.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::SoundExt;

void FloorTopBar::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(notify, "Notify");
  b.Bind(textFloorCoin, "TextFloorCoin");
  b.Bind(textCoinSpeed, "BgCoinSpeed/TextCoinSpeed");
  b.Bind(textCharacterCount, "TextCharacterCount");
  b.Bind(buttonClaim, "ButtonClaim");
  // The same node as buttonClaim: Update tints this image to show whether there is anything to
  // claim.
  b.Bind(imgButton, "ButtonClaim");
  b.BindOptional(claimParticle, "ButtonClaim/Particle");
  b.Bind(upSpeedParticle, "UpSpeedParticle");
  b.Bind(upSpeedAvatar, "UpSpeedAvatar");
  b.Bind(buttonBooster, "ButtonBooster");
  b.Bind(imgBgCoinSpeed, "BgCoinSpeed");
  b.Bind(buttonX2Coin, "ButtonX2Coin");
  b.Bind(upSpeedGuide, "SpeedUpGuide");
  b.Bind(animUpSpeedGuides, "SpeedUpGuide");
  b.Bind(rectLayoutCharacterIcon, "CharacterSlot/CharacterIcon");
  b.Bind(rectLayoutCoinIcon, "CoinSlot/CoinIcon");
  b.Value("activeColor", activeColor);
  b.Value("colorClaimOn", colorClaimOn);
  b.Value("colorClaimOff", colorClaimOff);
}

void FloorTopBar::Awake() {
  controller = GetComponentInParent<FloorController>(true);
  if (animUpSpeedGuides) animUpSpeedGuides->SetEnabled(false);
  if (upSpeedGuide) upSpeedGuide->SetActive(false);
}

// Without a controller the id is -1, so it has to be checked before it is cast to an index.
int FloorTopBar::floorId() const { return controller ? controller->floorId : -1; }

void FloorTopBar::Start() {
  _isCreated = true;
  if (buttonClaim)
    buttonClaim->onClick.AddListener(
        [this] {
          if (controller) controller->OnClaimCoin(*this);
        },
        this);
  if (buttonBooster)
    SoundExt::AddClickListener(
        buttonBooster.get(),
        [this] { CanvasManager::Push(GlobalInfo::BoosterPopup, {controller.get()}); }, this);
  if (buttonX2Coin)
    SoundExt::AddClickListener(
        buttonX2Coin.get(),
        [this] { CanvasManager::Push(GlobalInfo::X2CoinPopup, {controller.get()}); }, this);
  StartGuide();
  UpdateBoosterState();
}

void FloorTopBar::OnEnable() {
  // An enable that comes before Start skips these calls, because Start makes them itself once the
  // buttons are wired.
  if (_isCreated) {
    StartGuide();
    UpdateBoosterState();
  }
  infoSub_ =
      FloorTimeController::OnInfoChanged.Connect([this](int id) { OnInfoChanged(id); }, this);
  boosterSub_ =
      FloorTimeController::OnEndBoosterTime.Connect([this](int id) { OnEndBoosterTime(id); }, this);
  PlaceIcons();
}

void FloorTopBar::OnDisable() {
  // A disabled bar hears no events; the refresh in OnEnable catches up on whatever changed
  // meanwhile.
  infoSub_ = {};
  boosterSub_ = {};
  // The pool holds the doubled coins already; only the number stops counting.
  x2_.Kill();
  // A value of zero or more left here would keep ShowCoins on the frozen number after the bar is
  // enabled again.
  countUp_ = -1;
  if (claimParticle) claimParticle->SetActive(false);
}

void FloorTopBar::ShowCoins(int32_t coins) {
  // A running count-up wins over the argument, which is why the tween can pass 0. With countUp_ at
  // 120 and a pool of 240 the text reads 120; -1 means no count-up, so counting from 0 still
  // works.
  if (textFloorCoin) textFloorCoin->SetText(std::to_string(countUp_ >= 0 ? countUp_ : coins));
}

void FloorTopBar::X2Coin(int32_t from) {
  if (!gameObject()->activeInHierarchy()) return;
  if (claimParticle) claimParticle->SetActive(true);
  engine::Ref<FloorTopBar> self = this;
  CountUp(from, 1.2f, 0.5f, [self] {
    if (!self) return;
    if (self->claimParticle) self->claimParticle->SetActive(false);
    if (GameData* data = GameData::I()) data->SetDataChanged(true);
    // Invoking the button runs the same claim path as a tap, once the number has reached the
    // pool's value.
    if (self->buttonClaim) self->buttonClaim->onClick.Invoke();
  });
}

void FloorTopBar::CountUp(int32_t from, float delay, float seconds, std::function<void()> done) {
  FloorTimeController* timer = FloorTimeController::I();
  if (!timer || !gameObject()->activeInHierarchy()) return;
  // Two tweens running together would both write countUp_.
  x2_.Kill();
  // Set before the delay starts, otherwise Update would show the full pool until the tween's first
  // step.
  countUp_ = from;
  ShowCoins(0);
  // The target is read once, so coins earned during the count appear only after it ends.
  const int32_t to = timer->GetNumCoins(floorId());
  engine::Ref<FloorTopBar> self = this;
  // Counting from 50 to 100 in 0.5 seconds shows 75 after 0.25 seconds, delay excluded. For a
  // target of 2147483647 the float becomes 2147483648, and the min in double brings it back into
  // range before the cast.
  x2_ = engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to), seconds,
                              [self, to](float v) {
                                if (!self) return;
                                // A float near the int32 limit may round past it.
                                self->countUp_ = static_cast<int32_t>(
                                    std::min(static_cast<double>(v), static_cast<double>(to)));
                                self->ShowCoins(0);
                              })
            .SetDelay(delay)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, done = std::move(done)] {
              if (!self) return;
              // Cleared before done runs, so the callback already sees the count-up as over.
              self->countUp_ = -1;
              if (done) done();
            });
  x2_.SetTarget(this);
}

void FloorTopBar::PlaceIcons() {
  const std::string& language = engine::Localization::CurrentLanguage();
  engine::Vec2 character, coin;
  if (language == "en") {
    character = {46.5f, 12.4f};
    coin = {22.3f, -20.7f};
  } else if (language == "ja") {
    character = {88.8f, 21};
    coin = {-97.4f, -27.4f};
  } else {
    // Other languages leave the icons where they are.
    return;
  }
  if (rectLayoutCharacterIcon) rectLayoutCharacterIcon->SetAnchoredPosition(character);
  if (rectLayoutCoinIcon) rectLayoutCoinIcon->SetAnchoredPosition(coin);
}

void FloorTopBar::Update() {
  FloorTimeController* timer = FloorTimeController::I();
  const int32_t coins = timer ? timer->GetNumCoins(floorId()) : 0;
  ShowCoins(coins);
  // Tests the pool's whole coins, not the displayed number: a pool of 0.9 counts as 0 and keeps
  // the button dimmed, while a count-up that still shows 0 over a filled pool does not.
  if (coins <= 0) {
    if (imgButton) imgButton->SetColor(colorClaimOff);
    if (notify) notify->SetActive(false);
  } else {
    if (notify) notify->SetActive(true);
    if (imgButton) imgButton->SetColor(colorClaimOn);
    if (controller) controller->ShowCoin();
  }
}

void FloorTopBar::OnInfoChanged(int id) {
  // The event carries the id of the floor that changed, so each bar picks out its own.
  if (id == floorId()) UpdateTextCoin();
}

void FloorTopBar::OnEndBoosterTime(int id) {
  if (id == floorId()) UpdateBoosterState();
}

void FloorTopBar::UpdateBoosterState() {
  FloorTimeController* timer = FloorTimeController::I();
  const int id = floorId();
  // An id outside the flags, as when they are not filled yet, counts as no booster.
  const bool booster = timer && id >= 0 && static_cast<size_t>(id) < timer->isBoosterTime.size() &&
                       timer->isBoosterTime[static_cast<size_t>(id)];
  if (imgBgCoinSpeed) imgBgCoinSpeed->SetColor(booster ? activeColor : engine::Color::White());
  if (upSpeedParticle) upSpeedParticle->SetActive(booster);
  if (upSpeedAvatar) upSpeedAvatar->SetEnabled(!booster);
  // The rate text depends on the booster too, so it is rebuilt with the colors.
  UpdateTextCoin();
}

void FloorTopBar::UpdateTextCoin() {
  FloorTimeController* timer = FloorTimeController::I();
  const int id = floorId();
  ShowCoins(timer ? timer->GetNumCoins(id) : 0);
  FloorData* data = FloorData::I();
  const FloorUnlockInfo* info =
      data && controller && controller->config ? data->GetFloorUnlockInfo(id) : nullptr;
  if (!info || !controller || !controller->config) return;
  const bool booster = timer && static_cast<size_t>(id) < timer->isBoosterTime.size() &&
                       timer->isBoosterTime[static_cast<size_t>(id)];
  if (textCoinSpeed) textCoinSpeed->SetText(floor_screen::RateText(info->coinSpeed, booster));
  const int total = static_cast<int>(controller->config->characters.size());
  const int owned = static_cast<int>(info->countPlayer);
  if (textCharacterCount) textCharacterCount->SetText(floor_screen::CountText(owned, total));
  // Ends the loop in UpSpeedAnim. Owning 5 of 5 is full, and so is a floor configured with no
  // characters.
  isFullCharacter = owned >= total;
  if (isFullCharacter) {
    // A stopped routine no longer reaches its own hiding step, so a guide that is on screen is
    // hidden here.
    guide_.Stop();
    if (upSpeedGuide) upSpeedGuide->SetActive(false);
  }
}

void FloorTopBar::SaveFloor() {
  if (FloorData* data = FloorData::I()) data->SaveLastTimeForAllCharacters(floorId());
}

void FloorTopBar::StartGuide() {
  // Start and OnEnable both come through here; stopping the earlier routine keeps two loops from
  // driving one guide.
  guide_.Stop();
  if (!gameObject()->activeInHierarchy() || !controller || !controller->IsUnlocked()) return;
  guide_ = StartCoroutine(UpSpeedAnim());
}

engine::Routine FloorTopBar::UpSpeedAnim() {
  // Brings isFullCharacter up to date before the loop first tests it.
  UpdateTextCoin();
  while (!isFullCharacter) {
    co_await engine::WaitForSeconds(engine::Random::Range(0.5f, 4.0f));
    if (upSpeedGuide) upSpeedGuide->SetActive(true);
    if (animUpSpeedGuides) {
      animUpSpeedGuides->SetEnabled(true);
      animUpSpeedGuides->Play("Show", 0, 0);
    }
    co_await engine::WaitForSeconds(6);
    if (animUpSpeedGuides) animUpSpeedGuides->Play("Hide", 0, 0);
    // Leaves the Hide state time to play before the animator and the object are switched off. With
    // the waits around it, one round takes at least 0.5 + 6 + 0.5 + 5 = 12 seconds.
    co_await engine::WaitForSeconds(0.5f);
    if (animUpSpeedGuides) animUpSpeedGuides->SetEnabled(false);
    if (upSpeedGuide) upSpeedGuide->SetActive(false);
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(5, 10)));
  }
}
