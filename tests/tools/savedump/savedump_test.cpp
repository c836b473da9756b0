/*
 * Runs the built savedump tool as a child process on a scrambled save file and checks the JSON it
 * prints and its exit codes.
 */
#include <gtest/gtest.h>


#include <filesystem>
#include <string>

#include "../../framework/save/save_test_support.h"
#include "engine/testing/harness.h"

namespace {

const std::filesystem::path kTool =
    std::filesystem::path(DOODLEWIT_BINARY_DIR) / "tools" / "doodlewit-savedump";

// Error text is dropped, so `output` can be parsed whole as JSON.
engine::testing::CommandResult RunTool(const std::string& args) {
  return engine::testing::RunCommand(kTool.string() + " " + args + " 2>/dev/null");
}

TEST(SaveDump, PrintsEveryRecordAsJsonForTheRightDevice) {
  ASSERT_TRUE(std::filesystem::exists(kTool)) << kTool << " is built with the tests";
  engine::testing::TempDir folder;
  auto file = folder.path() / "save";
  savetest::WriteBytes(
      file, savetest::Scrambled(
                R"({"_keys":["GameDataSave","odd"],"_values":["{\"coins\":12}","not json"]})",
                "device-a"));

  auto ok = RunTool(file.string() + " --device-id device-a");
  EXPECT_EQ(ok.exitCode, 0);
  auto json = engine::json::Parse(ok.output);
  ASSERT_TRUE(json) << ok.output;
  // A value that is itself JSON text comes out as an object, any other as a plain string.
  EXPECT_EQ((*json)["GameDataSave"]["coins"], 12);
  EXPECT_EQ((*json)["odd"], "not json");

  // The exit code tells a wrong device id (2) from a missing file (1).
  EXPECT_EQ(RunTool(file.string() + " --device-id device-b").exitCode, 2);
  EXPECT_EQ(RunTool((folder.path() / "missing").string() + " --device-id device-a").exitCode, 1);
}

}  // namespace
