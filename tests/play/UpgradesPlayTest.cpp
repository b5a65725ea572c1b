// Every kind of the ship reaches its last level as a player takes it there: the building panel
// opens on it, the upgrade is paid, the engineer's bar offers the speed-up, and the panel then
// shows the kind at its top level. The save is a level-16 ship with every kind one level short of
// its last, the power and water rooms at level 9 and coins for every step.
#include <string>

#include "data/config/records/BuildingConfigRecords.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/UiTestDriver.h"
#include "engine/ui/Camera.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/state/MaroviaManager.h"
#include "play/PlayWorld.h"
#include "ui/building/BuildingEngineer.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/ScaleButton2D.h"

namespace play {
namespace {

class UpgradesPlayTest : public PlayTest {
 protected:
  static std::string Where(engine::GameObject* target) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return "no camera";
    const engine::Vector3 s = cam->WorldToScreenPoint(target->transform()->position());
    engine::GameObject* hit = engine::UiTestDriver::HitAt(engine::Vector2(s.x, s.y));
    return "at (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ") of " + std::to_string(engine::Screen::width()) + "x" +
           std::to_string(engine::Screen::height()) + ", under " + (hit ? hit->name() : std::string("nothing"));
  }

  static Marovia::BuildingEngineer* EngineerAt(int32_t bId) {
    Marovia::BuildingEngineer* found = nullptr;
    engine::Scene::ForEachComponent(false, [&](engine::Component* c) {
      auto* e = dynamic_cast<Marovia::BuildingEngineer*>(c);
      if (e && e->gameObject()->activeInHierarchy() && e->Target && e->Target->bId == bId) found = e;
      return found == nullptr;
    });
    return found;
  }

  // A facility whose staff is complete offers its automation reward when it opens or grows; the
  // player closes the offer.
  void Dismiss() {
    if (!PanelOpen("EmployeeAutomationPanel")) return;
    TapWhenShown("EmployeeAutomationPanel(Clone)/content/CloseBtn");
    RunUntil([this] { return !PanelOpen("EmployeeAutomationPanel"); }, 3.0);
  }

  // The building panel on the facility, as its slot's level-up icon opens it.
  void OpenUpgradePanel(int32_t bId) {
    ASSERT_EQ(Command("building", std::to_string(bId)), "building " + std::to_string(bId) + " -> panel");
    ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("DiyPanel"); }, 5.0)) << "no building panel";
    Run(kSettleSeconds);
  }
};

struct Kind {
  int32_t bId;
  int32_t last;
};

// One kind after the other on the same ship: the power and water rooms first, then the kinds that
// draw the most, so that each step finds the power and water it needs.
TEST_F(UpgradesPlayTest, EveryKindIsTakenToItsLastLevel) {
  const Kind kinds[] = {
      {102013, 10}, {102012, 10}, {102018, 8}, {102014, 8}, {102015, 8}, {102010, 8},
      {102008, 8}, {102003, 8}, {102006, 8}, {102011, 8}, {102016, 8}, {102007, 8},
      {102009, 8}, {102017, 8}, {102004, 8}, {102005, 8}, {102002, 8}, {102001, 10},
      {102019, 5}, {101030, 10}, {101001, 5}, {101016, 5}, {101032, 5}, {103001, 3},
      {103004, 3}, {103006, 3}, {103007, 3},
  };
  Start("kinds-top");
  ClosePackIfUp();
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.bId);
    OpenUpgradePanel(kind.bId);
    if (HasFatalFailure()) return;
    Marovia::Building* building = Marovia::BuildingManager::I().GetBuilding(kind.bId, true);
    ASSERT_TRUE(building && building->Data && building->NextLevelInfo());
    const int32_t price = building->NextLevelInfo()->CoinCost;
    EXPECT_EQ(TextOf("coinNum"), Marovia::BigNum(price).ToString()) << "the panel shows the price the step costs";
    // A price a thousand times below the unit of the coins held is lost in their kept digits.
    const double charged = (Coins() - Marovia::BigNum(price)).ToDouble() - Coins().ToDouble();
    const Holdings before = Holding();
    TapWhenShown("buildingBtn");
    ExpectSecondTapIdle("buildingBtn", "a double tap on the upgrade button");
    Run(1.0);
    ASSERT_FALSE(PanelOpen("NoneWaterAndElectricityPanel")) << "the ship has the power and water the step needs";

    // A paid step sends an engineer; the bar offers the speed-up, paid with diamonds.
    Marovia::BuildingEngineer* engineer = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (engineer = EngineerAt(kind.bId)) != nullptr; }, 5.0)) << "no engineer at work";
    engine::Ref<Marovia::BuildingEngineer> held(engineer);
    ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("DiyPanel"); }, 5.0)) << "the paid upgrade closes the panel";
    Run(kSettleSeconds);
    Dismiss();
    ASSERT_TRUE(held && held->progressBtn);
    ASSERT_TRUE(PanUntilReachable([held] { return held ? held->progressBtn->gameObject() : nullptr; })) << "the engineer's bar cannot be reached: " << Where(held->progressBtn->gameObject())
        << ::testing::PrintToString(OpenPanels());
    // The scene's taps are throttled: the player waits a moment after the last one.
    Run(kSettleSeconds);
    engine::UiTestDriver::TapWorld(held->progressBtn->gameObject());
    ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("BuildSpeedUpPanel"); }, 3.0))
        << "no speed-up pop-up: " << Where(held->progressBtn->gameObject()) << ::testing::PrintToString(OpenPanels());
    Run(kSettleSeconds);
    const int32_t speedUp = std::stoi("0" + TextOf("costDiamondText"));
    TapWhenShown("diamondBuyBtn");
    ExpectSecondTapIdle("diamondBuyBtn", "a double tap on the speed-up's diamond button");
    ASSERT_TRUE(RunUntil([&] { return building->Data->Level == kind.last; }, 10.0)) << "the upgrade does not end";
    Run(2.0);
    Dismiss();
    // Paid the prices shown, one level up; the power and water rooms set what the ship supplies.
    ExpectChange(before, {{"coins", charged}, {"diamonds", -speedUp}, {"level " + std::to_string(kind.bId), 1},
                          {"power", kAnyChange}, {"water", kAnyChange}, {"fuel", kAnyChange}},
                 "the upgrade of " + std::to_string(kind.bId));

    // The panel now shows the top level and no further step.
    OpenUpgradePanel(kind.bId);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Shown("maxLevel")) << "the panel shows the last level";
    Back();
    Run(1.0);
    Dismiss();
  }
  ExpectKeptAcrossKill();
}

// The staff section of the building panel lies clear of its tip: a tap on a staff card reaches
// the card, which opens the staff panel for that seat.
TEST_F(UpgradesPlayTest, AStaffCardOpensItsStaffPanel) {
  Start("kinds-top");
  ClosePackIfUp();
  OpenUpgradePanel(102001);
  if (HasFatalFailure()) return;
  TapWhenShown("employeeAttBtn");
  TapWhenShown("EmployeeAttributesView/empItemGrid/diyEmpItem(Clone)");
  EXPECT_TRUE(RunUntil([this] { return PanelOpen("EmployeeInfoPanel"); }, 5.0))
      << "the staff panel did not open: " << ::testing::PrintToString(OpenPanels());
}

}  // namespace
}  // namespace play
