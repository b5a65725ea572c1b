// The laziness pop-up on its bundled template: buying the facility's manager with exactly its
// diamond price, the shortage pop-up when short, and no offer without a manager priced in
// diamonds; waking the staff member up shows it; the game and the camera wait while it is open.
#include "ui/staff/EmployeeBeingLazyPanel.h"

#include <gtest/gtest.h>

#include "data/assets/GeneralTables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "people/staff/Employee.h"
#include "ui/staff/StaffPanelWorld.h"

namespace stafftest {
namespace {

using Marovia::EmployeeBeingLazyPanel;

// Adds two things to the shared world: a real waiter for the pop-up to be about and a real camera
// whose pause and focus can be read. The pop-up receives only the waiter and finds the manager on
// offer through his facility.
class EmployeeBeingLazyPanelTest : public StaffPanelWorld {
 protected:
  // Registers the very camera object the fixture holds, so what the pop-up does to it shows in the
  // tests. The base services are registered first and kept.
  void MoreServices(vosktest::RootScope& s) override {
    StaffPanelWorld::MoreServices(s);
    s.Register(camera).As<Vosk::IExecutor>();
  }
  // The order matters: the base set-up supplies the scope and the facility, Hire creates the save
  // entry, and Init is then given that entry. The life scope is set before Init.
  void SetUp() override {
    StaffPanelWorld::SetUp();
    assets->General().EmployeeConfigDic.Set(kBId, std::make_shared<const Marovia::EmployeeConfig>(staff));
    Hire(kWaiter, 1);
    auto* obj = engine::GameObject::Create("Waiter");
    roots.push_back(obj);
    waiter = obj->AddComponent<Marovia::Employee>();
    waiter->SetLifeScope(scope.get());
    waiter->Init(facility->BuildingEmployeeSaveData->GetEmployeeData(kWaiter),
                 std::make_shared<Marovia::PersonData>(static_cast<int32_t>(MaroviaCommon::BuildingType::Restaurant), kBId, 0),
                 facility->transform());
  }
  EmployeeBeingLazyPanel* Open() {
    auto* panel = MakePanel<EmployeeBeingLazyPanel>("MaroviaCore/UIPanelsSync/EmployeeBeingLazyPanel.prefab");
    if (!panel) return nullptr;
    panel->UpdatePanel();
    panel->Show(sys::MakeArgs(waiter));
    return panel;
  }
  Marovia::Employee* waiter = nullptr;
  // Created with the fixture object, so it already exists when SetUp reaches MoreServices.
  std::shared_ptr<Marovia::SceneViewCtrl> camera = std::make_shared<Marovia::SceneViewCtrl>();
};

TEST_F(EmployeeBeingLazyPanelTest, ExactlyTheManagersPriceBuysItAndLeavesNothing) {
  Wallet(0, 10, 0);  // the manager's first level costs 10 diamonds
  auto* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->ManagerId(), kManager);
  EXPECT_EQ(panel->DiamondCost(), 10);
  EXPECT_EQ(panel->diamondText->text(), "-10");
  // An owner of the pause means the game is stopped; an empty one means it runs.
  EXPECT_FALSE(Marovia::MaroviaManager::I().PauseOwner().empty()) << "the game waits";
  panel->OnBuyClick();
  EXPECT_EQ(save->GetDiamond(), 0);
  EXPECT_TRUE(facility->BuildingEmployeeSaveData->IsUnlock(kManager));
  EXPECT_EQ(recTrack->spends, (std::vector<Spend>{{mc::PropertyType::Diamond, mc::UsePropertyType::buy_build_manager, 10}}));
  EXPECT_TRUE(Marovia::MaroviaManager::I().PauseOwner().empty()) << "closed: the game goes on";
}

// One diamond short of the price of 10. Nothing is charged, the manager stays locked and the
// pop-up stays open.
TEST_F(EmployeeBeingLazyPanelTest, ShortOfDiamondsTheShortagePopUpAsksForThePrice) {
  Wallet(0, 9, 0);
  auto* panel = Open();
  panel->OnBuyClick();
  EXPECT_EQ(save->GetDiamond(), 9);
  EXPECT_FALSE(facility->BuildingEmployeeSaveData->IsUnlock(kManager));
  ASSERT_EQ(diamondShortage->ShowCount(), 1);
  // The shortage pop-up gets the whole price of 10, not the single missing diamond.
  EXPECT_EQ(sys::ArgAt<int32_t>(diamondShortage->LastArgs(), 1), 10);
  EXPECT_FALSE(Marovia::MaroviaManager::I().PauseOwner().empty()) << "still open";
  // The pause belongs to a shared manager, so the pop-up that is still open has to be hidden
  // before the test ends.
  panel->OnHide();
}

TEST_F(EmployeeBeingLazyPanelTest, WithoutAManagerPricedInDiamondsNothingIsOffered) {
  struct Row {
    const char* name;
    bool managerEntry;
    Marovia::PayType pay;
  };
  const Row rows[] = {{"no manager entry", false, Marovia::PayType::Diamond},
                      {"a manager paid in coins", true, Marovia::PayType::Money}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A copy, so that erasing the manager's slot leaves the fixture's own list intact for the next
    // row.
    Marovia::EmployeeConfig row = staff;
    if (!r.managerEntry) row.Employees.erase(row.Employees.begin());
    assets->General().EmployeeConfigDic.Set(kBId, std::make_shared<const Marovia::EmployeeConfig>(row));
    // Runs in both rows. In the first, the manager still has a diamond price in the tables, so
    // only the missing slot can suppress the offer.
    AddEmployee(kManager, Marovia::EmployeeType::Manager, {Marovia::EmployeeSkill::BuildingRevenuePer}, r.pay);
    Wallet(1000, 1000, 0);
    auto* panel = Open();
    EXPECT_FALSE(panel->buyBtn->gameObject()->activeSelf());
    // Calls the handler directly although the button is hidden: the handler itself has to refuse.
    // With 1000 coins and 1000 diamonds held, a lack of money cannot be the reason.
    panel->OnBuyClick();
    EXPECT_EQ(save->GetDiamond(), 1000);
    EXPECT_FALSE(facility->BuildingEmployeeSaveData->IsUnlock(kManager));
    panel->OnHide();
  }
}

TEST_F(EmployeeBeingLazyPanelTest, WakingUpClosesAndMovesTheCameraToTheStaffMember) {
  // More than enough to buy the manager, so the unchanged balance shows that waking up does not
  // buy.
  Wallet(0, 100, 0);
  auto* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(camera->IsPaused());
  panel->OnWakeUpClick();
  EXPECT_TRUE(Marovia::MaroviaManager::I().PauseOwner().empty()) << "closed";
  EXPECT_FALSE(camera->IsPaused());
  // The pause has to end and the camera has to be on its way to the focus size once the pop-up is
  // closed.
  EXPECT_TRUE(camera->IsFocus());
  EXPECT_FLOAT_EQ(camera->TarSize(), Marovia::SceneViewCtrl::FocusTargetSize);
  EXPECT_EQ(save->GetDiamond(), 100) << "waking up costs nothing";
  EXPECT_FALSE(facility->BuildingEmployeeSaveData->IsUnlock(kManager));
}

}  // namespace
}  // namespace stafftest
