// The building panel's tabs on its template: when the merge tab is offered, its mark, what the
// merge section shows for each board state and where its button leads, the pooled collection
// items, the title, the counters' icons and the right column's slide.
#include <gtest/gtest.h>

#include "common/records/MergeRecords.h"
#include "data/config/records/MergeConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/input/Input.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "game/state/MaroviaManager.h"
#include "merge/MergeExecutors.h"
#include "tutorial/TutorialExecutors.h"
#include "support/WorldTest.h"
#include "ui/building/DiyPanel.h"
#include "ui/building/BuildOrUpLevelView.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/floor/GamePauseView.h"
#include "ui/staff/EmployeeAttributesView.h"
#include "ui/building/MergeAttributesView.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "support/BundledTemplate.h"

namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;
using B = mc::BuildingType;
using buildingtest::RecordingPopup;
using Reward = mc::MergeRewardState;
using State = mc::BuildingMergeState;

class DiyPanelTabsTest : public buildingtest::BuildingScopeWorld {
 protected:
  static constexpr int32_t kBId = 102001;
  static constexpr int32_t kWaiter = 300001, kCashier = 300002, kManager = 300012;

  void MoreServices(vosktest::RootScope& s) override {
    s.Register<MergeUnlockInfoUIExecutor>(unlock).As<Vosk::IExecutor>();
    s.Register<MergeUnlockKeyInfoUIExecutor>(unlockKey).As<Vosk::IExecutor>();
    s.Register<TutorialPanelExecutor>(overlay).As<Vosk::IExecutor>();
    s.Register<AllNotEnoughUIExecutor>(noCoins).As<Vosk::IExecutor>();
  }
  void SetUp() override {
    BuildingScopeWorld::SetUp();
    AddUnlocks(B::Restaurant, 3);
    auto& row = AddRow(kBId, B::Restaurant, 3, 60);
    row.BName = "restaurant";
    row.BNumber = 2;
    row.LvInfos[1].CoinCost = 1000;
    staff.BId = kBId;
    staff.Employees = {{kManager, EmployeeType::Manager, 0, true},
                       {kWaiter, EmployeeType::Waiter, 0, true},
                       {kCashier, EmployeeType::Cashier, 0, true}};
    building = Make(kBId, B::Restaurant, true);
    building->EmployeeConfig = &staff;
    building->BuildingEmployeeSaveData = std::make_shared<BuildingEmployeeSaveData>(kBId);
    building->Data->Buff().Earning = 40;
    Rewards(3);
    tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/DiyPanel.prefab");
    ASSERT_TRUE(tpl);
    root = tpl->Instantiate();
    panel = root->GetComponent<DiyPanel>();
    ASSERT_NE(panel, nullptr);
    panel->ThisScope = scope.get();
    merge = panel->MergeAttributesView.Get();
    ASSERT_NE(merge, nullptr);
  }
  void TearDown() override {
    if (panel && panel->IsOpen()) panel->SetSailHideDiyPanel(nullptr);
    if (root) engine::DestroyImmediate(root);
    MaroviaManager::I().SetCurDiyMode(DIYMode::None);
    BuildingScopeWorld::TearDown();
  }
  // A reward table of n items, item i found from board level i + 1.
  void Rewards(int32_t n) {
    MergeRewardConfig reward;
    reward.BuildId = kBId;
    reward.CollecDes = "collect_des";
    for (int32_t i = 0; i < n; ++i) {
      GoodsInfo g;
      g.OrderId = i + 1;
      g.Icon = "item" + std::to_string(i + 1);
      reward.Infos.push_back(g);
    }
    assets->MergeRewardConfigs.Remove(kBId);
    assets->MergeRewardConfigs.Add(kBId, std::make_shared<const MergeRewardConfig>(reward));
  }
  BuildingMergeInfo& Board(State state, int32_t lv, std::vector<Reward> rewards = {}) {
    auto board = std::make_shared<BuildingMergeInfo>();
    board->BuildingMergeState = state;
    board->lv = lv;
    for (size_t i = 0; i < rewards.size(); ++i) board->rewardDic.Set(static_cast<int32_t>(i), rewards[i]);
    save->BuildingMergeData->BuildingMergeInfoDic.Set(kBId, board);
    return *board;
  }
  // One level row for each staff member, so the staff section can draw its cards.
  void StaffRows() {
    for (auto [eId, type] : {std::pair{kWaiter, EmployeeType::Waiter}, std::pair{kCashier, EmployeeType::Cashier},
                             std::pair{kManager, EmployeeType::Manager}}) {
      EmployeeUpgradeConfig cfg;
      cfg.EId = eId;
      cfg.EType = type;
      EmployeeUpgradeInfo lv;
      lv.Lv = 1;
      cfg.Upgrades.push_back(lv);
      assets->_employeeUpgradeConfigDic.Set(eId, std::make_shared<const EmployeeUpgradeConfig>(cfg));
    }
  }
  void Hire(int32_t eId, EmployeeType type) {
    building->BuildingEmployeeSaveData->EmployeeDatas.Set(eId, std::make_shared<EmployeeSaveData>(type, eId));
  }
  void Open() {
    panel->Show({});
    panel->Invoke(static_cast<int32_t>(DiyUIMsg::EnterUpgrade), sys::MakeArgs(kBId));
  }
  static bool Active(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
  static void Frames(int n = 20) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(0.05f);
  }
  int32_t ActiveGridItems() const {
    int32_t n = 0;
    engine::Transform* grid = merge->mergeGrid->transform();
    for (int32_t i = 0; i < grid->childCount(); ++i) n += grid->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }

