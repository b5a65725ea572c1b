// The game started from a fixture save and tapped as a player taps: the HUD's buttons open their
// panels, and the deck switcher shows deck 2's buildings.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/ui/UIExecutor.h"
#include "game/floor/FloorManager.h"
#include "online/OnlineExecutors.h"
#include "progression/ProgressionExecutors.h"
#include "store/shop/ShopExecutors.h"
#include "ui/hud/HudPlayWorld.h"
#include "ui/hud/MainPanel.h"
#include "ui/hud/skin/MaroviaSkinUIExecutor.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/staff/EmployeeManagementUIExecutor.h"
#include "ui/voyage/offline/OfflineExecutors.h"

namespace hudplay {
namespace {

using namespace Marovia;

// Level 12 with the missions' guide done, a cinema and a pub on deck 2 and a gym on deck 3, no
// guest room; the resident guide done, so the offline earnings can be counted.
TEST_F(HudPlayTest, EachLeftColumnButtonOpensItsPanel) {
  EditSave("leisure-open", "TutorialDataPath.json", "\"ResidentVisitor\":false", "\"ResidentVisitor\":true");
  Launch("leisure-open");
  MainPanel* hud = Hud();
  ASSERT_TRUE(hud);
  struct Row {
    const char* button;
    Vosk::UIExecutor* panel;
  };
  const Row rows[] = {
      {"skinBtn", Get<MaroviaSkinUIExecutor>()},
      {"storeBtn", Get<ShopPanelUIExecutor>()},
      {"employeeManagementBtn", Get<EmployeeManagementUIExecutor>()},
      {"settingBtn", Get<SettingPanelExecutor>()},
      {"roleCollectBtn", Get<IllustratedPanelUIExecutor>()},
      {"offlineBtn", Get<OfflineRewardUIExecutor>()},
  };
  for (const Row& row : rows) {
    ASSERT_TRUE(row.panel) << row.button;
    engine::GameObject* button = engine::GameObject::Find(row.button);
    ASSERT_TRUE(button && button->activeInHierarchy()) << row.button << " is not on screen";
    const int32_t before = Shows(row.panel);
    EXPECT_EQ(Tap(row.button), row.button) << "something covers " << row.button;
    EXPECT_GT(Shows(row.panel), before) << row.button << " opened nothing";
    CloseAll();
    Seconds(1.0f);
  }
  // No guest room: the resident list has nothing to list.
  EXPECT_FALSE(hud->residentReplaceBtn->activeSelf());
}

// A guest room on deck 1.
TEST_F(HudPlayTest, TheResidentButtonOpensTheResidentList) {
  Launch("rent-rooms");
  auto* list = Get<ResidentListUIExecutor>();
  ASSERT_TRUE(list);
  engine::GameObject* button = engine::GameObject::Find("residentReplaceBtn");
  ASSERT_TRUE(button && button->activeInHierarchy());
  EXPECT_EQ(Tap("residentReplaceBtn"), "residentReplaceBtn");
  EXPECT_TRUE(list->IsShown());
}

TEST_F(HudPlayTest, TheDeckSwitcherShowsDeckTwosBuildingsAndHidesDeckOnes) {
  Launch("leisure-open");
  Seconds(5.0f);
  Tap("floor1Btn");
  Seconds(1.0f);
  ASSERT_EQ(FloorManager::CurFloorId(), 1);
  auto& buildings = BuildingManager::I();
  Building* cinema = buildings.GetBuilding(102003, false);
  Building* pub = buildings.GetBuilding(102009, false);
  Building* desk = buildings.GetBuilding(103004, false);
  ASSERT_TRUE(cinema && pub && desk);
  EXPECT_FALSE(cinema->buildingContainer->activeInHierarchy());
  EXPECT_TRUE(desk->buildingContainer->activeInHierarchy());

  EXPECT_EQ(Tap("floor2Btn"), "floor2Btn");
  Seconds(1.0f);
  ASSERT_EQ(FloorManager::CurFloorId(), 2);
  EXPECT_TRUE(cinema->buildingContainer->activeInHierarchy());
  EXPECT_TRUE(pub->buildingContainer->activeInHierarchy());
  EXPECT_FALSE(desk->buildingContainer->activeInHierarchy()) << "deck 1's information desk hides";

}

}  // namespace
}  // namespace hudplay
