/*
 * Fills heaps with plain numbers, shared objects and uniquely owned items, then checks the order
 * in which they come out. Job supplies an item whose priority can change while it is queued, and
 * Drain empties a heap into a list of names for comparison. A seeded run against
 * std::priority_queue covers long mixtures of adding and taking.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "lib/collections/FTBinaryHeap.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using Utility::FTBinaryHeap;

class FTBinaryHeapTest : public testsupport::WorldTest {};

// An item with identity whose priority the caller may lower while it is inside the heap.
struct Job {
  int priority;
  std::string name;
  // Names play no part, so two jobs of the same priority count as equal while remaining distinct
  // objects.
  int CompareTo(const Job& other) const { return priority < other.priority ? -1 : (priority > other.priority ? 1 : 0); }
};
using JobPtr = std::shared_ptr<Job>;

std::vector<std::string> Drain(FTBinaryHeap<JobPtr>& heap) {
  std::vector<std::string> names;
  while (heap.Count() > 0) names.push_back(heap.Dequeue()->name);
  return names;
}

TEST_F(FTBinaryHeapTest, DequeuesSmallestFirstAndEqualsOutOfArrivalOrder) {
  FTBinaryHeap<int> heap;
  for (int v : {5, 3, 8, 1}) heap.Enqueue(v);
  std::vector<int> got;
  while (heap.Count() > 0) got.push_back(heap.Dequeue());
  EXPECT_EQ(got, (std::vector<int>{1, 3, 5, 8}));

  FTBinaryHeap<JobPtr> equals;
  for (const char* name : {"A", "B", "C"}) equals.Enqueue(std::make_shared<Job>(Job{7, name}));
  // Taking A brings C from the last slot to the top, and B, being equal and not smaller, does not
  // displace it.
  EXPECT_EQ(Drain(equals), (std::vector<std::string>{"A", "C", "B"}));
}

TEST_F(FTBinaryHeapTest, RemoveAtEndTakesTheLastSlot) {
  FTBinaryHeap<int> heap;
  for (int v : {1, 2, 3}) heap.Enqueue(v);
  // Ascending input leaves 3 in the last slot. In general that slot is not sure to hold the
  // largest item, just one no smaller than its parent.
  EXPECT_EQ(heap.RemoveAtEnd(), 3);
  EXPECT_EQ(heap.Dequeue(), 1);
  EXPECT_EQ(heap.Count(), 1);
}

TEST_F(FTBinaryHeapTest, GrowsWhenFullIncludingFromNoSlots) {
  FTBinaryHeap<int> heap;
  // The values fall from 100 to 51, so each newcomer is the smallest so far and has to rise to the
  // top.
  for (int i = 0; i < 50; ++i) heap.Enqueue(100 - i);
  EXPECT_EQ(heap.Capacity(), 50);
  heap.Enqueue(0);
  EXPECT_EQ(heap.Capacity(), 100);
  EXPECT_EQ(heap.Count(), 51);
  EXPECT_EQ(heap.Dequeue(), 0);

  // Doubling alone would keep a capacity of 0 at 0, so this start needs its own way to grow.
  FTBinaryHeap<int> none(0);
  none.Enqueue(4);
  none.Enqueue(2);
  EXPECT_EQ(none.Count(), 2);
  EXPECT_EQ(none.Dequeue(), 2);
  EXPECT_THROW(FTBinaryHeap<int>(-1), sys::IndexOutOfRangeException);
}

TEST_F(FTBinaryHeapTest, EmptyHeapRefusesToGiveItems) {
  FTBinaryHeap<int> heap;
  EXPECT_THROW(heap.Dequeue(), sys::InvalidOperationException);
  EXPECT_THROW(heap.RemoveAtEnd(), sys::InvalidOperationException);
  EXPECT_EQ(heap.Count(), 0);
  heap.Enqueue(1);
  heap.Dequeue();
  EXPECT_THROW(heap.Dequeue(), sys::InvalidOperationException);
  EXPECT_EQ(heap.Count(), 0);
}

TEST_F(FTBinaryHeapTest, TryUpAdjustMovesOnlyTheVeryObject) {
  FTBinaryHeap<JobPtr> heap;
  std::vector<JobPtr> jobs;
  for (int p : {10, 20, 30, 40, 50}) {
    jobs.push_back(std::make_shared<Job>(Job{p, std::to_string(p)}));
    heap.Enqueue(jobs.back());
  }
  // An equal object that is not in the heap is not found.
  auto stranger = std::make_shared<Job>(Job{1, "stranger"});
  heap.TryUpAdjust(stranger);
  heap.TryUpAdjust(nullptr);
  // The heap can't notice a changed field, so the priority is lowered first and the heap told
  // afterwards. At 5 the job passes the one at 10 and leaves first, still named "50".
  jobs[4]->priority = 5;
  heap.TryUpAdjust(jobs[4]);
  EXPECT_EQ(heap.Dequeue()->name, "50");
  EXPECT_EQ(Drain(heap), (std::vector<std::string>{"10", "20", "30", "40"}));

  // Plain values have no identity: nothing moves.
  FTBinaryHeap<int> values;
  for (int v : {1, 2, 3}) values.Enqueue(v);
  values.TryUpAdjust(3);
  // Had the 3 been moved by the call, another value would sit in the last slot.
  EXPECT_EQ(values.RemoveAtEnd(), 3);
}

TEST_F(FTBinaryHeapTest, RandomOperationsAgreeWithAPriorityQueue) {
  std::mt19937 rng(7);
  // Three slots make the heap grow repeatedly during the run.
  FTBinaryHeap<int> heap(3);
  std::priority_queue<int, std::vector<int>, std::greater<int>> model;
  for (int step = 0; step < 20000; ++step) {
    // Two of three draws add an item, so the heap tends to grow. An empty model forces an add,
    // since Dequeue would throw.
    if (model.empty() || rng() % 3 != 0) {
      int v = static_cast<int>(rng() % 100);
      heap.Enqueue(v);
      model.push(v);
    } else {
      ASSERT_EQ(heap.Dequeue(), model.top()) << step;
      model.pop();
    }
    ASSERT_EQ(heap.Count(), static_cast<int>(model.size()));
  }
}

TEST_F(FTBinaryHeapTest, OwnedItemsAreOrderedByWhatTheyHold) {
  // A unique_ptr can't be copied, so growing from one slot and reordering must both move the
  // items. The order follows the numbers pointed to, not the addresses.
  FTBinaryHeap<std::unique_ptr<int>> heap(1);
  for (int v : {4, 1, 3}) heap.Enqueue(std::make_unique<int>(v));
  std::vector<int> got;
  while (heap.Count() > 0) got.push_back(*heap.Dequeue());
  EXPECT_EQ(got, (std::vector<int>{1, 3, 4}));
}

}  // namespace