  EmployeeConfig staff;
  buildingtest::CountingKind* building = nullptr;
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  DiyPanel* panel = nullptr;
  MergeAttributesView* merge = nullptr;
  std::shared_ptr<RecordingPopup<MergeUnlockInfoUIExecutor>> unlock =
      std::make_shared<RecordingPopup<MergeUnlockInfoUIExecutor>>();
  std::shared_ptr<RecordingPopup<MergeUnlockKeyInfoUIExecutor>> unlockKey =
      std::make_shared<RecordingPopup<MergeUnlockKeyInfoUIExecutor>>();
  // The tutorial overlay, recording the steps it is told to take.
  struct Overlay : TutorialPanelExecutor {
    void Invoke(int32_t msgID, const sys::Args& args) override { steps.push_back({msgID, sys::ArgAt<mc::TutMode>(args, 0)}); }
    std::vector<std::pair<int32_t, mc::TutMode>> steps;
  };
  std::shared_ptr<Overlay> overlay = std::make_shared<Overlay>();
  // The coin shortage pop-up, keeping the action it is given for its closing.
  struct NoCoins : RecordingPopup<AllNotEnoughUIExecutor> {
    void Invoke(int32_t msgID, const sys::Args& args) override {
      if (msgID == DiyPanel::ShortageTweenAction) onClose = sys::ArgAt<std::function<void()>>(args, 0);
    }
    std::function<void()> onClose;
  };
  std::shared_ptr<NoCoins> noCoins = std::make_shared<NoCoins>();
};

