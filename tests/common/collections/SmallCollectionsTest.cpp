/*
 * Checks a doubly linked list whose nodes can also be found by index, and a dictionary with two
 * levels of keys. The list tests compare a forward walk with a backward one, because a removal has
 * to repair the links in both directions as well as the index. The dictionary test shows which
 * accesses create an inner map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/collections/DoublyLinkedList.h"
#include "common/collections/MultiKeyDictionary.h"
#include "engine/core/Debug.h"
#include "support/WorldTest.h"

namespace {

using Marovia::DoublyLinkedList;

class DoublyLinkedListTest : public testsupport::WorldTest {
 protected:
  // The callback's result tells ForEach whether to go on, so it returns true to collect the whole
  // list.
  static std::vector<std::string> Values(const DoublyLinkedList<std::string>& list) {
    std::vector<std::string> out;
    list.ForEach([&](const std::string& v) {
      out.push_back(v);
      return true;
    });
    return out;
  }
  // Follows the Prev links from the tail, so a broken back link shows up even when the forward
  // order is right.
  static std::vector<std::string> Backward(const DoublyLinkedList<std::string>& list) {
    std::vector<std::string> out;
    for (auto* n = list.GetTail(); n; n = n->Prev()) out.push_back(n->Data());
    return out;
  }
};

TEST_F(DoublyLinkedListTest, AppendWithoutIndexReusesTheCountAfterARemoval) {
  DoublyLinkedList<std::string> list;
  list.Append("x");
  list.Append("y");
  auto* y = list.GetNodeByIndex(1);
  list.Remove("x");
  // x had index 0 and y index 1. Removing x brings the count down to 1, so z is filed under 1 and
  // takes that index from y. y stays in the list as its head but can no longer be found by index.
  list.Append("z");
  auto* z = list.GetNodeByIndex(1);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->Data(), "z");
  EXPECT_EQ(list.GetHead(), y);
  EXPECT_EQ(y->Prev(), nullptr);
  EXPECT_EQ(Values(list), (std::vector<std::string>{"y", "z"}));
  EXPECT_EQ(Backward(list), (std::vector<std::string>{"z", "y"}));
  EXPECT_EQ(list.GetAllIndices(), std::vector<int32_t>{1});
  EXPECT_EQ(list.GetNodeByIndex(0), nullptr);
}

TEST_F(DoublyLinkedListTest, ForEachStopsAfterTheFirstFalse) {
  DoublyLinkedList<int> list;
  for (int v : {10, 20, 30, 40}) list.Append(v);
  int visits = 0;
  list.ForEach([&](const int& v) {
    ++visits;
    // 10 answers true and 20 answers false, so the callback runs twice: the value that stops the
    // walk is itself visited.
    return v != 20;
  });
  EXPECT_EQ(visits, 2);
}

TEST_F(DoublyLinkedListTest, RemoveTakesOnlyTheFirstOccurrence) {
  struct Case {
    std::vector<std::string> values;
    std::string removed;
    std::vector<std::string> expected;
  };
  // In order: a duplicated value at the head, the tail, a middle node, the sole node, and a value
  // that is not in the list.
  const Case cases[] = {
      {{"a", "b", "a"}, "a", {"b", "a"}},
      {{"a", "b", "c"}, "c", {"a", "b"}},
      {{"a", "b", "c"}, "b", {"a", "c"}},
      {{"a"}, "a", {}},
      {{"a", "b"}, "q", {"a", "b"}},
  };
  for (const Case& c : cases) {
    DoublyLinkedList<std::string> list;
    for (const auto& v : c.values) list.Append(v);
    list.Remove(c.removed);
    EXPECT_EQ(Values(list), c.expected) << "removing " << c.removed;
    std::vector<std::string> reversed(c.expected.rbegin(), c.expected.rend());
    EXPECT_EQ(Backward(list), reversed) << "removing " << c.removed;
  }
}

TEST_F(DoublyLinkedListTest, ExplicitIndexTakesOverAnEarlierNode) {
  DoublyLinkedList<int> list;
  list.Append(1, 5);
  list.Append(2, 5);
  EXPECT_EQ(list.GetNodeByIndex(5)->Data(), 2);
  EXPECT_EQ(list.GetHead()->Data(), 1);
  // Removing the node that lost its index leaves the index of the newer node in place.
  list.Remove(1);
  ASSERT_NE(list.GetNodeByIndex(5), nullptr);
  EXPECT_EQ(list.GetNodeByIndex(5)->Data(), 2);
}

TEST_F(DoublyLinkedListTest, TraversalsWriteEveryValueToTheErrorLog) {
  DoublyLinkedList<int> list;
  list.Append(41);
  list.Append(42);
  list.TraverseBackward();
  auto log = engine::Debug::Captured();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].condition, "42");
  EXPECT_EQ(log[1].condition, "41");
}

TEST(MultiKeyDictionaryTest, IndexCreatesTheInnerMapAndContainsKeyChecksBothLevels) {
  Marovia::MultiKeyDictionary<std::string, int32_t, std::string> map;
  EXPECT_FALSE(map.ContainsKey("a", 1));
  // Also shows that the two-key lookup above did not create an inner map for "a".
  EXPECT_FALSE(map.ContainsKey("a"));
  map["a"][1] = "one";
  EXPECT_TRUE(map.ContainsKey("a", 1));
  EXPECT_FALSE(map.ContainsKey("a", 2));
  // Indexing is enough to create the inner map, so "b" counts as a key although it holds nothing,
  // and Count gives 2 outer keys.
  EXPECT_TRUE(map["b"].Empty());
  EXPECT_TRUE(map.ContainsKey("b"));
  EXPECT_EQ(map.Count(), 2u);
}

}  // namespace
