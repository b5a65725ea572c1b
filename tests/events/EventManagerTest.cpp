// The sailing-event scheduler on fixture tables: when each group may start, which kind it draws,
// who carries it, how it closes and what the event pop-ups are paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "activities/carousel/ActivityCarouselManager.h"
#include "common/records/ConfigRows.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "events/EventsWorld.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"
#include "runtime/core/Clock.h"
#include "voyage/ports/PortBuildingManager.h"

namespace eventstest {
namespace {

using T = SailingEventType;
using R = MaroviaCommon::RoleType;

// Start takes one list of rows for each group: sights, treasures, tips. A row gives the kind, its
// weight, its max count and the roles it is meant for; an empty role list is open to everyone.
class EventManagerTest : public EventsWorld {};

TEST_F(EventManagerTest, NoGroupStartsOnTheFirstVoyage) {
  // All three groups get a usable row, so the first-voyage flag is the only thing left that can
  // hold them back.
  Start({{T::Whale}}, {{T::Wallet}}, {{T::Tip_1, 10, 3, {R::Model}}});
  Voyage().isFirstSail = true;
  Events().BeginNewEvent();
  EXPECT_FALSE(Events().Begin || Events().FindGoodsBegin || Events().TipBegin);
  int32_t continued = 0;
  Visitor* v = MakeVisitor(R::Model);
  Events().AssignSceneryEvent(v, [&] { ++continued; });
  Events().AssignTreasureEvent(v, [&] { ++continued; });
  Events().VisitorTipEvent(v, [&] { ++continued; });
  // Each refused call must run its continuation at once and only once, or the visitor would be
  // left waiting for an event that never comes.
  EXPECT_EQ(continued, 3);
  EXPECT_EQ(Record().EventType, T::None);
  EXPECT_TRUE(Events().sailingEventTypes().Empty());
}

TEST_F(EventManagerTest, ADepartureClearsTheVoyagesRecordAndDrawsTheThreeTimes) {
  Start({{T::Whale}});
  // Leftovers of an earlier voyage: the sight's kind, its role and the play counts must go, while
  // the collection map and the treasure's kind must stay.
  Record().EventType = T::Whale;
  Record().EventRole = R::Model;
  Record().PerformCountDic = std::make_shared<sys::Dictionary<T, int32_t>>();
  Record().PerformCountDic->Set(T::Whale, 2);
  Record().SailingEventDic = std::make_shared<sys::Dictionary<T, bool>>();
  Record().SailingEventDic->Set(T::Whale, true);
  Record().TreasureEventType = T::Wallet;
  for (int32_t extraMax : {0, 1}) {
    // BeginNewEvent draws a time only for a group whose flag is off, so the flags are cleared
    // before each round.
    Events().Begin = Events().FindGoodsBegin = Events().TipBegin = false;
    settings->EventAdditionalMax = extraMax;
    Events().BeginNewEvent();
    EXPECT_TRUE(Events().Begin && Events().FindGoodsBegin && Events().TipBegin);
    // Exactly the interval when the extra gap's bound is 0 or 1.
    EXPECT_FLOAT_EQ(Events().additionalTime, 120.0f) << extraMax;
    EXPECT_FLOAT_EQ(Events().treasureTarTime, 130.0f) << extraMax;
    EXPECT_FLOAT_EQ(Events().VisitorTipTimer, 140.0f) << extraMax;
  }
  EXPECT_EQ(Record().EventType, T::None);
  EXPECT_EQ(Record().EventRole, R::None);
  EXPECT_EQ(Count(T::Whale), 0);
  // The collection maps and the other groups' kinds stay.
  EXPECT_TRUE(Record().SailingEventDic->ContainsKey(T::Whale));
  EXPECT_EQ(Record().TreasureEventType, T::Wallet);
  // All three enabled: a second call changes nothing.
  SetVoyageTime(300.0f);
  // The clock has moved to 300, so a group drawn again would get a later time than 120.
  Events().BeginNewEvent();
  EXPECT_FLOAT_EQ(Events().additionalTime, 120.0f);
  // A wider extra gap stays within [interval, interval + max - 1].
  settings->EventAdditionalMax = 5;
  std::set<float> seen;
  // The interval is 20, so from 300 the times run from 320 to 320 + 5 - 1 = 324. Two hundred draws
  // are ample to meet all five whole values.
  for (int32_t i = 0; i < 200; ++i) {
    Events().Begin = false;
    Events().BeginNewEvent();
    seen.insert(Events().additionalTime);
  }
  EXPECT_EQ(*seen.begin(), 320.0f);
  EXPECT_EQ(*seen.rbegin(), 324.0f);
  EXPECT_EQ(seen.size(), 5u);
}

// Each row spoils one condition of a state that would otherwise draw. The last block shows that
// the same state does draw, one second before the close time: 939 passes where 940 is stopped.
TEST_F(EventManagerTest, TheTickDrawsOnlyWhenNothingStopsIt) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
  };
  const std::vector<Case> stops = {
      {"not load-ready", [] { MaroviaManager::I().LoadReady = false; }},
      {"paused", [] { MaroviaManager::I().PauseMark = true; }},
      {"at the wharf", [this] { Voyage().IsAtWharf = true; }},
      {"port build", [this] { scope->Get<PortBuildingManager>(false)->IsPortBuilding = true; }},
      {"before the group's time", [this] { SetVoyageTime(119.0f); }},
      {"remaining time at the close time", [this] { SetVoyageTime(940.0f); }},
      {"a draw already out", [this] { Events().IsDistributeVisitor = true; }},
  };
  for (const Case& c : stops) {
    Start({{T::Whale}});
    Events().BeginNewEvent();
    SetVoyageTime(200.0f);
    c.setUp();
    // Read after setUp, because the last row raises this flag itself. Comparing with it shows that
    // the tick left the flag alone in every case.
    const bool before = Events().IsDistributeVisitor;
    Events().Tick(0.0f);
    EXPECT_FALSE(Events().IsTriggerSceneryEvent) << c.name;
    EXPECT_EQ(Events().IsDistributeVisitor, before) << c.name;
    Shutdown();
  }
  Start({{T::Whale}});
  Events().BeginNewEvent();
  SetVoyageTime(939.0f);
  Events().Tick(0.0f);
  EXPECT_TRUE(Events().IsTriggerSceneryEvent && Events().IsDistributeVisitor);
}

