/*
 * Exercises the static list helpers: searching, creating, extracting, filtering, mapping and
 * shuffling. Expected results come from literals or from a second calculation, such as
 * std::upper_bound for the search and a hand-written swap loop for the shuffle. Two pieces of
 * state reach beyond a single call: the pool of idle integer lists, which CreateList draws from
 * and Filter returns to, and the random generator, which must be seeded again before a sequence
 * can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/random/Random.h"
#include "lib/collections/CollectionUtil.h"
#include "lib/collections/pooling/GlobalListPool.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Core::CollectionUtil;
using Stagio_Tools::Pooling::GlobalListPool;

class CollectionUtilTest : public testsupport::WorldTest {};

TEST_F(CollectionUtilTest, BinarySearchFindsTheLastElementNotGreater) {
  const std::vector<int> items = {1, 3, 3, 5};
  // The result is an index, and -1 means that all elements are greater. For 4 the elements 1, 3
  // and 3 qualify, so the answer is 2; for 3 it is the later of the two equal elements.
  const std::vector<std::pair<int, int>> cases = {{3, 2}, {4, 2}, {0, -1}, {9, 3}, {5, 3}, {1, 0}};
  for (auto [value, expected] : cases) EXPECT_EQ(CollectionUtil::BinarySearchLocation(items, value), expected) << value;
  EXPECT_EQ(CollectionUtil::BinarySearchLocation(std::vector<int>{4}, 4), 0);
  EXPECT_EQ(CollectionUtil::BinarySearchLocation(std::vector<int>{4}, 3), -1);
}

TEST_F(CollectionUtilTest, BinarySearchAgreesWithUpperBoundOnRandomSortedArrays) {
  std::mt19937 rng(42);
  for (int round = 0; round < 300; ++round) {
    // Lengths run from 0 to 39, so empty lists occur as well.
    std::vector<int> items(rng() % 40);
    for (auto& v : items) v = static_cast<int>(rng() % 20);  // many duplicates
    std::sort(items.begin(), items.end());
    // Elements lie between 0 and 19, so this range passes both ends of the list.
    for (int value = -2; value < 23; ++value) {
      int calls = 0;
      // The comparer receives the list element first and the sought value second; swapping them
      // would reverse the sign.
      int got = CollectionUtil::BinarySearchLocation(items, value, [&](int element, int v) {
        ++calls;
        return element < v ? -1 : (element > v ? 1 : 0);
      });
      // upper_bound gives the first greater element, so the one before it is the last not greater.
      // In 1, 3, 3, 5 the value 3 gives 3 - 1 = 2.
      int expected = static_cast<int>(std::upper_bound(items.begin(), items.end(), value) - items.begin()) - 1;
      ASSERT_EQ(got, expected) << "round " << round << " value " << value;
      // At most about log2(count) + 1 comparisons; none at all on an empty list.
      int bound = items.empty() ? 0 : static_cast<int>(std::floor(std::log2(items.size()))) + 1;
      // For 39 elements the bound is 5 + 1 = 6. Empty lists are handled apart because the
      // logarithm of zero is not finite.
      ASSERT_LE(calls, bound);
    }
  }
}

TEST_F(CollectionUtilTest, CreateArrayAndList) {
  int nextCalls = 0;
  auto plusOne = [&](int v) {
    ++nextCalls;
    return v + 1;
  };
  EXPECT_EQ(CollectionUtil::CreateArray(1, 7, plusOne), std::vector<int>{7});
  // The first element is the start value itself, so a length of n takes n - 1 steps: none for one
  // element, three for four.
  EXPECT_EQ(nextCalls, 0);
  EXPECT_TRUE(CollectionUtil::CreateArray(0, 7, plusOne).empty());
  EXPECT_EQ(CollectionUtil::CreateArray(4, 1, plusOne), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(nextCalls, 3);

  auto list = CollectionUtil::CreateList(3, 1, plusOne);
  EXPECT_EQ(*list, (std::vector<int>{1, 2, 3}));
  EXPECT_GE(list->capacity(), 3u);
  EXPECT_TRUE(CollectionUtil::CreateList(0, 1, plusOne)->empty());

  // The unary plus turns both lambdas into plain function pointers; without it their types would
  // differ and the braced list could not be deduced.
  for (auto make : {+[] { CollectionUtil::CreateArray(-1, 0, [](int v) { return v; }); },
                    +[] { CollectionUtil::CreateList(-1, 0, [](int v) { return v; }); }}) {
    try {
      make();
      FAIL();
    } catch (const sys::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "length");
      EXPECT_EQ(e.BaseMessage(), "Length must be non-negative.");
    }
  }
}

TEST_F(CollectionUtilTest, CreateListTakesAPooledListOfSufficientCapacity) {
  auto pooled = std::make_unique<std::vector<int>>();
  pooled->reserve(8);
  // The buffer's address is noted before ownership moves to the pool. Moving the unique_ptr leaves
  // the vector where it is, so finding the same address later shows that the pooled list was
  // reused and its room for 8 was enough for 5 elements.
  const int* storage = pooled->data();
  GlobalListPool<int>::Put(std::move(pooled));
  auto list = CollectionUtil::CreateList(5, 0, [](int v) { return v + 2; });
  EXPECT_EQ(list->data(), storage);
  EXPECT_EQ(*list, (std::vector<int>{0, 2, 4, 6, 8}));
}

TEST_F(CollectionUtilTest, Extraction) {
  std::vector<int> items = {4, 7, 9};
  EXPECT_EQ(CollectionUtil::ExtractFirst(items), 4);
  EXPECT_EQ(items, (std::vector<int>{7, 9}));
  EXPECT_EQ(CollectionUtil::ExtractLast(items), 9);
  EXPECT_EQ(items, (std::vector<int>{7}));

  std::vector<int> two = {4, 7};
  int item = 0;
  EXPECT_TRUE(CollectionUtil::TryExtractLast(two, item));
  EXPECT_EQ(item, 7);
  EXPECT_EQ(two, std::vector<int>{4});
  EXPECT_TRUE(CollectionUtil::TryExtractFirst(two, item));
  EXPECT_EQ(item, 4);

  std::vector<int> empty;
  // A nonzero start makes it visible that a failed extraction resets the output to 0.
  item = 5;
  EXPECT_FALSE(CollectionUtil::TryExtractLast(empty, item));
  EXPECT_EQ(item, 0);
  item = 5;
  EXPECT_FALSE(CollectionUtil::TryExtractFirst(empty, item));
  EXPECT_EQ(item, 0);
  try {
    CollectionUtil::ExtractLast(empty);
    FAIL();
  } catch (const sys::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Can't extract the last element of an empty list.");
  }
  EXPECT_THROW(CollectionUtil::ExtractFirst(empty), sys::InvalidOperationException);
}

TEST_F(CollectionUtilTest, FilterMapForAllAndToArray) {
  const std::vector<int> items = {1, 2, 3, 4};
  EXPECT_EQ(CollectionUtil::Filter(items, [](int v) { return v % 2 == 0; }), (std::vector<int>{2, 4}));
  // The scratch list went back to the pool.
  EXPECT_EQ(GlobalListPool<int>::Pool().IdleLists().size(), 1u);

  int mapped = 0;
  auto texts = CollectionUtil::Map(std::vector<int>{}, [&](int v) {
    ++mapped;
    return v;
  });
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(mapped, 0);
  EXPECT_EQ(CollectionUtil::Map(items, [](int v) { return v * 0.5; }), (std::vector<double>{0.5, 1, 1.5, 2}));
  // The empty callable must be reported as a null argument and not surface as
  // std::bad_function_call from the first element.
  EXPECT_THROW(CollectionUtil::Map(items, std::function<int(const int&)>()), sys::ArgumentNullException);

  std::vector<int> doubled = {1, 2, 3};
  // What the callback looks like decides what ForAll does: a returned value replaces the element,
  // a second parameter receives the index, and a callback returning nothing just visits.
  CollectionUtil::ForAll(doubled, [](int v) { return v * 2; });
  EXPECT_EQ(doubled, (std::vector<int>{2, 4, 6}));
  std::vector<int> indexed = {5, 5, 5};
  CollectionUtil::ForAll(indexed, [](int v, int i) { return v + i; });
  EXPECT_EQ(indexed, (std::vector<int>{5, 6, 7}));
  int sum = 0;
  CollectionUtil::ForAll(indexed, [&](int v) { sum += v; });
  EXPECT_EQ(sum, 18);

  std::vector<int> copied;
  // CopyTo moves the caller's iterator forward, which is why a named variable is passed and
  // checked against the end afterwards.
  auto it = items.begin();
  CollectionUtil::CopyTo(it, items.end(), copied);
  EXPECT_EQ(copied, items);
  EXPECT_EQ(it, items.end());
  EXPECT_EQ(CollectionUtil::ToArray(items.begin() + 1, items.end()), (std::vector<int>{2, 3, 4}));
}

TEST_F(CollectionUtilTest, ShuffleDrawsOncePerPositionFromTheSeededGenerator) {
  std::vector<int> empty;
  auto before = engine::Random::state();
  CollectionUtil::Shuffle(empty);
  EXPECT_EQ(engine::Random::state(), before);

  std::vector<int> one = {3};
  CollectionUtil::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{3});
  // A single element can't change place, yet a draw is still made, so shuffling it shifts later
  // random results.
  EXPECT_NE(engine::Random::state(), before);

  // Same seed, same permutation: the swaps follow the draws of the whole list's range.
  std::vector<int> items(10);
  for (int i = 0; i < 10; ++i) items[i] = i;
  engine::Random::InitState(7);
  std::vector<int> expected = items;
  // The partner comes from the whole list at each position, not from the part still to be visited.
  // Narrowing the range would give another permutation for the same seed.
  for (int i = 0; i < 10; ++i) std::swap(expected[i], expected[engine::Random::Range(0, 10)]);
  // Seeding again replays the ten draws just used; otherwise Shuffle would continue with the
  // eleventh.
  engine::Random::InitState(7);
  CollectionUtil::Shuffle(items);
  EXPECT_EQ(items, expected);
  std::sort(items.begin(), items.end());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(items[i], i);
}

}  // namespace
