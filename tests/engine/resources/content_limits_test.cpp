/*
 * Counts the points in small SVG texts, then has the texture loader meet pictures over the point
 * or byte limit. The first test calls SvgPointCount directly. The second writes files to a
 * temporary folder, starts a TestApp on it, and reads the outcome from TextureCache::Info and the
 * log.
 */
#include "engine/resources/content_limits.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/texture.h"
#include "engine/testing/harness.h"

namespace {

using engine::SvgPointCount;

TEST(ContentLimits, SvgPointsAreTheNumbersOfPathsAndPolygonsTwoToAPoint) {
  struct Case {
    const char* svg;
    // Numbers are halved and an odd one rounds up: the unclosed "1 2 3" gives 2.
    size_t points;
  } cases[] = {
      {R"(<path d="M0 0 L10 10 L20 0Z"/>)", 3},
      {R"(<polygon points="0,0 10,10 20,0"/><polyline points='1 2 3 4'/>)", 5},
      {R"(<path d = "M1.5.5-2-3"/>)", 2},        // 1.5 .5 -2 -3
      {R"(<path d="m1e-3,2E+4 1.5e2 7"/>)", 2},  // exponents belong to their number
      {R"(<rect width="10" height="20" id="d1"/>)", 0},
      {R"(<g data-d="1 2 3 4" d2="5 6"><path d="0 0"/></g>)", 1},
      {R"(<path d="1 2 3)", 2},  // an unclosed attribute counts to the end
  };
  for (const auto& c : cases) EXPECT_EQ(SvgPointCount(c.svg), c.points) << c.svg;
}

// Pictures far beyond any real art are not loaded (logged, nothing drawn); real ones are.
TEST(ContentLimits, TheImageLoaderRefusesPicturesBeyondTheLimits) {
  engine::testing::TempDir assets;
  auto write = [&](const char* name, const std::string& text) {
    std::ofstream(assets.path() / name, std::ios::binary) << text;
  };
  const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">)";
  std::string many = head + R"(<path d="M0 0)";
  // With the leading M0 0 this makes svgPoints + 1 points, one too many, at only 5 bytes each, so
  // the byte limit stays far off.
  for (size_t i = 0; i < engine::Limits().svgPoints; ++i) many += " L1 2";
  write("many.svg", many + R"("/></svg>)");
  // The padding alone fills the byte limit, so the tags take it over.
  write("large.svg", head + std::string(engine::Limits().svgBytes, ' ') + "</svg>");
  write("fine.svg", head + R"(<path d="M0 0 L100 50"/></svg>)");

  engine::testing::TestAppOptions options;
  options.assetsDir = assets.path();
  engine::testing::TestApp app(options);
  for (const char* name : {"many", "large"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(engine::TextureCache::Info(name).nativeSize, (engine::Vec2{0, 0}));
  }
  // The texts spell out both limits, so a change to Limits() must be made here too.
  EXPECT_EQ(app.log().Count(spdlog::level::warn, "points; at most 20000 are loaded"), 1);
  EXPECT_EQ(app.log().Count(spdlog::level::warn, "bytes; at most 2097152 are loaded"), 1);
  EXPECT_EQ(engine::TextureCache::Info("fine").nativeSize, (engine::Vec2{100, 50}));
}

}  // namespace
