// The merge board panel made from its bundled template, on a pub board of four levels whose
// drop chances each test sets: the output button, where drops land, the board kept in the save,
// merges, special items and the drop roll after a merge.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/records/MergeRecords.h"
#include "common/time/TimeSystem.h"
#include "data/assets/MergeTables.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "common/widgets/TutorialHandCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "merge/BuildingMergeManager.h"
#include "merge/MergeNotEnoughExecutor.h"
#include "merge/board/MergeContent.h"
#include "merge/board/MergeDrag.h"
#include "merge/board/MergeDropController.h"
#include "merge/ui/BuildingMergePanel.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "merge/ui/MergeBoardViews.h"
#include "ui/hud/common/OutputTextCtrl.h"
#include "support/BundledTemplate.h"
#include "merge/CloseMergeUIExecutor.h"
#include "support/doubles/MergeSpies.h"
#include "support/doubles/RecordingExecutor.h"
#include "support/doubles/TrackManagerSpy.h"
#include "tutorial/TutorialManager.h"

namespace mergeboardtest {
namespace {

using namespace Marovia;
using Kind = mc::MergeDragState;
constexpr int32_t kPub = 102009;

class Placed : public BuildingManager {
 public:
  Building* GetBuilding(mc::BuildingType, int32_t id, bool) const override { return id == kPub ? pub : nullptr; }
  void RefreshAllMergeDisplayItem() override {}
  Building* pub = nullptr;
};

// Chances in per cent of one level's drops.
struct Chances {
  int32_t bubble = 0, gold = 0, item = 0, box = 0, socks = 0, key = 0;
};

class MergeBoardTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    auto buildings = std::make_shared<Placed>();
    buildings_ = buildings.get();
    sys::Singleton<BuildingManager>::Replace(buildings);
    moreServices = [this](savetest::SaveScope& s) {
      s.Register<BuildingMergeUIExecutor>(relay).As<Vosk::IExecutor>();
      s.Register<CloseMergeUIExecutor>(leave).As<Vosk::IExecutor>();
      s.Register<TrackManager>(track).As<Vosk::IExecutor>();
      s.Register<MergeNotEnoughExecutor>(shortage).As<Vosk::IExecutor>();
      s.Register<TutorialManager>(tutorial).As<Vosk::IExecutor>();
      manager = std::make_shared<BuildingMergeManager>();  // one per run of the game, as the scope makes it
      s.Register(manager).As<Vosk::IExecutor, Vosk::IUpdate>();
    };
    Boot();
    auto* b = engine::GameObject::Create("Pub")->AddComponent<Building>();
    b->bId = kPub;
    b->Data = std::make_shared<BuildingSaveData>();
    b->Data->Id = kPub;
    b->Data->Type = mc::BuildingType::Pub;
    buildings_->pub = b;
    pub_ = b;
    Rows();
  }

  // The pub's level rewards (levels 2 to 4) and its rows with no drops, as a start-up and an
  // entry read them.
  void Rows() {
    MergeRewardConfig reward;
    reward.BuildId = kPub;
    for (int32_t level = 2; level <= 4; ++level) {
      GoodsInfo info;
      info.OrderId = level;
      info.CollectBuff = level;
      reward.Infos.push_back(info);
    }
    scope->assets->Merge().MergeRewardConfigs.Set(kPub, std::make_shared<const MergeRewardConfig>(reward));
    Tables({}, 2);
  }

