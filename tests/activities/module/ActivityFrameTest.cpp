// The activity module's frame over a stand-in game module that records what it is sent and
// answers reads from a table: entering and leaving, the scope's registrations, the save facade,
// the prop cool-downs, the jigsaw's sync and payments, and the dispatcher's way out of an
// activity without a screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

#include "activities/jigsaw/JigsawPuzzleManager.h"
#include "activities/module/ActivityADManager.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityDispatcher.h"
#include "activities/module/ActivityLifetimeScope.h"
#include "activities/module/ActivityModule.h"
#include "activities/module/ActivitySaveModel.h"
#include "activities/support/ActivityModuleFixture.h"
#include "common/time/TimeSystem.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "engine/core/Engine.h"
#include "framework/time/DateTimeEx.h"

namespace Marovia::cmmtest {
namespace {

using FrameAId = mc::ActivityId;
using FrameGoods = mc::GoodsType;

// Fixture for the module's own frame. Unlike a test for one activity it enters nothing in SetUp,
// so a test can first set the answers that its services read and then choose the activity.
class ActivityFrameTest : public ActivityModuleFixture {
 protected:
  void SetUp() override {
    ActivityModuleFixture::SetUp();
  }
  // The id has to be set before entering, because the scope and the dispatcher work for the
  // activity that is set by then.
  void Enter(FrameAId id) {
    moduleSystem->Invoke(Vosk::ModuleType::Activity, C::MSG_Activity_Set_Entry, sys::MakeArgs(id));
    moduleSystem->Enter(Vosk::ModuleType::Activity);
  }
  // Fetches a service of the running scope, or null when no activity is entered. The scope owns
  // the object, so the pointer is of no use after Exit.
  template <class T>
  T* In() {
    return activity->lifetimeScope() ? activity->lifetimeScope()->Get<T>(false) : nullptr;
  }
  // The commands module 1 got, in order.
  std::vector<const Received*> Commands(int32_t id) const {
    // Reads are left out, though they are recorded in the same list. The pointers refer to entries
    // of module->received and end with them when it is cleared.
    std::vector<const Received*> out;
    for (const auto& r : module->received)
      if (!r.query && r.id == id) out.push_back(&r);
    return out;
  }

};

TEST_F(ActivityFrameTest, EnteringHoldsTheCameraBuildsTheScopeInOrderAndLeavingTellsModuleOne) {
  Enter(FrameAId::JigsawPuzzle);
  ASSERT_NE(activity->lifetimeScope(), nullptr);
  // The module hands out the scope through a base type, while the name and the list of
  // registrations belong to the concrete class.
  auto* built = dynamic_cast<ActivityLifetimeScope*>(activity->lifetimeScope());
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->Name(), "Activity");
  const std::vector<std::string> expected{
      "Vosk.ResSubSystem",         "Marovia.ActivityMainExecutor",     "Marovia.OpenGridActivityExecutor",
      "Marovia.PuzzleMatchUIExecutor", "Marovia.PMRewardPopUIExecutor", "Marovia.LeaderboardUIExecutor",
      "Marovia.JigsawPuzzleUIExecutor", "Marovia.CloseActivityUIExecutor", "Marovia.ActivityNotEnoughExecutor",
      "Marovia.ActivityDispatcher", "Marovia.ActivityAssetsManager", "Marovia.LeaderboardManager",
      "Marovia.PuzzleMatchManager", "Marovia.JigsawPuzzleManager",  "Marovia.OpenGridManager",
      "Marovia.ActivityADManager", "Marovia.ActivitySaveModel"};
  // Compares the order as well as the names, so a new service has to be added to the list at the
  // position where it is registered.
  EXPECT_EQ(built->RegisteredTypeNames(), expected);

  auto pauses = Commands(C::MSG_Core_Pause_Camera);
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_TRUE(sys::ArgAt<bool>(pauses[0]->args, 0));
  EXPECT_EQ(sys::ArgAt<std::string>(pauses[0]->args, 1), "ActivityModule");
  EXPECT_TRUE(sys::ArgAt<bool>(pauses[0]->args, 2));
  auto hud = Commands(C::MSG_Core_Show_MainPanel_Content);
  ASSERT_EQ(hud.size(), 1u);
  EXPECT_FALSE(sys::ArgAt<bool>(hud[0]->args, 0));

