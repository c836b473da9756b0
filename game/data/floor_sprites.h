// The sprites the floor screen draws from code (the layouts name the others).
#pragma once

namespace floor_sprites {

inline constexpr const char* kSignCharacter = "Sprites/Floors/buy_more_character";
inline constexpr const char* kSignItem = "Sprites/Floors/buy_more_item";
inline constexpr const char* kCharacterCoin = "Sprites/Floors/coin_character";
inline constexpr const char* kFlyingCoin = "Sprites/Floors/coin_fly";

inline constexpr const char* kDrawnByCode[] = {kSignCharacter, kSignItem, kCharacterCoin,
                                               kFlyingCoin};

}  // namespace floor_sprites
