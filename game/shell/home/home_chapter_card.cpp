/*
 * Shows one chapter on a card: Init takes the chapter's configuration, Refresh then reads the
 * saved progress and picks the locked or the playable look, and Update plays the icon. Refresh and
 * the presses on the two buttons do nothing until Init has stored a configuration. The hashtag
 * chips are borrowed from HomeMenuV2::HashTagPool and handed back when the card takes its next
 * chapter. A press on the mask goes to the button Refresh left visible, and from there a popup
 * opens with the configuration as its first parameter.
 */
#include "game/shell/home/home_chapter_card.h"

#include <spdlog/spdlog.h>

#include "engine/core/time.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/shell/home/home_menu_v2.h"
#include "game/shell/home/home_rules.h"
#include "game/shell/home/home_text.h"

using ZelkFramework::CanvasManager;

void HomeMenuV2_GameChapterInfo::BindLayout(engine::ui::LayoutBinder& b) {
  int size = static_cast<int>(iconSize);
  b.Value("iconSize", size);
  // A number outside 0 to 2 is ignored: 3 leaves iconSize as it was.
  if (size >= 0 && size <= 2) iconSize = static_cast<IconSize>(size);
  b.Bind(chapterTitle, "Title");
  b.Bind(chapterDescription, "Description");
  b.Bind(chapterImage, "Icon");
  b.Bind(lockImage, "Lock");
  b.Bind(currentLevel, "Progress/Text");
  b.Bind(buttonPlayNow, "ButtonPlayNow");
  b.Bind(buttonComingsoon, "ButtonComingsoon");
  b.BindOptional(buttonMask, "ButtonMask");
  b.Bind(chapterViewText, "Views/Text");
  b.Bind(hashTagContent, "HashTags");
  b.Bind(hashTagTemplate, "HashTags/HashTagTemplate");
  b.Bind(notifyPlayNow, "NotifyPlayNow");
}

void HomeMenuV2_GameChapterInfo::Awake() {
  if (buttonPlayNow)
    ZelkFramework::SoundExt::AddClickListener(
        buttonPlayNow.get(), [this] { OnPlayNowClicked(); }, this);
  if (buttonComingsoon)
    ZelkFramework::SoundExt::AddClickListener(
        buttonComingsoon.get(), [this] { OnComingsoonClicked(); }, this);
  // The mask presses one of the two buttons, which play the click themselves.
  if (buttonMask) buttonMask->onClick.AddListener([this] { OnMaskClicked(); }, this);
  if (hashTagTemplate) hashTagTemplate->SetActive(false);
}

void HomeMenuV2_GameChapterInfo::Init(ChapterConfigItem* config) {
  if (!config) return;
  config_ = config;
  GameData* data = GameData::I();
  if (data) data->GetUnlockInfo(*config);
  gameObject()->SetName("Card_" + config->ChapterKey);

  // Frames that do not load are left out, so a chapter without icons keeps the template's.
  iconList_.clear();
  for (const auto& path : config->GetIcon(iconSize)) {
    engine::Sprite s = engine::Sprite::Load(path);
    if (s.valid()) iconList_.push_back(std::move(s));
  }
  // -1 equals no frame index, so the next Update sets a sprite even when the new chapter starts on
  // the index the old one had reached.
  shownFrame_ = -1;

  home::SetTerm(chapterTitle.get(), config->GetKeyTitle());
  home::SetTerm(chapterDescription.get(), config->GetKeyDes());
  if (chapterViewText) chapterViewText->SetText(config->ChapterView);

  // A reused card still holds the former chapter's chips; without this step the new tags would be
  // added behind them.
  ReturnChips();
  for (const auto& tag : config->HashTag) AddChip(tag);
}

void HomeMenuV2_GameChapterInfo::ReturnChips() {
  engine::SpawnPool* pool = HomeMenuV2::HashTagPool.get();
  for (auto& chip : chips_)
    if (chip && pool) pool->Despawn(chip.get());
  chips_.clear();
}