  // A weak pointer watches the object without keeping it alive. The shared pointer from the call
  // is gone at the end of this statement, so expired() below shows that nobody else holds the
  // service after Exit.
  std::weak_ptr<ActivityAssetsManager> assets = activity->lifetimeScope()->GetShared<ActivityAssetsManager>(false);
  moduleSystem->Exit(Vosk::ModuleType::Activity);
  EXPECT_EQ(activity->lifetimeScope(), nullptr);
  EXPECT_TRUE(assets.expired()) << "the scope's objects go with it";
  pauses = Commands(C::MSG_Core_Pause_Camera);
  // The list was not cleared, so the first entry is still the hold from entering and the second is
  // the release. Both carry the name ActivityModule, which ties the release to its hold.
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_FALSE(sys::ArgAt<bool>(pauses[1]->args, 0));
  EXPECT_EQ(sys::ArgAt<std::string>(pauses[1]->args, 1), "ActivityModule");
  auto left = Commands(C::MSG_Core_Exit_Activity);
  ASSERT_EQ(left.size(), 1u) << "58 is sent although no screen ever opened";
  EXPECT_EQ(sys::ArgAt<FrameAId>(left[0]->args, 0), FrameAId::JigsawPuzzle);

  // A second entry builds a second scope.
  Enter(FrameAId::Leaderboard);
  EXPECT_NE(activity->lifetimeScope(), nullptr);
  // The race takes its reward table from module 1: it queues no table of its own.
  for (const auto& key : In<ActivityAssetsManager>()->QueuedLoads())
    EXPECT_EQ(key.find(ActivityAssetsManager::ConfigPath), std::string::npos) << key;
}

// The dispatcher is itself an object of the scope. Leaving from inside OnAssetsLoaded would
// destroy it while its own method is running, so the exit waits for the next frame.
TEST_F(ActivityFrameTest, AnActivityWithoutAScreenLeavesTheModuleOnTheNextFrame) {
  Enter(FrameAId::MergeActivity);
  // Called directly in place of the loader, so the test depends on no real assets.
  In<ActivityDispatcher>()->OnAssetsLoaded();
  EXPECT_NE(activity->lifetimeScope(), nullptr) << "not from inside the completion";
  // One engine step is enough to run the postponed exit.
  engine::Engine::Step(0.02f);
  EXPECT_EQ(activity->lifetimeScope(), nullptr);
  auto left = Commands(C::MSG_Core_Exit_Activity);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(sys::ArgAt<FrameAId>(left[0]->args, 0), FrameAId::MergeActivity);
}

TEST_F(ActivityFrameTest, TheSaveFacadeHandsOutModuleOnesRecordsAndSendsTheLastEventsParameters) {
  auto grid = std::make_shared<OpenGridActivityData>();
  module->answers[C::MSG_Core_ReadOpenGridActivityData] = grid;
  Enter(FrameAId::GridBasedGame);
  auto* save = In<ActivitySaveModel>();
  ASSERT_NE(save, nullptr);
  // The facade must return the very object module one holds and not a copy; the edit below is
  // visible through grid for that reason.
  EXPECT_EQ(save->OpenGridActivityData().get(), grid.get());
  save->OpenGridActivityData()->ShovelNum = 7;
  EXPECT_EQ(grid->ShovelNum, 7) << "changed in place, before any save";
  // No round answer has been set yet, so this checks the default of 1. The answer of 3 comes
  // afterwards, for the events.
  EXPECT_EQ(save->GetActivityRound(FrameAId::PuzzleMatch), 1) << "an activity never counted";
  module->answers[C::MSG_Core_Read_ActivityCarouselRound] = int32_t{3};

  // Two different events are sent in a row and the second is examined. If parameters were carried
  // over from the first, the count of four would not hold.
  save->GridTrackEvent(4, 9);
  save->LeaderboardPassTheLevelTrack(2, 5);
  auto events = Commands(C::MSG_Core_Track_TrackEvent);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(sys::ArgAt<std::string>(events[1]->args, 0), "activite_rank");
  const auto& p = *sys::ArgAt<TrackParametersPtr>(events[1]->args, 1);
  ASSERT_EQ(p.Count(), 4u);
  // A missing key gives an empty any, on which the casts below throw, so the test fails instead of
  // reading through a null pointer.
  auto at = [&p](const char* key) {
    const std::any* v = p.Find(std::string(key));
    return v ? *v : std::any();
  };
  EXPECT_EQ(std::any_cast<std::string>(at("target_key")), "finish_activite");
  EXPECT_EQ(std::any_cast<int32_t>(at("target_id")), 2);
  EXPECT_EQ(std::any_cast<int32_t>(at("levels")), 5);
  // The caller passes no round to the event; the facade adds the 3 it reads from module one.
  EXPECT_EQ(std::any_cast<int32_t>(at("active_round")), 3);
}

TEST_F(ActivityFrameTest, ThePropCoolDownCountsFromTheStoredEndWhileAPopUpKeepsItRunning) {
  auto grid = std::make_shared<OpenGridActivityData>();
  module->answers[C::MSG_Core_ReadOpenGridActivityData] = grid;
  Enter(FrameAId::GridBasedGame);
  auto* cd = In<ActivityADManager>();
  ASSERT_NE(cd, nullptr);

  // Stores the end time in the record. InitGridActivityCD then works out the remaining seconds
  // from that end, which is how a reopened pop-up finds its place again.
  cd->StartGridActivityCD();
  ASSERT_TRUE(grid->gridActivityTime);
  EXPECT_TRUE(grid->isStartGridActivityCD);
  cd->InitGridActivityCD();
  EXPECT_EQ(cd->UpdateGridActivityCDText(), "10:00");
  cd->isStartUpdata = true;
  // Frames of 0.3 s: a step on the fourth frame, the surplus dropped.
  for (int i = 0; i < 3; ++i) cd->Update(0.3f);
  EXPECT_EQ(cd->UpdateGridActivityCDText(), "10:00");
  cd->Update(0.3f);
  EXPECT_EQ(cd->UpdateGridActivityCDText(), "09:59");
  cd->isStartUpdata = false;
  // Five seconds would take several steps, but with the flag off Update leaves the text alone.
  cd->Update(5.0f);
  EXPECT_EQ(cd->UpdateGridActivityCDText(), "09:59") << "no pop-up, no countdown";

  // Reopened half a second before the end: the remaining time truncates to 0 s.
  grid->gridActivityTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(0.5));
  // Half a second truncates to 0 whole seconds, and with nothing left Init also clears the running
  // flag in the record.
  cd->InitGridActivityCD();
  EXPECT_FALSE(grid->isStartGridActivityCD);
  EXPECT_EQ(ActivityADManager::CountdownText(75), "01:15");
}