  // The open board's rows: every level with `chances`, `times` boxes a day.
  void Tables(Chances c, int32_t times) {
    std::string items;
    for (int32_t level = 1; level <= 4; ++level) {
      items += std::string(level > 1 ? "," : "") + "{\"ItemId\":" + std::to_string(level) +
               ",\"OutputProbability\":" + std::to_string(c.bubble) + ",\"OutputCountdown\":30" +
               ",\"GoldOutputProbability\":" + std::to_string(c.gold) + ",\"GoldCountdown\":40,\"GoldCoinReward\":1" +
               ",\"ItemProbability\":" + std::to_string(c.item) + ",\"GoodsType\":0,\"GoodsLevel\":1" +
               ",\"BoxProbability\":" + std::to_string(c.box) + ",\"BoxCountdown\":60,\"DiamondReward\":3" +
               ",\"ChristmasstockingProbability\":" + std::to_string(c.socks) +
               ",\"KeyProbability\":" + std::to_string(c.key) + ",\"KeyReward\":1}";
    }
    scope->assets->ReadMergeConfig("[{\"BuildId\":102009,\"Times\":" + std::to_string(times) +
                                       ",\"XmaxTimes\":5,\"Infos\":[" + items + "]}]",
                                   kPub);
    scope->assets->ReadMergeExtraReward(
        "[{\"BuildId\":0,\"GoodsType\":1,\"Infos\":[{\"GoodsLevel\":1,\"GoodsValue\":4}]},"
        "{\"BuildId\":102009,\"GoodsType\":0,\"Infos\":[{\"GoodsLevel\":1,\"GoodsValue\":50},{\"GoodsLevel\":2,\"GoodsValue\":120}]}]",
        kPub);
  }

  BuildingMergeInfo& Record() {
    auto& boards = Model().BuildingMergeData->BuildingMergeInfoDic;
    if (!boards.ContainsKey(kPub)) {
      auto record = std::make_shared<BuildingMergeInfo>();
      record->BuildingMergeState = mc::BuildingMergeState::Unlock;
      record->isFistEnterPanel = false;
      boards.Set(kPub, record);
    }
    return *boards.At(kPub);
  }

  // The panel shown as its executor would show it.
  void Open() {
    Record();
    Close();
    tpl = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/BuildingMerge/BuildingMergePanel.prefab");
    ASSERT_TRUE(tpl);
    root = tpl->Instantiate();
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1080, 1920});
    for (Vosk::MonoBase* part : root->GetComponentsInChildren<Vosk::MonoBase>(true)) part->SetLifeScope(scope.get());
    panel = root->GetComponent<BuildingMergePanel>();
    ASSERT_TRUE(panel);
    panel->ThisScope = scope.get();
    relay->panel = panel;
    panel->Show(sys::MakeArgs(pub_));
    board = panel->mergeContent.Get();
    ASSERT_TRUE(board);
  }
  void Close() {
    if (!root) return;
    panel->OnHide();
    relay->panel = nullptr;
    engine::Component::Destroy(root);
    engine::Engine::Step(0.02f);
    root = nullptr;
  }
  void TearDown() override {
    Close();
    SaveModelTest::TearDown();
  }
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  MergeDrag* At(int32_t slot) const { return board->Slots()[static_cast<size_t>(slot)]->Item(); }
  // Puts an item of `kind` and `level` into `slot`, as a restored board would.
  MergeDrag* Put(int32_t slot, int32_t level, Kind kind = Kind::Merge) {
    MergeDragInfo info;
    info.mergeLv = level;
    info.MergeDragState = kind;
    if (kind == Kind::NotMerge || kind == Kind::AdMerge)
      info.EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(30));
    MergeDrag* item = engine::Instantiate(board->mergeDrag.Get(), board->Slots()[static_cast<size_t>(slot)]->transform());
    item->gameObject()->SetActive(true);
    item->SetLifeScope(scope.get());
    item->Init(nullptr, board->transform(), board->select.Get(), info);
    board->SetMergeDropData(-1, false);
    return item;
  }
  void Drop(MergeDrag* dragged, MergeDrag* target) {
    engine::PointerEventData data;
    data.pointerDrag = engine::Ref<engine::GameObject>(dragged->gameObject());
    target->OnDrop(data);
  }
  std::vector<Kind> Kinds() {
    std::vector<Kind> kinds;
    for (const auto& [slot, info] : Record().mergeDrop) kinds.push_back(info.MergeDragState);
    return kinds;
  }
  int32_t CountOf(Kind kind) {
    int32_t n = 0;
    for (Kind k : Kinds()) n += k == kind ? 1 : 0;
    return n;
  }
  void FillBoardExcept(std::vector<int32_t> free) {
    for (int32_t slot = 0; slot < static_cast<int32_t>(board->Slots().size()); ++slot) {
      if (std::find(free.begin(), free.end(), slot) == free.end()) Put(slot, 1 + slot % 2 * 2);
    }
  }

  Placed* buildings_ = nullptr;
  Building* pub_ = nullptr;
  std::shared_ptr<testdoubles::BoardRelay> relay = std::make_shared<testdoubles::BoardRelay>();
  std::shared_ptr<testsupport::RecordingExecutor<CloseMergeUIExecutor>> leave =
      std::make_shared<testsupport::RecordingExecutor<CloseMergeUIExecutor>>();
  std::shared_ptr<testsupport::TrackManagerSpy> track = std::make_shared<testsupport::TrackManagerSpy>();
  std::shared_ptr<testsupport::RecordingExecutor<MergeNotEnoughExecutor>> shortage =
      std::make_shared<testsupport::RecordingExecutor<MergeNotEnoughExecutor>>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<BuildingMergeManager> manager = std::make_shared<BuildingMergeManager>();
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  BuildingMergePanel* panel = nullptr;
  MergeContent* board = nullptr;
};

