// The pop-up queue: weights and order, the launch list, pack choices, refused starts, names queued
// once, entries joining a running chain, pauses, end panels, panels that do not open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/assets/GeneralTables.h"
#include "data/assets/OfferTables.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "activities/panels/JigsawPuzzleEntryUIExecutor.h"
#include "activities/panels/MergeEndUIExecutor.h"
#include "activities/panels/MergeEntryUIExecutor.h"
#include "activities/panels/OpenGridEndUIExecutor.h"
#include "game/popup/AutoPopLayerMangerWorld.h"
#include "progression/signin/SignDayPanelExecutor.h"
#include "store/offers/FirstGiftExecutor.h"
#include "store/offers/ProgressGiftExecutor.h"
#include "store/offers/SkinMergeGiftExecutor.h"
#include "support/doubles/RecordingExecutor.h"

namespace Marovia {
namespace {

using namespace autopoptest;

// A lower weight is shown earlier. An entry panel's weight also depends on its arguments: the
// jigsaw entry has 14 by itself and 19 with an Open record, a bonus of 5, and the merge entry
// shows the same step from 12 for Preview to 17 for Open.
TEST_F(AutoPopLayerMangerTest, WeightsOrderTheQueueAndEqualWeightsKeepTheirOrder) {
  struct Case {
    std::function<Vosk::UIExecutor*()> executor;
    sys::Args args;
    int32_t weight;
  };
  const Case cases[] = {
      {[&] { return Get<SignDayPanelExecutor>(); }, {}, 0},
      {[&] { return Get<OfflineVisitorUIExecutor>(); }, {}, 1},
      {[&] { return Get<OfflineRewardUIExecutor>(); }, {}, 2},
      {[&] { return Get<UnLockNewSystemPanelExecutor>(); }, {}, 3},
      {[&] { return Get<OpenGridEndUIExecutor>(); }, {}, 4},
      {[&] { return Get<MergeEndUIExecutor>(); }, {}, 6},
      {[&] { return Get<MergeEntryUIExecutor>(); }, sys::MakeArgs(Activity(mc::ActivityDetailStatus::Preview)), 12},
      {[&] { return Get<MergeEntryUIExecutor>(); }, sys::MakeArgs(Activity(mc::ActivityDetailStatus::Open)), 17},
      {[&] { return Get<JigsawPuzzleEntryUIExecutor>(); }, sys::MakeArgs(Activity(mc::ActivityDetailStatus::Open)), 19},
      {[&] { return Get<JigsawPuzzleEntryUIExecutor>(); }, {}, 14},  // no detail record: no bonus
      {[&] { return Get<FirstGiftExecutor>(); }, {}, 30},
      {[&] { return Get<SkinMergeGiftExecutor>(); }, {}, 31},
      {[&] { return Get<ProgressGiftExecutor>(); }, {}, 33},
      {[&] { return Get<MissionUIExecutor>(); }, {}, 1000},
  };
  for (const auto& c : cases) {
    Vosk::UIExecutor* e = c.executor();
    EXPECT_EQ(queue().GetPopWeight(*e, c.args), c.weight) << e->PanelName();
  }

  // Equal weights (1000) keep the order they were queued in.
  queue().AddPopData(Get<MissionUIExecutor>(), {}, false);
  queue().AddPopData(Get<ProgressGiftExecutor>(), {}, false);
  queue().AddPopData(Get<MergeAutoExecutor>(), {}, false);
  queue().AddPopData(Get<SignDayPanelExecutor>(), {}, false);
  // The first flag asks for ordering by weight; with false the queue runs as it stands. The second
  // lets the start go ahead during a tutorial.
  queue().StartPopList(true, false);
  EXPECT_EQ(RunQueue(), (Names{"SignDayPanel", "ProgressGiftPanel", "MissionPanel", "MergeAutoPanel"}));
}

TEST_F(AutoPopLayerMangerTest, TheLaunchListShowsSignInOfflineEarningsThenTheOpenEntry) {
  // The last sign-in was yesterday, and the level row below unlocks signing in; together they make
  // the sign-in panel due.
  save->SignDaySaveData->LastSignTime = sys::DateTime::Today().AddDays(-1);
  AddLevelRow(1, false, false);
  // Rows are stored as const, so the row is copied, changed and put back as the only one in the
  // table.
  MaroviaLvInfo row = *assets->GetMaroviaLvInfo(1);
  row.signinUnlock = true;
  assets->General()._maroviaLvInfoDic.Clear();
  assets->General()._maroviaLvInfoDic.Add(1, std::make_shared<const MaroviaLvInfo>(row));
  auto coins = std::make_shared<OfflineRevenueInfo>();
  coins->Coin = 120;
  // One role with offline coins brings up the reward panel, and the special visitor added next
  // brings up the visitor panel.
  Get<SailingManager>()->OfflineRevenueDic().Set(OfflineRoleType::VisitorName_400046, coins);
  // The cast relies on the fixture registering SolicitingWithSpecials as the SolicitingManager.
  static_cast<SolicitingWithSpecials*>(Get<SolicitingManager>())->specials.push_back(std::make_shared<VisitorInfo>());
  Get<ActivityCarouselManager>()->LaunchPopDataDic[mc::ActivityDetailStatus::Open] = {
      Vosk::PanelPopData{entry, sys::MakeArgs(Activity(mc::ActivityDetailStatus::Open))}};

  queue().CreateLaunchList();
  EXPECT_FALSE(queue().IsPopingPanel()) << "the launch list never starts itself";
  // Building the list uses up the activities' launch entries, so building it again would not queue
  // them a second time.
  EXPECT_TRUE(Get<ActivityCarouselManager>()->LaunchPopDataDic.empty());
  queue().StartPopList(true, false);
  EXPECT_TRUE(MaroviaManager::I().PauseMark);
  // The pause is held under the queue's own id, which lets the end of the run release that pause
  // and no other.
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), AutoPopLayerManger::PauseId);
  EXPECT_TRUE(Get<SceneViewCtrl>()->IsPaused());
  EXPECT_EQ(RunQueue(), (Names{"SignDayPanel", "OfflineVisitorPanel", "OfflineRewardPanel", "OpenGridEntryPanel"}));
  EXPECT_FALSE(MaroviaManager::I().PauseMark);
  EXPECT_FALSE(Get<SceneViewCtrl>()->IsPaused());
  // The two tutorial checks run once for the whole chain, not once for each panel.
  EXPECT_EQ(testsupport::Spied(Get<TutorialManager>())->guestLotteryChecks, 1);
  EXPECT_EQ(testsupport::Spied(Get<TutorialManager>())->portInvestChecks, 1);
}

