/*
 * Keeps lists of chapter cards in step with lists of chapters. SetData hides the template, grows
 * the cards to the number of chapters and hands card i chapter i; Refresh then updates the cards
 * in use. Data and currentChapters share their indexes, but after a shorter list there are more
 * cards than chapters, so code that walks the cards has to respect both sizes. Chapters are held
 * as raw pointers and must outlive their use here.
 */
#include "game/shell/home/home_rows.h"

#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/game_helper.h"
#include "game/shell/home/home_chapter_card.h"

namespace {

using Cards = std::vector<engine::Ref<HomeMenuV2_GameChapterInfo>>;

// Makes cards from the template until there is one per chapter.
void GrowCards(HomeMenuV2_GameChapterInfo* templ, Cards& cards, size_t count) {
  if (!templ) return;
  engine::GameObject* parent = templ->gameObject()->parent();
  // Going from 3 cards to 5 chapters makes two copies; a later list of 2 makes none. A failed copy
  // ends the loop, which could otherwise run forever.
  while (cards.size() < count) {
    engine::GameObject* copy = engine::ui::Instantiate(templ->gameObject(), parent);
    auto* card = copy ? copy->GetComponent<HomeMenuV2_GameChapterInfo>() : nullptr;
    if (!card) return;
    cards.emplace_back(card);
  }
}

// Card i gets chapter i and shows; the cards left over hide.
void FillCards(const std::vector<ChapterConfigItem*>& data, Cards& cards) {
  for (size_t i = 0; i < cards.size(); ++i) {
    if (!cards[i]) continue;
    // A null chapter hides its card instead of being skipped, so the indexes after it stay
    // aligned.
    const bool used = i < data.size() && data[i];
    if (used) cards[i]->Init(data[i]);
    cards[i]->gameObject()->SetActive(used);
  }
}

void RefreshCards(size_t count, const Cards& cards) {
  for (size_t i = 0; i < count && i < cards.size(); ++i)
    if (cards[i]) cards[i]->Refresh();
}

}  // namespace

void HomeMenuV2_GameTabInfo::BindLayout(engine::ui::LayoutBinder& b) {
  b.Value("nameMode", nameMode);
  b.Bind(tabTitleText, "Header/Title");
  b.Bind(buttonSeeAll, "Header/ButtonSeeAll");
  b.Bind(cardScroll, "Cards");
  b.Bind(templateChapterInfo, "Cards/Viewport/Content/Card");
}

void HomeMenuV2_GameTabInfo::SetData(std::vector<ChapterConfigItem*> chapterData, bool shuffle) {
  if (templateChapterInfo) templateChapterInfo->gameObject()->SetActive(false);
  Data = std::move(chapterData);
  GrowCards(templateChapterInfo.get(), currentChapters, Data.size());
  // Shuffling the cards before they are filled changes the screen position a chapter gets, while
  // currentChapters[i] still holds Data[i].
  if (shuffle) GameHelper::Shuffle(currentChapters);
  FillCards(Data, currentChapters);
}

void HomeMenuV2_GameTabInfo::Refresh() {
  if (Data.empty()) return;
  const size_t n = std::min(Data.size(), currentChapters.size());
  RefreshCards(n, currentChapters);
  // Finished cards move in index order, so they keep their order among themselves. The sibling
  // order changes but currentChapters does not, so GetChapter still finds a chapter by its index
  // in Data.
  for (size_t i = 0; i < n; ++i)
    if (currentChapters[i] && currentChapters[i]->IsChapterFinished())
      currentChapters[i]->transform()->SetAsLastSibling();
}

HomeMenuV2_GameChapterInfo* HomeMenuV2_GameTabInfo::GetChapter(int chapterIndex) const {
  // The check against Data keeps out leftover cards, which may still hold a chapter from an
  // earlier, longer list.
  if (chapterIndex < 0 || static_cast<size_t>(chapterIndex) >= currentChapters.size() ||
      static_cast<size_t>(chapterIndex) >= Data.size())
    return nullptr;
  return currentChapters[static_cast<size_t>(chapterIndex)].get();
}

int HomeMenuV2_GameTabInfo::ShownCards() const {
  int n = 0;
  for (auto& c : currentChapters)
    if (c && c->gameObject()->activeSelf()) ++n;
  return n;
}

void HomeMenuV2_GameTabSeeAll::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(tabTitleText, "Header/Title");
  b.Bind(templateChapterInfo, "List/Viewport/Content/Card");
}

void HomeMenuV2_GameTabSeeAll::SetData(std::vector<ChapterConfigItem*> chapterData) {
  if (templateChapterInfo) templateChapterInfo->gameObject()->SetActive(false);
  Data = std::move(chapterData);
  GrowCards(templateChapterInfo.get(), currentChapters, Data.size());
  FillCards(Data, currentChapters);
}

void HomeMenuV2_GameTabSeeAll::Refresh() { RefreshCards(Data.size(), currentChapters); }

void HomeMenuV2_GameTabSeeAll::SetTitle(const std::string& title) {
  if (tabTitleText) tabTitleText->SetText(title);
}