TEST_F(MergeBoardTest, TheOutputSpendsEnergyOnALevelOneItemUntilNoneIsLeft) {
  Record().mergeNum = 1;
  Open();
  ASSERT_TRUE(board->outputXingxing);
  EXPECT_TRUE(board->outputXingxing->gameObject()->activeSelf());
  board->OutputBtnClick();
  EXPECT_EQ(Record().mergeNum, 0);
  EXPECT_EQ(board->outputNum->text(), "0");
  EXPECT_FALSE(board->outputXingxing->gameObject()->activeSelf());
  // In the save before it lands.
  ASSERT_EQ(Record().mergeDrop.Count(), 1u);
  EXPECT_EQ(Record().mergeDrop.At(0).mergeLv, 1);
  Run(0.6f);
  ASSERT_TRUE(At(0));
  EXPECT_EQ(At(0)->transform()->parent(), board->Slots()[0]->transform());

  board->OutputBtnClick();
  EXPECT_EQ(shortage->ShowCount(), 1);
  EXPECT_EQ(Record().mergeDrop.Count(), 1u);
}

TEST_F(MergeBoardTest, AfterAnItemIsSelectedTheFirstOutputTapOnlySelectsTheButton) {
  Open();
  MergeDrag* item = Put(3, 2);
  item->OnClick();
  board->OutputBtnClick();
  EXPECT_EQ(Record().mergeNum, 5);
  board->OutputBtnClick();
  EXPECT_EQ(Record().mergeNum, 4);
}

TEST_F(MergeBoardTest, AFullBoardShowsTheTipAndSpendsNothing) {
  Open();
  FillBoardExcept({4});
  board->Slots()[4]->isOccupied = true;  // an item is flying there
  board->OutputBtnClick();
  EXPECT_EQ(Record().mergeNum, 5);
  ASSERT_TRUE(board->OutputTextCtrl);
  EXPECT_TRUE(board->OutputTextCtrl->gameObject()->activeSelf());
}

TEST_F(MergeBoardTest, ADropLandsInTheNearestFreeSlotATieGoingLower) {
  Open();
  const struct {
    std::vector<int32_t> free;
    int32_t expected;
  } cases[] = {{{3, 7}, 3}, {{2, 7}, 7}, {{}, -1}, {{29}, 29}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.free));
    Record().mergeDrop = {};
    Open();
    FillBoardExcept(c.free);
    MergeDrag* merged = At(5);
    ASSERT_TRUE(merged);
    EXPECT_EQ(board->GetMergeTranIndex(merged), c.expected);
  }
}