TEST_F(EventManagerTest, AForedeckVisitorGetsASightOfAnAboardRole) {
  Start({{T::Whale, 10, 3, {R::Model}}, {T::Dolphin, 10, 3, {R::Cartoonist}}, {T::Rainbow, 10, 3, {}}});
  Events().BeginNewEvent();
  SetVoyageTime(200.0f);
  std::map<T, int32_t> drawn;
  for (int32_t i = 0; i < 60; ++i) {
    Events().Tick(0.0f);
    ASSERT_TRUE(Events().IsTriggerSceneryEvent) << i;
    // Cleared by hand so that the next turn can see the tick raise it again.
    Events().IsTriggerSceneryEvent = false;
    int32_t released = 0;
    Visitor* v = MakeVisitor(R::Model);
    Events().AssignSceneryEvent(v, [&] { ++released; });
    const T kind = Record().EventType;
    ++drawn[kind];
    // The carrier keeps standing with its tip; nobody else is released.
    EXPECT_EQ(released, 0);
    EXPECT_EQ(v->EventType(), kind);
    EXPECT_EQ(Events().Reserved(EventControlGroup::SailingEvent), kind);
    // The role of the last matching row, whatever was drawn.
    EXPECT_EQ(Record().EventRole, R::Model);
    // The middle number is the group: 1 for a sight here, 2 for a treasure in the group-two test.
    EXPECT_EQ(hud->calls.back(), "27 1 true");
    Events().CloseCurEvent();
    // Sixty rounds would soon reach the max count of 3, so the counts are emptied each time.
    // Setting the due time back to 200 lets the next round draw without moving the voyage on.
    Record().PerformCountDic->Clear();
    Events().additionalTime = 200.0f;
    // The shuffle's generator is seeded from the clock.
    sys::Clock::AdvanceSeconds(1.0);
  }
  // Dolphin needs a Cartoonist aboard.
  EXPECT_EQ(drawn.count(T::Dolphin), 0u);
  EXPECT_GT(drawn[T::Whale], 0);
  EXPECT_GT(drawn[T::Rainbow], 0);
}

