/*
 * Builds the prefixed text first, so an empty name still hashes "v1".
 */
#include "game/data/chapter_hash.h"

#include <string>

#include "engine/motion/string_hash.h"

int32_t ChapterHash(std::string_view chapterName) {
  std::string text = "v1";
  text += chapterName;
  return engine::StringHash32Signed(text);
}