void HomeMenuV2_GameChapterInfo::AddChip(const std::string& tag) {
  engine::SpawnPool* pool = HomeMenuV2::HashTagPool.get();
  if (!pool || !hashTagTemplate || !hashTagContent) return;
  // Registered once per card, at its first tag; later Init calls find the template already known
  // to the pool.
  if (!chipPrefabRegistered_) {
    // Each card copies its own template, so its chips keep the card's look.
    engine::Ref<engine::GameObject> templ = hashTagTemplate;
    pool->RegisterPrefab(hashTagTemplate.get(), [templ](engine::Transform* parent) {
      return templ ? engine::ui::Instantiate(templ.get(), parent ? parent->gameObject() : nullptr)
                   : nullptr;
    });
    chipPrefabRegistered_ = true;
  }
  engine::Transform* chip = pool->Spawn(hashTagTemplate.get(), hashTagContent.get());
  if (!chip) return;
  chip->gameObject()->SetActive(true);
  chip->gameObject()->SetName("Tag_" + tag);
  // Recorded before the style is looked up, so a chip whose tag has no configuration still goes
  // back to the pool.
  chips_.emplace_back(chip);
  const HashTagConfigItem* style = GlobalInfo::HashTagConfig.Find(tag);
  if (!style) {
    spdlog::warn("home: hashtag \"{}\" of chapter \"{}\" has no configuration", tag,
                 config_ ? config_->ChapterKey : std::string());
    return;
  }
  if (auto* image = chip->gameObject()->GetComponent<engine::ui::Image>())
    image->SetColor(style->Color);
  home::SetTerm(chip->gameObject()->GetComponentInChildren<engine::ui::Text>(true),
                style->GetTerm());
  // With several tags, the last one that has a style sets these two values.
  colorHashTag = style->Color;
  nameHashTag = style->Display;
}

void HomeMenuV2_GameChapterInfo::Refresh() {
  if (!config_) return;
  auto show = [](auto& ref, bool on) {
    if (ref) ref->gameObject()->SetActive(on);
  };
  // The text sits inside the progress group, so the whole group is switched through the text's
  // parent.
  engine::GameObject* progress = currentLevel && currentLevel->transform()->parent()
                                     ? currentLevel->transform()->parent()->gameObject()
                                     : nullptr;
  if (GameData::IsModeLocked(config_->Mode)) {
    show(lockImage, true);
    if (progress) progress->SetActive(false);
    show(buttonPlayNow, false);
    show(buttonComingsoon, true);
    return;
  }
  GameData* data = GameData::I();
  // Without game data the count is 0. With 5 of 20 levels done the text reads "5/20", the
  // notification is hidden and the chapter is unfinished; at 20 it counts as finished.
  completed_ =
      data ? home::CompletedLevels(data->GetLevelUnlocks(*config_), config_->LevelCount) : 0;
  finished_ = completed_ >= config_->LevelCount;
  if (currentLevel)
    currentLevel->SetText(std::to_string(completed_) + "/" + std::to_string(config_->LevelCount));
  if (notifyPlayNow) notifyPlayNow->SetActive(completed_ == 0);
  show(lockImage, false);
  if (progress) progress->SetActive(true);
  show(buttonPlayNow, true);
  show(buttonComingsoon, false);
}

void HomeMenuV2_GameChapterInfo::OnPlayNowClicked() {
  if (config_) CanvasManager::Push(GlobalInfo::ModeInfoPopup, {config_, false});
}

void HomeMenuV2_GameChapterInfo::OnComingsoonClicked() {
  // The lock is read again at the press, so a mode unlocked since the last Refresh does not open
  // the coming-soon popup.
  if (config_ && GameData::IsModeLocked(config_->Mode))
    CanvasManager::Push(GlobalInfo::ComingSoonPopup2, {config_, false});
}

// Refresh leaves one of the two buttons active, so the order of these tests does not matter after
// it; with neither active the press has no effect.
void HomeMenuV2_GameChapterInfo::OnMaskClicked() {
  if (buttonPlayNow && buttonPlayNow->gameObject()->activeSelf())
    buttonPlayNow->onClick.Invoke();
  else if (buttonComingsoon && buttonComingsoon->gameObject()->activeSelf())
    buttonComingsoon->onClick.Invoke();
}

void HomeMenuV2_GameChapterInfo::Update() {
  if (iconList_.empty() || !chapterImage) return;
  const int frame =
      home::IconFrame(engine::Time::timeAsDouble(), static_cast<int>(iconList_.size()));
  // The frame comes from the clock and not from a counter, so it is worked out every time, but the
  // sprite is replaced only when the index changes.
  if (frame == shownFrame_) return;
  shownFrame_ = frame;
  chapterImage->SetSprite(iconList_[static_cast<size_t>(frame)]);
}