TEST_F(EventManagerTest, TheForedeckDrawWeighsOnlyAmongSeveralCandidates) {
  // One candidate is taken whatever its weight; among two, a weight of 0 excludes a kind.
  Start({{T::Whale, 0, 3, {}}});
  Events().BeginNewEvent();
  SetVoyageTime(200.0f);
  // No continuation is passed here; an event starts without one all the same.
  Events().AssignSceneryEvent(MakeVisitor(R::Model), nullptr);
  EXPECT_EQ(Record().EventType, T::Whale);
  Shutdown();

  // The high max count keeps thirty rounds from using up either kind, so only the weight can keep
  // Whale out.
  Start({{T::Whale, 0, 99, {}}, {T::Aurora, 1, 99, {}}});
  Events().BeginNewEvent();
  for (int32_t i = 0; i < 30; ++i) {
    // Jumps straight to the group's next due time, so each round is allowed to draw.
    SetVoyageTime(Events().additionalTime);
    Events().AssignSceneryEvent(MakeVisitor(R::Model), nullptr);
    EXPECT_EQ(Record().EventType, T::Aurora);
    Events().CloseCurEvent();
  }
}

TEST_F(EventManagerTest, PlayCountsStopAKindAtItsMaxCount) {
  Start({{T::Whale, 10, 2, {}}});
  Events().BeginNewEvent();
  for (int32_t i = 0; i < 2; ++i) {
    SetVoyageTime(Events().additionalTime);
    Events().AssignSceneryEvent(MakeVisitor(R::Model), nullptr);
    EXPECT_EQ(Record().EventType, T::Whale);
    Events().CloseCurEvent();
  }
  // Closing an event does not give its play back; the count is what refuses the third request.
  EXPECT_EQ(Count(T::Whale), 2);
  // The time is due again, so the max count is the only reason left for a refusal.
  SetVoyageTime(Events().additionalTime);
  int32_t released = 0;
  Events().AssignSceneryEvent(MakeVisitor(R::Model), [&] { ++released; });
  EXPECT_EQ(released, 1);
  EXPECT_EQ(Record().EventType, T::None);
  // The tick has no candidate either.
  Events().Tick(0.0f);
  // The tick looks at play counts as well and does not go looking for a visitor when every kind is
  // used up.
  EXPECT_FALSE(Events().IsDistributeVisitor);
}

// Unlike a sight carried by a visitor, this kind starts inside the tick itself: the trigger flag
// stays down and the record is filled at once.
TEST_F(EventManagerTest, ASceneObjectStartsOnlyWithAboardRolesAndTheMissionTutorialDone) {
  struct Case {
    const char* name;
    bool roles, tutorial, starts;
  };
  for (const Case& c : {Case{"both", true, true, true}, Case{"no roles", false, true, false},
                        Case{"tutorial pending", true, false, false}}) {
    Start({{T::WoodenBox}});
    Events().BeginNewEvent();
    // An empty role list in the record stands for a ship with nobody aboard.
    if (!c.roles) Record().RoleTypes->clear();
    Model().TutorialData->MissionReward = c.tutorial;
    SetVoyageTime(200.0f);
    Events().Tick(0.0f);
    EXPECT_FALSE(Events().IsTriggerSceneryEvent) << c.name;
    EXPECT_EQ(Record().EventType == T::WoodenBox, c.starts) << c.name;
    EXPECT_EQ(Events().IsDisplaySceneryEvent, c.starts) << c.name;
    // A draw that started nothing leaves group 1 free for its next time.
    EXPECT_EQ(Events().IsDistributeVisitor, c.starts) << c.name;
    if (!c.starts) {
      // The failed draw puts the next one an interval later: 200 + 20 = 220.
      EXPECT_FLOAT_EQ(Events().additionalTime, 220.0f) << c.name;
    }
    Shutdown();
  }
}

