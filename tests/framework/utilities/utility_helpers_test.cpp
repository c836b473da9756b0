/*
 * Checks small framework helpers against worked values: number, angle and array functions, a
 * generated cube mesh, scene-object helpers, a read-only map view and the parsing of host version
 * data. The pure helpers are called directly with literals, while the scene test first builds a
 * TestApp, because its objects, its camera and its coroutine live in a running app with stepped
 * game time. Log captures are declared ahead of the calls whose messages they check. The random
 * generator is shared state, so the shuffle comparison seeds it before each of its two runs.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/utility/android_version.h"
#include "framework/utility/read_only_dictionary.h"
#include "framework/utility/utility.h"

namespace ZelkFramework {
namespace {

using engine::Vec3;

TEST(UtilityHelpers, NumbersAnglesAndArrays) {
  // The expected numbers follow from folding the dotted parts as n * 10 + part. "1.10.0" goes 1,
  // then 10 + 10 = 20, then 200, so a part above 9 carries into the higher digits. A part that is
  // empty or not a number counts as 0: "1..5" goes 1, 10, 105.
  const std::pair<const char*, int> versions[] = {{"1.2.3", 123}, {"1.10.0", 200}, {"2", 2},
                                                  {"0.9.x", 90},  {"", 0},         {"1..5", 105}};
  for (auto [text, number] : versions) EXPECT_EQ(Utility::VersionNumberOf(text), number) << text;
  EXPECT_EQ(Utility::GetVersionNumber(), Utility::VersionNumberOf(DOODLEWIT_VERSION));

  EXPECT_FLOAT_EQ(Utility::Lerp(2, 6, 0.25f), 3);
  EXPECT_FLOAT_EQ(Utility::NormalizeFloat(3.14159f, 2), 3.14f);
  // An exact half rounds up here; rounding to the even neighbour would give 2.
  EXPECT_FLOAT_EQ(Utility::NormalizeFloat(2.5f, 0), 3);
  EXPECT_FLOAT_EQ(Utility::SignedAngleBetween({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90);
  // The same two vectors as above: turning the axis round flips the sign and keeps the size of the
  // angle.
  EXPECT_FLOAT_EQ(Utility::SignedAngleBetween({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), -90);
  // up x (1, 0, 0) points along -z: a vector with +z lies on the far side.
  EXPECT_FLOAT_EQ(Utility::AngleInDeg({1, 0, 0}, {0, 0, 1}), -90);
  EXPECT_FLOAT_EQ(Utility::AngleInDeg({1, 0, 0}, {0, 0, -1}), 90);

  EXPECT_EQ(Utility::ResizeArray<int>({1, 2, 3}, 5, 9), (std::vector<int>{1, 2, 3, 9, 9}));
  EXPECT_EQ(Utility::ResizeArray<int>({1, 2, 3}, 2, 9), (std::vector<int>{1, 2}));
  engine::testing::LogCapture log;
  // A negative length is answered with an empty array and one logged error, not with an exception.
  EXPECT_TRUE(Utility::ResizeArray<int>({1, 2, 3}, -1, 9).empty());
  EXPECT_EQ(log.Count(spdlog::level::err, "ResizeArray"), 1);
  std::vector<int> a{1, 2}, b{1, 2}, c{1, 3};
  EXPECT_TRUE(Utility::CompareArray(&a, &b));
  EXPECT_FALSE(Utility::CompareArray(&a, &c));
  EXPECT_FALSE(Utility::CompareArray<int>(&a, nullptr));
  std::map<std::string, int> m{{"a", 1}};
  EXPECT_EQ(Utility::GetValueOrDefault(m, std::string("a"), 7), 1);
  EXPECT_EQ(Utility::GetValueOrDefault(m, std::string("b"), 7), 7);

  float speed = 0.8f;
  EXPECT_EQ(Utility::GetParameterNameFast(ZELK_NAMED_ITEM(speed)), "speed");
  EXPECT_EQ(Utility::GetParameterNameSlow(ZELK_NAMED_ITEM(speed)), "speed");
  // Without braces in the captured text there is no name to cut out, and the answer is empty.
  EXPECT_EQ(Utility::GetParameterNameSlow(NamedItem{"", "no braces"}), "");

  // The same shuffle as the game's, from the same seed.
  engine::Random::Seed(4);
  std::vector<int> one(10), two(10);
  std::iota(one.begin(), one.end(), 0);
  two = one;
  Utility::ShuffleList(one);
  // The first shuffle has used up numbers from the generator, so it needs the same seed again or
  // the two orders would differ.
  engine::Random::Seed(4);
  GameHelper::Shuffle(two);
  EXPECT_EQ(one, two);
}

TEST(UtilityHelpers, ACubeHasFourCornersPerFaceOnItsSurface) {
  engine::testing::LogCapture log;
  MeshData cube = Utility::CreateCube({2, 4, 6}, true);
  // 6 faces x 4 corners = 24: corners are not shared between faces, since each needs the normal of
  // its own face. Two triangles per face give 6 x 2 x 3 = 36 indices.
  ASSERT_EQ(cube.vertices.size(), 24u);
  ASSERT_EQ(cube.normals.size(), 24u);
  ASSERT_EQ(cube.uv.size(), 24u);
  ASSERT_EQ(cube.triangles.size(), 36u);
  for (size_t i = 0; i < cube.vertices.size(); ++i) {
    // The size {2, 4, 6} is the full extent around the origin, so the faces lie at 1, 2 and 3. For
    // the normal (0, -1, 0) a corner has y = -2 and the dot product is 2; the absolute value on
    // the expected side covers such negative normals.
    Vec3 v = cube.vertices[i], n = cube.normals[i];
    // Each corner lies on the face its normal names.
    EXPECT_FLOAT_EQ(Vec3::Dot(v, n), std::abs(Vec3::Dot(Vec3(1, 2, 3), n)));
    EXPECT_LE(std::abs(v.x), 1.0f);
    EXPECT_LE(std::abs(v.y), 2.0f);
    EXPECT_LE(std::abs(v.z), 3.0f);
  }
  // Every triangle winds outwards: its normal agrees with the face's.
  for (size_t t = 0; t < cube.triangles.size(); t += 3) {
    Vec3 p0 = cube.vertices[static_cast<size_t>(cube.triangles[t])];
    Vec3 p1 = cube.vertices[static_cast<size_t>(cube.triangles[t + 1])];
    Vec3 p2 = cube.vertices[static_cast<size_t>(cube.triangles[t + 2])];
    Vec3 e1 = p1 - p0, e2 = p2 - p0;
    // The cross product of two edges points to the side the triangle faces. Swapping two of its
    // indices would reverse it and make the dot product below negative.
    Vec3 cross{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
    EXPECT_GT(Vec3::Dot(cross, cube.normals[static_cast<size_t>(cube.triangles[t])]), 0);
  }
  EXPECT_TRUE(log.Contains("no asset database"));
}

TEST(UtilityHelpers, SceneHelpers) {
  engine::testing::TestApp t;
  auto* camGo = engine::GameObject::Create("Camera");
  camGo->transform()->SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<engine::Camera>();
  // In front and behind, a point maps to the same screen place.
  Vec3 front = Utility::WorldToScreenPointProjected(*cam, {1, 2, 0});
  // With the camera at z = -10, this point is 10 units behind it and the one above 10 units in
  // front, which is why x and y can be compared directly.
  Vec3 behind = Utility::WorldToScreenPointProjected(*cam, {1, 2, -20});
  EXPECT_FLOAT_EQ(front.x, behind.x);
  EXPECT_FLOAT_EQ(front.y, behind.y);
  EXPECT_GT(behind.z, 0);

  EXPECT_FALSE(Utility::IsTemplate(camGo));
  auto* from = engine::GameObject::Create<engine::ui::RectTransform>("From");
  auto* to = engine::GameObject::Create<engine::ui::RectTransform>("To");
  auto* rf = engine::ui::RectOf(from);
  rf->SetAnchors({0, 0.5f}, {1, 0.5f});
  rf->SetAnchoredPosition({3, 4});
  rf->SetSizeDelta({-20, 80});
  Utility::CopyRectLayout(rf, engine::ui::RectOf(to));
  EXPECT_EQ(engine::ui::RectOf(to)->anchorMin(), engine::Vec2(0, 0.5f));
  EXPECT_EQ(engine::ui::RectOf(to)->anchoredPosition(), engine::Vec2(3, 4));
  EXPECT_EQ(engine::ui::RectOf(to)->sizeDelta(), engine::Vec2(-20, 80));

  // A component copy, onto an object that has none and onto one that has one already.
  auto* image = from->AddComponent<engine::ui::Image>();
  image->SetColor({1, 0, 0, 0.5f});
  image->SetRaycastTarget(false);
  auto* copy = dynamic_cast<engine::ui::Image*>(Utility::CopyComponent(image, to));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->color(), engine::Color(1, 0, 0, 0.5f));
  EXPECT_FALSE(copy->raycastTarget());
  // The second copy finds the Image already on the target, writes to it and returns that same
  // pointer, so the count stays at 1.
  EXPECT_EQ(Utility::CopyComponent(image, to), copy);
  EXPECT_EQ(to->GetComponents<engine::ui::Image>().size(), 1u);

  // The delayed call runs after its game time, not before.
  struct Host : engine::Behaviour {};
  // A coroutine needs a component to run on; this empty behaviour serves as one.
  auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  bool called = false;
  host->StartCoroutine(Utility::CRDelayFunction(0.5f, [&] { called = true; }));
  t.StepSeconds(0.4);
  EXPECT_FALSE(called);
  // 0.4 s + 0.2 s = 0.6 s, which is past the delay of 0.5 s.
  t.StepSeconds(0.2);
  EXPECT_TRUE(called);
}

TEST(ReadOnlyDictionaryTest, ReadsPassThroughAndChangesFail) {
  std::map<std::string, int> source{{"a", 1}, {"b", 2}};
  ReadOnlyDictionary<std::string, int> view(source);
  EXPECT_EQ(view.Count(), 2u);
  EXPECT_EQ(view["b"], 2);
  EXPECT_TRUE(view.ContainsKey("a"));
  EXPECT_TRUE(view.Contains({"a", 1}));
  // The key exists but its value is 1: Contains compares the whole pair, unlike ContainsKey.
  EXPECT_FALSE(view.Contains({"a", 2}));
  int v = 0;
  EXPECT_FALSE(view.TryGetValue("z", v));
  EXPECT_EQ(view.Keys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(view.Values(), (std::vector<int>{1, 2}));
  source["c"] = 3;  // a view, not a copy
  EXPECT_EQ(view.Count(), 3u);
  for (const auto& change :
       std::vector<std::function<void()>>{[&] { view.Add("d", 4); }, [&] { view.Remove("a"); },
                                          [&] { view.Set("a", 9); }, [&] { view.Clear(); }}) {
    // Caught by hand because the message is checked as well as the type. A call that returns
    // normally reaches ADD_FAILURE.
    try {
      change();
      ADD_FAILURE() << "a change went through";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "This dictionary is read-only");
    }
  }
  // "a", "b" and the "c" added through the source remain, so none of the four refused changes
  // reached the map.
  EXPECT_EQ(source.size(), 3u);
}

TEST(AndroidVersionTest, HostValuesFromOsRelease) {
  auto v = AndroidVersion::FromOsRelease(
      "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\nVERSION_ID=\"12\"\n"
      "VERSION_CODENAME=bookworm\n",
      "6.1.0-13-amd64");
  // The quotes around the value in the text are stripped.
  EXPECT_EQ(v.RELEASE, "12");
  EXPECT_EQ(v.CODENAME, "bookworm");
  EXPECT_EQ(v.BASE_OS, "debian");
  EXPECT_EQ(v.INCREMENTAL, "6.1.0-13-amd64");
  // The os-release text has no SDK number, so the field stays 0; the same holds for the running
  // host further down.
  EXPECT_EQ(v.SDK_INT, 0);
  EXPECT_EQ(v.ALL_VERSION,
            "BASE_OS: debian, CODENAME: bookworm, INCREMENTAL: 6.1.0-13-amd64, PREVIEW_SDK_INT: 0, "
            "RELEASE: 12, SDK: 0, SDK_INT: 0, SECURITY_PATCH: ");
  EXPECT_EQ(AndroidVersion::Get().SDK_INT, 0);
}

}  // namespace
}  // namespace ZelkFramework
