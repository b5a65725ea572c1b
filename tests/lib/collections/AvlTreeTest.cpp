/*
 * Builds integer-keyed trees through their public calls and inspects the result through the root
 * node. CheckInvariants walks the nodes and compares key order, balance and stored heights with
 * what it works out itself, while Shape turns a tree into text so that two trees can be compared
 * exactly. The small cases pin down rotations, duplicates and removal of the root. The last case
 * runs a long seeded sequence against std::map and repeats the structural check after each step.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "lib/collections/AvlTree.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Collections::AvlTree;
using Tree = AvlTree<int, std::string>;
using Node = Tree::AvlNode;

class AvlTreeTest : public testsupport::WorldTest {
 protected:
  // Checks order, balance and stored heights below `n`; returns the subtree's node count.
  static int CheckInvariants(const Node* n, const int* low, const int* high) {
    // Failures are recorded with EXPECT because ASSERT macros can't return from a function that
    // yields a value, so the walk goes on after a bad node.
    if (!n) return 0;
    // A null bound means that side is unlimited, as at the root. Both comparisons are strict, so a
    // repeated key fails as well.
    if (low) {
      EXPECT_GT(n->key, *low);
    }
    if (high) {
      EXPECT_LT(n->key, *high);
    }
    int hl = Node::Height(n->left.get()), hr = Node::Height(n->right.get());
    EXPECT_LE(std::abs(hl - hr), 1) << "at key " << n->key;
    EXPECT_EQ(n->height, std::max(hl, hr) + 1) << "at key " << n->key;
    // This node's key becomes the upper bound on the left and the lower bound on the right. Below
    // root 4, the node 3 must lie above 2 and below 4, which a comparison with its parent alone
    // would not show.
    return 1 + CheckInvariants(n->left.get(), low, &n->key) + CheckInvariants(n->right.get(), &n->key, high);
  }
  static void Check(const Tree& tree) { EXPECT_EQ(CheckInvariants(tree.Root(), nullptr, nullptr), tree.Count()); }

  // The tree's shape in pre-order, "-" for an absent child.
  static std::string Shape(const Node* n) {
    if (!n) return "-";
    return std::to_string(n->key) + "(" + Shape(n->left.get()) + "," + Shape(n->right.get()) + ")";
  }
};

TEST_F(AvlTreeTest, EmptyTreeFindsNothingAndTheIndexerNamesTheKey) {
  Tree tree;
  // Starts with text so that an overwritten value can be told from one the failed lookup left
  // alone.
  std::string value = "stale";
  EXPECT_FALSE(tree.ContainsKey(1));
  EXPECT_FALSE(tree.TryGet(1, value));
  EXPECT_EQ(value, "");
  EXPECT_FALSE(tree.Remove(1));
  EXPECT_EQ(tree.Count(), 0);
  try {
    (void)tree[1];
    FAIL() << "no error";
  } catch (const sys::ArgumentException& e) {
    EXPECT_EQ(e.BaseMessage(), "The key isn't part of this collection.");
    EXPECT_EQ(e.ParamName(), "key");
  }
  tree.Add(2, "b");
  EXPECT_THROW((void)tree[1], sys::ArgumentException);
}

TEST_F(AvlTreeTest, InsertionOrdersRotateToTheSameShape) {
  // In turn these need a left rotation, a left-right one (2 sits right of 1 under 3), a right
  // rotation and a right-left one.
  const std::vector<std::vector<int>> orders = {{1, 2, 3}, {3, 1, 2}, {3, 2, 1}, {1, 3, 2}};
  for (const auto& order : orders) {
    Tree tree;
    for (int k : order) EXPECT_TRUE(tree.Add(k, std::to_string(k)));
    EXPECT_EQ(Shape(tree.Root()), "2(1(-,-),3(-,-))") << order[0] << order[1] << order[2];
    EXPECT_EQ(tree.Count(), 3);
  }
}

TEST_F(AvlTreeTest, DuplicateAddAndSetValueKeepTheShape) {
  Tree tree;
  // This order fills the levels from the top, 4 over 2 and 6, so no rotation takes part in the
  // setup.
  for (int k : {4, 2, 6, 1, 3, 5, 7}) tree.Add(k, "v" + std::to_string(k));
  const std::string shape = Shape(tree.Root());
  for (int k : {4, 1, 7, 3}) {
    EXPECT_FALSE(tree.Add(k, "other"));
    EXPECT_EQ(tree[k], "v" + std::to_string(k));
  }
  tree.SetValue(3, "three");
  EXPECT_EQ(tree[3], "three");
  EXPECT_EQ(Shape(tree.Root()), shape);
  EXPECT_EQ(tree.Count(), 7);

  // On an absent key SetValue adds exactly as Add does.
  Tree viaAdd, viaSet;
  // Key 2 lands under 1 and makes the left side of 5 two levels taller than the right. The
  // rotation lifts 3 to the root, so the comparison covers rebalancing too.
  for (int k : {5, 3, 8, 1, 4, 2}) {
    viaAdd.Add(k, "x");
    viaSet.SetValue(k, "x");
  }
  EXPECT_EQ(Shape(viaSet.Root()), Shape(viaAdd.Root()));
  EXPECT_EQ(viaSet.Count(), 6);
}

TEST_F(AvlTreeTest, RemovingTheRootPromotesTheSuccessor) {
  Tree tree;
  for (int k : {1, 2, 3}) tree.Add(k, "");
  EXPECT_FALSE(tree.Remove(9));
  EXPECT_TRUE(tree.Remove(2));
  // Key 3 took the place of 2 and kept 1 as its left child; promoting the predecessor would have
  // given 1 with 3 on its right.
  EXPECT_EQ(Shape(tree.Root()), "3(1(-,-),-)");
  EXPECT_EQ(tree.Count(), 2);
  EXPECT_TRUE(tree.Remove(1));
  EXPECT_TRUE(tree.Remove(3));
  EXPECT_EQ(tree.Root(), nullptr);
  EXPECT_EQ(tree.Count(), 0);
}

TEST_F(AvlTreeTest, RandomOperationsAgreeWithAnOrderedMap) {
  std::mt19937 rng(20261228);
  Tree tree;
  std::map<int, std::string> model;
  for (int step = 0; step < 100000; ++step) {
    // With 600 possible keys over 100000 steps, duplicates, hits and misses all come up often.
    int key = static_cast<int>(rng() % 600);
    std::string value = std::to_string(step);
    std::string got;
    switch (rng() % 5) {
      case 0:
      case 1:
        // emplace leaves an existing value alone and reports that in `second`, which is the
        // contract Add is held to.
        ASSERT_EQ(tree.Add(key, value), model.emplace(key, value).second) << step;
        break;
      case 2:
        ASSERT_EQ(tree.Remove(key), model.erase(key) == 1) << step;
        break;
      case 3:
        tree.SetValue(key, value);
        model[key] = value;
        break;
      default:
        ASSERT_EQ(tree.TryGet(key, got), model.count(key) == 1) << step;
        ASSERT_EQ(got, model.count(key) ? model[key] : "") << step;
        ASSERT_EQ(tree.ContainsKey(key), model.count(key) == 1);
        break;
    }
    ASSERT_EQ(tree.Count(), static_cast<int>(model.size()));
    Check(tree);
    // Check only records its failures, so this stops at the first step that broke the tree instead
    // of running on with a damaged one.
    if (::testing::Test::HasFailure()) FAIL() << "after step " << step;
  }
  // Removing everything in random order keeps the invariants to the empty tree.
  std::vector<int> keys;
  for (const auto& [k, v] : model) keys.push_back(k);
  // The map hands out its keys in ascending order, which would always remove the smallest one.
  std::shuffle(keys.begin(), keys.end(), rng);
  for (int k : keys) {
    ASSERT_TRUE(tree.Remove(k));
    Check(tree);
  }
  EXPECT_EQ(tree.Root(), nullptr);
}

}  // namespace
