// "Data/ModeInfo": the mode table, read as a data asset and asked for the path of every level
// of every mode, and of indices outside the lists.
#include "game/data/mode_info.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  auto info = fuzz::ReadContentRecord<ModeInfo>(fuzz::Text(data, size));
  if (!info) return 0;
  for (const ModeInfoItem& mode : info->modes) {
    if (info->GetMode(mode.mode) == nullptr) fuzz::Fail("a listed mode is not found");
    int count = static_cast<int>(mode.levels.size());
    for (int i = -1; i <= count; ++i) {
      std::string path = mode.GetLevelPath(i);
      if ((i < 0 || i == count) && !path.empty()) fuzz::Fail("a level outside the list has a path");
    }
  }
  return 0;
}