TEST_F(MergeBoardTest, TheBoardComesBackAsSavedWithoutExpiredBubblesOrUnknownSlots) {
  Open();
  Put(0, 2);
  Put(1, 3, Kind::NotMerge);
  Close();  // the board closes with the game
  Record().mergeDrop.At(1).EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(-5));
  MergeDragInfo stray;
  stray.mergeLv = 1;
  stray.MergeDragState = Kind::Merge;
  Record().mergeDrop.Set(400, stray);
  engine::Debug::ClearCaptured();
  Open();
  ASSERT_TRUE(At(0));
  EXPECT_EQ(At(0)->mergeId, 2);
  EXPECT_FALSE(At(1));
  EXPECT_TRUE(engine::Debug::CapturedContains("slot 400"));
  Close();
  Boot();
  EXPECT_EQ(Record().mergeDrop.Count(), 1u);
}

TEST_F(MergeBoardTest, EqualItemsMergeIntoTheNextLevelAndDifferentOnesSwap) {
  Open();
  MergeDrag* a = Put(5, 3);
  MergeDrag* b = Put(9, 3);
  MergeDrag* c = Put(12, 2);
  Drop(c, b);  // different levels: they change places
  EXPECT_EQ(At(9), c);
  EXPECT_EQ(At(12), b);
  Drop(a, b);  // level 3 onto level 3
  engine::Engine::Step(0.02f);
  EXPECT_FALSE(At(5));  // the dragged item is gone
  EXPECT_EQ(Record().rewardDic.At(4), mc::MergeRewardState::Claimable);
  EXPECT_EQ(Record().CollectBuff, 4);
  // Level 4 was new: the item flew into the rewards.
  EXPECT_FALSE(At(12));
  EXPECT_FALSE(Record().mergeDrop.ContainsKey(12));
}

TEST_F(MergeBoardTest, TwoItemsAtTheTopOfTheirChainStayWhereTheyAre) {
  Open();
  const struct {
    const char* name;
    int32_t level;
    Kind kind;
  } cases[] = {{"building items at the top level", 4, Kind::Merge}, {"advert coins", 1, Kind::AdMerge},
               {"coins at the chain's top", 2, Kind::Money}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Record().mergeDrop = {};
    Open();
    MergeDrag* a = Put(0, c.level, c.kind);
    MergeDrag* b = Put(1, c.level, c.kind);
    Drop(a, b);
    Run(0.2f);
    EXPECT_EQ(At(0), a);
    EXPECT_EQ(At(1), b);
    EXPECT_EQ(b->mergeId, c.level);
    EXPECT_TRUE(panel->buildingMergeMaxLvTips->gameObject()->activeSelf());
  }
}

TEST_F(MergeBoardTest, SpecialItemsMergeUpTheirChainKeepingTheTargetsData) {
  Open();
  MergeDrag* a = Put(0, 1, Kind::Money);
  MergeDrag* b = Put(1, 1, Kind::Money);
  b->mergeDragInfo.GoldCoinReward = 7;
  Drop(a, b);
  engine::Engine::Step(0.02f);
  EXPECT_FALSE(At(0));
  ASSERT_EQ(At(1), b);
  EXPECT_EQ(Record().mergeDrop.At(1).mergeLv, 2);
  EXPECT_FLOAT_EQ(Record().mergeDrop.At(1).GoldCoinReward, 7.0f);
  EXPECT_FALSE(Record().rewardDic.ContainsKey(2) && Record().rewardDic.At(2) != mc::MergeRewardState::None);
}

TEST_F(MergeBoardTest, ACoinItemPaysOnItsSecondTapAndAnotherTapInBetweenStartsAgain) {
  Open();
  MergeDrag* coins = Put(0, 2, Kind::Money);
  MergeDrag* other = Put(1, 1);
  const double before = Model().GetCoin().ToDouble();
  coins->OnClick();
  other->OnClick();
  coins->OnClick();
  EXPECT_EQ(Model().GetCoin().ToDouble(), before);
  coins->OnClick();
  EXPECT_EQ(Model().GetCoin().ToDouble() - before, 120.0);
  engine::Engine::Step(0.02f);
  EXPECT_FALSE(At(0));
  EXPECT_FALSE(Record().mergeDrop.ContainsKey(0));
}

