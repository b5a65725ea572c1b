/*
 * Tests the growing spatial tree in two ways: fixed cases with hand-worked boxes, depths and
 * counts, and long random runs that apply the same operations to the tree and to the brute-force
 * collection. The root grows fivefold when an entry falls outside it and shrinks back when the far
 * entries go; cells split at 64 entries and fold below 32. After the operations that reshape the
 * tree, CheckCellTree walks the cells and verifies counts, boxes and placement. Tree and
 * brute-force collection walk in different orders, so their results are sorted before they are
 * compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "lib/collections/spatial/Simple3DCollection.h"
#include "lib/collections/spatial/Spatial3DTree.h"
#include "lib/collections/spatial/TreeChecks.h"
#include "lib/math/volumes/Aabb.h"
#include "lib/math/volumes/Sphere.h"
#include "lib/math/volumes/VolumeAll.h"
#include "lib/math/volumes/VolumeDifference.h"
#include "lib/math/volumes/VolumeIntersection.h"
#include "lib/math/volumes/VolumeInverse.h"
#include "lib/math/volumes/VolumePlane.h"
#include "lib/math/volumes/VolumeUnion.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;
using Stagio_Tools::Collections::Simple3DCollection;
using Stagio_Tools::Collections::Spatial3DTree;
using namespace Stagio_Tools::Core;
using Tree = Spatial3DTree<int32_t>;

class Spatial3DTreeTest : public testsupport::WorldTest {};

std::vector<int32_t> Walk(const Tree& tree) {
  auto all = tree.All();
  return std::vector<int32_t>(all.begin(), all.end());
}

TEST_F(Spatial3DTreeTest, GrowthAndShrinking) {
  Tree tree(false);
  EXPECT_TRUE(tree.Root().Start().Equals({-1.5f, -1.5f, -1.5f}));
  EXPECT_TRUE(tree.Root().End().Equals({1.5f, 1.5f, 1.5f}));
  // The upper end of a cell is exclusive, so x = 1.5 lies outside the box from -1.5 to 1.5. The
  // root grows fivefold around its centre, from 3 to 15 wide, and starts at -7.5.
  tree.Add(1, {1.5f, 0, 0});
  EXPECT_TRUE(tree.Root().Start().Equals({-7.5f, -7.5f, -7.5f}));
  EXPECT_EQ(tree.Count(), 1);
  EXPECT_TRUE(tree.Remove(1, {1.5f, 0, 0}));
  EXPECT_TRUE(tree.Root().Size().Equals({3, 3, 3}));

  tree.Add(2, {0, 0, 0});
  EXPECT_TRUE(tree.MoveItem(2, {0, 0, 0}, {40, 0, 0}));
  EXPECT_TRUE(tree.Contains(2, {40, 0, 0}));
  // The root's half width goes 1.5, 7.5, 37.5, 187.5 before it covers x = 40, which makes the size
  // 3 * 125 = 375.
  EXPECT_EQ(tree.Root().Size().x, 375.0f);
  EXPECT_TRUE(tree.MoveItem(2, {40, 0, 0}, {0.5f, 0, 0}));
  // Moving the far entry back inside shrinks the root, just as removing it does.
  EXPECT_EQ(tree.Root().Size().x, 3.0f);

  // NaN, infinity and a finite value near the top of the float range cannot be covered by a root.
  // Adding or moving there throws, while Contains and Remove just return false.
  for (Vector3 bad : {Vector3(std::nanf(""), 0, 0), Vector3(INFINITY, 0, 0), Vector3(3e38f, 0, 0)}) {
    EXPECT_THROW(tree.Add(3, bad), sys::ArgumentOutOfRangeException);
    EXPECT_THROW(tree.MoveItem(2, {0.5f, 0, 0}, bad), sys::ArgumentOutOfRangeException);
    EXPECT_FALSE(tree.Contains(3, bad));
    EXPECT_FALSE(tree.Remove(3, bad));
  }
  // The refused moves left item 2 where it was, and the refused adds did not leave the root grown.
  EXPECT_EQ(tree.Count(), 1);
  EXPECT_EQ(tree.Root().Size().x, 3.0f);
  // The size must be above zero on each axis; one bad axis is enough to refuse the tree.
  EXPECT_THROW(Tree({0, 1, 1}, {0, 0, 0}, false), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(Tree({-1, 1, 1}, {0, 0, 0}, false), sys::ArgumentOutOfRangeException);
}

TEST_F(Spatial3DTreeTest, GrowingAndShrinkingEndsAtExactlyTheInitialBoxForAnySize) {
  // Sizes and centres that no power of two divides: a box computed back by division misses them.
  const float sizes[] = {3.0f, 0.7f, 10.3f, 0.0123f, 777.7f};
  const float centres[] = {0.0f, 0.1f, -5.3f, 1234.5f, 0.333f};
  for (float size : sizes) {
    for (float centre : centres) {
      SCOPED_TRACE(testing::Message() << "size " << size << " centre " << centre);
      const Vector3 s(size, size * 1.5f, size), c(centre, -centre, centre * 0.5f);
      Tree tree(s, c, false);
      const Vector3 start = tree.Root().Start(), end = tree.Root().End();
      // A split root grown three times (enough entries to split it first) ...
      const Vector3 far = c + s * 60.0f;
      // The 70 entries reach at most 0.069 of the size from the centre, so they stay in the
      // initial box and exceed the 64 that split a cell.
      for (int32_t i = 0; i < 70; ++i) tree.Add(i, c + s * (0.001f * static_cast<float>(i)));
      tree.Add(-1, far);
      // The far entry is 60 sizes out. Half widths of 0.5, 2.5, 12.5 and 62.5 sizes mean three
      // growths, so the root is 125 sizes wide.
      ASSERT_GT(tree.Root().Size().x, s.x * 100.0f);
      EXPECT_TRUE(tree.Remove(-1, far));
      EXPECT_TRUE(tree.Root().Start().Equals(start)) << tree.Root().Start().x << " " << start.x;
      EXPECT_TRUE(tree.Root().End().Equals(end)) << tree.Root().End().x << " " << end.x;
      // Each entry must still be found by descent after the root was wrapped three times and
      // unwrapped again.
      for (int32_t i = 0; i < 70; ++i) EXPECT_TRUE(tree.Remove(i, c + s * (0.001f * static_cast<float>(i))));
      EXPECT_EQ(tree.Count(), 0);
      // ... and an unsplit one.
      tree.Add(1, far);
      EXPECT_TRUE(tree.Remove(1, far));
      EXPECT_TRUE(tree.Root().Start().Equals(start));
      EXPECT_TRUE(tree.Root().End().Equals(end));
    }
  }
}

TEST_F(Spatial3DTreeTest, SplitsFoldsAndDeepCells) {
  Tree tree(false);
  std::vector<Vector3> placed;
  for (int32_t i = 0; i < 64; ++i) {
    // An 8 by 8 grid from -1.4 to 1.4 in x and y, at one height, so the entries spread over many
    // children but a single layer of them.
    placed.push_back({-1.4f + 2.8f * static_cast<float>(i % 8) / 7, -1.4f + 2.8f * static_cast<float>(i / 8) / 7, 0.1f});
    tree.Add(i, placed.back());
    // 63 entries still fit in one cell; the 64th splits it.
    if (i < 63) {
      EXPECT_EQ(tree.Depth(), 1);
    }
  }
  EXPECT_EQ(tree.Depth(), 2);
  int32_t occupied = 0;
  for (const auto& c : *tree.Root().Children) occupied += c != nullptr;
  // Children exist only where entries lie. The grid reaches all five columns and rows of one
  // layer, so 25 children plus the root make 26 cells.
  EXPECT_EQ(tree.TotalCellCount(), 1 + occupied);
  testsupport::CheckCellTree(tree);
  // Removes 33 entries and leaves 31, one below the 32 a split cell must keep, so the root folds.
  // The gap between 32 and 64 keeps a cell from splitting and folding over a single entry.
  for (int32_t i = 63; i >= 31; --i) ASSERT_TRUE(tree.Remove(i, placed[static_cast<size_t>(i)]));
  EXPECT_EQ(tree.Depth(), 1);
  EXPECT_EQ(tree.TotalCellCount(), 1);
  EXPECT_EQ(tree.Count(), 31);

  Tree same(true);
  for (int32_t i = 0; i < 70; ++i) same.Add(i, {0, 0, 0});
  // Equal positions fall into the same child at each level, so splitting can never separate them.
  // The depth limit of 16 ends it, and the deepest cell holds all 70.
  EXPECT_EQ(same.Depth(), 16);
  EXPECT_EQ(same.Count(), 70);
  testsupport::CheckCellTree(same);

  Tree order(false);
  order.Add(1, {0, 0, 0});
  order.Add(2, {0.1f, 0, 0});
  order.Add(3, {0.2f, 0, 0});
  order.Add(1, {0, 0, 0});
  EXPECT_EQ(order.Count(), 3);
  order.Remove(1, {0, 0, 0});
  // Removal within a cell keeps the order of the rest, whereas the brute-force collection would
  // move the last entry into the hole and give 3, 2.
  EXPECT_EQ(Walk(order), (std::vector<int32_t>{2, 3}));
  order.Add(3, {0.3f, 0, 0});
  // Item 3 already has an entry at x = 0.3, so the move succeeds by merging and the count drops
  // from 3 to 2.
  EXPECT_TRUE(order.MoveItem(3, {0.2f, 0, 0}, {0.3f, 0, 0}));
  EXPECT_EQ(order.Count(), 2);
}

TEST_F(Spatial3DTreeTest, AddRangeAndWalks) {
  Tree tree(false);
  std::vector<int32_t> three = {1, 2, 3};
  std::vector<Vector3> two = {{0, 0, 0}, {1, 0, 0}};
  try {
    tree.AddRange(three, two);
    FAIL();
  } catch (const sys::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "The amount of items doesn't match the amount of positions.");
  }
  // The pointer overload refuses null for either list.
  EXPECT_THROW(tree.AddRange(nullptr, &two), sys::ArgumentNullException);
  EXPECT_THROW(tree.AddRange(&three, nullptr), sys::ArgumentNullException);
  auto all = tree.All();
  auto walk = all.begin();
  tree.AddRange(std::vector<int32_t>{}, std::vector<Vector3>{});
  EXPECT_EQ(walk, all.end());
  tree.AddRange(three, std::vector<Vector3>{{0, 0, 0}, {20, 0, 0}, {-3, 0, 0}});
  EXPECT_EQ(tree.Count(), 3);
  // x = 20 is outside the half width 7.5 but inside 37.5, so two growths give a root from -37.5 to
  // 37.5.
  EXPECT_EQ(tree.Root().Start().x, -37.5f);
  EXPECT_EQ(testsupport::Sorted(tree.All()), (std::vector<int32_t>{1, 2, 3}));

  // The range stays usable after a change; only a walk already begun goes stale, which is why
  // begin() is called again on it below.
  auto cast = tree.ShapeCast(Sphere({0, 0, 0}, 50));
  auto step = cast.begin();
  // The new entry lies inside the root, so even an add that needs no growth ends the walk.
  tree.Add(4, {0.5f, 0, 0});
  try {
    ++step;
    FAIL();
  } catch (const sys::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "The enumerator has been modified since the last step and cannot be used anymore.");
  }
  // A change that pools the cells a walk holds fails its next step, before any cell is read.
  auto again = cast.begin();
  tree.Clear();
  EXPECT_THROW(++again, sys::InvalidOperationException);
}

// With a split root, a move between children onto an equal entry lowers every count on the path.
TEST_F(Spatial3DTreeTest, MergingMoveBetweenChildrenKeepsTheCounts) {
  Tree tree(false);
  std::mt19937 rng(3);
  // All in the root's first child, [-1.5, -0.9) on each axis, which splits in turn.
  std::uniform_real_distribution<float> u(-1.49f, -0.91f);
  for (int32_t i = 0; i < 300; ++i) tree.Add(i, {u(rng), u(rng), u(rng)});
  // The two entries lie in opposite corners of the first child. Its own children are 0.12 wide, so
  // the move leaves one of them for another while the root and the first child are shared by both
  // paths.
  tree.Add(1000, {-1.45f, -1.45f, -1.45f});
  tree.Add(1000, {-0.95f, -0.95f, -0.95f});
  // Without this depth the move would stay within one cell and the case would not be tested.
  ASSERT_GE(tree.Depth(), 3);
  EXPECT_TRUE(tree.MoveItem(1000, {-1.45f, -1.45f, -1.45f}, {-0.95f, -0.95f, -0.95f}));
  // 302 entries less the merged one. The shared cells must each lose one and the target cell none,
  // which CheckCellTree confirms by summing the children.
  EXPECT_EQ(tree.Count(), 301);
  testsupport::CheckCellTree(tree);
}

TEST_F(Spatial3DTreeTest, DifferentialAgainstBruteForce) {
  for (bool duplicates : {false, true}) {
    std::mt19937 rng(duplicates ? 21 : 22);
    Tree tree({2, 2, 2}, {0.3f, 0, 0}, duplicates);
    Simple3DCollection<int32_t> simple(duplicates);
    // Holds pairs that were added or named as move targets, and keeps them after removal, so later
    // operations hit both present and absent entries.
    std::vector<std::pair<int32_t, Vector3>> known;
    auto coord = [&] {
      int kind = static_cast<int>(rng() % 4);
      // Multiples of 0.6 from -2.4 to 2.4 repeat exactly and so produce duplicates; 0.6 also lies
      // about on a cut between children in y and z while the root is 2 wide. The wide range below
      // forces growth, and the narrow one, drawn half the time, crowds cells until they split.
      if (kind == 0) return static_cast<float>(static_cast<int>(rng() % 9) - 4) * 0.6f;
      if (kind == 1) return std::uniform_real_distribution<float>(-30, 30)(rng);
      return std::uniform_real_distribution<float>(-1, 1)(rng);
    };
    auto point = [&] { return Vector3(coord(), coord(), coord()); };
    int32_t deepest = 0;
    for (int step = 0; step < 5000; ++step) {
      SCOPED_TRACE(step);
      int op = static_cast<int>(rng() % 10);
      if (op < 3 || known.empty()) {
        int32_t item = static_cast<int32_t>(rng() % 40);
        // One add in four reuses a known position, which makes equal positions and true duplicates
        // likely.
        Vector3 p = known.empty() || rng() % 4 ? point() : known[rng() % known.size()].second;
        tree.Add(item, p);
        simple.Add(item, p);
        known.push_back({item, p});
      } else if (op < 4) {
        std::vector<int32_t> items;
        std::vector<Vector3> positions;
        for (int k = static_cast<int>(rng() % 6); k > 0; --k) {
          items.push_back(static_cast<int32_t>(rng() % 40));
          positions.push_back(point());
          // The brute-force side adds the batch one by one, so AddRange must end up like single
          // adds. A batch can be empty.
          simple.Add(items.back(), positions.back());
          known.push_back({items.back(), positions.back()});
        }
        tree.AddRange(items, positions);
      } else if (op < 6) {
        auto [item, p] = known[rng() % known.size()];
        ASSERT_EQ(tree.Remove(item, p), simple.Remove(item, p));
      } else if (op < 8) {
        auto [item, from] = known[rng() % known.size()];
        // A quarter of the targets are known positions, which can merge; another quarter (3/4 *
        // 1/3) is a step of 0.001 that mostly stays in the same cell; the remaining half are new
        // points.
        Vector3 to = rng() % 4 == 0 ? known[rng() % known.size()].second
                     : rng() % 3 == 0 ? from + Vector3(0.001f, 0, 0) : point();
        ASSERT_EQ(tree.MoveItem(item, from, to), simple.MoveItem(item, from, to));
        known.push_back({item, to});
      } else if (op < 9) {
        auto [item, p] = known[rng() % known.size()];
        ASSERT_EQ(tree.Contains(item, p), simple.Contains(item, p));
      } else if (rng() % 200 == 0) {
        tree.Clear();
        simple.Clear();
        known.clear();
      }
      ASSERT_EQ(tree.Count(), simple.Count());
      deepest = std::max(deepest, tree.Depth());
      testsupport::CheckCellTree(tree);
      // A failed ASSERT inside CheckCellTree returns only from that function, so the run has to be
      // stopped here.
      if (HasFatalFailure()) return;
      if (step % 50 == 0) {
        Vector3 c = point();
        ASSERT_EQ(testsupport::Sorted(tree.ShapeCast(Sphere(c, 2))), testsupport::Sorted(simple.ShapeCast(Sphere(c, 2))));
        Aabb box(c, {3, 2, 5});
        ASSERT_EQ(testsupport::Sorted(tree.ShapeCast(box)), testsupport::Sorted(simple.ShapeCast(box)));
        VolumePlane plane(Vector3(1, 2, -1), c);
        ASSERT_EQ(testsupport::Sorted(tree.ShapeCast(plane)), testsupport::Sorted(simple.ShapeCast(plane)));
        ASSERT_EQ(testsupport::Sorted(tree.All()), testsupport::Sorted(simple.ShapeCast(VolumeAll{})));
        // Combined shapes must find the same items as a test of each entry, even where a cell is
        // only partly covered or, as with the inverse sphere below, the shape has no outer bound.
        VolumeDifference<Sphere, Aabb> gap(Sphere(c, 1), box);
        ASSERT_EQ(testsupport::Sorted(tree.ShapeCast(gap)), testsupport::Sorted(simple.ShapeCast(gap)));
        VolumeUnion<VolumeInverse<Sphere>, VolumeIntersection<Aabb, VolumePlane>> mix(VolumeInverse<Sphere>(Sphere(c, 3)),
                                                                                       VolumeIntersection<Aabb, VolumePlane>(box, plane));
        ASSERT_EQ(testsupport::Sorted(tree.ShapeCast(mix)), testsupport::Sorted(simple.ShapeCast(mix)));
      }
    }
    // Guards the test itself: if no run reached depth 3, the comparisons would say little about
    // split cells.
    EXPECT_GE(deepest, 3) << "the runs should split cells";
  }
}

}  // namespace
