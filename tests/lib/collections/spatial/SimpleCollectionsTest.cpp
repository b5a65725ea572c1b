/*
 * Runs the brute-force point, box and sphere collections through adds, moves, removals and
 * queries, and compares counts, return values and walk order with values worked out by hand. The
 * three differ in how they match an entry: points compare exactly, while boxes and spheres accept
 * tiny differences. Walks read the live collection, so a change to it ends a walk already begun.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lib/collections/spatial/Simple3DBoundsCollection.h"
#include "lib/collections/spatial/Simple3DCollection.h"
#include "lib/collections/spatial/Simple3DSphereCollection.h"
#include "lib/math/volumes/Sphere.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using engine::Bounds;
using engine::Vector3;
using Stagio_Tools::Collections::Simple3DBoundsCollection;
using Stagio_Tools::Collections::Simple3DCollection;
using Stagio_Tools::Collections::Simple3DSphereCollection;
using Stagio_Tools::Core::Sphere;

class SimpleCollectionsTest : public testsupport::WorldTest {};

template <class C>
std::vector<std::string> Items(const C& c) {
  return std::vector<std::string>(c.begin(), c.end());
}

TEST_F(SimpleCollectionsTest, PointsDuplicatesAndExactPositions) {
  for (bool duplicates : {false, true}) {
    Simple3DCollection<std::string> c(duplicates);
    c.Add("a", {1, 2, 3});
    c.Add("a", {1, 2, 3});
    // Without duplicates the second Add of the same pair is dropped, giving 1. With them Remove
    // takes one copy of the two, so Contains is still true afterwards.
    EXPECT_EQ(c.Count(), duplicates ? 2 : 1);
    EXPECT_TRUE(c.Remove("a", {1, 2, 3}));
    EXPECT_EQ(c.Count(), duplicates ? 1 : 0);
    EXPECT_EQ(c.Contains("a", {1, 2, 3}), duplicates);
    c.Clear();
    c.Add("a", {0, 0, 0});
    c.Add("a", {0, 0, 0.000001f});
    // Positions are compared exactly: points 0.000001 apart are two entries even when duplicates
    // are refused.
    EXPECT_EQ(c.Count(), 2);
    EXPECT_FALSE(c.Remove("b", {0, 0, 0}));
    EXPECT_FALSE(c.MoveItem("b", {0, 0, 0}, {1, 1, 1}));
    c.Clear();
    c.Add("a", {0, 0, 0});
    EXPECT_EQ(c.Count(), 1);
  }
}

TEST_F(SimpleCollectionsTest, PointsRemovalOrderAndMerge) {
  Simple3DCollection<std::string> c(false);
  c.Add("A", {0, 0, 0});
  c.Add("B", {1, 0, 0});
  c.Add("C", {2, 0, 0});
  c.Remove("A", {0, 0, 0});
  // Remove fills the hole with the last entry, so A, B, C becomes C, B.
  EXPECT_EQ(Items(c), (std::vector<std::string>{"C", "B"}));

  Simple3DCollection<std::string> m(false);
  m.Add("a", {0, 0, 0});
  m.Add("b", {5, 0, 0});
  m.Add("a", {1, 0, 0});
  m.Add("c", {6, 0, 0});
  // Moving "a" onto its twin at x = 1 merges the two. Unlike Remove, the merge keeps the others in
  // order: a, b, a, c becomes b, a, c.
  EXPECT_TRUE(m.MoveItem("a", {0, 0, 0}, {1, 0, 0}));
  EXPECT_EQ(Items(m), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(m.Count(), 3);
  EXPECT_FALSE(m.Contains("a", {0, 0, 0}));
  // A move onto its own position must not count as meeting a twin, or the entry would vanish.
  EXPECT_TRUE(m.MoveItem("a", {1, 0, 0}, {1, 0, 0}));
  EXPECT_TRUE(m.Contains("a", {1, 0, 0}));
  EXPECT_TRUE(m.MoveItem("a", {1, 0, 0}, {2, 0, 0}));
  EXPECT_TRUE(m.Contains("a", {2, 0, 0}));

  Simple3DCollection<std::string> d(true);
  d.Add("a", {0, 0, 0});
  d.Add("a", {1, 0, 0});
  // With duplicates allowed nothing merges, so both entries end up at x = 1.
  EXPECT_TRUE(d.MoveItem("a", {0, 0, 0}, {1, 0, 0}));
  EXPECT_EQ(d.Count(), 2);
}

TEST_F(SimpleCollectionsTest, ShapeCastAndWalks) {
  Simple3DCollection<std::string> c(false);
  auto empty = c.ShapeCast(Sphere({0, 0, 0}, 1));
  EXPECT_EQ(std::distance(empty.begin(), empty.end()), 0);
  c.Add("on", {1, 0, 0});
  c.Add("off", {1.01f, 0, 0});
  c.Add("in", {0, 0.5f, 0});
  auto cast = c.ShapeCast(Sphere({0, 0, 0}, 1));
  // A point exactly at the radius counts as inside, and one at 1.01 does not.
  EXPECT_EQ(std::vector<std::string>(cast.begin(), cast.end()), (std::vector<std::string>{"on", "in"}));
  c.Add("late", {0, 0, 0});
  // The cast is evaluated on each walk, so the range made before "late" was added finds it too.
  EXPECT_EQ(std::vector<std::string>(cast.begin(), cast.end()), (std::vector<std::string>{"on", "in", "late"}));

  auto walk = cast.begin();
  c.Remove("late", {0, 0, 0});
  EXPECT_THROW(++walk, sys::InvalidOperationException);
  auto all = c.begin();
  c.Clear();
  // Even reading the current item fails once the collection has changed, not just stepping on.
  EXPECT_THROW(*all, sys::InvalidOperationException);
}

TEST_F(SimpleCollectionsTest, Boxes) {
  Simple3DBoundsCollection<std::string> c;
  c.Add("a", Bounds({0, 0, 0}, {2, 2, 2}));
  c.Add("a", Bounds({0, 0, 0.000001f}, {2, 2, 2}));
  // Boxes match with a tolerance, so the second "a", shifted by 0.000001, is a duplicate.
  EXPECT_EQ(c.Count(), 1);
  c.Add("b", Bounds({3, 0, 0}, {2, 2, 2}));  // shares the face x = 2 with the query below
  c.Add("c", Bounds({10, 0, 0}, {2, 2, 2}));
  EXPECT_EQ(c.FindInBounds(Bounds({1, 0, 0}, {2, 2, 2})), (std::vector<std::string>{"a", "b"}));
  // "c"'s nearest face is 9 - 5.5 = 3.5 away, "a"'s 4.5.
  EXPECT_EQ(c.FindInRadius({5.5f, 0, 0}, 3.5f), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(c.FindInRadius({5.5f, 0, 0}, 3.4f), (std::vector<std::string>{"b"}));
  // A radius of 0 still finds a box that holds the point.
  EXPECT_EQ(c.FindInRadius({0, 0, 0}, 0), (std::vector<std::string>{"a"}));

  auto first = c.FindInRadius({5.5f, 0, 0}, 3.5f);
  first[0] = "changed";
  // Writing into an earlier result leaves the collection unchanged.
  EXPECT_EQ(c.FindInRadius({5.5f, 0, 0}, 3.5f)[0], "b");

  EXPECT_TRUE(c.MoveItem("c", Bounds({10, 0, 0}, {2, 2, 2}), Bounds({20, 0, 0}, {2, 2, 2})));
  EXPECT_TRUE(c.Contains("c", Bounds({20, 0, 0}, {2, 2, 2})));
  EXPECT_TRUE(c.Remove("a", Bounds({0, 0, 0}, {2, 2, 2})));
  EXPECT_EQ(Items(c), (std::vector<std::string>{"c", "b"}));
  EXPECT_FALSE(c.Remove("a", Bounds({0, 0, 0}, {2, 2, 2})));
}

TEST_F(SimpleCollectionsTest, Spheres) {
  Simple3DSphereCollection<std::string> c;
  c.Add("a", {0, 0, 0}, 1);
  // Touching counts: the centres are 3 apart, which equals 1 + 2. With 1.9 the sum is 2.9 and the
  // sphere is missed.
  EXPECT_EQ(c.FindInRadius({3, 0, 0}, 2), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(c.FindInRadius({3, 0, 0}, 1.9f).empty());
  // The query box spans x from 1 to 3 and touches the sphere at x = 1; moved by 0.1 it starts at
  // 1.1 and misses.
  EXPECT_EQ(c.FindInBounds(Bounds({2, 0, 0}, {2, 2, 2})), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(c.FindInBounds(Bounds({2.1f, 0, 0}, {2, 2, 2})).empty());

  c.Add("big", {0, 0, 0}, 1000);
  c.Add("big", {0, 0, 0}, 1000.0005f);
  // The tolerance on radii scales with their size: 0.0005 on 1000 is the same sphere, so "a" and
  // one "big" remain, while 0.00001 on a radius of 1 below makes a new entry.
  EXPECT_EQ(c.Count(), 2);
  c.Add("a", {0, 0, 0}, 1.00001f);
  EXPECT_EQ(c.Count(), 3);
  EXPECT_TRUE(c.MoveAndResizeItem("a", {0, 0, 0}, 1, {5, 5, 5}, 2));
  EXPECT_TRUE(c.Contains("a", {5, 5, 5}, 2));
  // The entry has moved away, and the other "a" at the origin has radius 1.00001, which does not
  // match 1.
  EXPECT_FALSE(c.MoveAndResizeItem("a", {0, 0, 0}, 1, {5, 5, 5}, 2));
  EXPECT_TRUE(c.Remove("big", {0, 0, 0}, 1000));
  EXPECT_EQ(c.Count(), 2);
}

}  // namespace
