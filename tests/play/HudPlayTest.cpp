// The HUD as a player uses it: each button of the left column opens its panel, the resident list
// once a guest room stands, and the deck switcher shows the chosen deck's facilities.
#include "play/PlayWorld.h"

#include <algorithm>
#include <string>

#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/floor/FloorManager.h"

namespace play {
namespace {

struct ButtonRow {
  const char* button;
  const char* panel;  // the panel's name, as the runner reports it
};

// The launch pop-ups a player closes before using the HUD.
void CloseLaunchPopUps(PlayTest& test, const std::function<bool()>& open, const std::function<void()> back,
                       const std::function<void(double)>& run) {
  (void)test;
  for (int i = 0; i < 6 && open(); ++i) {
    run(1.0);
    back();
    run(1.0);
  }
}

class HudPlayTest : public PlayTest {
 protected:
  void Settle() {
    // The tap ripple stays open on the overlay all game; it is no pop-up to close.
    auto popUpOpen = [this] {
      const auto names = OpenPanels();
      return std::any_of(names.begin(), names.end(), [](const std::string& n) { return n != "ClickedWavePanel"; });
    };
    CloseLaunchPopUps(*this, popUpOpen, [this] { Back(); }, [this](double s) { Run(s); });
  }
  // Taps each button on a freshly started game (some panels take the back key only once their
  // entrance has ended, and panels not built yet take none).
  void TapEach(const std::string& save, const std::vector<ButtonRow>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const ButtonRow& row = rows[i];
      if (i == 0) Start(save);
      else Restart();
      Settle();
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
TEST_F(HudPlayTest, TheDeckSwitcherShowsTheChosenDecksFacilities) {
  Start("leisure-open");
  Settle();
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

// A pop-up on top takes the back key: it closes, and the quit dialog never opens over it.
struct BackRow {
  const char* save;
  const char* button;  // empty: the pop-up the launch itself shows
  const char* panel;
};

class BackKeyPlayTest : public HudPlayTest, public ::testing::WithParamInterface<BackRow> {};

TEST_P(BackKeyPlayTest, ThePopUpOnTopTakesTheBackKey) {
  const BackRow& row = GetParam();
  Start(row.save);
  if (*row.button) {
    Settle();
    TapWhenShown(row.button);
  }
  ASSERT_TRUE(RunUntil([&] { return PanelOpen(row.panel); }, 15.0)) << row.panel << " did not open";
  Run(kSettleSeconds);
  Back();
  Run(1.0);
  EXPECT_FALSE(PanelOpen(row.panel)) << "the back key left it open";
  EXPECT_FALSE(PanelOpen("GameQuitPanel")) << "the quit dialog opened over it";
}

INSTANTIATE_TEST_SUITE_P(PopUps, BackKeyPlayTest,
                         ::testing::Values(BackRow{"daily-open", "", "SignDayPanel"},
                                           BackRow{"leisure-open", "skinBtn", "MaroviaSkinPanel"},
                                           BackRow{"voyage-ready", "residentBtn", "ResidentListPanel"}),
                         [](const ::testing::TestParamInfo<BackRow>& info) {
                           std::string name = info.param.panel;
                           return name;
                         });

}  // namespace
}  // namespace play
