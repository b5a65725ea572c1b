#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "lib/collections/spatial/PointOctree.h"
#include "lib/collections/spatial/Simple3DCollection.h"
#include "lib/collections/spatial/TreeChecks.h"
#include "lib/math/volumes/Aabb.h"
#include "lib/math/volumes/Sphere.h"
#include "lib/math/volumes/VolumeAll.h"
#include "lib/math/volumes/VolumeDifference.h"
#include "lib/math/volumes/VolumeEmpty.h"
#include "lib/math/volumes/VolumeIntersection.h"
#include "lib/math/volumes/VolumeInverse.h"
#include "lib/math/volumes/VolumePlane.h"
#include "lib/math/volumes/VolumeUnion.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;
using Stagio_Tools::Collections::PointOctree;
using Stagio_Tools::Collections::Simple3DCollection;
using namespace Stagio_Tools::Core;
using Octree = PointOctree<int32_t>;

class PointOctreeTest : public testsupport::WorldTest {};

TEST_F(PointOctreeTest, BoxFacesAndErrors) {
  Octree tree({0, 0, 0}, {2, 2, 2}, false);
  tree.Add(1, {1, 1, 1});
  tree.Add(2, {-1, -1, -1});
  EXPECT_EQ(tree.Count(), 2);
  for (Vector3 bad : {Vector3(1.0001f, 0, 0), Vector3(std::nanf(""), 0, 0), Vector3(0, INFINITY, 0)}) {
    try {
      tree.Add(3, bad);
      FAIL();
    } catch (const sys::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "position");
    }
    EXPECT_FALSE(tree.Contains(3, bad));
    EXPECT_FALSE(tree.Remove(3, bad));
    EXPECT_FALSE(tree.MoveItem(1, {1, 1, 1}, bad));
  }
  EXPECT_EQ(tree.Count(), 2);
  EXPECT_THROW(Octree({0, 0, 0}, {1, 1, 1}, -1, false), sys::ArgumentOutOfRangeException);

  tree.Add(1, {1, 1, 0.999999f});
  EXPECT_EQ(tree.Count(), 2);
  Octree dup({0, 0, 0}, {2, 2, 2}, true);
  dup.Add(1, {0, 0, 0});
  dup.Add(1, {0, 0, 0.000001f});
  EXPECT_EQ(dup.Count(), 2);
}

TEST_F(PointOctreeTest, SplitsGrowthAndFolding) {
  Octree same({0, 0, 0}, {2, 2, 2}, true);
  for (int32_t i = 0; i < 65; ++i) same.Add(i, {0.5f, 0.5f, 0.5f});
  EXPECT_EQ(same.NodeCount(), 17);
  ASSERT_EQ(same.LeafCount(), 1);
  EXPECT_EQ(same.Leaf(0).Content.size(), 128u);
  EXPECT_EQ(same.Leaf(0).Count, 65);
  testsupport::CheckOctree(same);

  Octree octant({0, 0, 0}, {2, 2, 2}, false);
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> u(0.01f, 0.99f);
  std::vector<Vector3> placed;
  for (int32_t i = 0; i < 64; ++i) {
    placed.push_back({u(rng), u(rng), u(rng)});
    octant.Add(i, placed.back());
  }
  EXPECT_EQ(octant.NodeCount(), 1);
  EXPECT_EQ(octant.LeafCount(), 1);
  placed.push_back({u(rng), u(rng), u(rng)});
  octant.Add(64, placed.back());
  EXPECT_EQ(octant.NodeCount(), 2);
  EXPECT_EQ(octant.Count(), 65);
  EXPECT_EQ(octant.Nodes()[Octree::NodeSize + 1], 65);
  testsupport::CheckOctree(octant);
  for (int32_t i = 64; i >= 31; --i) {
    EXPECT_EQ(octant.NodeCount(), 2) << i;
    ASSERT_TRUE(octant.Remove(i, placed[static_cast<size_t>(i)]));
  }
  EXPECT_EQ(octant.NodeCount(), 1);
  EXPECT_EQ(octant.LeafCount(), 1);
  EXPECT_EQ(octant.Count(), 31);
  testsupport::CheckOctree(octant);
  for (int32_t i = 30; i >= 0; --i) ASSERT_TRUE(octant.Remove(i, placed[static_cast<size_t>(i)]));
  EXPECT_EQ(octant.NodeCount(), 1);
  EXPECT_EQ(octant.LeafCount(), 0);
}

