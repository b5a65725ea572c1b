/*
 * Exercises a quadtree of integers with small rectangles whose relations can be worked out by
 * hand. The trees are filled through Insert and read back through point, area and collision
 * searches, which write into a vector the caller passes in. The first constructor argument is the
 * number of leaves at which a node splits. Removed nodes and leaves go to static pools shared by
 * trees of the same value type, so the pool test empties those first.
 */
#include "utility/quadtree/QuadTree.h"

#include <gtest/gtest.h>

#include "support/WorldTest.h"

namespace {

using Utility::Quad;
using Tree = Utility::QuadTree<int>;

class QuadTreeTest : public testsupport::WorldTest {};

TEST_F(QuadTreeTest, QuadRelationsAreStrictForIntersectionAndInclusiveForContainment) {
  const Quad a(0, 0, 1, 1);
  struct Case {
    Quad other;
    bool intersects;
    bool contains;
  };
  const Case cases[] = {
      {Quad(1, 0, 2, 1), false, false},            // shares the right edge
      {Quad(0, 1, 1, 2), false, false},            // shares the top edge
      {Quad(1, 1, 2, 2), false, false},            // shares a corner
      {Quad(0.999f, 0, 2, 1), true, false},        // overlaps by a sliver
      {Quad(0, 0, 1, 1), true, true},              // itself
      {Quad(0.25f, 0.25f, 0.5f, 0.5f), true, true},
      {Quad(-1, -1, 2, 2), true, false},           // encloses it
  };
  for (const auto& c : cases) {
    EXPECT_EQ(a.Intersects(c.other), c.intersects) << c.other.MinX << "," << c.other.MinY;
    // Intersection has to give the same answer from either side, so each case is also asked the
    // other way round.
    EXPECT_EQ(c.other.Intersects(a), c.intersects);
    EXPECT_EQ(a.Contains(c.other), c.contains);
  }
  EXPECT_TRUE(a.Contains(1.0f, 1.0f));
  EXPECT_TRUE(a.Contains(0.0f, 0.5f));
  EXPECT_FALSE(a.Contains(1.0001f, 0.5f));
}

TEST_F(QuadTreeTest, PointOnSharedEdgeListsBothAndSingleFormGivesTheFirstInserted) {
  Tree tree(4, 0, Quad(0, 0, 10, 10));
  tree.Insert(7, Quad(1, 0, 2, 1));
  tree.Insert(3, Quad(0, 0, 1, 1));
  // The stale 99 shows that a search empties the vector before it fills it.
  std::vector<int> found{99};
  EXPECT_TRUE(tree.SearchPoint(1.0f, 0.5f, found));
  // Results come in order of insertion, not of value: 7 went in before 3, so it also wins in the
  // single form below.
  EXPECT_EQ(found, (std::vector<int>{7, 3}));
  EXPECT_EQ(tree.SearchPoint(1.0f, 0.5f), 7);
  EXPECT_EQ(tree.SearchPoint(5.0f, 5.0f), 0);  // the type's default
  EXPECT_FALSE(tree.SearchPoint(5.0f, 5.0f, found));
  EXPECT_TRUE(found.empty());
}

TEST_F(QuadTreeTest, AreaSearchSkipsRectanglesThatOnlyTouch) {
  Tree tree(4, 0, Quad(0, 0, 10, 10));
  tree.Insert(1, Quad(0, 0, 1, 1));
  tree.Insert(2, Quad(1, 0, 2, 1));
  tree.Insert(3, Quad(0.5f, 0.5f, 1.5f, 1.5f));
  std::vector<int> found;
  EXPECT_TRUE(tree.SearchArea(Quad(0, 0, 1, 1), found));
  EXPECT_EQ(found, (std::vector<int>{1, 3}));
  // Value 1 is left out of its own collisions, and 2 shares just the edge x = 1, so 3 alone
  // remains.
  EXPECT_TRUE(tree.FindCollisions(1, found));
  EXPECT_EQ(found, (std::vector<int>{3}));
}

TEST_F(QuadTreeTest, SplitSendsLaterInsertionsToTheContainingChild) {
  Tree tree(4, 1, Quad(0, 0, 10, 10));
  // The fourth insertion reaches the limit of 4 and marks the root as split, but leaves already
  // stored there are not moved down.
  for (int i = 1; i <= 4; ++i) tree.Insert(i, Quad(6, 6, 7, 7));
  ASSERT_TRUE(tree.Root().Split);
  EXPECT_EQ(tree.Root().Leaves.size(), 4u);  // the first four stay in the root
  tree.Insert(5, Quad(6, 6, 7, 7));           // inside child 2 (upper right)
  // The middle lines lie at 5, so 4..6 fits in no child and the leaf stays in the root, making
  // five there.
  tree.Insert(6, Quad(4, 4, 6, 6));           // straddles the middle lines
  EXPECT_EQ(tree.Root().Leaves.size(), 5u);
  ASSERT_TRUE(tree.Root().Branches[2]);
  EXPECT_EQ(tree.Root().Branches[2]->Leaves.size(), 1u);
  EXPECT_EQ(tree.Root().Branches[2]->Depth, 1);
  EXPECT_FALSE(tree.Root().Branches[0]);
  // The root plus child 2; the other children are not created until something falls into them.
  EXPECT_EQ(tree.CountBranches(), 2);
  // Collisions of a value in the child reach the root's leaves; root leaves see the child.
  std::vector<int> found;
  EXPECT_TRUE(tree.FindCollisions(5, found));
  EXPECT_EQ(found, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(tree.FindCollisions(1, found));
  // Value 6 is missing because its rectangle 4..6 meets 6..7 at the corner (6, 6) alone, which
  // does not count as an intersection.
  EXPECT_EQ(found, (std::vector<int>{2, 3, 4, 5}));
  // Root leaves first, then children.
  EXPECT_TRUE(tree.SearchPoint(6.5f, 6.5f, found));
  EXPECT_EQ(found, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(QuadTreeTest, ValueInsertedTwiceKeepsItsRectangleAndIsReportedTwice) {
  Tree tree(10, 0, Quad(0, 0, 10, 10));
  tree.Insert(4, Quad(0, 0, 1, 1));
  // The second rectangle is ignored: the value stays at 0..1, yet a second leaf is added, so one
  // search lists it twice.
  tree.Insert(4, Quad(5, 5, 6, 6));
  std::vector<int> found;
  EXPECT_FALSE(tree.SearchPoint(5.5f, 5.5f, found));
  EXPECT_TRUE(tree.SearchPoint(0.5f, 0.5f, found));
  EXPECT_EQ(found, (std::vector<int>{4, 4}));
}

TEST_F(QuadTreeTest, CollisionsOfAnUnknownValueAreEmpty) {
  Tree tree(4, 0, Quad(0, 0, 10, 10));
  tree.Insert(1, Quad(0, 0, 1, 1));
  std::vector<int> found{5};
  EXPECT_FALSE(tree.FindCollisions(2, found));
  EXPECT_TRUE(found.empty());
}

TEST_F(QuadTreeTest, ClearReturnsBranchesAndLeavesToThePoolsForReuse) {
  // The pools outlive a single tree, so leftovers of earlier tests would upset the counts below.
  Tree::ClearPools();
  Tree tree(2, 3, Quad(0, 0, 8, 8));
  tree.Insert(1, Quad(0, 0, 1, 1));
  tree.Insert(2, Quad(0, 0, 1, 1));
  tree.Insert(3, Quad(0, 0, 1, 1));  // root split: goes to child 0
  // Values 3 and 4 bring child 0 to its own limit of 2, but no grandchild exists yet, so the count
  // stays at two.
  tree.Insert(4, Quad(0, 0, 1, 1));
  ASSERT_EQ(tree.CountBranches(), 2);
  tree.Clear();
  // One child goes back to the pool; the root belongs to the tree and stays, which is why one
  // branch is still counted after Clear.
  EXPECT_EQ(Tree::PooledBranches(), 1u);
  EXPECT_EQ(Tree::PooledLeaves(), 4u);
  EXPECT_FALSE(tree.Root().Split);
  EXPECT_EQ(tree.CountBranches(), 1);
  std::vector<int> found;
  EXPECT_FALSE(tree.SearchPoint(0.5f, 0.5f, found));

  // Another tree of the same value type takes from the same pools.
  Tree other(1, 1, Quad(0, 0, 8, 8));
  other.Insert(9, Quad(0, 0, 1, 1));
  other.Insert(8, Quad(0, 0, 1, 1));
  // With a limit of 1, value 9 stays in the root and 8 goes to child 0. That takes two of the four
  // pooled leaves and the one pooled branch.
  EXPECT_EQ(Tree::PooledLeaves(), 2u);
  EXPECT_EQ(Tree::PooledBranches(), 0u);
  EXPECT_TRUE(other.SearchPoint(0.5f, 0.5f, found));
  EXPECT_EQ(found, (std::vector<int>{9, 8}));
}

}  // namespace
