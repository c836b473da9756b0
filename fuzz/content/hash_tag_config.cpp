// "Data/HashTagConfig": read as the game reads the data asset; it reads back as written.
#include "game/data/hash_tag_config.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  fuzz::ReadContentRecord<HashTagConfig>(fuzz::Text(data, size));
  return 0;
}
