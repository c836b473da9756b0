/*
 * Picks a chapter's icon frames by size, with the vertical ones for any other value, and derives
 * the hashes from the names.
 */
#include "game/data/chapter_config.h"

#include "game/data/chapter_hash.h"

const std::vector<std::string>& ChapterConfigItem::GetIcon(IconSize size) const {
  switch (size) {
    case IconSize::Small:
      return SmallIconArray;
    case IconSize::Horizontal:
      return HorizontalIconArray;
    default:
      return VerticalIconArray;
  }
}

void ChapterConfig::ComputeHashes() {
  for (auto& c : Chapters) c.ChapterHash = ::ChapterHash(c.ChapterName);
}