TEST_F(PointOctreeTest, OrderMovesAndCentrePlanes) {
  Octree tree({0, 0, 0}, {2, 2, 2}, false);
  tree.Add(1, {0.5f, 0.5f, 0.5f});
  tree.Add(2, {0.6f, 0.5f, 0.5f});
  tree.Add(3, {0.7f, 0.5f, 0.5f});
  tree.Remove(1, {0.5f, 0.5f, 0.5f});
  EXPECT_EQ(std::vector<int32_t>(tree.begin(), tree.end()), (std::vector<int32_t>{3, 2}));
  EXPECT_TRUE(tree.MoveItem(3, {0.7f, 0.5f, 0.5f}, {0.9f, 0.9f, 0.9f}));
  EXPECT_EQ(std::vector<int32_t>(tree.begin(), tree.end()), (std::vector<int32_t>{3, 2}));
  EXPECT_TRUE(tree.MoveItem(3, {0.9f, 0.9f, 0.9f}, {0, -0.5f, 0}));
  EXPECT_TRUE(tree.Contains(3, {0, -0.5f, 0}));
  EXPECT_EQ(tree.LeafCount(), 2);
  EXPECT_FALSE(tree.MoveItem(3, {0, -0.5f, 0}, {3, 0, 0}));
  EXPECT_TRUE(tree.Contains(3, {0, -0.5f, 0}));
  EXPECT_TRUE(tree.Remove(3, {0, -0.5f, 0}));

  // Within one leaf, onto an equal entry: the moved one is dropped.
  tree.Add(2, {0.1f, 0.1f, 0.1f});
  EXPECT_TRUE(tree.MoveItem(2, {0.1f, 0.1f, 0.1f}, {0.6f, 0.5f, 0.5f}));
  EXPECT_EQ(tree.Count(), 1);
  testsupport::CheckOctree(tree);
  // A tiny move within the leaf keeps the entry.
  EXPECT_TRUE(tree.MoveItem(2, {0.6f, 0.5f, 0.5f}, {0.600001f, 0.5f, 0.5f}));
  EXPECT_EQ(tree.Count(), 1);
}

TEST_F(PointOctreeTest, WalksFailAfterAChange) {
  Octree tree({0, 0, 0}, {2, 2, 2}, false);
  EXPECT_TRUE(testsupport::Sorted(tree.ShapeCast(VolumeAll{})).empty());
  for (int32_t i = 0; i < 5; ++i) tree.Add(i, {0.1f * static_cast<float>(i), 0, 0});
  EXPECT_EQ(testsupport::Sorted(tree.ShapeCast(VolumeAll{})), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(testsupport::Sorted(tree.ShapeCast(VolumeEmpty{})).empty());

  auto cast = tree.ShapeCast(VolumeAll{});
  auto walk = cast.begin();
  tree.Add(9, {0.5f, 0.5f, 0.5f});
  try {
    ++walk;
    FAIL();
  } catch (const sys::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "The enumerator has been modified since the last step and cannot be used anymore.");
  }
  auto all = tree.begin();
  EXPECT_FALSE(tree.Remove(7, {0.5f, 0.5f, 0.5f}));
  try {
    *all;
    FAIL();
  } catch (const sys::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "The octree was modified after the enumerator was created.");
  }
}