TEST_F(EventManagerTest, AForedeckDrawWithoutACandidateFreesGroupOne) {
  Start({{T::Whale, 10, 3, {R::Cartoonist}}});
  Events().BeginNewEvent();
  SetVoyageTime(200.0f);
  Events().Tick(0.0f);
  // The tick sends for a visitor although the only row asks for a Cartoonist. The role is checked
  // later, when a visitor is handed to AssignSceneryEvent.
  ASSERT_TRUE(Events().IsDistributeVisitor);
  int32_t released = 0;
  Events().AssignSceneryEvent(MakeVisitor(R::Model), [&] { ++released; });
  EXPECT_EQ(released, 1);
  // If the flag stayed up, every later tick would take it for a draw still out and group one would
  // stay silent.
  EXPECT_FALSE(Events().IsDistributeVisitor);
  EXPECT_FLOAT_EQ(Events().additionalTime, 220.0f);
}

TEST_F(EventManagerTest, AStrollingVisitorAsksFromItsRolesRowsThenTheRowsForAll) {
  // For a Model, the Guitar row is closed, the Camera row names the role and the Wallet row is
  // open to all, so only the last two may be drawn.
  Start({}, {{T::Guitar, 10, 3, {R::Cartoonist}}, {T::Wallet, 10, 3, {}}, {T::Camera, 10, 3, {R::Model}}});
  Events().BeginNewEvent();
  std::map<T, int32_t> drawn;
  SetVoyageTime(200.0f);
  // Makes the group due right now, in place of waiting for its drawn time.
  Events().treasureTarTime = 200.0f;
  for (int32_t i = 0; i < 60; ++i) {
    int32_t continued = 0;
    // The second argument is the floor, which the event must remember as TreasureFloor.
    Visitor* v = MakeVisitor(R::Model, 2);
    Events().AssignTreasureEvent(v, [&] { ++continued; });
    const T kind = Record().TreasureEventType;
    ++drawn[kind];
    // The continuation is held for as long as the treasure is out; closing the event is what runs
    // it.
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(Events().FindGoodsVisitor.Get(), v);
    EXPECT_EQ(Events().TreasureFloor, 2);
    EXPECT_EQ(hud->calls.back(), "27 2 true");
    Events().CloseTreasureEvent();
    // The continuation runs when the event closes.
    EXPECT_EQ(continued, 1);
    Record().PerformCountDic->Clear();
    Events().treasureTarTime = 200.0f;
    // The draw depends on the clock, so without this step the sixty rounds could repeat one
    // result.
    sys::Clock::AdvanceSeconds(1.0);
  }
  EXPECT_EQ(drawn.count(T::Guitar), 0u);
  EXPECT_GT(drawn[T::Wallet], 0);
  EXPECT_GT(drawn[T::Camera], 0);
}

TEST_F(EventManagerTest, GroupTwoAsksForTheHeadsetUntilTheLostItemTutorialIsDone) {
  Start({}, {{T::Wallet, 10, 3, {}}});
  Events().BeginNewEvent();
  Model().TutorialData->FindGoods = false;
  SetVoyageTime(200.0f);
  Events().AssignTreasureEvent(MakeVisitor(R::Model), nullptr);
  // The row offers a Wallet, yet the pending tutorial overrides the table and asks for a Headset.
  EXPECT_EQ(Record().TreasureEventType, T::Headset);
  EXPECT_EQ(Events().Reserved(EventControlGroup::FindTreasure), T::Headset);
}

