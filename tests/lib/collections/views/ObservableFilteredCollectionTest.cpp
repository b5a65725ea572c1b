/*
 * Checks a filtered view that shows crew members of level 3 or more. Changes reach it by three
 * routes: calls on the view, which are passed to the source; changes to the source itself; and
 * level changes that the elements announce. The fixture subscribes a recorder for collection
 * changes and a list for property names, and tests compare both with the view's content. Announced
 * positions differ by route, and the expected strings pin this down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "lib/collections/views/AnnouncementRecorder.h"
#include "lib/collections/views/ObservableFilteredCollection.h"
#include "runtime/collections/INotifyPropertyChanged.h"
#include "runtime/collections/List.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Collections::ObservableFilteredCollection;
using sys::NotifyCollectionChangedAction;
using viewtest::Kind;
using viewtest::Recorder;

// A crew member whose level changes are announced.
struct Crew : sys::INotifyPropertyChanged {
  explicit Crew(int level) : level(level) {}
  int level;
  PropertyChangedEvent changed;
  PropertyChangedEvent& PropertyChanged() override { return changed; }
  // The level is stored before the event is raised, because listeners read the new value when they
  // apply the filter again.
  void SetLevel(int v) {
    level = v;
    changed.Invoke(this, "Level");
  }
};
using CrewPtr = std::shared_ptr<Crew>;

class FilteredViewTest : public testsupport::WorldTest {
 protected:
  // Against the threshold of 3, the view starts with high and mid, while low stays outside.
  CrewPtr low = std::make_shared<Crew>(1), high = std::make_shared<Crew>(5), mid = std::make_shared<Crew>(3);
  sys::ObservableCollection<CrewPtr> source{low, high, mid};
  // Members are built in declaration order: the view needs the source, and the subscriptions below
  // need the view and the recorder. Keep this order.
  ObservableFilteredCollection<CrewPtr> view{&source, [](const CrewPtr& c) { return c->level >= 3; }};
  Recorder<CrewPtr> recorder{{}, [](const CrewPtr& c) { return std::to_string(c->level); }};
  std::vector<std::string> properties;
  sys::Subscription a = view.CollectionChanged().Subscribe([this](const void*, const auto& e) { recorder(e); });
  sys::Subscription b = view.PropertyChanged().Subscribe([this](const void*, const std::string& n) { properties.push_back(n); });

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
  // Level 0 fails the filter, so the source grows but the view announces nothing.
  view.Add(rejected);
  EXPECT_EQ(source.Count(), 4);
  EXPECT_TRUE(recorder.log.empty());
  // An item the filter hides cannot be removed through the view, even though the source holds it.
  EXPECT_FALSE(view.Remove(low));
  EXPECT_EQ(source.Count(), 4);

  auto strong = std::make_shared<Crew>(9);
  view.Add(strong);
  EXPECT_TRUE(view.Remove(high));
  // An addition through the view is announced without a position, as -1. The removal gives the
  // view's position: high was at 0 there but at 1 in the source.
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"Add@-1:9", "Remove@0:5"}));
  EXPECT_EQ(properties, (std::vector<std::string>{"Count", "Count"}));
  // Clears only what the view shows: mid and strong leave the source, and the two hidden members
  // stay.
  view.Clear();
  EXPECT_EQ(source.Items(), (std::vector<CrewPtr>{low, rejected}));
  EXPECT_EQ(recorder.log.back(), "Reset");
  EXPECT_EQ(view.Count(), 0);
  // Elements removed through the view stay out when their properties change.
  mid->SetLevel(4);
  EXPECT_EQ(view.Count(), 0);
  // One added through the view is followed.
  rejected->SetLevel(7);
  EXPECT_EQ(Data(), std::vector<CrewPtr>{rejected});
}

TEST_F(FilteredViewTest, FollowsSourceAndElementChanges) {
  low->SetLevel(4);
  high->SetLevel(2);
  // The newcomer joins at the end, not at its source position, so low follows mid although it
  // comes first in the source.
  EXPECT_EQ(Data(), (std::vector<CrewPtr>{mid, low}));
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"Add@-1:4", "Remove@-1:2"}));

  recorder.log.clear();
  source.Add(std::make_shared<Crew>(0));
  source.Add(std::make_shared<Crew>(8));
  source.RemoveAt(0);  // low
  // Changes made in the source carry source positions: the level 8 member is at 4 there but at 2
  // in the view. The level 0 member is not announced.
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"Add@4:8", "Remove@0:4"}));
  // An element gone from the source never rejoins.
  low->SetLevel(10);
  EXPECT_EQ(view.Count(), 2);

  recorder.log.clear();
  // Neither the replacement nor the move is announced, although the new member passes the filter.
  source.Set(0, std::make_shared<Crew>(6));
  source.Move(0, 1);
  EXPECT_TRUE(recorder.log.empty());
  source.Clear();
  EXPECT_EQ(recorder.log, std::vector<std::string>{"Reset"});
  EXPECT_EQ(view.Count(), 0);
}

TEST_F(FilteredViewTest, AFailingListenerMakesEveryoneReset) {
  std::vector<std::string> second;
  // It lets Reset pass, so that the recovery announcement can reach the listeners behind it.
  auto failing = view.CollectionChanged().Subscribe([](const void*, const auto& e) {
    if (e.Action != NotifyCollectionChangedAction::Reset) throw std::runtime_error("listener");
  });
  auto later = view.CollectionChanged().Subscribe([&](const void*, const auto& e) { second.push_back(Kind(e.Action)); });
  low->SetLevel(3);
  // The recorder subscribed before the failing listener and so saw the addition as well; the later
  // listener was never told of it and gets only the Reset. The error does not escape from
  // SetLevel.
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"Add@-1:3", "Reset"}));
  EXPECT_EQ(second, std::vector<std::string>{"Reset"});
}

}  // namespace
