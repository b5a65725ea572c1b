/*
 * Checks views that present a list of ints as strings through a forward mapping and, when a
 * reverse mapping is given, accept strings back. Views in a test wrap the same source, so a change
 * made through one shows in the source and in the others. Without a reverse mapping, a lookup
 * compares mapped texts; with one, the text is converted first and searched for in the source. The
 * counter raised by toText tells the two apart and shows when a cursor does its mapping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lib/collections/views/CollectionMapper.h"
#include "lib/collections/views/EnumerableMapper.h"
#include "lib/collections/views/ListMapper.h"
#include "runtime/collections/List.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Collections::CollectionMapper;
using Stagio_Tools::Collections::EnumerableMapper;
using Stagio_Tools::Collections::ListMapper;

// Source 1, 2, 3 seen as their decimal text; calls of the forward mapping are counted.
class MappedViewsTest : public testsupport::WorldTest {
 protected:
  sys::List<int> source{1, 2, 3};
  // Stays 0 as long as no view has called toText, which is how tests prove that a lookup or a new
  // cursor mapped nothing.
  int mapped = 0;
  std::function<std::string(const int&)> toText = [this](const int& v) {
    ++mapped;
    return std::to_string(v);
  };
  std::function<int(const std::string&)> fromText = [](const std::string& s) { return std::stoi(s); };

  template <class View>
  static std::vector<std::string> Walk(View& view) {
    // Collects by value, so the result stays valid after the cursor and the view's source have
    // changed.
    std::vector<std::string> out;
    auto cursor = view.GetEnumerator();
    while (cursor->MoveNext()) out.push_back(cursor->Current());
    return out;
  }
};

TEST_F(MappedViewsTest, WithoutReverseMappingWritesFailButRemovalsPassThrough) {
  ListMapper<int, std::string> list(&source, toText);
  CollectionMapper<int, std::string> collection(&source, toText);
  EXPECT_TRUE(list.IsReadOnly());
  EXPECT_TRUE(collection.IsReadOnly());
  EXPECT_THROW(list.Add("4"), sys::NotSupportedException);
  EXPECT_THROW(list.Insert(0, "4"), sys::NotSupportedException);
  EXPECT_THROW(list.Set(0, "4"), sys::NotSupportedException);
  EXPECT_THROW(collection.Add("4"), sys::NotSupportedException);
  // The refused writes must not have reached the source.
  EXPECT_EQ(source.Count(), 3);

  EXPECT_EQ(list.Get(1), "2");
  EXPECT_EQ(list.IndexOf("3"), 2);
  EXPECT_EQ(list.IndexOf("9"), -1);
  EXPECT_TRUE(collection.Contains("2"));
  EXPECT_TRUE(collection.Remove("2"));
  EXPECT_FALSE(collection.Remove("2"));
  list.RemoveAt(0);
  // Removing "2" left 1 and 3, and RemoveAt(0) then dropped the 1.
  EXPECT_EQ(source.Items(), std::vector<int>{3});
  EXPECT_TRUE(list.Remove("3"));
  // The source is empty by now, so an item is added to give Clear something to remove.
  source.Add(5);
  collection.Clear();
  EXPECT_EQ(source.Count(), 0);
  EXPECT_TRUE(Walk(list).empty());
}

TEST_F(MappedViewsTest, ReverseMappingLooksUpTheSourceWithoutMapping) {
  // A reverse mapping that is not the inverse shows which way the lookup went.
  auto plusOne = [](const std::string& s) { return std::stoi(s) + 1; };
  ListMapper<int, std::string> list(&source, toText, plusOne);
  CollectionMapper<int, std::string> collection(&source, toText, plusOne);
  EXPECT_FALSE(list.IsReadOnly());
  // "1" becomes 2, which sits at index 1; comparing mapped texts would have answered 0.
  EXPECT_EQ(list.IndexOf("1"), 1);
  EXPECT_TRUE(collection.Contains("2"));
  // "3" becomes 4, which the source lacks, although one of its items maps to the text "3".
  EXPECT_FALSE(collection.Contains("3"));
  EXPECT_EQ(mapped, 0);
  EXPECT_TRUE(collection.Remove("1"));  // removes 2
  EXPECT_EQ(source.Items(), (std::vector<int>{1, 3}));
  list.Add("6");
  list.Insert(0, "0");
  list.Set(1, "9");
  // From 1, 3 the steps give 1, 3, 7, then 1, 1, 3, 7, and finally Set replaces the second item
  // with 10.
  EXPECT_EQ(source.Items(), (std::vector<int>{1, 10, 3, 7}));

  ListMapper<int, std::string> plain(&source, toText);
  // With no reverse mapping the texts themselves are compared, so "1" is found at the front.
  EXPECT_EQ(plain.IndexOf("1"), 0);
  plain.SetReverseMapping(fromText);
  EXPECT_FALSE(plain.IsReadOnly());
  // A mapping can be replaced but not taken away: null is refused for either direction.
  EXPECT_THROW(plain.SetReverseMapping(nullptr), sys::ArgumentNullException);
  EXPECT_THROW(plain.SetMapping(nullptr), sys::ArgumentNullException);
}

TEST_F(MappedViewsTest, CopyToChecksBoundsBeforeWriting) {
  CollectionMapper<int, std::string> view(&source, toText);
  std::vector<std::string> exact(4, "old");
  // Three items starting at index 1 exactly fill the four slots, and slot 0 keeps its old text.
  view.CopyTo(&exact, 1);
  EXPECT_EQ(exact, (std::vector<std::string>{"old", "1", "2", "3"}));

  std::vector<std::string> short_(3, "old");
  try {
    view.CopyTo(&short_, 1);
    FAIL();
  } catch (const sys::ArgumentException& e) {
    EXPECT_EQ(e.BaseMessage(),
              "The number of elements in the source ICollection<T> is greater than the available space from arrayIndex "
              "to the end of the destination array.");
  }
  // Two of the three items would have fitted, yet nothing was written: the space is checked before
  // the first copy.
  EXPECT_EQ(short_, std::vector<std::string>(3, "old"));
  EXPECT_THROW(view.CopyTo(nullptr, 0), sys::ArgumentNullException);
  EXPECT_THROW(view.CopyTo(&exact, -1), sys::ArgumentOutOfRangeException);

  sys::List<int> empty;
  ListMapper<int, std::string> emptyView(&empty, toText);
  std::vector<std::string> two(2);
  // A start equal to the array's size is accepted when there is nothing to copy; one step further
  // is refused even for an empty view.
  EXPECT_NO_THROW(emptyView.CopyTo(&two, 2));
  EXPECT_THROW(emptyView.CopyTo(&two, 3), sys::ArgumentException);
}

TEST_F(MappedViewsTest, CursorsMapLazilyWithTheCurrentMapping) {
  EnumerableMapper<int, std::string> view(&source, toText);
  auto cursor = view.GetEnumerator();
  EXPECT_EQ(mapped, 0);
  ASSERT_TRUE(cursor->MoveNext());
  EXPECT_EQ(cursor->Current(), "1");
  // The open cursor uses the new mapping from its next step on, so it reads the view's mapping at
  // each step and keeps no copy of the old one.
  view.SetMapping([](const int& v) { return "#" + std::to_string(v); });
  ASSERT_TRUE(cursor->MoveNext());
  EXPECT_EQ(cursor->Current(), "#2");
  EXPECT_THROW(cursor->Reset(), sys::NotSupportedException);
  ASSERT_TRUE(cursor->MoveNext());
  EXPECT_FALSE(cursor->MoveNext());
  // Asking again after the end keeps answering false.
  EXPECT_FALSE(cursor->MoveNext());

  // A failing step finishes the cursor and passes the error on.
  auto changed = view.GetEnumerator();
  ASSERT_TRUE(changed->MoveNext());
  // Changing the source during a walk makes the source's own cursor throw on its next step.
  source.Add(4);
  EXPECT_THROW(changed->MoveNext(), sys::InvalidOperationException);
  // After the error the cursor reports its end and does not throw a second time.
  EXPECT_FALSE(changed->MoveNext());

  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_THROW((EnumerableMapper<int, std::string>(nullptr, toText)), sys::ArgumentNullException);
  EXPECT_THROW((ListMapper<int, std::string>(&source, nullptr)), sys::ArgumentNullException);
}

TEST_F(MappedViewsTest, AbsentMappedValuesMatchTheFirstAbsent) {
  sys::List<int> ids{4, 7, 8};
  // Odd values map to a null pointer, so only the 7 at index 1 has no mapped value.
  auto evenOnly = [](const int& v) { return v % 2 ? std::shared_ptr<int>() : std::make_shared<int>(v); };
  ListMapper<int, std::shared_ptr<int>> view(&ids, evenOnly);
  EXPECT_EQ(view.IndexOf(nullptr), 1);
  // Shared pointers compare by address, so a new object holding an equal 4 does not match.
  EXPECT_EQ(view.IndexOf(std::make_shared<int>(4)), -1);  // another object
}

}  // namespace
