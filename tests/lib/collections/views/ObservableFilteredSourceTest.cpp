/*
 * Checks filtered views of plain ints over three kinds of source: one that announces whole blocks,
 * one that refuses insertions, and one that announces nothing. The first must have each item of a
 * block filtered separately, the second must not break the view by throwing, and the third still
 * provides the view's content. The constructor's null arguments are checked along the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lib/collections/views/AnnouncementRecorder.h"
#include "lib/collections/views/IFilter.h"
#include "lib/collections/views/ObservableFilteredCollection.h"
#include "runtime/collections/List.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Collections::ObservableFilteredCollection;
using viewtest::BlockList;
using viewtest::Recorder;

// Filtered views over plain values: sources that announce blocks, fail or stay silent.
class FilteredSourceTest : public testsupport::WorldTest {};

TEST_F(FilteredSourceTest, EveryItemOfABlockAnnouncementIsHandled) {
  BlockList numbers{1, 2};
  ObservableFilteredCollection<int> evens(&numbers, [](const int& v) { return v % 2 == 0; });
  Recorder<int> log{{}, [](const int& v) { return std::to_string(v); }};
  auto sub = evens.CollectionChanged().Subscribe([&](const void*, const auto& e) { log(e); });
  numbers.InsertRange(2, {4, 5, 6});
  numbers.RemoveRange(0, 3);
  // Positions are those in the source. The insertion gives 1, 2, 4, 5, 6, with 4 at index 2 and 6
  // at index 4. The removal takes 1, 2, 4, whose even items stood at 1 and 2 before it.
  EXPECT_EQ(log.log, (std::vector<std::string>{"Add@2:4", "Add@4:6", "Remove@1:2", "Remove@2:4"}));
  EXPECT_EQ(evens.Count(), 1);
  EXPECT_TRUE(evens.Contains(6));
}

TEST_F(FilteredSourceTest, SourceFailureLeavesTheViewFollowing) {
  // A source that refuses additions until told otherwise.
  struct Refusing : sys::ObservableCollection<int> {
    bool refuse = true;
    // Throws before anything is stored or announced. An Add on the view ends up here, which is how
    // the refusal reaches the caller.
    void Insert(int32_t index, const int& item) override {
      if (refuse) throw sys::NotSupportedException();
      ObservableCollection::Insert(index, item);
    }
  } refusing;
  ObservableFilteredCollection<int> all(&refusing, [](const int&) { return true; });
  EXPECT_THROW(all.Add(1), sys::NotSupportedException);
  refusing.refuse = false;
  refusing.Add(3);
  // The refused item left no trace, and the later addition made directly in the source was still
  // picked up.
  EXPECT_EQ(all.Count(), 1);

  sys::List<int> plain{1, 2};
  EXPECT_THROW(ObservableFilteredCollection<int>(nullptr, ObservableFilteredCollection<int>::Predicate()), sys::ArgumentNullException);
  try {
    ObservableFilteredCollection<int>(nullptr, ObservableFilteredCollection<int>::Predicate());
  } catch (const sys::ArgumentNullException& e) {
    // With both arguments missing, the predicate is the one reported.
    EXPECT_EQ(e.ParamName(), "function");
  }
  try {
    // The typed null pointer selects the constructor that takes a filter object in place of a
    // function.
    ObservableFilteredCollection<int>(&plain, std::shared_ptr<Stagio_Tools::Core::IFilter<int>>());
  } catch (const sys::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "filter");
  }
  // Unlike the mapper, the filtered view accepts a source that does not announce.
  ObservableFilteredCollection<int> quiet(&plain, [](const int& v) { return v > 1; });
  EXPECT_EQ(quiet.Count(), 1);
  std::vector<int> array(2, 0);
  quiet.CopyTo(&array, 1);
  // Only the 2 passes the filter, and it lands at the requested index.
  EXPECT_EQ(array, (std::vector<int>{0, 2}));
}

}  // namespace