// Long seeded runs against the brute-force collection, the records checked after every step.
TEST_F(PointOctreeTest, DifferentialAgainstBruteForce) {
  for (bool duplicates : {false, true}) {
    std::mt19937 rng(duplicates ? 11 : 12);
    Octree tree({0, 0, 0}, {8, 8, 8}, duplicates);
    Simple3DCollection<int32_t> simple(duplicates);
    std::vector<std::pair<int32_t, Vector3>> known;
    // Coarse coordinates put many entries on centre planes and on each other.
    auto coord = [&] {
      return (rng() % 3 == 0) ? static_cast<float>(static_cast<int>(rng() % 9) - 4) * 0.5f
                              : std::uniform_real_distribution<float>(-4, 4)(rng);
    };
    auto point = [&] { return Vector3(coord(), coord(), coord()); };
    int32_t deepest = 0;
    for (int step = 0; step < 6000; ++step) {
      SCOPED_TRACE(step);
      int op = static_cast<int>(rng() % 10);
      if (op < 4 || known.empty()) {
        int32_t item = static_cast<int32_t>(rng() % 50);
        Vector3 p = known.empty() || rng() % 4 ? point() : known[rng() % known.size()].second;
        tree.Add(item, p);
        simple.Add(item, p);
        known.push_back({item, p});
      } else if (op < 6) {
        auto [item, p] = known[rng() % known.size()];
        ASSERT_EQ(tree.Remove(item, p), simple.Remove(item, p));
      } else if (op < 8) {
        auto [item, from] = known[rng() % known.size()];
        Vector3 to = rng() % 5 == 0 ? known[rng() % known.size()].second
                     : rng() % 7 == 0 ? Vector3(9, 0, 0)
                     : rng() % 3 == 0 ? from + Vector3(0.01f, 0, 0) : point();
        bool inside = to.x <= 4;
        bool moved = tree.MoveItem(item, from, to);
        bool expected = inside && simple.MoveItem(item, from, to);
        ASSERT_EQ(moved, expected);
        if (moved) known.push_back({item, to});
      } else if (op < 9) {
        auto [item, p] = known[rng() % known.size()];
        ASSERT_EQ(tree.Contains(item, p), simple.Contains(item, p));
      } else if (rng() % 300 == 0) {
        tree.Clear();
        simple.Clear();
        known.clear();
      }
      ASSERT_EQ(tree.Count(), simple.Count());
      deepest = std::max(deepest, tree.NodeCount());
      testsupport::CheckOctree(tree);
      if (HasFatalFailure()) return;
      if (step % 50 == 0) {
        Vector3 c = point();
        ASSERT_EQ(testsupport::Sorted(tree.ShapeCast(Sphere(c, 2))), testsupport::Sorted(simple.ShapeCast(Sphere(c, 2))));
        Aabb box(c, {3, 2, 5});
        ASSERT_EQ(testsupport::Sorted(tree.ShapeCast(box)), testsupport::Sorted(simple.ShapeCast(box)));
        VolumePlane plane(Vector3(1, 2, -1), c);
        ASSERT_EQ(testsupport::Sorted(tree.ShapeCast(plane)), testsupport::Sorted(simple.ShapeCast(plane)));
        ASSERT_EQ(testsupport::Sorted(tree.ShapeCast(VolumeAll{})), testsupport::Sorted(simple.ShapeCast(VolumeAll{})));
        VolumeDifference<Sphere, Aabb> gap(Sphere(c, 1), box);
        ASSERT_EQ(testsupport::Sorted(tree.ShapeCast(gap)), testsupport::Sorted(simple.ShapeCast(gap)));
        VolumeUnion<VolumeInverse<Sphere>, VolumeIntersection<Aabb, VolumePlane>> mix(VolumeInverse<Sphere>(Sphere(c, 3)),
                                                                                       VolumeIntersection<Aabb, VolumePlane>(box, plane));
        ASSERT_EQ(testsupport::Sorted(tree.ShapeCast(mix)), testsupport::Sorted(simple.ShapeCast(mix)));
      }
    }
    EXPECT_GE(deepest, 5) << "the runs should split nodes";
  }
}

}  // namespace