// Iceberg stands in the treasure rows but is not a kind this group will start. The visitor goes on
// at once and nothing stays reserved, so the group remains open to a later draw.
TEST_F(EventManagerTest, ARefusedKindNeitherStartsNorBlocksGroupTwo) {
  Start({}, {{T::Iceberg, 10, 3, {}}});
  Events().BeginNewEvent();
  SetVoyageTime(200.0f);
  int32_t continued = 0;
  Events().AssignTreasureEvent(MakeVisitor(R::Model), [&] { ++continued; });
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(Record().TreasureEventType, T::None);
  EXPECT_FALSE(Events().IsReserved(EventControlGroup::FindTreasure));
}

TEST_F(EventManagerTest, ATipComesFromTheFirstRowListingTheRoleAndNotDuringAnActivity) {
  // Two rows list the Model with equal weights. Tip_2 must win every time because the first match
  // is taken and nothing is drawn.
  Start({}, {}, {{T::Tip_1, 10, 3, {R::Cartoonist}}, {T::Tip_2, 10, 3, {R::Model}}, {T::Tip_3, 10, 3, {R::Model}}});
  Events().BeginNewEvent();
  for (int32_t i = 0; i < 5; ++i) {
    SetVoyageTime(Events().VisitorTipTimer);
    int32_t continued = 0;
    Visitor* v = MakeVisitor(R::Model);
    Events().VisitorTipEvent(v, [&] { ++continued; });
    EXPECT_EQ(Record().TipEventType, T::Tip_2);
    EXPECT_EQ(Events().tipVisitor.Get(), v);
    // The continuation travels with the tip.
    EXPECT_EQ(continued, 0);
    Events().CloseVisitorTipEvent();
    // Tip_2 may play three times, and five rounds would go past that.
    Record().PerformCountDic->Clear();
  }
  // A role no row lists gets nothing.
  SetVoyageTime(Events().VisitorTipTimer);
  int32_t continued = 0;
  // The time is due and the counts are empty, so the missing role is the only reason for the
  // refusal.
  Events().VisitorTipEvent(MakeVisitor(R::Explorer), [&] { ++continued; });
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(Record().TipEventType, T::None);
}

TEST_F(EventManagerTest, ClosingAnEventNobodyTouchedReportsItAutomatic) {
  Start({{T::Whale}}, {{T::Wallet}}, {{T::Tip_1, 10, 3, {R::Model}}});
  Events().BeginNewEvent();
  SetVoyageTime(500.0f);
  // Starts one event in each group and insists on three, so that a refused start cannot pass for a
  // clean close later on.
  auto startAll = [this] {
    Events().AssignSceneryEvent(MakeVisitor(R::Model), nullptr);
    Events().AssignTreasureEvent(MakeVisitor(R::Model), nullptr);
    Events().VisitorTipEvent(MakeVisitor(R::Model), nullptr);
    ASSERT_EQ(Events().sailingEventTypes().Count(), 3u);
  };
  startAll();
  Events().CloseCurEvent();
  Events().CloseTreasureEvent();
  Events().CloseVisitorTipEvent();
  // One report for each group, in the order of the three closes above.
  EXPECT_EQ(track->autoEvents, (std::vector<int32_t>{1001, 2002, 3003}));
  EXPECT_TRUE(Events().sailingEventTypes().Empty());
  EXPECT_FALSE(Events().IsDistributeVisitor || Events().IsDisplaySceneryEvent || Events().isDisplayTreasure ||
               Events().isVisitorTip);
  // Acted on: no report; closing twice changes nothing.
  Record().PerformCountDic->Clear();
  // Late enough for every group's next time and still before the close time of 940.
  SetVoyageTime(800.0f);
  startAll();
  // Marks each event as acted on, which is what keeps its close out of the automatic reports.
  Events().SceneryEventOperation();
  Events().TreasureHadOperation();
  Events().VisitorTipEventOperation();
  Events().EndEvent();
  Events().EndEvent();
  // These are still the three reports of the first half; neither EndEvent call added one.
  EXPECT_EQ(track->autoEvents.size(), 3u);
  // EndEvent also switches the groups off. The single closes did not, which is why the second
  // round could start without BeginNewEvent.
  EXPECT_FALSE(Events().Begin || Events().FindGoodsBegin || Events().TipBegin);
  EXPECT_EQ(Record().EventType, T::None);
  EXPECT_EQ(Record().TreasureEventType, T::None);
  EXPECT_EQ(Record().TipEventType, T::None);
}