// One sync: the fragments taken and those already placed, the lines module one reports as due, and
// whether the picture is complete, followed by the placed fragments and the paid lines expected
// afterwards.
struct JigsawSyncCase {
  const char* name;
  std::vector<int32_t> collected, placed, due;
  bool all;
  std::vector<int32_t> placedAfter, paidAfter;
};

TEST_F(ActivityFrameTest, TheJigsawSyncPlacesTakenFragmentsMarksDueLinesAndPaysThem) {
  ConfigDic<int32_t, MaroviaActivity::JigsawPuzzleRewardConfig> rewards;
  auto row = [](int32_t id, FrameGoods g, float v) {
    auto r = std::make_shared<MaroviaActivity::JigsawPuzzleRewardConfig>();
    r->Id = id;
    r->GoodsType = g;
    r->Value = v;
    return ConfigRow<MaroviaActivity::JigsawPuzzleRewardConfig>(r);
  };
  rewards.Add(3, row(3, FrameGoods::coin, 2.0f));
  rewards.Add(5, row(5, FrameGoods::diamond, 1.9f));
  // The answer points at the local table, so rewards has to stay alive through all entries of the
  // loop below.
  module->answers[C::MSG_Core_Read_JigsawPuzzleRewardConfigDic] = &std::as_const(rewards);
  // The coin amount comes from module one ready to pay; the manager does not multiply the line
  // value itself.
  module->answers[C::MSG_Core_Get_JigsawPuzzleRewardCoin] = int32_t{600};

  for (const JigsawSyncCase& c : {
           // In the first case fragment 4 is already placed, so only 5 is added. In the second the
           // taken fragments follow the placed ones in the order they were taken. In the third the
           // picture is complete, so the placed list ends empty although 20 was just taken.
           JigsawSyncCase{"a fragment of two events is placed once", {4, 5}, {4}, {}, false, {4, 5}, {}},
           JigsawSyncCase{"three fragments completing row 2 pay line 3", {11, 12, 13}, {14, 15}, {3}, false,
                          {14, 15, 11, 12, 13}, {3}},
           JigsawSyncCase{"the last fragments empty the board", {20}, {1, 2}, {3, 5}, true, {}, {3, 5}},
       }) {
    SCOPED_TRACE(c.name);
    auto record = std::make_shared<JigsawPuzzleSaveData>();
    record->FragmentCollectIds = c.collected;
    record->FragmentCompleteIds = c.placed;
    record->CollectAllFragment = c.all;
    module->answers[C::MSG_Core_Read_JigsawPuzzleSaveData] = record;
    // A separate copy for each case, so the manager cannot change the expected list in c.
    module->answers[C::MSG_Core_Get_GetJigsawPuzzleRewardIds] = std::make_shared<std::vector<int32_t>>(c.due);
    module->received.clear();
    // The answers are set before entering, as the new manager already reports the due lines before
    // SyncData is called.
    Enter(FrameAId::JigsawPuzzle);
    auto* jigsaw = In<JigsawPuzzleManager>();
    ASSERT_NE(jigsaw, nullptr);
    EXPECT_EQ(jigsaw->RewardIds(), c.due);
    jigsaw->SyncData();
    EXPECT_EQ(record->FragmentCompleteIds, c.placedAfter);
    // Taken fragments have to leave this list once they are placed, or the next sync would handle
    // them again.
    EXPECT_TRUE(record->FragmentCollectIds.empty());
    EXPECT_EQ(record->RewardIds, c.paidAfter);
    EXPECT_EQ(jigsaw->IsAllCollect(), c.all);
    // Placing, marking and paying are written with a single save.
    EXPECT_EQ(Commands(C::MSG_Core_Save_JigsawPuzzleSaveData).size(), 1u);
    const bool coin = std::find(c.due.begin(), c.due.end(), 3) != c.due.end();
    auto coins = Commands(C::MSG_Core_AddCoin);
    ASSERT_EQ(coins.size(), coin ? 1u : 0u);
    if (coin) {
      EXPECT_EQ(sys::ArgAt<int32_t>(coins[0]->args, 0), 600) << "line value 2 at basic reward 300";
      EXPECT_EQ(sys::ArgAt<mc::AddPropertyType>(coins[0]->args, 1), mc::AddPropertyType::activity_puzzle);
    }
    auto diamonds = Commands(C::MSG_Core_AddDiamond);
    if (c.all) {
      ASSERT_EQ(diamonds.size(), 1u);
      EXPECT_EQ(sys::ArgAt<int32_t>(diamonds[0]->args, 0), 1) << "1.9 diamonds pay 1";
    }
    // Leaves the activity so that the next case builds a new scope and a new manager for its own
    // record.
    moduleSystem->Exit(Vosk::ModuleType::Activity);
  }
}

// Ids 1 to 4 are rows with index id - 1. From 5 on they are columns with index id - 5, so 9 is the
// fifth column at index 4.
TEST_F(ActivityFrameTest, LineRewardsSitOnRowsThenColumns) {
  using MaroviaActivity::JigsawPuzzleRewardLayout;
  for (auto [id, row, index] : {std::tuple{1, true, 0}, std::tuple{4, true, 3}, std::tuple{5, false, 0}, std::tuple{9, false, 4}}) {
    const auto layout = JigsawPuzzleRewardLayout::Of(id);
    EXPECT_EQ(layout.IsRow, row) << id;
    EXPECT_EQ(layout.Value, index) << id;
  }
}

}  // namespace
}  // namespace Marovia::cmmtest
