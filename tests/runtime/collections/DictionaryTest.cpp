/*
 * Pins down the iteration order, lookups and change detection of sys::Dictionary, and the same
 * order and detection for sys::HashSet. Entries sit in an array: a removal frees its slot, and the
 * next add takes the slot freed last before the array is extended. Iteration follows the slots, so
 * code that walks a map depends on this reuse. Adding or removing an entry during a walk makes the
 * next step throw, while replacing a value does not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/collections/Dictionary.h"
#include "runtime/collections/HashSet.h"
#include "support/WorldTest.h"

namespace {

using testsupport::WorldTest;

class DictionaryTest : public WorldTest {};

// Gives the keys in iteration order as a vector, so that comparing with == checks the order as
// well as the content.
template <class K, class V>
std::vector<K> KeysOf(const sys::Dictionary<K, V>& d) {
  return d.Keys().ToVector();
}

// Each script applies to a fresh map and gives the order it then iterates in.
TEST_F(DictionaryTest, OrderFollowsTheEntryArrayAndItsFreeList) {
  struct Op {
    char kind;  // 'a' add, 'r' remove, 'c' clear
    // Ignored for 'c'; the scripts pass 0 there.
    int key;
  };
  struct Case {
    const char* name;
    std::vector<Op> ops;
    std::vector<int> order;
  };
  // In "last freed slot first", keys 1, 2 and 3 fill slots 0, 1 and 2. Removing 1 and then 3 frees
  // slots 0 and 2; 8 takes slot 2, the newest, and 9 takes slot 0, so the walk gives 9, 2, 8.
  const Case cases[] = {
      {"insertion order", {{'a', 5}, {'a', 1}, {'a', 9}}, {5, 1, 9}},
      {"freed slot reused", {{'a', 5}, {'a', 1}, {'a', 9}, {'r', 5}, {'a', 7}}, {7, 1, 9}},
      {"last freed slot first", {{'a', 1}, {'a', 2}, {'a', 3}, {'r', 1}, {'r', 3}, {'a', 8}, {'a', 9}}, {9, 2, 8}},
      {"then appended", {{'a', 1}, {'a', 2}, {'r', 1}, {'a', 3}, {'a', 4}}, {3, 2, 4}},
      {"removing the last", {{'a', 1}, {'a', 2}, {'r', 2}, {'a', 3}}, {1, 3}},
      {"re-adding a removed key", {{'a', 1}, {'a', 2}, {'r', 1}, {'a', 1}}, {1, 2}},
      {"clear starts afresh", {{'a', 1}, {'a', 2}, {'r', 1}, {'c', 0}, {'a', 4}, {'a', 3}}, {4, 3}},
  };
  for (const auto& c : cases) {
    sys::Dictionary<int, std::string> d;
    for (const auto& op : c.ops) {
      if (op.kind == 'a') d.Add(op.key, std::to_string(op.key));
      if (op.kind == 'r') {
        EXPECT_TRUE(d.Remove(op.key)) << c.name;
      }
      if (op.kind == 'c') d.Clear();
    }
    EXPECT_EQ(KeysOf(d), c.order) << c.name;
    // Freed slots do not count: four adds and one removal leave 3.
    EXPECT_EQ(d.Count(), c.order.size()) << c.name;
    for (int k : c.order) EXPECT_EQ(d.At(k), std::to_string(k)) << c.name;
  }
}

// Multiplying by 97 spreads the keys up to 48403, so the refill keys from 100000 on cannot collide
// with an old key. The refill has as many keys as were removed, 167, so nothing is appended and
// the order keeps its 500 places.
TEST_F(DictionaryTest, OrderSurvivesGrowthAndCollisions) {
  // Keys that share buckets, many removals and regrowth: lookups and order stay right.
  sys::Dictionary<int, int> d;
  std::vector<int> expected;
  for (int i = 0; i < 500; ++i) {
    d.Add(i * 97, i);
    expected.push_back(i * 97);
  }
  for (int i = 0; i < 500; i += 3) ASSERT_TRUE(d.Remove(i * 97));
  std::vector<int> freed;
  for (int i = 0; i < 500; i += 3) freed.push_back(i * 97);
  // Refill: the freed slots come back newest first.
  for (size_t n = 0; n < freed.size(); ++n) {
    int key = 100000 + static_cast<int>(n);
    d.Add(key, -1);
    // Slot 498 was freed last, so with n = 0 key 100000 lands at (167 - 1 - 0) * 3 = 498. The last
    // refill key, 100166, lands in slot 0.
    expected[(freed.size() - 1 - n) * 3] = key;
  }
  EXPECT_EQ(KeysOf(d), expected);
  for (int i = 0; i < 500; ++i) {
    if (i % 3 == 0) {
      EXPECT_FALSE(d.ContainsKey(i * 97));
    } else {
      EXPECT_EQ(d.At(i * 97), i);
    }
  }
}

// Add refuses a duplicate by throwing, TryAdd by returning false, Set overwrites, and operator[]
// inserts a default. The steps build on each other, so a changed line shifts the expected values
// further down.
TEST_F(DictionaryTest, RuntimeShapedOperations) {
  sys::Dictionary<std::string, int> d;
  d.Add("coin", 1);
  d.Add("gem", 2);
  try {
    d.Add("coin", 3);
    FAIL() << "duplicate accepted";
  } catch (const std::invalid_argument& e) {
    // rfind with position 0 is a test for a prefix, so the message may go on after this sentence.
    EXPECT_EQ(std::string(e.what()).rfind("An item with the same key has already been added.", 0), 0u);
  }
  EXPECT_EQ(d.At("coin"), 1);  // the failed Add changed nothing
  EXPECT_FALSE(d.TryAdd("gem", 9));
  EXPECT_TRUE(d.TryAdd("fuel", 3));
  d.Set("coin", 10);  // replaced in place, keeps its position
  // The refused TryAdd left "gem" at 2, so this makes 7.
  d["gem"] += 5;
  d["new"];  // added with a default
  EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"coin", "gem", "fuel", "new"}));
  EXPECT_EQ(d.Values().ToVector(), (std::vector<int>{10, 7, 3, 0}));
  EXPECT_THROW(d.At("missing"), std::out_of_range);

  int value = 0;
  EXPECT_TRUE(d.TryGetValue("fuel", value));
  EXPECT_EQ(value, 3);
  EXPECT_FALSE(d.TryGetValue("missing", value));
  // Find hands out the address of the stored value itself and takes a string_view as key. For an
  // absent key it returns null, where At throws.
  EXPECT_EQ(d.Find(std::string_view("gem")), &d.At("gem"));
  EXPECT_EQ(d.Find("missing"), nullptr);
  EXPECT_TRUE(d.ContainsValue(7));
  // 2 was the first value of "gem" and must be gone after the update.
  EXPECT_FALSE(d.ContainsValue(2));

  int removed = 0;
  EXPECT_TRUE(d.Remove("gem", removed));
  EXPECT_EQ(removed, 7);
  EXPECT_FALSE(d.Remove("gem"));
  EXPECT_EQ(d.Count(), 3u);

  sys::Dictionary<std::string, int> copy = d;
  copy.Set("coin", -1);
  EXPECT_EQ(d.At("coin"), 10);  // copies are independent
  sys::Dictionary<std::string, int> moved = std::move(copy);
  EXPECT_EQ(moved.At("coin"), -1);
  // Reading the source after the move is intended: it has to be empty and ready for new entries,
  // not merely destructible.
  EXPECT_EQ(copy.Count(), 0u);
  copy.Add("again", 1);  // a moved-from map is usable
  EXPECT_EQ(KeysOf(copy), (std::vector<std::string>{"again"}));
}

// Callers may keep a reference from operator[] while they add more keys. The 998 adds force the
// map to grow, and the address of the first value must not change.
TEST_F(DictionaryTest, ValuesStayInPlaceWhileKeysAreAdded) {
  sys::Dictionary<int, std::string> d;
  std::string& first = d[1];
  first = "kept";
  for (int i = 2; i < 1000; ++i) d.Add(i, "x");
  EXPECT_EQ(&first, &d.At(1));
  EXPECT_EQ(first, "kept");
}

// A change is noticed when the walk moves on, not at the change itself. Calls that leave the set
// of keys as it was, including failed ones, must not stop the walk.
TEST_F(DictionaryTest, ChangesWhileWalkingAreDetectedOnTheNextStep) {
  using Dict = sys::Dictionary<int, int>;
  struct Case {
    const char* name;
    void (*change)(Dict&);
    bool detected;
  };
  const Case cases[] = {
      {"add", [](Dict& d) { d.Add(100, 0); }, true},
      {"remove", [](Dict& d) { d.Remove(2); }, true},
      {"clear", [](Dict& d) { d.Clear(); }, true},
      {"index a new key", [](Dict& d) { d[200]; }, true},
      {"replace a value", [](Dict& d) { d.Set(1, 5); }, false},
      {"failed add", [](Dict& d) { d.TryAdd(1, 5); }, false},
      {"remove a missing key", [](Dict& d) { d.Remove(77); }, false},
  };
  for (const auto& c : cases) {
    Dict d{{1, 1}, {2, 2}, {3, 3}};
    int steps = 0;
    auto walk = [&] {
      for (auto& [k, v] : d) {
        // Makes the change once, at the first entry, while steps goes on counting the entries
        // visited: 1 when the walk is stopped, 3 when it runs through.
        if (steps++ == 0) c.change(d);
        (void)k;
        (void)v;
      }
    };
    if (c.detected) {
      try {
        walk();
        // Reached only if the walk ended normally. ADD_FAILURE records that and lets the remaining
        // cases run.
        ADD_FAILURE() << c.name << " not detected";
      } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Collection was modified; enumeration operation may not execute.");
        EXPECT_EQ(steps, 1) << c.name;
      }
    } else {
      EXPECT_NO_THROW(walk()) << c.name;
      EXPECT_EQ(steps, 3) << c.name;
    }
  }
  // The views walk the same entries and notice the same changes.
  Dict d{{1, 1}, {2, 2}};
  // Here the entry being visited is the one removed, unlike in the table above, where key 2 goes
  // while the walk stands on key 1.
  EXPECT_THROW(
      for (int k : d.Keys()) {
        if (k == 1) d.Remove(1);
      },
      std::logic_error);
}

// "b" frees the middle slot and "d" takes it, so the order is a, d, c. Adding a present item
// returns false.
TEST_F(DictionaryTest, HashSetKeepsTheSameOrder) {
  sys::HashSet<std::string> set{"a", "b", "c"};
  EXPECT_FALSE(set.Add("a"));
  EXPECT_TRUE(set.Remove("b"));
  EXPECT_TRUE(set.Add("d"));
  EXPECT_TRUE(set.Contains("d"));
  EXPECT_FALSE(set.Contains("b"));
  EXPECT_EQ(set.ToVector(), (std::vector<std::string>{"a", "d", "c"}));
  EXPECT_THROW(
      for (const auto& s : set) {
        if (s == "a") set.Add("e");
      },
      std::logic_error);
}

}  // namespace