// A watcher that reads the groups' kinds only when their change count moved sees them as they are
// after every start and close.
TEST_F(EventManagerTest, AWatcherThatReadsTheGroupsOnlyWhenTheirChangeCountMovedSeesEveryKind) {
  Start({{T::Whale}}, {{T::Wallet}}, {{T::Tip_1, 10, 3, {R::Model}}});
  Events().BeginNewEvent();
  SetVoyageTime(500.0f);
  using G = EventControlGroup;
  // Reads the kind reserved in each group now, always in the same order, so that two readings can
  // be compared directly.
  auto kinds = [this] {
    std::vector<T> now;
    for (G g : {G::SailingEvent, G::FindTreasure, G::TipEvent}) now.push_back(Events().Reserved(g));
    return now;
  };
  uint64_t lookedAt = Events().ReservedChanges();
  std::vector<T> seen = kinds();
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"a scenery event", [&] { Events().AssignSceneryEvent(MakeVisitor(R::Model), nullptr); }},
      {"a treasure", [&] { Events().AssignTreasureEvent(MakeVisitor(R::Model), nullptr); }},
      {"a tip", [&] { Events().VisitorTipEvent(MakeVisitor(R::Model), nullptr); }},
      {"the scenery event's close", [&] { Events().CloseCurEvent(); }},
      {"the treasure's close", [&] { Events().CloseTreasureEvent(); }},
      {"a second treasure", [&] {
         Record().PerformCountDic->Clear();
         Events().AssignTreasureEvent(MakeVisitor(R::Model), nullptr);
       }},
      {"the end of every event", [&] { Events().EndEvent(); }},
  };
  for (const auto& [what, step] : steps) {
    step();
    // The reading is refreshed only when the count moved. A start or close that changed a kind
    // without moving the count would leave an old reading here and fail the comparison under that
    // step's name.
    if (Events().ReservedChanges() != lookedAt) {
      lookedAt = Events().ReservedChanges();
      seen = kinds();
    }
    EXPECT_EQ(seen, kinds()) << what;
  }
  EXPECT_EQ(kinds(), (std::vector<T>{T::None, T::None, T::None}));
}

TEST_F(EventManagerTest, AStartInTheMiddleOfAVoyageRestartsItsPlayCounts) {
  Start({{T::Whale}});
  Record().EventType = T::Whale;
  Record().PerformCountDic = std::make_shared<sys::Dictionary<T, int32_t>>();
  // Plays left over from before the restart; they must not count against the new start.
  Record().PerformCountDic->Set(T::Whale, 3);
  Events().RestartEventData();
  EXPECT_TRUE(Events().Begin);
  EXPECT_EQ(Count(T::Whale), 0);
  EXPECT_EQ(Record().EventType, T::None);
  // With no group fitting any more, everything ends instead.
  Shutdown();
  Start({{T::Whale}});
  // Past the close time of 940 no group can start, so the restart turns into an end.
  SetVoyageTime(950.0f);
  Events().RestartEventData();
  EXPECT_FALSE(Events().Begin);
}

