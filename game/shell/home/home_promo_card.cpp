/*
 * Fills one large card from an existing chapter card and forwards its play button to that card.
 * SetData keeps the chapter card and the day, picks a background and ends in Refresh, which
 * rewrites the progress text from the kept card. A click then uses both kept values, so the button
 * does nothing until SetData has been given a card with a config.
 */
#include "game/shell/home/home_promo_card.h"

#include <string>

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/hash_tag_config.h"
#include "game/shell/home/home_chapter_card.h"
#include "game/shell/home/home_rules.h"
#include "game/shell/home/home_text.h"

void HomeMenuV2_promoMode::BindLayout(engine::ui::LayoutBinder& b) {
  b.Value("Backgrounds", backgrounds);
  b.Bind(background, "Background");
  b.Bind(chapterTitle, "Title");
  b.Bind(hashTagImage, "HashTag");
  b.Bind(hashTagText, "HashTag/Label");
  b.Bind(progressText, "Progress/Text");
  b.Bind(buttonPlay, "ButtonPlay");
}

void HomeMenuV2_promoMode::Awake() {
  if (buttonPlay)
    ZelkFramework::SoundExt::AddClickListener(
        buttonPlay.get(), [this] { OnPlayClicked(); }, this);
}

void HomeMenuV2_promoMode::SetData(HomeMenuV2_GameChapterInfo* card, int day) {
  if (!card || !card->Config()) return;
  card_ = card;
  day_ = day;
  GameData* data = GameData::I();
  const int last = data ? data->IndexBGPromoMode() : -1;
  // The last index comes from GameData and the new one goes back there, so two fills in a row
  // differ when there are at least two backgrounds. With 4 backgrounds, last 1 and roll 5,
  // OtherIndex takes 5 % 3 = 2 and steps over 1 to give 3.
  backgroundIndex_ = home::OtherIndex(static_cast<int>(backgrounds.size()), last,
                                      engine::Random::Range(0, 1 << 30));
  if (backgroundIndex_ >= 0) {
    if (background) background->SetSprite(backgrounds[static_cast<size_t>(backgroundIndex_)]);
    if (data) data->SetIndexBGPromoMode(backgroundIndex_);
  }
  home::SetTerm(chapterTitle.get(), card->Config()->GetKeyTitle());
  if (hashTagImage) hashTagImage->SetColor(card->colorHashTag);
  if (!card->nameHashTag.empty()) {
    HashTagConfigItem tag;
    tag.Display = card->nameHashTag;
    home::SetTerm(hashTagText.get(), tag.GetTerm());
  }
  Refresh();
}

void HomeMenuV2_promoMode::Refresh() {
  HomeMenuV2_GameChapterInfo* card = card_.get();
  if (!card || !card->Config() || !progressText) return;
  progressText->SetText(std::to_string(card->LevelCompletedNum()) + "/" +
                        std::to_string(card->Config()->LevelCount));
}

void HomeMenuV2_promoMode::OnPlayClicked() {
  HomeMenuV2_GameChapterInfo* card = card_.get();
  if (!card) return;
  card->OnPlayNowClicked();  // this button played the click already
  // Storing the day makes home::ShowsPromo false for the rest of it: played on day 3, the card is
  // next due on day 5.
  if (GameData* data = GameData::I()) data->SetAmountDayAfterInstall(day_);
  EventPlayed.Invoke();
}
