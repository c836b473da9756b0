/*
 * Runs the Resources calls against a small assets folder written to disk for each test: path
 * checks, extension lookup, loading JSON into records and listing folders. The fixture writes the
 * files and links first and then starts a TestApp with that folder as its assets, after which the
 * static Resources functions read from it. Refusals and failed loads are checked through both the
 * return value and the warnings in the app's log.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <fstream>

#include "engine/testing/harness.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;
using engine::testing::TempDir;
using engine::testing::TestApp;
using engine::testing::TestAppOptions;

struct ModeInfo {
  int mode = 0;
  // DataAssetsLoadIntoRecords looks for this default to see that a failed load left the record
  // alone.
  std::string name = "none";
  std::vector<int> levels;
};
// These names are the JSON keys. The chapter files give only "name" and still load, so an absent
// field is no error.
ENGINE_RECORD(ModeInfo, mode, name, levels)

void Write(const fs::path& p, const std::string& text) {
  // An ofstream does not create folders, and without them the write would fail silently.
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// A small content pack in a temporary folder, with a secret beside it.
class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() {
    fs::path a = root_.path() / "assets";
    Write(a / "Data/ModeInfo.json", R"({"mode": 2, "name": "Draw", "levels": [1, 2]})");
    Write(a / "Data/Broken.json", R"({"mode": 2,)");
    Write(a / "Data/List.json", "[1, 2]");
    Write(a / "Data/Chapters/b.json", R"({"name": "b"})");
    Write(a / "Data/Chapters/a.json", R"({"name": "a"})");
    Write(a / "Data/Chapters/C.json", R"({"name": "C"})");
    Write(a / "Data/Chapters/notes.txt", "x");
    Write(a / "Data/Chapters/deeper/d.json", R"({"name": "d"})");
    Write(a / "Sprites/icon.png", "png");
    Write(a / "Sprites/icon.svg", "<svg/>");
    Write(root_.path() / "secret.json", R"({"name": "secret"})");
    // Both links have valid names inside the assets but lead to the file beside them, so only a
    // check of the link's target can refuse them.
    fs::create_symlink(root_.path() / "secret.json", a / "Data/Chapters/link.json");
    fs::create_symlink(root_.path() / "secret.json", a / "Data/Leak.json");
    TestAppOptions options;
    options.assetsDir = a;
    app_ = std::make_unique<TestApp>(options);
  }
  // Declared before app_ so that it is destroyed after it: the app is gone before its folder is.
  TempDir root_;
  std::unique_ptr<TestApp> app_;
};

TEST_F(ResourcesTest, PathChecks) {
  struct Case {
    // A std::string, since the last case holds a null character: its explicit length of 7 keeps
    // the "\0x" that a plain C string would cut off, leaving "Data/".
    std::string path;
    bool valid;
  } cases[] = {
      {"Data/ModeInfo", true},
      {"NewLevels/Draw/Draw_01", true},
      {"UI/Popup/WinPopup", true},
      {"", false},
      {"/etc/passwd", false},
      {"../secret", false},
      {"Data/../../secret", false},
      {"Data/..", false},
      {"Data/./ModeInfo", false},
      {"Data//ModeInfo", false},
      {"Data/", false},
      {"Data\\..\\..\\secret", false},
      {"C:/Windows", false},
      {"Data/Mode\nInfo", false},
      {std::string("Data/\0x", 7), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Resources::IsValidPath(c.path), c.valid) << c.path;
    if (!c.valid) {
      EXPECT_FALSE(Resources::Resolve(c.path)) << c.path;
    }
  }
  // A link out of the assets folder is refused although the path itself is fine.
  EXPECT_FALSE(Resources::Resolve("Data/Leak"));
  // The count spans the whole test, so the table's refused paths and the link together log this
  // only once.
  EXPECT_EQ(app_->log().Count(spdlog::level::warn, "outside the assets folder"), 1);
}

TEST_F(ResourcesTest, ExtensionsAreTriedInOrder) {
  // icon.png exists too, so this pins .svg ahead of .png in the default order.
  auto svg = Resources::Resolve("Sprites/icon");
  ASSERT_TRUE(svg);
  EXPECT_EQ(svg->filename(), "icon.svg");
  auto png = Resources::Resolve("Sprites/icon", {".png"});
  ASSERT_TRUE(png);
  EXPECT_EQ(png->filename(), "icon.png");
  EXPECT_TRUE(Resources::Resolve("Sprites/icon.png"));
  EXPECT_FALSE(Resources::Resolve("Sprites/missing"));
}

TEST_F(ResourcesTest, DataAssetsLoadIntoRecords) {
  ModeInfo info;
  ASSERT_TRUE(Resources::LoadRecord("Data/ModeInfo", info));
  EXPECT_EQ(info.mode, 2);
  EXPECT_EQ(info.name, "Draw");
  EXPECT_EQ(info.levels, (std::vector<int>{1, 2}));

  struct Bad {
    const char* path;
    const char* warning;
  } bad[] = {{"Data/Missing", "is missing"},
             {"Data/Broken", "does not parse"},
             {"Data/List", "expected shape"}};
  for (const auto& b : bad) {
    // Cleared for each case, so that the counts below belong to this load alone.
    app_->log().Clear();
    ModeInfo kept;
    EXPECT_FALSE(Resources::LoadRecord(b.path, kept)) << b.path;
    EXPECT_EQ(kept.name, "none") << b.path;
    EXPECT_EQ(app_->log().Count(spdlog::level::warn), 1) << b.path;
    EXPECT_EQ(app_->log().Count(spdlog::level::warn, b.warning), 1) << b.path;
  }
}

TEST_F(ResourcesTest, FolderListingIsSortedAndStaysInside) {
  // Order is by byte value, so "C" (67) comes before "a" (97). The text file, the subfolder's
  // d.json and the link leading outside are left out, and names come back without their extension,
  // ready to be loaded.
  EXPECT_EQ(Resources::ListFolder("Data/Chapters"),
            (std::vector<std::string>{"Data/Chapters/C", "Data/Chapters/a", "Data/Chapters/b"}));
  // A trailing slash is accepted here, although IsValidPath refuses "Data/".
  EXPECT_EQ(Resources::ListFolder("Data/Chapters/", ".txt"),
            (std::vector<std::string>{"Data/Chapters/notes"}));
  EXPECT_TRUE(Resources::ListFolder("Data/Nothing").empty());
  EXPECT_TRUE(Resources::ListFolder("../").empty());
  auto all = Resources::LoadAllRecords<ModeInfo>("Data/Chapters");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].name, "C");
  EXPECT_EQ(all[2].name, "b");
}

}  // namespace
