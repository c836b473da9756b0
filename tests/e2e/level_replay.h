// A level played through the real game: a first run of the built doodlewit makes a data folder,
// the editor keys of its key-value store pick a level of a mode's list, and the next run starts
// that level at once and replays an input script (README "Start-up and the first launch").
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/platform/key_value_store.h"
#include "engine/testing/harness.h"

namespace e2e {

inline const std::filesystem::path kGame =
    std::filesystem::path(DOODLEWIT_BINARY_DIR) / "app" / "doodlewit";
inline const std::filesystem::path kScripts =
    std::filesystem::path(DOODLEWIT_SOURCE_DIR) / "tests" / "e2e";

inline std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class LevelReplay : public ::testing::Test {
 protected:
  // `device` is the run's device id, `folder` the data folder's name.
  LevelReplay(std::string device, const char* folder) : device_(std::move(device)), data{folder} {}

  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(kGame)) << kGame << " is built with the tests";
    int status = -1;
    std::string out = Run(" --seconds 1", status);
    ASSERT_EQ(status, 0) << out;
  }
  // Starts level `index` of the mode's list and replays `script` (under tests/e2e unless a
  // whole path; none when empty) for `seconds`, with the game's further `flags`; the log.
  std::string Play(const char* mode, int index, int seconds, const std::filesystem::path& script,
                   const std::string& flags = "") {
    {
      engine::KeyValueStore store(data.path() / engine::KeyValueStore::kFileName);
      store.SetInt("EditorLevel", index);
      store.SetString("EditorMode", mode);
    }
    std::string args = " --seconds " + std::to_string(seconds) + flags;
    if (!script.empty()) args += " --input-script " + Quote(kScripts / script);
    int status = -1;
    std::string out = Run(args, status);
    EXPECT_EQ(status, 0) << out;
    return out;
  }

 private:
  // The game headless on the data folder, with `flags`; its whole output.
  std::string Run(const std::string& flags, int& status) {
    const std::string command = "DOODLEWIT_DEVICE_ID=" + device_ + " " + Quote(kGame) +
                                " --headless --data-dir " + Quote(data.path()) + flags + " 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    status = pclose(pipe);
    return out;
  }

  std::string device_;

 protected:
  engine::testing::TempDir data;
};

}  // namespace e2e
