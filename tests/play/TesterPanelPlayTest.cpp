// The tester panel as a tester meets it: with the tester tools on, the HUD's tester button opens
// the panel, its coin button grants the coins, the 10x speed turns the game faster and back, and
// the settings record outlives the panel; with the bundle's setting the button stays hidden.
#include <string>

#include "common/records/SavedRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "online/settings/ModifierExecutor.h"
#include "online/tester/ModifierPanel.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

constexpr const char* TesterPanelPath = "ModifierPanel(Clone)/content/scrollViewMask/pageSliderContent/";

class TesterPanelPlayTest : public PlayTest {
 protected:
  static Marovia::MaroviaLifetimeScope* Game() {
    return Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  }
  static std::string Tool(const std::string& page, const std::string& name) {
    return std::string(TesterPanelPath) + page + "/" + name;
  }
  void OpenPanel() {
    UseAssetsOverlay("runner/tester-tools");
    Start("restaurant-open");
    TapWhenShown("modifierBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("ModifierPanel"); }, 5.0));
    Run(kSettleSeconds);
  }
};

TEST_F(TesterPanelPlayTest, TheTesterButtonOpensThePanelAndTheCoinButtonGrants) {
  OpenPanel();
  const Marovia::BigNum before = Coins();
  Tap(Tool("page1", "coinBtn"));
  Run(kSettleSeconds);
  EXPECT_EQ((Coins() - before).ToDouble(), 999000000.0);
  // The game stands still under the panel and runs again once it closes.
  EXPECT_TRUE(Marovia::MaroviaManager::I().PauseMark);
  Tap("ModifierPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("ModifierPanel"); }, 5.0));
  EXPECT_FALSE(Marovia::MaroviaManager::I().PauseMark);
}

TEST_F(TesterPanelPlayTest, TheSpeedButtonsToggleAndTheRecordIsKeptForTheNextOpening) {
  OpenPanel();
  Tap(Tool("page1", "gameSpeed3Btn"));
  Run(kSettleSeconds);
  Tap(Tool("page1", "gameSpeed10Btn"));
  Run(kSettleSeconds);
  EXPECT_EQ(Marovia::MaroviaManager::I().GameSpeed, 10.0f);
  EXPECT_FALSE(Shown(Tool("page1", "gameSpeed3Btn/indicator")));
  EXPECT_TRUE(Shown(Tool("page1", "gameSpeed10Btn/indicator")));
  Tap(Tool("page1", "gameSpeed10Btn"));
  Run(kSettleSeconds);
  EXPECT_EQ(Marovia::MaroviaManager::I().GameSpeed, 1.0f);
  EXPECT_FALSE(Shown(Tool("page1", "gameSpeed10Btn/indicator")));

  Tap(Tool("page2", "activityDropdown"));  // the next row: "猜排序"
  Run(kSettleSeconds);
  Tap("ModifierPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("ModifierPanel"); }, 5.0));
  const std::string stored = engine::PlayerPrefs::GetString(Marovia::ModifierInfo::SaveKey);
  EXPECT_NE(stored.find("\"ActivityId\":2"), std::string::npos) << stored;

  TapWhenShown("modifierBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ModifierPanel"); }, 5.0));
  Run(kSettleSeconds);
  EXPECT_EQ(TextOf(Tool("page2", "activityDropdown/label")), "猜排序");
}

TEST_F(TesterPanelPlayTest, WithTheBundledSettingTheTesterButtonIsHidden) {
  Start("restaurant-open");
  Run(kSettleSeconds);
  EXPECT_FALSE(Shown("modifierBtn"));
  Tap("modifierBtn");
  Run(kSettleSeconds);
  EXPECT_FALSE(PanelOpen("ModifierPanel"));
}

}  // namespace
}  // namespace play