// The choices are made in turn and an earlier one ends the search: a finished activity first, then
// the skin panel from level 10, then the star pack, the first-pack button and the progress pack.
// That is why the first and third cases queue one panel and expect no pack calls.
TEST_F(AutoPopLayerMangerTest, LaunchPackChoicesFollowTheActivitiesLevelAndQuota) {
  struct Case {
    const char* name;
    int32_t level;
    bool finishedActivity;
    bool skinPanel;
    std::vector<std::pair<std::string, int32_t>> progressIds;  // id, bought so far
    Names queued;
    int packCalls;  // star pack and first-pack button opened, each
  };
  const Case cases[] = {
      {"a finished activity stops before any pack", 12, true, true, {{GiftManager::gift_sailing_b, 0}}, {"OpenGridEndPanel"}, 0},
      {"level 9 never offers the skin panel", 9, false, true, {{GiftManager::gift_sailing_b, 0}}, {"ProgressGiftPanel"}, 1},
      {"from level 10 the skin panel comes before the progress pack", 10, false, true, {{GiftManager::gift_sailing_b, 0}},
       {"SkinMergeGiftPanel"}, 0},
      {"only the first recorded progress id counts", 5, false, false,
       {{GiftManager::gift_luxurious_b, 2}, {GiftManager::gift_sailing_b, 0}}, {}, 1},
      {"a progress pack with quota left is offered", 5, false, false, {{GiftManager::gift_navigation_b, 1}},
       {"ProgressGiftPanel"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new gift manager for each pass, since an opened star pack or a recorded progress id would
    // otherwise reach the next case.
    sys::Singleton<GiftManager>::Replace(std::make_shared<GiftManager>());
    GiftManager::I().InitManager(scope.get());
    queue().SetLifeScope(scope.get());  // empties the queue
    save->PropertySaveData->Lv = c.level;
    // Signed in today, so the sign-in panel stays out of the expected names.
    save->SignDaySaveData->LastSignTime = sys::DateTime::Today();
    assets->General()._maroviaLvInfoDic.Clear();
    AddLevelRow(3, true, true);
    assets->Offers().gift_progress.Clear();
    assets->Offers()._giftTimeConfigs.Set(GiftType::Gift_Limitedtime,
                                 std::make_shared<const GiftTimeConfig>(GiftTimeConfig{GiftType::Gift_Limitedtime, 600, 0, 60}));
    for (const char* id : {GiftManager::gift_luxurious_b, GiftManager::gift_navigation_b, GiftManager::gift_sailing_b}) {
      GiftConfig row;
      row.Id = id;
      // With a quota of 2, the luxurious pack bought twice is used up, while the navigation pack
      // bought once has one left. In the fourth case the sailing pack has its full quota but is
      // recorded second, so nothing is queued.
      row.Quota = 2;
      assets->Offers().gift_progress.Add(std::string(id), std::make_shared<const GiftConfig>(row));
    }
    // The ids are recorded in the order of the case's list, and the fourth case depends on that
    // order.
    for (const auto& [id, count] : c.progressIds) {
      GiftManager::I().AddProgressGiftId(id, 0);
      GiftManager::I().AddProgressGiftId(id, count);
    }
    // A null panel means that the tutorial has no skin panel to offer; the second case sets one
    // and still gets none because its level is 9.
    testsupport::Spied(Get<TutorialManager>())->skinPanel = c.skinPanel ? Get<SkinMergeGiftExecutor>() : nullptr;
    auto& table = Get<ActivityCarouselManager>()->LaunchPopDataDic;
    table.clear();
    if (c.finishedActivity)
      table[mc::ActivityDetailStatus::Finish] = {Vosk::PanelPopData{scope->GetShared<OpenGridEndUIExecutor>(false), {}}};

    queue().CreateLaunchList();
    EXPECT_EQ(queue().QueuedNames(), c.queued);
    // packCalls serves as a yes or no here: both the star pack and the first-pack button must be
    // open, or neither.
    EXPECT_EQ(GiftManager::I().IsStartSalingStarGift(), c.packCalls > 0);
    EXPECT_EQ(GiftManager::I().FirstGiftIsShowBtn(), c.packCalls > 0);
    // Only the finished case puts something in the table, and the launch list must have taken it
    // out.
    EXPECT_TRUE(table.empty() || !c.finishedActivity);
  }
}

// Four states block a start. The second flag of StartPopList lifts the tutorial's block only; the
// other three refuse with it as well.
TEST_F(AutoPopLayerMangerTest, AStartIsRefusedWhileAnotherPartOfTheGameHoldsTheScreen) {
  struct Case {
    const char* name;
    std::function<void(bool)> set;
    bool ignoreTutorialHelps;
  };
  const Case cases[] = {
      {"a running tutorial",
       [&](bool on) { testsupport::Spied(Get<TutorialManager>())->overlay->mode = on ? mc::TutMode::DIY : mc::TutMode::None; }, true},
      {"the port building mode", [&](bool on) { Get<PortBuildingManager>()->IsPortBuilding = on; }, false},
      {"a scenery event game", [&](bool on) { Get<EventManager>()->IsScenceryEventGame = on; }, false},
      {"the activity page", [&](bool on) { Get<ActivityCarouselManager>()->InActivityPage = on; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    queue().AddPopData(Get<MissionUIExecutor>(), {}, false);
    queue().AddPopData(Get<SignDayPanelExecutor>(), {}, false);
    c.set(true);
    queue().StartPopList(true, false);
    EXPECT_FALSE(queue().IsPopingPanel());
    EXPECT_FALSE(MaroviaManager::I().PauseMark);
    // A refused start leaves the queue untouched: the mission panel, weight 1000, still stands
    // before sign-in, weight 0, although ordering was asked for.
    EXPECT_EQ(queue().QueuedNames(), (Names{"MissionPanel", "SignDayPanel"}));
    queue().StartPopList(true, true);
    EXPECT_EQ(queue().IsPopingPanel(), c.ignoreTutorialHelps);
    c.set(false);
    // After the tutorial case the chain is already running, while the other cases need this start
    // now that the block is gone. Draining the queue afterwards gives the next case an empty one.
    queue().StartPopList(false, false);
    RunQueue();
    EXPECT_TRUE(queue().PopDataList().empty());
  }
}

// The queue grows from Mission to SignDay, Mission; the second mission entry is refused at the
// front too. From the block of three, SignDay is dropped because it is waiting already, and both
// FirstGift entries go in.
TEST_F(AutoPopLayerMangerTest, ANameAlreadyQueuedIsNotQueuedAgain) {
  AutoPopLayerManger& q = queue();
  q.AddPopData(Get<MissionUIExecutor>(), sys::MakeArgs(1), false);
  q.AddPopData(Get<MissionUIExecutor>(), sys::MakeArgs(2), false);  // the first and its arguments stay
  q.InsertPopDataAtFirst(Get<SignDayPanelExecutor>(), {}, false, false);
  q.InsertPopDataAtFirst(Get<MissionUIExecutor>(), {}, false, false);
  q.InsertPopDatasAtFirst({Vosk::PanelPopData{scope->GetShared<FirstGiftExecutor>(false), {}},
                           Vosk::PanelPopData{scope->GetShared<SignDayPanelExecutor>(false), {}},
                           Vosk::PanelPopData{scope->GetShared<FirstGiftExecutor>(false), {}}},
                          false, false);
  // Entries of one block are checked against the queue only, not against each other.
  EXPECT_EQ(q.QueuedNames(), (Names{"FirstGiftPanel", "FirstGiftPanel", "SignDayPanel", "MissionPanel"}));
  // Index 3 is the mission entry, and its argument 1 shows that the later attempt with 2 did not
  // overwrite it.
  EXPECT_EQ(std::any_cast<int>(q.PopDataList()[3].Args.at(0)), 1);
}

// The mission panel is on screen and no longer in the queue, so the sign-in panel inserted at the
// front comes next and the first gift, appended before it, comes last.
TEST_F(AutoPopLayerMangerTest, EntriesAddedWhileShowingJoinTheRunningChain) {
  queue().AddPopData(Get<MissionUIExecutor>(), {}, true);
  ASSERT_TRUE(queue().IsPopingPanel());
  queue().AddPopData(Get<FirstGiftExecutor>(), {}, true);  // appended only
  queue().InsertPopDataAtFirst(Get<SignDayPanelExecutor>(), {}, true, false);
  // The start flag must not put a second panel over the open one. The cast to a reference throws
  // if the registered panel is not a recording one.
  EXPECT_EQ(dynamic_cast<testsupport::RecordedShows&>(*Get<FirstGiftExecutor>()).ShowCount(), 0);
  EXPECT_EQ(RunQueue(), (Names{"MissionPanel", "SignDayPanel", "FirstGiftPanel"}));
}

TEST_F(AutoPopLayerMangerTest, PausePopStopsAtTheNextCloseAndTheRestWaits) {
  queue().AddPopData(Get<MissionUIExecutor>(), {}, false);
  queue().AddPopData(Get<SignDayPanelExecutor>(), {}, false);
  queue().StartPopList(false, false);
  // The pause does not close the open panel. It takes effect when that panel closes: the game's
  // own pause is released and the sign-in panel stays queued.
  queue().PausePop();
  EXPECT_EQ(RunQueue(), (Names{"MissionPanel"}));
  EXPECT_FALSE(MaroviaManager::I().PauseMark);
  EXPECT_EQ(queue().QueuedNames(), (Names{"SignDayPanel"}));
  queue().StartPopList(false, false);
  // Starting again is what lifts the pause, with no separate call needed.
  EXPECT_FALSE(queue().IsPausePop());
  EXPECT_EQ(RunQueue(), (Names{"SignDayPanel"}));
}

TEST_F(AutoPopLayerMangerTest, AnEndPanelClosesTheOpenEntryPanelWithoutAdvancing) {
  entry->Open();
  bool entryCloseRan = false;
  // This callback would run on a normal close, so it shows whether the queue closed the entry
  // panel without calling it.
  entry->OnHideCb = [&] { entryCloseRan = true; };
  queue().AddPopData(Get<OpenGridEndUIExecutor>(), {}, false);
  queue().AddPopData(Get<MissionUIExecutor>(), {}, false);
  queue().StartPopList(false, false);
  EXPECT_EQ(entry->GetPanel(), nullptr);
  EXPECT_FALSE(entryCloseRan);
  // The end panel has left the queue because it is showing. Had the entry's close counted as a
  // step, the mission panel would be gone as well.
  EXPECT_EQ(queue().QueuedNames(), (Names{"MissionPanel"})) << "the entry's closing did not advance the queue";
  EXPECT_EQ(RunQueue(), (Names{"OpenGridEndPanel", "MissionPanel"}));
}

TEST_F(AutoPopLayerMangerTest, APanelThatDoesNotOpenIsLoggedAndTheChainGoesOn) {
  // The local pointer keeps the panel alive during the run, as the queue is given only a raw
  // pointer. This panel reports the name MissionPanel, which the error text below uses.
  auto broken = std::make_shared<BrokenPanel>();
  queue().AddPopData(broken.get(), {}, false);
  queue().AddPopData(Get<SignDayPanelExecutor>(), {}, false);
  queue().StartPopList(false, false);
  // The failed panel is not among the names, and the run did not need a close from it to reach the
  // next one.
  EXPECT_EQ(RunQueue(), (Names{"SignDayPanel"}));
  EXPECT_TRUE(engine::Debug::CapturedContains("MissionPanel did not open", engine::LogType::Error));

  // A failure the UI system reports later (the template could not be made) moves on as well.
  queue().AddPopData(Get<MergeAutoExecutor>(), {}, false);
  queue().AddPopData(Get<FirstGiftExecutor>(), {}, false);
  queue().StartPopList(false, false);
  EXPECT_EQ(RunQueue(0), (Names{"MergeAutoPanel"}));
  // With the hide callback gone, only the reported failure can move the chain on to the first
  // gift.
  Get<MergeAutoExecutor>()->OnHideCb = nullptr;  // it never closes by itself
  Get<MergeAutoExecutor>()->ReportShowFailed();
  EXPECT_EQ(RunQueue(), (Names{"FirstGiftPanel"}));
  // A chain that had a failure in it must still release the game's pause at its end.
  EXPECT_FALSE(MaroviaManager::I().PauseMark);
}

// The panels are shown although someone else has paused the game. At the end the queue must leave
// that pause and its owner as they were, or the game would run on under "SomePanel".
TEST_F(AutoPopLayerMangerTest, TheQueueDoesNotTakeAPauseAnotherOwnerHolds) {
  MaroviaManager::I().Pause("SomePanel");
  queue().AddPopData(Get<MissionUIExecutor>(), {}, true);
  RunQueue();
  EXPECT_TRUE(MaroviaManager::I().PauseMark);
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "SomePanel");
}

}  // namespace
}  // namespace Marovia
