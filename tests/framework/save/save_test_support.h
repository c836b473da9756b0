// A small saved record and file helpers for the save storage tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "framework/save/i_save_data.h"
#include "framework/save/save_game_manager.h"

namespace savetest {

struct Progress {
  int coins = 0;
  std::string name = "new";
};
ENGINE_RECORD(Progress, coins, name)

class Record : public ZelkFramework::ISaveData {
 public:
  Progress state;
  std::vector<std::string> received;  // every text SetData was given
  int notified = 0;
  bool throwOnGet = false;
  bool throwOnSet = false;     // for a non-empty text
  bool throwOnNotify = false;  // once
  bool changed = false;

  engine::json::Json GetData() override {
    if (throwOnGet) throw std::runtime_error("cannot serialise");
    return engine::json::Write(state);
  }
  void SetData(const std::string& data) override {
    received.push_back(data);
    if (throwOnSet && !data.empty()) throw std::runtime_error("bad record");
    state = Progress{};
    if (!data.empty()) engine::json::FromText(data, state);
  }
  void OnAllDataLoaded() override {
    ++notified;
    if (throwOnNotify) {
      throwOnNotify = false;
      throw std::runtime_error("cannot finish loading");
    }
  }
  void RegisterSaveData() override {}
  bool DataChanged() const override { return changed; }
  void SetDataChanged(bool value) override { changed = value; }

  void Change(int coins) {
    state.coins = coins;
    changed = true;
  }
};

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A plain save text scrambled with `key`, as the game writes it.
inline std::vector<uint8_t> Scrambled(const std::string& text, const std::string& key) {
  std::vector<uint8_t> bytes(text.begin(), text.end());
  ZelkFramework::SaveGameManager::Scramble(bytes, key);
  return bytes;
}

}  // namespace savetest
