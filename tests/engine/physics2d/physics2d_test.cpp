/*
 * Checks 2D shape queries against geometry worked out by hand: point tests on polygons, circles
 * and boxes, circle overlaps, rays and swept circles. The fixture gives each test its own App and
 * builds one game object per collider. The Physics2D queries search the whole scene, while a
 * collider's own OverlapPoint looks at that shape alone. Moves, resizes, disabling and destruction
 * show in the next query, with no app step in between.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"

namespace {

using engine::Physics2D;
using engine::Vec2;

struct Physics2DTest : ::testing::Test {
  engine::App app;
  template <class T>
  T* Make(const char* name, engine::Vec3 pos = {}) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(pos);
    return go->AddComponent<T>();
  }
  engine::PolygonCollider2D* Polygon(std::vector<Vec2> pts, engine::Vec3 pos = {}) {
    auto* p = Make<engine::PolygonCollider2D>("poly", pos);
    p->SetPoints(std::move(pts));
    return p;
  }
};

// A square ring drawn as one path that runs into the hole and back along the same bridge.
const std::vector<Vec2> kSelfTouchingRing = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 2}, {1, 2},
                                             {1, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 2}, {0, 2}};
// A U: two arms with a notch between them.
const std::vector<Vec2> kConcaveU = {{0, 0}, {3, 0}, {3, 3}, {2, 3},
                                     {2, 1}, {1, 1}, {1, 3}, {0, 3}};

TEST_F(Physics2DTest, PointInConcaveAndSelfTouchingPolygons) {
  struct Case {
    const std::vector<Vec2>* shape;
    Vec2 p;
    bool inside;
  };
  // Points on an edge or a vertex count as inside; those in the open notch or the hole do not.
  const Case cases[] = {
      {&kConcaveU, {0.5f, 2.5f}, true},
      {&kConcaveU, {1.5f, 2}, false},  // arm; notch
      {&kConcaveU, {1.5f, 1}, true},
      {&kConcaveU, {1.5f, 0.5f}, true},  // notch floor edge; base
      {&kConcaveU, {3, 1.5f}, true},
      {&kConcaveU, {3.001f, 1.5f}, false},  // on an edge; just out
      {&kConcaveU, {2, 3}, true},
      {&kConcaveU, {1.5f, 3}, false},  // vertex; across the notch top
      {&kSelfTouchingRing, {2, 2}, false},
      {&kSelfTouchingRing, {0.5f, 0.5f}, true},
      {&kSelfTouchingRing, {0.5f, 2}, true},  // on the doubled bridge
      {&kSelfTouchingRing, {2, 3.5f}, true},
      {&kSelfTouchingRing, {1, 1}, true},  // inner corner
  };
  for (const Case& c : cases) {
    // The answer must not depend on the winding, so each row also runs with its points reversed,
    // on a copy since the shapes are shared.
    for (bool reversed : {false, true}) {
      auto pts = *c.shape;
      if (reversed) std::reverse(pts.begin(), pts.end());
      auto* poly = Polygon(pts);
      SCOPED_TRACE(::testing::Message() << c.p.x << "," << c.p.y << (reversed ? " reversed" : ""));
      EXPECT_EQ(poly->OverlapPoint(c.p), c.inside);
      EXPECT_EQ(Physics2D::Raycast(c.p, {0, 0}, 10) ? true : false,
                c.inside);  // the zero-length cast
      // A polygon left over from this round could answer the next round's Raycast.
      engine::Object::Destroy(poly->gameObject());
      app.Step();
    }
  }
}

TEST_F(Physics2DTest, HolesAsPathsAndWorldTransform) {
  auto* poly = Polygon({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
  // A point inside both paths is out: path 1 cuts a hole from -1 to 1 into the square.
  poly->SetPath(1, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
  EXPECT_FALSE(poly->OverlapPoint({0, 0}));
  EXPECT_TRUE(poly->OverlapPoint({1.5f, 0}));
  // Moved, turned a quarter and doubled: the local point (1.5, 0) is now at (5, 3).
  auto* tr = poly->transform();
  // (1.5, 0) doubles to (3, 0), turns to (0, 3) and moves to (5, 3). World (5, 0) is the local
  // origin, in the hole. The outer square becomes 8 wide around x = 5, so it starts at 1.
  tr->SetPosition({5, 0, 0});
  tr->SetLocalRotation(90);
  tr->SetLocalScale({2, 2, 1});
  EXPECT_TRUE(poly->OverlapPoint({5, 3}));
  EXPECT_FALSE(poly->OverlapPoint({5, 0}));
  EXPECT_FALSE(poly->OverlapPoint({0.5f, 0}));
  auto b = poly->WorldBounds();
  EXPECT_NEAR(b.x, 1, 1e-5);
  EXPECT_NEAR(b.width, 8, 1e-5);
}

TEST_F(Physics2DTest, CircleAndBoxWithOffsetsAndScale) {
  auto* c = Make<engine::CircleCollider2D>("c", {1, 1, 0});
  c->radius = 0.5f;
  c->offset = {1, 0};
  c->transform()->SetLocalScale({2, 1, 1});  // the larger scale sizes the circle
  // The offset is scaled too: 1 * 2 puts the centre at (3, 1), and the radius is 0.5 * 2 = 1. The
  // first point is 0.9 away, the second 1.1 above the centre.
  EXPECT_TRUE(c->OverlapPoint({3.9f, 1}));
  EXPECT_FALSE(c->OverlapPoint({3.9f, 2.1f}));
  auto* b = Make<engine::BoxCollider2D>("b", {-3, 0, 0});
  b->size = {2, 1};
  b->offset = {0, 1};
  // The box spans x -4 to -2 and y 0.5 to 1.5, so this is its very corner. With height 3 it
  // reaches down to -0.5.
  EXPECT_TRUE(b->OverlapPoint({-2, 1.5f}));
  EXPECT_FALSE(b->OverlapPoint({-3, 0.4f}));
  b->size = {2, 3};  // a changed size is picked up
  EXPECT_TRUE(b->OverlapPoint({-3, 0}));
}

TEST_F(Physics2DTest, OverlapCircleReturnsEveryHit) {
  auto* circle = Make<engine::CircleCollider2D>("circle", {0, 0, 0});
  auto* box = Make<engine::BoxCollider2D>("box", {2, 0, 0});
  auto* far = Polygon({{0, 0}, {1, 0}, {0, 1}}, {10, 10, 0});
  // Circle and box both end 0.5 from the query's centre, so a radius of 0.55 touches both. The
  // triangle's left side at x = 10 is also 0.5 from 9.5, which 0.51 reaches and 0.49 does not.
  auto hits = Physics2D::OverlapCircleAll({1.0f, 0}, 0.55f);
  EXPECT_EQ(hits.size(), 2u);
  EXPECT_NE(std::find(hits.begin(), hits.end(), circle), hits.end());
  EXPECT_NE(std::find(hits.begin(), hits.end(), box), hits.end());
  EXPECT_TRUE(Physics2D::OverlapCircleAll({9.5f, 10.2f}, 0.51f).size() == 1);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({9.5f, 10.2f}, 0.49f).empty());
  // A cast with no direction is the same test.
  EXPECT_EQ(Physics2D::CircleCastAll({1.0f, 0}, 0.55f, {0, 0}, 10).size(), 2u);
  (void)far;
}

TEST_F(Physics2DTest, TopmostPickSmallestZThenLastAdded) {
  auto* back = Make<engine::BoxCollider2D>("back", {0, 0, 0.01f});
  auto* a = Make<engine::BoxCollider2D>("a", {0, 0, -1});
  auto* b = Make<engine::BoxCollider2D>("b", {0, 0, -1});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), b);
  auto all = Physics2D::OverlapPointAll({0, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1], a);
  EXPECT_EQ(all[2], back);
  // Skipped: disabled colliders, inactive objects, layers outside the mask.
  b->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), a);
  a->gameObject()->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), back);
  back->gameObject()->SetLayer(2);  // Ignore Raycast
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  // The default mask leaves layer 2 out; naming its bit, or passing kAllLayers as below, finds the
  // box again.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << 2), back);
  a->gameObject()->SetActive(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), a);
  engine::Object::Destroy(a->gameObject());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, engine::kAllLayers), back);
}

TEST_F(Physics2DTest, RaysAndSweptCircles) {
  auto* box = Make<engine::BoxCollider2D>("box", {5, 0, 0});
  auto* ball = Make<engine::CircleCollider2D>("ball", {0, 5, 0});
  // The direction's length of 2 does not scale the distance. The near face is at 5 - 0.5 = 4.5,
  // and the fraction is 4.5 / 10.
  auto hit = Physics2D::Raycast({0, 0}, {2, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, box);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5);
  EXPECT_NEAR(hit.fraction, 0.45f, 1e-5);
  EXPECT_NEAR(hit.normal.x, -1, 1e-5);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4));
  auto up = Physics2D::Raycast({0, 0}, {0, 1});
  ASSERT_TRUE(up);
  EXPECT_NEAR(up.distance, 4.5f, 1e-5);
  EXPECT_NEAR(Physics2D::Raycast({5, 0}, {1, 0}, 3).distance, 0, 1e-6);  // starts inside
  // Contact comes when the centres are 0.5 + 0.25 apart, so after 5 - 0.75 = 4.25.
  auto swept = Physics2D::CircleCast({0, 0}, 0.25f, {0, 1}, 10);
  ASSERT_TRUE(swept);
  EXPECT_EQ(swept.collider, ball);
  EXPECT_NEAR(swept.distance, 4.25f, 1e-4);
  // The diagonal passes both shapes about 3.5 units from their centres.
  EXPECT_TRUE(Physics2D::CircleCastAll({0, 0}, 0.25f, {1, 1}, 10).empty());
  (void)ball;
}

}  // namespace
