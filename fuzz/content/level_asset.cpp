// Level assets: the input is a level file in each kind's folder, loaded through the resources
// as a level start loads it. It loads, or is refused with a reason; a loaded one is of its
// folder's record, reads back as written and holds outlines, lists and kinds within the limits.
#include "game/data/levels/level_asset.h"
#include "engine/resources/content_limits.h"
#include "fuzz/fuzz_support.h"
#include "game/data/levels/draw_level_config.h"
#include "game/data/levels/word_level_config.h"
#include "game/data/levels/xray_level_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::App(fuzz::Scratch() / "assets");
  for (const LevelKind& kind : LevelKinds()) {
    std::string path = std::string(kind.folder) + "Fuzz_01";
    fuzz::WriteFile(fuzz::Scratch() / "assets" / (path + ".json"), fuzz::Text(data, size));
    LevelAssetLoad load = LoadLevelAsset(path);
    if (!load.asset) {
      if (load.error.empty()) fuzz::Fail("a level asset is refused without a reason");
      continue;
    }
    if (load.asset->type != kind.type) fuzz::Fail("a level asset is not of its folder's record");
    if (auto* word = dynamic_cast<const WordLevelConfig*>(load.asset.get())) {
      fuzz::CheckRoundTrip(*word, "a Word level reads back changed");
      if (word->correctWord.empty()) fuzz::Fail("a Word level without an answer was loaded");
    }
    if (auto* draw = dynamic_cast<const DrawLevelConfig*>(load.asset.get())) {
      fuzz::CheckRoundTrip(*draw, "a Draw level reads back changed");
      if (draw->hintLine.size() > engine::Limits().outlinePoints ||
          draw->drawRegionLine.size() > engine::Limits().outlinePoints)
        fuzz::Fail("an outline beyond the limit was loaded");
    }
    if (auto* xray = dynamic_cast<const XrayLevelConfig*>(load.asset.get())) {
      fuzz::CheckRoundTrip(*xray, "an X-ray level reads back changed");
      const auto kind = static_cast<int32_t>(xray->xrayGameplay);
      if (kind < 0 || kind > 3) fuzz::Fail("an X-ray level of no known kind was loaded");
      for (const auto& line : xray->hintLines)
        if (line.HintLine.size() > engine::Limits().outlinePoints)
          fuzz::Fail("an outline beyond the limit was loaded");
    }
  }
  return 0;
}
