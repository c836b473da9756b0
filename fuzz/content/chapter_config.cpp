// "Data/ChaptersV2/*": chapter assets as the catalogue reads them, one input as the asset of
// its folder's first file and again as a second asset of the same mode; what the reader keeps
// is sound (one mode per slot, names used once).
#include <set>

#include "fuzz/fuzz_support.h"
#include "game/data/chapter_assets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  auto asset = engine::json::Parse(fuzz::Text(data, size));
  ContentReport report;
  ChapterAssetReader reader(report);
  reader.Add("Data/ChaptersV2/A", asset);
  reader.Add("Data/ChaptersV2/B", asset);
  ChapterAssets assets = reader.Finish();
  std::set<std::string> names;
  for (size_t slot = 0; slot < assets.slots.size(); ++slot) {
    if (!assets.slots[slot]) continue;
    fuzz::CheckRoundTrip(*assets.slots[slot], "a chapter asset reads back changed");
    for (const ChapterConfigItem& c : assets.slots[slot]->Chapters) {
      if (static_cast<size_t>(c.Mode) != slot) fuzz::Fail("a chapter sits in another mode's slot");
      if (!names.insert(c.ChapterName).second) fuzz::Fail("a chapter name is kept twice");
    }
  }
  return 0;
}
