// The HUD as a player uses it: each button of the left column opens its panel, the resident list
// once a guest room stands, and the deck switcher shows the chosen deck's facilities.
#include "play/PlayWorld.h"

#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/floor/FloorManager.h"

namespace play {
namespace {

struct ButtonRow {
  const char* button;
  const char* panel;  // the panel's name, as the runner reports it
};

class HudPlayTest : public PlayTest {
 protected:
  // Taps each button on a freshly started game (some panels take the back key only once their
  // entrance has ended, and panels not built yet take none).
  void TapEach(const std::string& save, const std::vector<ButtonRow>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const ButtonRow& row = rows[i];
      if (i == 0) Start(save);
      else Restart();
      EXPECT_EQ(TapWhenShown(row.button), std::string("tap ") + row.button + " -> " + row.button + "; opened " + row.panel);
    }
  }
};

// Level 12, the missions' guide done, no guest room yet.
TEST_F(HudPlayTest, TheLeftColumnButtonsOpenTheirPanels) {
  const std::vector<ButtonRow> rows{
      {"skinBtn", "MaroviaSkinPanel"},
      {"storeBtn", "ShopPanel"},
      {"employeeManagementBtn", "EmployeeManagementPanel"},
      {"settingBtn", "SettingPanel"},
      {"roleCollectBtn", "IllustratedPanel"},
  };
  TapEach("leisure-open", rows);
  EXPECT_FALSE(Shown("residentBtn")) << "no guest room: no resident list";
}

// Level 6 with a guest room on deck 1 and the resident guide done.
TEST_F(HudPlayTest, TheResidentAndOfflineButtonsOpenTheirPanels) {
  const std::vector<ButtonRow> rows{
      {"residentBtn", "ResidentListPanel"},
      {"offlineBtn", "OfflineRewardPanel"},
  };
  TapEach("voyage-ready", rows);
}

// The cinema and the pub stand on deck 2, the information desk on deck 1.
TEST_F(PlayTest, TheDeckSwitcherShowsTheChosenDecksFacilities) {
  Start("leisure-open");
  TapWhenShown("floor1Btn");
  Run(1.0);
  EXPECT_EQ(Tap("floor2Btn"), "tap floor2Btn -> floor2Btn; deck 2 shows 102003, 102009, 103006, 103002");
  Run(1.0);
  ASSERT_EQ(Marovia::FloorManager::CurFloorId(), 2);
  auto shown = [](int32_t id) {
    Marovia::Building* b = Marovia::BuildingManager::I().GetBuilding(id, false);
    return b && b->buildingContainer && b->buildingContainer->activeInHierarchy();
  };
  EXPECT_TRUE(shown(102003)) << "the cinema";
  EXPECT_TRUE(shown(102009)) << "the pub";
  EXPECT_FALSE(shown(103004)) << "deck 1's information desk";
  EXPECT_FALSE(shown(102008)) << "deck 3's gym";
}

}  // namespace
}  // namespace play
