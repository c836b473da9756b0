// "Data/FloorConfigs": read as the game reads the data asset; it reads back as written.
#include "game/data/floor_configs.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  fuzz::ReadContentRecord<FloorConfigs>(fuzz::Text(data, size));
  return 0;
}
