// The building panel: what a build or an upgrade costs and who carries it out, the shortage and
// engineer pop-ups, the steps back, and what closing restores.
#include "ui/building/DiyPanel.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/ports/ResidentExecutors.h"

namespace {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;

// Runs the panel as a bare component without its template. Each test starts with it open, 1000
// coins in the purse and one built restaurant, but with no building entered yet.
class DiyPanelTest : public buildingtest::BuildingScopeWorld {
 protected:
  static constexpr int32_t kSlot = 101001;   // empty slot, first level costs 100
  static constexpr int32_t kBuilt = 101002;  // built, next level costs 500

  // The recording panels come from member initialisers, so they exist before SetUp runs and can be
  // registered here under the types the panel asks for.
  void MoreServices(vosktest::RootScope& s) override {
    s.Register<EmployeeInfoExecutor>(staffPanel).As<Vosk::IExecutor>();
    s.Register<ResidentUIExecutor>(residents).As<Vosk::IExecutor>();
  }
  void SetUp() override {
    BuildingScopeWorld::SetUp();
    AddUnlocks(B::Restaurant, 3);
    for (int32_t id : {kSlot, kBuilt, kBuilt + 1, kBuilt + 2}) {
      // The last argument grows with the id: 101001 gets 60, 101002 gets 120, 101003 gets 180 and
      // 101004 gets 240. No two rows share a duration, which lets a test tell which construction
      // ends first.
      auto& row = AddRow(id, B::Restaurant, 3, 60 * (id - kSlot + 1));
      row.LvInfos[0].CoinCost = 100;
      row.LvInfos[1].CoinCost = 500;
    }
    built = Make(kBuilt, B::Restaurant, true);
    Coins(1000);
    panel = engine::GameObject::Create("DiyPanel")->AddComponent<DiyPanel>();
    panel->ThisScope = scope.get();
    panel->Show({});
  }
  void TearDown() override {
    // A test may already have closed the panel, so only an open one is closed.
    if (panel && panel->IsOpen()) panel->OnBackBtnClick();
    MaroviaManager::I().SetCurDiyMode(DIYMode::None);
    BuildingScopeWorld::TearDown();
  }
  // Empties the purse first, so n is the exact balance and not an addition. The amount is narrowed
  // to 32 bits and must fit in them.
  void Coins(int64_t n) {
    save->ReduceCoin(save->GetCoin());
    save->AddCoin(BigNum(static_cast<int32_t>(n)), MaroviaCommon::AddPropertyType::None, false, "");
  }
  // Writes both counts directly, the owned ones in the save and the busy ones in the manager, so
  // no construction has to be started to make an engineer busy.
  void Engineers(int32_t owned, int32_t busy) {
    save->PropertySaveData->BuildEnengineer = owned;
    BuildingManager::I().BusyBuildEngineer = busy;
  }
  // Sends one 32-bit number with the message. It is a building id for the Enter messages and a
  // staff id for the staff ones.
  void Send(DiyUIMsg msg, int32_t bId) { panel->Invoke(static_cast<int32_t>(msg), sys::MakeArgs(bId)); }

  buildingtest::CountingKind* built = nullptr;
  DiyPanel* panel = nullptr;
  std::shared_ptr<buildingtest::RecordingPopup<EmployeeInfoExecutor>> staffPanel =
      std::make_shared<buildingtest::RecordingPopup<EmployeeInfoExecutor>>();
  std::shared_ptr<buildingtest::RecordingPopup<ResidentUIExecutor>> residents =
      std::make_shared<buildingtest::RecordingPopup<ResidentUIExecutor>>();
};

TEST_F(DiyPanelTest, StaffMessagesOpenTheStaffPanelForTheHeldBuildingOnly) {
  Send(DiyUIMsg::EnterBuild, kSlot);
  Send(DiyUIMsg::UpgradeEmployee, 300101);
  EXPECT_EQ(staffPanel->ShowCount(), 0) << "an empty slot has no staff";
  // Closing and showing again drops the empty slot, so the second half starts without a held
  // building.
  panel->OnBackBtnClick();

  panel->Show({});
  Send(DiyUIMsg::EnterUpgrade, kBuilt);
  for (DiyUIMsg msg : {DiyUIMsg::UnlockEmployee, DiyUIMsg::UpgradeEmployee}) Send(msg, 300101);
  ASSERT_EQ(staffPanel->ShowCount(), 2);
  // The staff message carries only the staff id; the building in front of it is the one the panel
  // holds.
  EXPECT_EQ(sys::ArgAt<Building*>(staffPanel->LastArgs(), 0), built);
  EXPECT_EQ(sys::ArgAt<int32_t>(staffPanel->LastArgs(), 1), 300101);
}

TEST_F(DiyPanelTest, OpeningPausesTheGameAndClosingRestoresIt) {
  // Show in SetUp has already taken the pause, before any building is entered.
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), DiyPanel::LockId);
  Send(DiyUIMsg::EnterUpgrade, kBuilt);
  EXPECT_EQ(MaroviaManager::I().CurDiyMode(), DIYMode::Upgrade);
  EXPECT_EQ(MaroviaManager::I().CurDIYBId(), kBuilt);
  EXPECT_EQ(panel->UpgradeBuilding(), built);

  panel->OnBackBtnClick();
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_EQ(panel->Mode(), DIYMode::None);
  EXPECT_EQ(MaroviaManager::I().CurDiyMode(), DIYMode::None);
  // -1 stands for no building held.
  EXPECT_EQ(MaroviaManager::I().CurDIYBId(), -1);
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
}

