// The chapter hash: saved chapter progress and the last played chapter are keyed by it, so it
// must never change for a given name.
#pragma once

#include <cstdint>
#include <string_view>

// The game's 32-bit string hash of "v1" followed by the chapter's name.
int32_t ChapterHash(std::string_view chapterName);
