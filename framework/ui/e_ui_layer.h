// The four layers of the screen stack, drawn in value order (a higher layer over a lower one).
#pragma once

#include <cstdint>

namespace ZelkFramework {

enum class eUILayer : int32_t { Background = 0, Menu = 1, Popup = 2, AlwaysOnTop = 3 };

inline constexpr int kUILayerCount = 4;
inline constexpr const char* kUILayerNames[kUILayerCount] = {"Background", "Menu", "Popup",
                                                             "AlwaysOnTop"};

inline constexpr bool IsValidUILayer(int value) { return value >= 0 && value < kUILayerCount; }
inline constexpr int LayerIndex(eUILayer layer) { return static_cast<int>(layer); }

}  // namespace ZelkFramework