TEST_F(DiyPanelTest, ABuildTapPaysOnlyWhenCoinsAndAnEngineerAreThere) {
  struct Case {
    const char* name;
    int64_t coins;
    int32_t owned, busy;
    int32_t shortages, engineerOffers;
    bool stillOpen;
  };
  // The price is 100. With 99 coins the shortage comes up; with 100 coins and the only engineer
  // busy a second one is offered; with both owned and both busy there is none left to offer and
  // the panel closes.
  const Case cases[] = {
      {"one coin short", 99, 1, 0, 1, 0, true},
      {"the one engineer busy", 100, 1, 1, 0, 1, true},
      {"both engineers busy", 100, 2, 2, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pop-ups count over the whole test, so each case looks at the difference it makes.
    const int32_t shortagesBefore = shortage->ShowCount(), offersBefore = buyEngineer->ShowCount();
    if (!panel->IsOpen()) panel->Show({});
    Coins(c.coins);
    Engineers(c.owned, c.busy);
    Send(DiyUIMsg::EnterBuild, kSlot);
    panel->OnBuildBtnClick();
    EXPECT_EQ(save->GetCoin(), BigNum(static_cast<int32_t>(c.coins))) << "nothing is paid";
    EXPECT_EQ(shortage->ShowCount() - shortagesBefore, c.shortages);
    EXPECT_EQ(buyEngineer->ShowCount() - offersBefore, c.engineerOffers);
    EXPECT_EQ(panel->IsOpen(), c.stillOpen);
    if (c.stillOpen) panel->OnBackBtnClick();
  }
  // Only the first case raised the shortage, so these are still its arguments: 100 - 99 leaves 1
  // coin missing.
  ASSERT_EQ(shortage->LastArgs().size(), 2u);
  EXPECT_EQ(sys::ArgAt<BigNum>(shortage->LastArgs(), 1), BigNum(1)) << "exactly the difference";
  // Three taps on the build button leave a single report.
  EXPECT_EQ(track->unlockBuildButtons, std::vector<std::string>{"build"});
  EXPECT_FALSE(sys::ArgAt<bool>(buyEngineer->LastArgs(), 0));
}

TEST_F(DiyPanelTest, WithBothEngineersBusyTheSoonestConstructionIsOfferedASpeedUp) {
  auto* later = Make(kBuilt + 2, B::Restaurant, true);  // 180 s a level
  auto* sooner = Make(kBuilt + 1, B::Restaurant, true);  // 120 s a level
  // The longer construction is started first, so picking by start order instead of by time left
  // would offer the wrong one.
  BuildingManager::I().BuildingUpgrade(later);
  BuildingManager::I().BuildingUpgrade(sooner);
  // Set after the upgrades, so both counts are 2 whatever starting them did to the busy one.
  Engineers(2, 2);
  Send(DiyUIMsg::EnterBuild, kSlot);
  panel->OnBuildBtnClick();
  ASSERT_EQ(speedUp->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<engine::Ref<Building>>(speedUp->LastArgs(), 0).Get(), sooner);
  EXPECT_FALSE(panel->IsOpen());
}

TEST_F(DiyPanelTest, ABuildThatPlacesNothingReturnsItsCoins) {
  // The test world has no building templates: the construction cannot be placed.
  Engineers(1, 0);
  Send(DiyUIMsg::EnterBuild, kSlot);
  panel->OnBuildBtnClick();
  // Steps of zero length let work put off to later frames run without any game time passing.
  for (int i = 0; i < 10; ++i) engine::Engine::Step(0.0f);
  // The full 1000 coins from SetUp are there again, so the price of 100 is not lost.
  EXPECT_EQ(save->GetCoin(), BigNum(1000));
  EXPECT_EQ(track->unlockBuildButtons, std::vector<std::string>{});
  EXPECT_TRUE(panel->IsOpen());
}

TEST_F(DiyPanelTest, AnUpgradeIsChargedOnlyWhenItStarts) {
  struct Case {
    const char* name;
    int32_t level;
    BuildingState state;
    int32_t coinsLeft;
  };
  // The upgrade from level 1 costs LvInfos[1], so 1000 - 500 leaves 500. Level 3 is the last of
  // the row's three levels and has no next one to pay for.
  const Case cases[] = {
      {"starts", 1, BuildingState::None, 500},
      {"already upgrading", 1, BuildingState::Upgrading, 1000},
      {"max level", 3, BuildingState::None, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!panel->IsOpen()) panel->Show({});
    Coins(1000);
    Engineers(2, 0);
    // The same building serves every case, so level and state are written anew; otherwise the
    // first case would leave it upgrading.
    built->Data->Level = c.level;
    built->Data->BuildingState = c.state;
    Send(DiyUIMsg::EnterUpgrade, kBuilt);
    panel->OnBuildBtnClick();
    EXPECT_EQ(save->GetCoin(), BigNum(c.coinsLeft));
    if (c.coinsLeft == 500) {
      EXPECT_EQ(built->Data->BuildingState, BuildingState::Upgrading);
      EXPECT_FALSE(panel->IsOpen());
    } else {
      EXPECT_TRUE(panel->IsOpen());
      panel->OnBackBtnClick();
    }
  }
}

TEST_F(DiyPanelTest, CloseAllRunsItsActionOnlyOnceClosed) {
  Send(DiyUIMsg::EnterUpgrade, kBuilt);
  int runs = 0;
  // The action is wrapped as std::function<void()> because arguments are read back by their type.
  // No frame is stepped before the check, so it has to run within this call.
  panel->Invoke(static_cast<int32_t>(DiyUIMsg::SetSailHideDiyPanel), sys::MakeArgs(std::function<void()>([&] { ++runs; })));
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(panel->IsOpen());
}

TEST_F(DiyPanelTest, TheBackKeyIsAlwaysTakenButClosesOnlyOutsideATutorial) {
  struct Case {
    const char* name;
    MaroviaCommon::TutMode mode;
    bool closes;
  };
  const Case cases[] = {
      {"no tutorial", MaroviaCommon::TutMode::None, true},
      {"restaurant tutorial", MaroviaCommon::TutMode::BuildRestaurant, false},
  };
  // Routes the key through the registered executor to the real panel; the plain pointer is cleared
  // again at the end of the test.
  diy->forward = panel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!panel->IsOpen()) panel->Show({});
    Send(DiyUIMsg::EnterUpgrade, kBuilt);
    tutorial->overlay->mode = c.mode;
    // The key counts as handled in both cases, even when the tutorial keeps the panel open.
    EXPECT_TRUE(diy->Escape());
    EXPECT_EQ(panel->IsOpen(), !c.closes);
  }
  diy->forward = nullptr;
  // The second case leaves the panel open, so the tutorial mode is cleared before TearDown closes
  // it.
  tutorial->overlay->mode = MaroviaCommon::TutMode::None;
}

TEST_F(DiyPanelTest, TheResidentPanelOpensOnTheHeldBuildingsRecordOnly) {
  Send(DiyUIMsg::EnterBuild, kSlot);
  panel->Invoke(static_cast<int32_t>(DiyUIMsg::ResidentVisitor), {});
  EXPECT_EQ(residents->ShowCount(), 0) << "an empty slot has no residents";
  panel->OnBackBtnClick();

  panel->Show({});
  Send(DiyUIMsg::EnterUpgrade, kBuilt);
  panel->Invoke(static_cast<int32_t>(DiyUIMsg::ResidentVisitor), {});
  ASSERT_EQ(residents->ShowCount(), 1);
  // Compares shared pointers, so the resident panel must get the building's own record and not an
  // equal copy.
  EXPECT_EQ(sys::ArgAt<std::shared_ptr<BuildingSaveData>>(residents->LastArgs(), 0), built->Data);
}

}  // namespace
