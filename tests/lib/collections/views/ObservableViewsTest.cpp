/*
 * Checks two views that follow an announcing source: a mapper, which keeps a made target for each
 * item, and a filtered view, which shows the items that pass a predicate. The source's events go
 * into a view, the view raises its own, and a Recorder turns those into strings for comparison.
 * The mapper tests build their objects locally, whereas the filtered tests share a fixture of
 * three crew members with listeners already attached. Failure cases cover missing arguments, a
 * silent source, a throwing listener and a source that refuses insertions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "lib/collections/views/ObservableCollectionMapper.h"
#include "lib/collections/views/ObservableFilteredCollection.h"
#include "runtime/collections/INotifyPropertyChanged.h"
#include "runtime/collections/List.h"
#include "runtime/collections/ObservableCollection.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Collections::ObservableCollectionMapper;
using Stagio_Tools::Collections::ObservableFilteredCollection;
using sys::NotifyCollectionChangedAction;

// An announcing list that can also announce blocks of items, as a custom source may.
class BlockList : public sys::ObservableCollection<int> {
 public:
  using ObservableCollection::ObservableCollection;
  // Each item goes in one place after the previous one, so the block keeps its order. Naming List
  // explicitly avoids the overriding Insert, and the single event is raised only when the list is
  // complete.
  void InsertRange(int32_t index, const std::vector<int>& items) {
    for (size_t i = 0; i < items.size(); ++i) List::Insert(index + static_cast<int32_t>(i), items[i]);
    OnCollectionChanged(Args::Added(items, index));
  }
  void RemoveRange(int32_t index, int32_t count) {
    // The range must lie inside the list, as the iterators are not checked. The copy is taken
    // before the removal so that the event can still carry the items.
    std::vector<int> items(Items().begin() + index, Items().begin() + index + count);
    // The index stays the same because the following items move down after each removal.
    for (int32_t i = 0; i < count; ++i) List::RemoveAt(index);
    OnCollectionChanged(Args::Removed(items, index));
  }
};

std::string Kind(NotifyCollectionChangedAction a) {
  // The enum value is used as an index, so these names must stay in the enum's order.
  static const char* names[] = {"Add", "Remove", "Replace", "Move", "Reset"};
  return names[static_cast<int>(a)];
}

// Records announcements as "Kind@position:item".
template <class T>
struct Recorder {
  std::vector<std::string> log;
  // Declared after log because the tests fill the struct by position: an empty log, then this
  // function.
  std::function<std::string(const T&)> show;
  void operator()(const sys::NotifyCollectionChangedEventArgs<T>& e) {
    std::string line = Kind(e.Action);
    // Only the first item of an event is written, so a block of several would show as its first.
    // An event without items would make at(0) throw.
    if (e.Action == NotifyCollectionChangedAction::Add) line += "@" + std::to_string(e.NewStartingIndex) + ":" + show(e.NewItems.at(0));
    if (e.Action == NotifyCollectionChangedAction::Remove) line += "@" + std::to_string(e.OldStartingIndex) + ":" + show(e.OldItems.at(0));
    if (e.Action == NotifyCollectionChangedAction::Replace) line += "@" + std::to_string(e.NewStartingIndex) + ":" + show(e.NewItems.at(0));
    if (e.Action == NotifyCollectionChangedAction::Move)
      line += "@" + std::to_string(e.OldStartingIndex) + ">" + std::to_string(e.NewStartingIndex);
    // A Reset matches none of the conditions and is logged as its kind alone.
    log.push_back(line);
  }
};

class ObservableViewsTest : public testsupport::WorldTest {};

TEST_F(ObservableViewsTest, MapperReplaysEverySourceChange) {
  struct Case {
    const char* name;
    std::function<void(BlockList&)> change;
    std::vector<std::string> targets, announced, dropped;
  };
  // Each case starts from 0, 1, 2, 3. Removing the block at 1 is announced as 2 and then 1:
  // working from the back leaves the earlier positions valid. Clearing gives a single Reset, yet
  // the remove action still receives all four targets from front to back.
  const std::vector<Case> cases = {
      {"insert block", [](BlockList& s) { s.InsertRange(1, {7, 8}); },
       {"t0", "t7", "t8", "t1", "t2", "t3"}, {"Add@1:t7", "Add@2:t8"}, {}},
      {"remove block", [](BlockList& s) { s.RemoveRange(1, 2); },
       {"t0", "t3"}, {"Remove@2:t2", "Remove@1:t1"}, {"t2", "t1"}},
      {"move down", [](BlockList& s) { s.Move(3, 0); }, {"t3", "t0", "t1", "t2"}, {"Move@3>0"}, {}},
      {"move up", [](BlockList& s) { s.Move(0, 3); }, {"t1", "t2", "t3", "t0"}, {"Move@0>3"}, {}},
      {"replace", [](BlockList& s) { s.Set(2, 9); }, {"t0", "t1", "t9", "t3"}, {"Replace@2:t9"}, {"t2"}},
      {"clear", [](BlockList& s) { s.Clear(); }, {}, {"Reset"}, {"t0", "t1", "t2", "t3"}},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so no change carries over to the next.
    BlockList source{0, 1, 2, 3};
    int made = 0;
    std::vector<std::string> dropped;
    ObservableCollectionMapper<int, std::string> mapper(
        &source, [&](const int& v) { ++made; return "t" + std::to_string(v); },
        [&](const std::string& t) { dropped.push_back(t); });
    // The factory has run once per item before the recorder is attached, so the log holds only the
    // effects of the case's change.
    EXPECT_EQ(made, 4);
    Recorder<std::string> recorder{{}, [](const std::string& s) { return s; }};
    auto sub = mapper.CollectionChanged().Subscribe([&](const void*, const auto& e) { recorder(e); });
    c.change(source);
    std::vector<std::string> targets;
    for (int i = 0; i < mapper.Count(); ++i) targets.push_back(mapper[i]);
    EXPECT_EQ(targets, c.targets) << c.name;
    EXPECT_EQ(recorder.log, c.announced) << c.name;
    EXPECT_EQ(dropped, c.dropped) << c.name;
  }
}

TEST_F(ObservableViewsTest, MapperRefusesMissingArgumentsAndSilentSources) {
  sys::ObservableCollection<int> source{1};
  auto factory = [](const int& v) { return v * 10; };
  // Returns a string in every outcome, so one comparison checks both that construction failed and
  // why. An exception without a parameter name is identified by its message.
  auto param = [](auto&& make) -> std::string {
    try {
      make();
    } catch (const sys::ArgumentException& e) {
      return e.ParamName().empty() ? e.BaseMessage() : e.ParamName();
    }
    return "no error";
  };
  sys::List<int> silent{1};
  EXPECT_EQ(param([&] { ObservableCollectionMapper<int, int>(nullptr, factory); }), "source");
  EXPECT_EQ(param([&] { ObservableCollectionMapper<int, int>(&source, nullptr); }), "newItemFactory");
  // An explicit null is an error here, whereas omitting the third argument is accepted.
  EXPECT_EQ(param([&] { ObservableCollectionMapper<int, int>(&source, factory, nullptr); }), "removeAction");
  // The source type compiles, so the lack of announcements is only found when the constructor
  // runs.
  EXPECT_EQ(param([&] { ObservableCollectionMapper<int, int>(&silent, factory); }),
            "The source needs to implement the INotifyCollectionChanged interface.");
  // A mapper gone before its source is no longer called.
  { ObservableCollectionMapper<int, int> brief(&source, factory); }
  EXPECT_NO_THROW(source.Add(2));
}

// A crew member whose level changes are announced.
struct Crew : sys::INotifyPropertyChanged {
  explicit Crew(int level) : level(level) {}
  int level;
  PropertyChangedEvent changed;
  PropertyChangedEvent& PropertyChanged() override { return changed; }
  // Assign first, then notify: a view that evaluates its predicate during the event must see the
  // new level.
  void SetLevel(int v) {
    level = v;
    changed.Invoke(this, "Level");
  }
};
using CrewPtr = std::shared_ptr<Crew>;

class FilteredViewTest : public testsupport::WorldTest {
 protected:
  // Levels 1, 5 and 3 put one member outside the threshold, one well inside and one exactly on it.
  CrewPtr low = std::make_shared<Crew>(1), high = std::make_shared<Crew>(5), mid = std::make_shared<Crew>(3);
  sys::ObservableCollection<CrewPtr> source{low, high, mid};
  ObservableFilteredCollection<CrewPtr> view{&source, [](const CrewPtr& c) { return c->level >= 3; }};
  Recorder<CrewPtr> recorder{{}, [](const CrewPtr& c) { return std::to_string(c->level); }};
  std::vector<std::string> properties;
  // Both subscriptions come after the members they use, since construction follows declaration
  // order and destruction reverses it.
  sys::Subscription a = view.CollectionChanged().Subscribe([this](const void*, const auto& e) { recorder(e); });
  sys::Subscription b = view.PropertyChanged().Subscribe([this](const void*, const std::string& n) { properties.push_back(n); });

  // Walks the view through its cursor, so the tests check the order as well as the content. The
  // pointers compare by identity.
  std::vector<CrewPtr> Data() {
    std::vector<CrewPtr> out;
    auto walk = view.GetEnumerator();
    while (walk->MoveNext()) out.push_back(walk->Current());
    return out;
  }
};

TEST_F(FilteredViewTest, OperationsThroughTheViewChangeTheSource) {
  EXPECT_EQ(Data(), (std::vector<CrewPtr>{high, mid}));
  auto rejected = std::make_shared<Crew>(0);
  // The addition goes to the source whatever the filter says; only the view's silence shows that
  // the member was rejected.
  view.Add(rejected);
  EXPECT_EQ(source.Count(), 4);
  EXPECT_TRUE(recorder.log.empty());
  // The view answers only for items it shows, so the source keeps low.
  EXPECT_FALSE(view.Remove(low));
  EXPECT_EQ(source.Count(), 4);

  auto strong = std::make_shared<Crew>(9);
  view.Add(strong);
  EXPECT_TRUE(view.Remove(high));
  // The removal is numbered by the view, where high came first, while the addition has no position
  // and shows -1.
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"Add@-1:9", "Remove@0:5"}));
  // One notification for each of the two visible changes, and none for the rejected member.
  EXPECT_EQ(properties, (std::vector<std::string>{"Count", "Count"}));
  // Hidden members survive this: the source keeps low and rejected, the two below the threshold.
  view.Clear();
  EXPECT_EQ(source.Items(), (std::vector<CrewPtr>{low, rejected}));
  EXPECT_EQ(recorder.log.back(), "Reset");
  EXPECT_EQ(view.Count(), 0);
  // Elements removed through the view stay out when their properties change.
  mid->SetLevel(4);
  EXPECT_EQ(view.Count(), 0);
  // One added through the view is followed.
  rejected->SetLevel(7);
  // It was hidden when added, but the view listens to it all the same and takes it in once its
  // level reaches 7.
  EXPECT_EQ(Data(), std::vector<CrewPtr>{rejected});
}

TEST_F(FilteredViewTest, FollowsSourceAndElementChanges) {
  low->SetLevel(4);
  high->SetLevel(2);
  // The view goes from high, mid to high, mid, low and then loses high. A member that starts to
  // pass is appended.
  EXPECT_EQ(Data(), (std::vector<CrewPtr>{mid, low}));
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"Add@-1:4", "Remove@-1:2"}));

  recorder.log.clear();
  source.Add(std::make_shared<Crew>(0));
  source.Add(std::make_shared<Crew>(8));
  source.RemoveAt(0);  // low
  // These numbers are source indexes. Before the removal the source held low, high, mid and the
  // two new members, which puts level 8 at 4 and low at 0.
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"Add@4:8", "Remove@0:4"}));
  // An element gone from the source never rejoins.
  low->SetLevel(10);
  // What remains visible is mid and the level 8 member.
  EXPECT_EQ(view.Count(), 2);

  recorder.log.clear();
  // Replacing high with a level 6 member and then swapping the first two items are both expected
  // to pass without an announcement.
  source.Set(0, std::make_shared<Crew>(6));
  source.Move(0, 1);
  EXPECT_TRUE(recorder.log.empty());
  source.Clear();
  EXPECT_EQ(recorder.log, std::vector<std::string>{"Reset"});
  EXPECT_EQ(view.Count(), 0);
}

// Uses its own source and view, so the fixture's crew plays no part. Blocks that mix even and odd
// numbers show that each item is filtered separately.
TEST_F(FilteredViewTest, EveryItemOfABlockAnnouncementIsHandled) {
  BlockList numbers{1, 2};
  ObservableFilteredCollection<int> evens(&numbers, [](const int& v) { return v % 2 == 0; });
  Recorder<int> log{{}, [](const int& v) { return std::to_string(v); }};
  auto sub = evens.CollectionChanged().Subscribe([&](const void*, const auto& e) { log(e); });
  numbers.InsertRange(2, {4, 5, 6});
  // Takes 1, 2 and 4 in one event. The view reports 2 at 1 and 4 at 2, their places before the
  // removal, and keeps only 6.
  numbers.RemoveRange(0, 3);
  EXPECT_EQ(log.log, (std::vector<std::string>{"Add@2:4", "Add@4:6", "Remove@1:2", "Remove@2:4"}));
  EXPECT_EQ(evens.Count(), 1);
  EXPECT_TRUE(evens.Contains(6));
}

TEST_F(FilteredViewTest, AFailingListenerMakesEveryoneReset) {
  std::vector<std::string> second;
  // Subscribed between the fixture's recorder and the listener below, so the error strikes when
  // one has been told and the other has not.
  auto failing = view.CollectionChanged().Subscribe([](const void*, const auto& e) {
    if (e.Action != NotifyCollectionChangedAction::Reset) throw std::runtime_error("listener");
  });
  auto later = view.CollectionChanged().Subscribe([&](const void*, const auto& e) { second.push_back(Kind(e.Action)); });
  low->SetLevel(3);
  // Listeners may now disagree about the content, so all are sent a Reset, including the one that
  // had already handled the addition.
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"Add@-1:3", "Reset"}));
  EXPECT_EQ(second, std::vector<std::string>{"Reset"});
}

TEST_F(FilteredViewTest, SourceFailureLeavesTheViewFollowing) {
  // A source that refuses additions until told otherwise.
  struct Refusing : sys::ObservableCollection<int> {
    bool refuse = true;
    // Refusing here, ahead of the base call, leaves the list unchanged and raises no event.
    void Insert(int32_t index, const int& item) override {
      if (refuse) throw sys::NotSupportedException();
      ObservableCollection::Insert(index, item);
    }
  } refusing;
  ObservableFilteredCollection<int> all(&refusing, [](const int&) { return true; });
  // The view passes the source's exception on to its caller.
  EXPECT_THROW(all.Add(1), sys::NotSupportedException);
  refusing.refuse = false;
  refusing.Add(3);
  // A count of 1 shows both that the refused item was not kept and that the view still follows its
  // source.
  EXPECT_EQ(all.Count(), 1);

  sys::List<int> plain{1, 2};
  // Establishes that the call throws; the repeat below reads which parameter is named, and the
  // predicate comes before the source.
  EXPECT_THROW(ObservableFilteredCollection<int>(nullptr, ObservableFilteredCollection<int>::Predicate()), sys::ArgumentNullException);
  try {
    ObservableFilteredCollection<int>(nullptr, ObservableFilteredCollection<int>::Predicate());
  } catch (const sys::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "function");
  }
  try {
    // Needs the explicit pointer type to reach the filter-object constructor.
    ObservableFilteredCollection<int>(&plain, std::shared_ptr<Stagio_Tools::Core::IFilter<int>>());
  } catch (const sys::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "filter");
  }
  // Without announcements the view can still be built and read, here showing only the 2.
  ObservableFilteredCollection<int> quiet(&plain, [](const int& v) { return v > 1; });
  EXPECT_EQ(quiet.Count(), 1);
  std::vector<int> array(2, 0);
  quiet.CopyTo(&array, 1);
  EXPECT_EQ(array, (std::vector<int>{0, 2}));
}

}  // namespace
