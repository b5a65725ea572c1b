/*
 * Checks the bounds and cursors of sys::List and the change notices of sys::ObservableCollection.
 * A change to the collection raises one event that carries the action, the items added or taken
 * out, and their positions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/collections/List.h"
#include "runtime/collections/ObservableCollection.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using sys::NotifyCollectionChangedAction;

class ObservableCollectionTest : public testsupport::WorldTest {};

// Inserting at index 2 of a two-item list is allowed, as it appends; index 3 is not. After that
// the list holds three items, which fit into an array of 4 from index 1 but not from index 2.
TEST_F(ObservableCollectionTest, ListChecksPositionsAndFailsRunningCursorsAfterAChange) {
  sys::List<int> list{1, 2};
  EXPECT_THROW(list.Get(2), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(list.Insert(3, 0), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(list.RemoveAt(-1), sys::ArgumentOutOfRangeException);
  list.Insert(2, 3);
  std::vector<int> array(4, 0);
  list.CopyTo(&array, 1);
  EXPECT_EQ(array, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_THROW(list.CopyTo(&array, 2), sys::ArgumentException);
  EXPECT_THROW(list.CopyTo(nullptr, 0), sys::ArgumentNullException);

  auto cursor = list.GetEnumerator();
  ASSERT_TRUE(cursor->MoveNext());
  // Even replacing a value ends a running cursor here, while sys::Dictionary lets a walk go on
  // after the same kind of change.
  list.Set(0, 9);
  EXPECT_THROW(cursor->MoveNext(), sys::InvalidOperationException);
}

// The side of the event that does not apply has an empty list and index -1; Reset leaves both
// sides so.
TEST_F(ObservableCollectionTest, EveryChangeIsAnnouncedWithItsPosition) {
  struct Case {
    std::function<void(sys::ObservableCollection<int>&)> change;
    NotifyCollectionChangedAction action;
    std::vector<int> newItems;
    int newIndex;
    std::vector<int> oldItems;
    int oldIndex;
    std::vector<int> after;
  };
  using A = NotifyCollectionChangedAction;
  // Remove takes a value, so Remove(2) reports index 1, while the first argument of Set and Insert
  // is an index. Move(0, 2) gives the target as the index after the item was taken out: 1 leaves
  // {2, 3} and goes in at 2, giving {2, 3, 1}.
  const std::vector<Case> cases = {
      {[](auto& c) { c.Add(7); }, A::Add, {7}, 3, {}, -1, {1, 2, 3, 7}},
      {[](auto& c) { c.Insert(1, 7); }, A::Add, {7}, 1, {}, -1, {1, 7, 2, 3}},
      {[](auto& c) { c.Remove(2); }, A::Remove, {}, -1, {2}, 1, {1, 3}},
      {[](auto& c) { c.Set(2, 7); }, A::Replace, {7}, 2, {3}, 2, {1, 2, 7}},
      {[](auto& c) { c.Move(0, 2); }, A::Move, {1}, 2, {1}, 0, {2, 3, 1}},
      {[](auto& c) { c.Clear(); }, A::Reset, {}, -1, {}, -1, {}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    sys::ObservableCollection<int> list{1, 2, 3};
    std::vector<sys::NotifyCollectionChangedEventArgs<int>> seen;
    const void* sender = nullptr;
    // The handler writes to seen and sender by reference; both are declared before the
    // subscription and so outlive it.
    auto sub = list.CollectionChanged().Subscribe([&](const void* s, const auto& e) {
      sender = s;
      seen.push_back(e);
    });
    c.change(list);
    // Stops the test here if there is no event, since the lines below read seen[0].
    ASSERT_EQ(seen.size(), 1u) << i;
    EXPECT_EQ(sender, static_cast<const void*>(&list));
    EXPECT_EQ(seen[0].Action, c.action) << i;
    EXPECT_EQ(seen[0].NewItems, c.newItems) << i;
    EXPECT_EQ(seen[0].NewStartingIndex, c.newIndex) << i;
    EXPECT_EQ(seen[0].OldItems, c.oldItems) << i;
    EXPECT_EQ(seen[0].OldStartingIndex, c.oldIndex) << i;
    EXPECT_EQ(list.Items(), c.after) << i;
  }
}

}  // namespace
