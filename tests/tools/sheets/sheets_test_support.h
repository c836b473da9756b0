// A copy of a small pack for each test, and the sheets that go with it.
#pragma once

#include <filesystem>
#include <string>

#include "engine/testing/harness.h"
#include "tools/sheets/csv.h"
#include "tools/sheets/pack_files.h"

namespace sheetstest {

inline const std::filesystem::path kFixtures =
    std::filesystem::path(DOODLEWIT_TEST_FIXTURES) / "sheets";

inline std::string ReadFixture(const std::string& name) {
  std::string text, error;
  ReadTextFile(kFixtures / name, text, error);
  return text;
}

inline Table FixtureTable(const std::string& name) {
  return ReadGoogleSheet::GetTable(ReadFixture(name));
}

// `text` with its first `from` replaced by `to`.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Every file under `folder` with its text, for "nothing changed" checks.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::string text, error;
    ReadTextFile(e.path(), text, error);
    files[e.path().lexically_relative(folder).string()] = text;
  }
  return files;
}

class PackCopy {
 public:
  explicit PackCopy(const std::filesystem::path& from = kFixtures / "pack") {
    std::filesystem::copy(from, path(), std::filesystem::copy_options::recursive);
  }
  std::filesystem::path path() const { return dir_.path() / "pack"; }

 private:
  engine::testing::TempDir dir_;
};

}  // namespace sheetstest
