#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/harness.h"
#include "framework/ui/init_params.h"

namespace ZelkFramework {
namespace {

TEST(InitParams, ArgumentsReadByPositionWithFallbacks) {
  engine::testing::LogCapture log;
  int called = 0;
  const InitParams args = {
      100, "chapter", 2.5, true, std::function<void()>([&] { ++called; }), std::any{}};
  EXPECT_EQ(ArgAt<int>(args, 0), 100);
  EXPECT_FLOAT_EQ(ArgAt<float>(args, 0), 100.0f);     // numbers read as other numbers
  EXPECT_EQ(ArgAt<std::string>(args, 1), "chapter");  // a literal reads as text
  EXPECT_EQ(ArgAt<int>(args, 2), 2);
  EXPECT_TRUE(ArgAt<bool>(args, 3));
  ASSERT_NE(ArgPtr<std::function<void()>>(args, 4), nullptr);
  (*ArgPtr<std::function<void()>>(args, 4))();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(log.Count(spdlog::level::warn), 0);

  // Absent (past the end, or an empty value): the fallback, quietly.
  EXPECT_EQ(ArgAt<int>(args, 5, 7), 7);
  EXPECT_EQ(ArgAt<int>(args, 9, 7), 7);
  EXPECT_EQ(ArgPtr<int>(args, 9), nullptr);
  EXPECT_FALSE(HasArg(args, 5));
  EXPECT_EQ(log.Count(spdlog::level::warn), 0);

  // Present but of another kind: the fallback and a warning naming the position.
  EXPECT_EQ(ArgAt<int>(args, 1, -1), -1);
  EXPECT_FALSE(ArgAt<bool>(args, 0, false));  // a number is not a bool
  EXPECT_EQ(log.Count(spdlog::level::warn, "argument 1"), 1);
  EXPECT_EQ(log.Count(spdlog::level::warn, "argument 0"), 1);
}

}  // namespace
}  // namespace ZelkFramework