TEST_F(EventManagerTest, RewardsFollowTheirRanges) {
  Start({{T::Whale}});
  const EventControlDetail* row = scope->assets->GetEventControlDetail(T::Whale);
  ASSERT_TRUE(row);
  // CoinReward [1, 1] on a basic reward of 100,000: the coin draw runs up to 1.01 of it (floor),
  // the tip's only up to 1.001 (rounded).
  MaroviaLvInfo level = *scope->assets->GetMaroviaLvInfo(Model().GetLv());
  level.BasicReward = 100000;
  scope->assets->General()._maroviaLvInfoDic.Set(level.Level, std::make_shared<const MaroviaLvInfo>(level));
  int32_t coinLow = INT32_MAX, coinHigh = 0, tipLow = INT32_MAX, tipHigh = 0;
  for (int32_t i = 0; i < 2000; ++i) {
    // The tip's reward accepts a null visitor, since only the row is needed here.
    const int32_t coin = Events().GetEventCoinReward(row, 1.0f), tip = Events().GetVisitorTipReward(nullptr, row);
    coinLow = std::min(coinLow, coin);
    coinHigh = std::max(coinHigh, coin);
    tipLow = std::min(tipLow, tip);
    tipHigh = std::max(tipHigh, tip);
  }
  EXPECT_GE(coinLow, 100000);
  // The limit is the tip's own ceiling of 100,100. A coin draw above it proves that coins really
  // use the wider range.
  EXPECT_GT(coinHigh, 100100);
  EXPECT_LE(coinHigh, 101000);
  EXPECT_GE(tipLow, 100000);
  EXPECT_LE(tipHigh, 100100);
  // The multiplier scales the coins: [1, 1.01] x 2.
  EXPECT_GE(Events().GetEventCoinReward(row, 2.0f), 200000);
  // This form takes no row and draws nothing, so the result is exact: 100,000 x 2.5 = 250,000.
  EXPECT_EQ(Events().GetEventCoinReward(2.5f), 250000);

  // The certificate rule: a fraction of t tenths adds one when the drawn n (1..10) is at most t;
  // rounding up adds none.
  struct Cert {
    float x;
    int32_t n, expected;
  };
  // For 1.3 the fraction is 3 tenths, so n = 3 adds one and n = 4 does not. 1.6 already rounds up
  // to 2 and gets no extra. 2.5 rounds down to 2, the even neighbour, so n = 5 gives 3 and n = 6
  // gives 2.
  for (const Cert& c : {Cert{1.3f, 1, 2}, Cert{1.3f, 3, 2}, Cert{1.3f, 4, 1}, Cert{1.3f, 10, 1},
                        Cert{2.0f, 1, 2}, Cert{1.6f, 1, 2}, Cert{1.5f, 1, 2}, Cert{2.5f, 5, 3}, Cert{2.5f, 6, 2}}) {
    EXPECT_EQ(EventManager::CertificatesOf(c.x, c.n), c.expected) << c.x << " " << c.n;
  }

  // A range of fewer than two entries pays nothing and says so.
  EventControlDetail shortRow = *row;
  shortRow.CoinReward = {1.0f};
  shortRow.CertificateReward = {};
  // Empties the captured log first, so that the messages found below come from these calls alone.
  engine::Debug::ClearCaptured();
  EXPECT_EQ(Events().GetEventCoinReward(&shortRow, 1.0f), 0);
  EXPECT_EQ(Events().GetVisitorTipReward(nullptr, &shortRow), 0);
  EXPECT_TRUE(engine::Debug::CapturedContains("CoinReward"));
  // Checked before GetCertificateReward is called: the coin and tip calls complain only about
  // their own range, and the certificate message must appear only afterwards.
  EXPECT_FALSE(engine::Debug::CapturedContains("CertificateReward"));
  EXPECT_EQ(Events().GetCertificateReward(&shortRow), 0);
  EXPECT_TRUE(engine::Debug::CapturedContains("CertificateReward"));
}

}  // namespace
}  // namespace eventstest