TEST_F(DiyPanelTabsTest, TheMergeTabIsOfferedOnceEveryNonManagerSlotIsHiredAndABoardExists) {
  struct Case {
    const char* name;
    bool waiter, cashier, manager, rewardRow;
    bool shown;
  };
  const Case cases[] = {
      {"one slot vacant", true, false, false, true, false},
      {"every other slot hired, no manager", true, true, false, true, true},
      {"all hired", true, true, true, true, true},
      {"all hired but no board", true, true, true, false, false},
      {"only the manager", false, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    building->BuildingEmployeeSaveData->EmployeeDatas.Clear();
    if (c.waiter) Hire(kWaiter, EmployeeType::Waiter);
    if (c.cashier) Hire(kCashier, EmployeeType::Cashier);
    if (c.manager) Hire(kManager, EmployeeType::Manager);
    if (c.rewardRow) {
      Rewards(3);
    } else {
      assets->MergeRewardConfigs.Remove(kBId);
    }
    Open();
    EXPECT_EQ(Active(panel->mergeAttBtn.Get()), c.shown);
    panel->SetSailHideDiyPanel(nullptr);
  }
}

TEST_F(DiyPanelTabsTest, TheMergeMarkShowsExactlyWhenARewardIsClaimable) {
  struct Case {
    const char* name;
    std::vector<Reward> rewards;
    bool mark;
  };
  const Case cases[] = {
      {"no rewards yet", {}, false},
      {"one claimable", {Reward::UnClaimable, Reward::Claimable}, true},
      {"all collected", {Reward::UnClaimable, Reward::UnClaimable}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel->mergeArrTagTip->gameObject()->SetActive(!c.mark);
    Board(State::Unlock, 1, c.rewards);
    Open();
    EXPECT_EQ(Active(panel->mergeArrTagTip.Get()), c.mark);
    EXPECT_EQ(Active(merge->tagTips.Get()), c.mark);
    panel->SetSailHideDiyPanel(nullptr);
  }
  // A reward becoming claimable while the panel is open shows once the panel is told.
  BuildingMergeInfo& board = Board(State::Unlock, 1, {Reward::UnClaimable});
  Open();
  ASSERT_FALSE(Active(panel->mergeArrTagTip.Get()));
  board.rewardDic.Set(1, Reward::Claimable);
  panel->Invoke(static_cast<int32_t>(DiyUIMsg::RefreshMergeTagTip), {});
  EXPECT_TRUE(Active(panel->mergeArrTagTip.Get()));
  panel->SetSailHideDiyPanel(nullptr);
  // Without a board nothing is decided: the mark keeps what it showed.
  save->BuildingMergeData->BuildingMergeInfoDic.Remove(kBId);
  panel->mergeArrTagTip->gameObject()->SetActive(true);
  Open();
  EXPECT_TRUE(Active(panel->mergeArrTagTip.Get()));
}

TEST_F(DiyPanelTabsTest, TheMergeSectionShowsTheCollectionByBoardState) {
  struct Case {
    const char* name;
    State state, roundState;
    int32_t round, lv;
    std::vector<Reward> rewards;
    std::vector<bool> found;
    const char* button;
    bool allCollected;
  };
  const Case cases[] = {
      {"open, level 2", State::Unlock, State::None, 1, 2, {Reward::Claimable}, {true, true, false},
       MergeAttributesView::OpenBtnBg, false},
      {"locked board", State::Lock, State::None, 1, 1, {}, {true, false, false}, MergeAttributesView::LockedBtnBg, false},
      {"second round finds all", State::Complete, State::None, 2, 1, {}, {true, true, true},
       MergeAttributesView::OpenBtnBg, false},
      {"next round locked", State::Complete, State::Lock, 2, 1, {}, {true, true, true},
       MergeAttributesView::LockedBtnBg, false},
      {"all collected", State::Complete, State::None, 1, 3, {Reward::UnClaimable, Reward::UnClaimable},
       {true, true, true}, MergeAttributesView::OpenBtnBg, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildingMergeInfo& board = Board(c.state, c.lv, c.rewards);
    board.mergeRound = c.round;
    board.mergeRoundState = c.roundState;
    board.CollectBuff = 50;  // half the earning: 20
    merge->SetLifeScope(scope.get());
    merge->Init(kBId);
    std::vector<bool> found;
    for (const auto& item : merge->Items()) {
      found.push_back(item.found);
      EXPECT_EQ(Active(item.view->transform()->Find("Icon")), item.found);
    }
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(merge->EnterBtnBgName(), c.button);
    EXPECT_EQ(Active(merge->soujiText.Get()), merge->Locked());
    EXPECT_EQ(Active(merge->enterMergeText.Get()), !merge->Locked());
    EXPECT_EQ(Active(merge->AllCollectedBg.Get()), c.allCollected);
    EXPECT_EQ(Active(merge->enterMergeBtn.Get()), !c.allCollected);
    int32_t foundCount = 0;
    for (bool f : c.found) foundCount += f ? 1 : 0;
    EXPECT_EQ(merge->gatherNum->text(), std::to_string(foundCount) + "/3");
    EXPECT_EQ(merge->earningsText->text(), "60<color=#13A814>(+20)</color>");
  }
}

TEST_F(DiyPanelTabsTest, ReusedCollectionItemsNeverKeepAnEarlierLook) {
  auto own = engine::Sprite::Create("item_bg", {0, 0, 96, 96});
  merge->mergeItem->SetSprite(own);
  merge->SetLifeScope(scope.get());
  Board(State::Unlock, 1);
  Rewards(3);
  merge->Init(kBId);
  ASSERT_EQ(merge->Items().size(), 3u);
  EXPECT_NE(merge->Items()[2].view->sprite(), own) << "not found yet: the not-found background";

  // The board levels up and the collection shrinks: two items, both found, both in their own
  // background; the third item stays under the grid, hidden.
  save->GetBuildingMergeInfo(kBId)->lv = 3;
  Rewards(2);
  merge->RefreshUI(kBId);
  ASSERT_EQ(merge->Items().size(), 2u);
  for (const auto& item : merge->Items()) EXPECT_EQ(item.view->sprite(), own);
  EXPECT_EQ(ActiveGridItems(), 2);
  EXPECT_EQ(merge->mergeGrid->transform()->childCount(), 3);

  // Growing again reuses the hidden item instead of making a fourth, and no item serves twice.
  Rewards(3);
  merge->RefreshUI(kBId);
  EXPECT_EQ(merge->mergeGrid->transform()->childCount(), 3);
  EXPECT_EQ(ActiveGridItems(), 3);
  EXPECT_NE(merge->Items()[0].view, merge->Items()[1].view);
  EXPECT_NE(merge->Items()[1].view, merge->Items()[2].view);
  EXPECT_NE(merge->Items()[0].view, merge->Items()[2].view);
}

TEST_F(DiyPanelTabsTest, TheMergeButtonOpensTheBoardOrTheRightUnlockPopUp) {
  struct Case {
    const char* name;
    State state, roundState;
    int32_t round;
    int32_t closes, unlocks, keyUnlocks;
  };
  const Case cases[] = {
      {"open board", State::Unlock, State::None, 1, 1, 0, 0},
      {"locked first round", State::Lock, State::None, 1, 0, 1, 0},
      {"locked later round", State::Complete, State::Lock, 2, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    diy->messages.clear();
    const int32_t unlocksBefore = unlock->ShowCount(), keysBefore = unlockKey->ShowCount();
    BuildingMergeInfo& board = Board(c.state, 1);
    board.mergeRound = c.round;
    board.mergeRoundState = c.roundState;
    merge->SetLifeScope(scope.get());
    merge->Init(kBId);
    Frames();  // past the click throttle of the previous case
    merge->enterMergeBtn->onClick().Invoke();
    int32_t closes = 0;
    for (const auto& m : diy->messages) closes += m.id == static_cast<int32_t>(DiyUIMsg::SetSailHideDiyPanel) ? 1 : 0;
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(unlock->ShowCount() - unlocksBefore, c.unlocks);
    EXPECT_EQ(unlockKey->ShowCount() - keysBefore, c.keyUnlocks);
  }
  EXPECT_EQ(sys::ArgAt<Building*>(unlockKey->LastArgs(), 0), building);
  EXPECT_TRUE(sys::ArgAt<bool>(unlockKey->LastArgs(), 1));
}

TEST_F(DiyPanelTabsTest, ATabShowsItsSectionAndMark) {
  StaffRows();
  Hire(kWaiter, EmployeeType::Waiter);
  Hire(kCashier, EmployeeType::Cashier);
  Board(State::Unlock, 1);
  Open();
  EXPECT_EQ(panel->Tab(), BuildingAttributes::BuildingAttributes);
  struct Case {
    BuildingAttributes tab;
    bool requirements, merge, staff;
  };
  const Case cases[] = {
      {BuildingAttributes::MergeAttributes, false, true, false},
      {BuildingAttributes::EmployeeAttributes, false, false, true},
      {BuildingAttributes::BuildingAttributes, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int32_t>(c.tab));
    panel->Invoke(static_cast<int32_t>(DiyUIMsg::ShowBuildingAttributesView), sys::MakeArgs(c.tab));
    EXPECT_EQ(Active(panel->_buildOrUpLevelView.Get()), c.requirements);
    EXPECT_EQ(Active(panel->MergeAttributesView.Get()), c.merge);
    if (c.merge) {
      EXPECT_EQ(merge->Items().size(), 3u) << "the section is filled for the held building";
    }
    EXPECT_EQ(Active(panel->EmployeeAttributesView.Get()), c.staff);
    EXPECT_EQ(panel->buildingBtnSelect->gameObject()->activeSelf(), c.requirements);
    EXPECT_EQ(panel->mergeBtnSelect->gameObject()->activeSelf(), c.merge);
    EXPECT_EQ(panel->employeeBtnSelect->gameObject()->activeSelf(), c.staff);
    EXPECT_EQ(panel->empBg->gameObject()->activeSelf(), c.staff);
    EXPECT_EQ(panel->noneBg->gameObject()->activeSelf(), !c.staff);
  }
}

TEST_F(DiyPanelTabsTest, WithoutOtherTabsTheBoxSlidesOverTheTabColumn) {
  // No staff hired: no merge tab; no automation reward: no staff tab.
  Open();
  Frames();
  ASSERT_FALSE(Active(panel->mergeAttBtn.Get()));
  ASSERT_FALSE(Active(panel->employeeAttBtn.Get()));
  EXPECT_FALSE(Active(panel->buildingAttBtn.Get()));
  const float column = panel->buildingAttributesBtns->sizeDelta().x;
  EXPECT_FLOAT_EQ(panel->AttributesSlideEndX(), panel->AttributesShownX() - column);
  EXPECT_FLOAT_EQ(panel->BuildingAttributesRect->anchoredPosition().x, panel->AttributesShownX() - column);
  EXPECT_FLOAT_EQ(panel->DiyBtnObj->anchoredPosition().y, DiyPanel::HolderShownY);
  EXPECT_TRUE(panel->isTweenEnd);
  EXPECT_LT(panel->AttributesHiddenX(), panel->AttributesShownX() - panel->BuildingAttributesRect->sizeDelta().x);
}

TEST_F(DiyPanelTabsTest, TheTitleCountersAndRightColumn) {
  struct Case {
    const char* name;
    bool tutorialDone;
    float shownX;  // where the column is after the panel opens
  };
  for (const Case& c : {Case{"before the restaurant tutorial", false, -1.0f}, Case{"after it", true, DiyPanel::RightShownX}}) {
    SCOPED_TRACE(c.name);
    save->TutorialData->BuildRestaurant = c.tutorialDone;
    Open();
    Frames();
    const float width = panel->rightObj->sizeDelta().x;
    const float expectIn = c.tutorialDone ? c.shownX : width;
    EXPECT_FLOAT_EQ(panel->rightObj->anchoredPosition().x, expectIn);
    panel->Invoke(static_cast<int32_t>(DiyUIMsg::HideCoinOrDiamond), {});
    Frames();
    EXPECT_FLOAT_EQ(panel->rightObj->anchoredPosition().x, width);
    panel->Invoke(static_cast<int32_t>(DiyUIMsg::HideRightObj), sys::MakeArgs(true));
    Frames();
    EXPECT_FLOAT_EQ(panel->rightObj->anchoredPosition().x, expectIn);
    panel->SetSailHideDiyPanel(nullptr);
  }
  Open();
  EXPECT_EQ(panel->buildName->text().substr(panel->buildName->text().size() - 5), "-No.2");
  auto coin = panel->InvokeReturn(static_cast<int32_t>(DiyUIMsg::GetCoinIcon), {});
  auto diamond = panel->InvokeReturn(static_cast<int32_t>(DiyUIMsg::GetDiamondIcon), {});
  ASSERT_TRUE(coin.has_value() && diamond.has_value());
  EXPECT_NE(std::any_cast<engine::RectTransform*>(coin), nullptr);
  EXPECT_NE(std::any_cast<engine::RectTransform*>(diamond), nullptr);
  EXPECT_FALSE(panel->InvokeReturn(static_cast<int32_t>(DiyUIMsg::EnterBuild), {}).has_value());
}

TEST_F(DiyPanelTabsTest, TheTimeStopBannerShowsWhileBuildingOrUpgradingAndOneFingerCounts) {
  Open();
  EXPECT_FALSE(engine::Input::multiTouchEnabled()) << "one finger while the panel is open";
  ASSERT_NE(panel->gamePauseView.Get(), nullptr) << "the template's banner";
  EXPECT_TRUE(Active(panel->gamePauseView.Get()));
  EXPECT_EQ(panel->gamePauseView->titleText->text(), HudText::Get("Main_title_timestop"));
  panel->RefreshBuildingOptionView(DIYMode::DIY);
  EXPECT_FALSE(Active(panel->gamePauseView.Get()));
  panel->RefreshBuildingOptionView(DIYMode::Build);
  EXPECT_TRUE(Active(panel->gamePauseView.Get()));
  panel->RefreshBuildingOptionView(DIYMode::None);
  EXPECT_FALSE(Active(panel->gamePauseView.Get()));
  panel->OnBackBtnClick();
  EXPECT_TRUE(engine::Input::multiTouchEnabled());
}

TEST_F(DiyPanelTabsTest, TutorialStepsFollowTheCameraMoveAndTheClose) {
  using Step = TutorialManager::BuildPanelStep;
  struct Case {
    const char* name;
    mc::TutMode mode;
    int32_t step;
    Step reached;  // BuildPanelSteps: none of the panel's own steps
    size_t overlaySteps;
  };
  const Case cases[] = {
      {"restaurant tutorial points at the build button", mc::TutMode::BuildRestaurant, 0, Step::BuildRestaurant4, 0},
      {"resident tutorial", mc::TutMode::ResidentVisitor, 0, Step::Resident3, 0},
      {"staff tutorial at its step 2 moves on", mc::TutMode::RecruitEmployee, 2, Step::BuildPanelSteps, 1},
      {"staff tutorial at another step waits", mc::TutMode::RecruitEmployee, 1, Step::BuildPanelSteps, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tutorial->CurMode = c.mode;
    tutorial->CurStep = c.step;
    overlay->steps.clear();
    int32_t before[Step::BuildPanelSteps];
    std::copy(std::begin(tutorial->buildPanelSteps), std::end(tutorial->buildPanelSteps), before);
    Open();
    Frames();
    for (int32_t s = 0; s < Step::BuildPanelSteps; ++s) {
      EXPECT_EQ(tutorial->buildPanelSteps[s] > before[s], s == c.reached) << "step " << s;
    }
    EXPECT_EQ(overlay->steps.size(), c.overlaySteps);
    if (c.overlaySteps) {
      EXPECT_EQ(overlay->steps[0], std::make_pair(0, mc::TutMode::RecruitEmployee));
    }
    if (c.reached == Step::BuildRestaurant4) {
      EXPECT_EQ(tutorial->buildPanelStepRect.Get(), panel->_buildOrUpLevelView->GetBtnRectTran());
    }
    tutorial->CurMode = mc::TutMode::None;
    const int32_t closes = tutorial->buildPanelSteps[Step::DIY11];
    panel->SetSailHideDiyPanel(nullptr);
    EXPECT_EQ(tutorial->buildPanelSteps[Step::DIY11], closes + 1);
  }
}

TEST_F(DiyPanelTabsTest, TheRightColumnMakesWayForTheShortagePopUpAndReturnsWhenItCloses) {
  save->TutorialData->BuildRestaurant = true;
  save->ReduceCoin(save->GetCoin());
  Open();
  Frames();
  ASSERT_FLOAT_EQ(panel->rightObj->anchoredPosition().x, DiyPanel::RightShownX);
  panel->OnBuildBtnClick();
  ASSERT_EQ(noCoins->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<BigNum>(noCoins->LastArgs(), 1), BigNum(1000));
  Frames();
  EXPECT_FLOAT_EQ(panel->rightObj->anchoredPosition().x, panel->rightObj->sizeDelta().x);
  ASSERT_TRUE(noCoins->onClose);
  noCoins->onClose();
  Frames();
  EXPECT_FLOAT_EQ(panel->rightObj->anchoredPosition().x, DiyPanel::RightShownX);
}

TEST_F(DiyPanelTabsTest, ACounterTapIsReportedOnlyWhileTheBuildCannotBePaid) {
  constexpr int32_t kSlot = 101001;
  AddRow(kSlot, B::GuestRoomLv1, 2, 15).LvInfos[0].CoinCost = 150;
  struct Case {
    const char* name;
    int32_t coins;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {"short of coins", 100, {"cash_add", "diamond_add"}},
      {"enough coins", 200, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save->ReduceCoin(save->GetCoin());
    save->AddCoin(BigNum(c.coins), mc::AddPropertyType::None, false, "");
    track->unlockBuildButtons.clear();
    panel->Show({});
    panel->Invoke(static_cast<int32_t>(DiyUIMsg::EnterBuild), sys::MakeArgs(kSlot));
    Frames();
    panel->moneyBtn->coinBtn->onClick().Invoke();
    Frames();  // past the click throttle
    panel->diamondBtn->diamondBtn->onClick().Invoke();
    EXPECT_EQ(track->unlockBuildButtons, c.reports);
    panel->SetSailHideDiyPanel(nullptr);
  }
}

}  // namespace