TEST_F(MergeBoardTest, ASelectedBubbleThatRunsOutClearsTheBarAndLeaves) {
  Open();
  MergeDrag* bubble = Put(2, 1, Kind::NotMerge);
  bubble->OnClick();
  ASSERT_EQ(panel->desContent->Selected(), bubble);
  bubble->isPlayAd = true;  // an advert for it is showing: it holds at one second
  Run(40.0f);
  EXPECT_EQ(bubble->endTime, 1);
  bubble->isPlayAd = false;
  Run(1.2f);
  EXPECT_EQ(panel->desContent->Selected(), nullptr);
  EXPECT_FALSE(At(2));
  EXPECT_FALSE(Record().mergeDrop.ContainsKey(2));
}

TEST_F(MergeBoardTest, OneBoxCountsDownAtATimeAndABoxFinishedWhileAwayIsReady) {
  Open();
  MergeDragInfo box;
  box.mergeLv = 1;
  box.MergeDragState = Kind::Box;
  box.BoxRewardInfo.BoxCountdown = 60;
  box.MergeBoxUnlockInfo.BoxState = mc::MergeBoxState::Lock;
  Record().mergeDrop.Set(0, box);
  Record().mergeDrop.Set(1, box);
  Open();
  At(0)->OnClick();
  At(0)->OnClick();  // the second tap starts its countdown
  At(1)->OnClick();
  At(1)->OnClick();
  EXPECT_EQ(Record().mergeDrop.At(0).MergeBoxUnlockInfo.BoxState, mc::MergeBoxState::Cd);
  EXPECT_EQ(Record().mergeDrop.At(1).MergeBoxUnlockInfo.BoxState, mc::MergeBoxState::Lock);
  Close();
  Record().mergeDrop.At(0).MergeBoxUnlockInfo.UnlockEndDateTimeEx =
      std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(-1));
  Open();
  engine::Engine::Step(0.02f);
  EXPECT_EQ(Record().mergeDrop.At(0).MergeBoxUnlockInfo.BoxState, mc::MergeBoxState::Unlock);
  EXPECT_TRUE(At(0)->xingxing->gameObject()->activeSelf());
  EXPECT_FALSE(At(0)->boxLockTip->gameObject()->activeSelf());
}

TEST_F(MergeBoardTest, TheDropRollNeverRepeatsItselfAndStaysWithinOneToAHundred) {
  Open();
  int32_t last = panel->OutputProbabilityNum;
  for (int i = 0; i < 500; ++i) {
    const int32_t roll = panel->Roll();
    EXPECT_NE(roll, last);
    EXPECT_GE(roll, 1);
    EXPECT_LE(roll, 100);
    last = roll;
  }
}

