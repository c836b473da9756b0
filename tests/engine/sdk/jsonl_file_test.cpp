// The stand-ins' output files: one JSON object per line, moved aside to ".1" at the size limit.
#include "engine/sdk/jsonl_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/harness.h"

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(JsonLinesFile, AppendsLinesAndMovesAFullFileAside) {
  engine::testing::TestApp t;
  // The limit is in bytes and counts the line about to be written.
  engine::sdk::JsonLinesFile file("out.jsonl", 100);
  auto line = [](int i) {
    engine::json::Json j = engine::json::Json::object();
    j["n"] = i;
    j["pad"] = std::string(20, 'x');
    return j;
  };
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(file.Append(line(i)));  // 37 bytes a line
  const auto main = t.dataDir() / "out.jsonl";
  const auto old = t.dataDir() / "out.jsonl.1";
  EXPECT_EQ(Lines(old).size(), 2u) << "a third line would pass the limit";
  EXPECT_EQ(Lines(main).size(), 1u);
  EXPECT_EQ(Lines(main)[0], R"({"n":6,"pad":"xxxxxxxxxxxxxxxxxxxx"})");
  EXPECT_LE(std::filesystem::file_size(old), 100u);
  EXPECT_EQ(engine::sdk::IsoUtcNow(), "2025-01-15T10:00:00.000Z");
}

}  // namespace