TEST_F(MergeBoardTest, WhatAMergeDropsFollowsTheChancesAndTheCaps) {
  const struct {
    const char* name;
    Chances chances;
    std::vector<Kind> dropped;  // after one merge
  } cases[] = {
      {"nothing at 0", {}, {}},
      {"everything at 100 but the contest and keys", {100, 100, 100, 0, 100, 100}, {Kind::NotMerge, Kind::Money, Kind::AdMerge}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Close();  // closing releases the open board's rows
    Record().mergeDrop = {};
    Tables(c.chances, 2);
    Open();
    engine::Debug::ClearCaptured();
    MergeDrag* a = Put(0, 1);
    MergeDrag* b = Put(1, 1);
    Drop(a, b);
    Run(0.6f);
    std::vector<Kind> dropped;
    for (Kind k : Kinds())
      if (k != Kind::Merge) dropped.push_back(k);
    std::sort(dropped.begin(), dropped.end());
    EXPECT_EQ(dropped, c.dropped);
    EXPECT_FALSE(engine::Debug::CapturedContains("isMergeUnlockTestB"));  // scheme A rolls no key
  }
}

TEST_F(MergeBoardTest, ADayGetsTimesPlusOneBoxes) {
  Tables({0, 0, 0, 100, 0, 0}, 2);
  Open();
  Record().rewardDic.Set(2, mc::MergeRewardState::Claimable);  // made before: no reward flight
  for (int i = 0; i < 5; ++i) {
    MergeDrag* a = Put(board->FirstFreeSlot(), 1);
    engine::Ref<MergeDrag> b(Put(board->FirstFreeSlot(), 1));
    Drop(a, b.Get());
    Run(0.6f);
    if (MergeDrag* left = b.Get()) left->Remove();  // room for the next pair
    board->SetMergeDropData(-1, false);
  }
  EXPECT_EQ(CountOf(Kind::Box), 3);
  EXPECT_EQ(Record().boxOutputCount, 3);
}

TEST_F(MergeBoardTest, TheFirstVisitShowsTheRulesOnce) {
  Record().isFistEnterPanel = true;
  Open();
  EXPECT_TRUE(panel->RuleImageBtn->gameObject()->activeSelf());
  EXPECT_TRUE(board->isCurStep);
  Close();
  Boot();
  Rows();
  EXPECT_FALSE(Record().isFistEnterPanel);
  Open();
  EXPECT_FALSE(panel->RuleImageBtn->gameObject()->activeSelf());
}

TEST_F(MergeBoardTest, TheBackKeyClosesTheBoardOnlyOutsideATutorialAndIsNeverPassedOn) {
  Open();
  tutorial->overlay->mode = mc::TutMode::ActivityMerge;
  EXPECT_TRUE(relay->Escape());
  EXPECT_EQ(relay->Count(BuildingMergePanelMsg::HidePanel), 0);
  tutorial->overlay->mode = mc::TutMode::None;
  EXPECT_TRUE(relay->Escape());
  EXPECT_EQ(relay->Count(BuildingMergePanelMsg::HidePanel), 1);
}

TEST_F(MergeBoardTest, ThePanelHandsEachMessageToItsView) {
  using Msg = BuildingMergePanelMsg;
  auto send = [this](Msg msg, const sys::Args& args = {}) { panel->Invoke(static_cast<int32_t>(msg), args); };
  const struct {
    const char* name;
    std::function<void()> act;
    std::function<bool()> seen;
  } cases[] = {
      {"RefreshDesContent names the item", [&] { send(Msg::RefreshDesContent, sys::MakeArgs(Put(0, 2))); },
       [&] { return panel->desContent->Selected() == At(0); }},
      {"RefreshSelectTran clears the bar", [&] { send(Msg::RefreshSelectTran); }, [&] { return !panel->desContent->Selected(); }},
      {"StopMergeCD keeps the hint off", [&] {
         send(Msg::StopMergeCD);
         Run(4.0f);
       }, [&] { return !board->tutorialHandCtrl->gameObject()->activeSelf(); }},
      {"StartMergeCD shows the hand after the wait", [&] {
         send(Msg::StartMergeCD);
         Run(4.0f);
       }, [&] { return board->tutorialHandCtrl->gameObject()->activeSelf(); }},
      {"RefreshClickIndex makes the next output tap a selection", [&] { send(Msg::RefreshClickIndex); },
       [&] { return board->clickIndex == 0; }},
      {"TutMode6 shows its mask in every mode", [&] { send(Msg::TutMode6); },
       [&] { return panel->tutModeMask6Btn->gameObject()->activeSelf(); }},
      {"TutMode7 does nothing outside the tutorial", [&] { send(Msg::TutMode7); },
       [&] { return !panel->tutModeMaskBtn->gameObject()->activeSelf(); }},
      {"SaveMergeDropData rewrites the save from the slots", [&] {
         Record().mergeDrop = {};
         send(Msg::SaveMergeDropData, sys::MakeArgs(-1, false));
       }, [&] { return Record().mergeDrop.ContainsKey(0); }},
      {"ReturnChristmasSocksIcon answers the score icon", [] {},
       [&] { return panel->InvokeReturn(static_cast<int32_t>(Msg::ReturnChristmasSocksIcon), {}).has_value(); }},
      {"GetMergeTestInputFieldText reads an empty field as 1", [] {},
       [&] {
         const std::any n = panel->InvokeReturn(static_cast<int32_t>(Msg::GetMergeTestInputFieldText), {});
         return std::any_cast<int32_t>(n) == 1;
       }},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_TRUE(c.seen());
  }
}

}  // namespace
}  // namespace mergeboardtest
