// The tester panel as a tester meets it: with the tester tools on, the HUD's tester button opens
// the panel, its coin button grants the coins, the 10x speed turns the game faster and back, and
// the settings record outlives the panel; with the bundle's setting the button stays hidden.
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/records/SavedRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "people/visitors/VisitorManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "online/settings/ModifierExecutor.h"
#include "online/tester/ModifierPanel.h"
#include "store/offers/GiftManager.h"
#include "online/tester/ModifierSubViews.h"
#include "engine/ui/Text.h"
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

TEST_F(TesterPanelPlayTest, EachGrantButtonGrantsItsAmountWithTheReasonNone) {
  namespace mc = MaroviaCommon;
  struct Row {
    const char* button;
    mc::PropertyType type;
    int32_t amount;
  };
  const Row rows[] = {
      {"coinBtn", mc::PropertyType::Coin, 999000000},
      {"diamondBtn", mc::PropertyType::Diamond, 9999},
      {"staminaBtn", mc::PropertyType::Oil, 9999},
      {"InvestBtn", mc::PropertyType::Invest, 1000},
      {"certificateBtn", mc::PropertyType::EmployeeCertificate, 1000},
  };
  OpenPanel();
  struct Grant {
    mc::PropertyType type;
    mc::AddPropertyType reason;
    int32_t value;
  };
  std::vector<Grant> grants;
  Save().ListenAddProperty({this, "tester grants"}, [&grants](mc::PropertyType type, mc::AddPropertyType reason,
                                                               int32_t value, const std::string&) {
    grants.push_back({type, reason, value});
  });
  for (const Row& row : rows) {
    grants.clear();
    Tap(Tool("page1", row.button));
    Run(kSettleSeconds);
    ASSERT_EQ(grants.size(), 1u) << row.button;
    EXPECT_EQ(grants[0].type, row.type) << row.button;
    EXPECT_EQ(grants[0].reason, mc::AddPropertyType::None) << row.button;
    EXPECT_EQ(grants[0].value, row.amount) << row.button;
  }
  // Fuel goes above its maximum; water and power are set.
  EXPECT_GT(Save().GetOil(), Save().PropertySaveData->MaxOil);
  Tap(Tool("page1", "waterBtn"));
  Run(kSettleSeconds);
  Tap(Tool("page1", "powerBtn"));
  Run(kSettleSeconds);
  EXPECT_EQ(Save().PropertySaveData->Water, 10000);
  EXPECT_EQ(Save().PropertySaveData->Power, 10000);
  // One level up, exactly: nothing of the level's experience is left over.
  const int32_t level = Save().GetLv();
  Tap(Tool("page1", "expBtn"));
  Run(kSettleSeconds);
  EXPECT_EQ(Save().GetLv(), level + 1);
  EXPECT_EQ(Save().GetLvExp(), 0);
  Save().RemoveAddProperty({this, "tester grants"});
}

TEST_F(TesterPanelPlayTest, TheBoardingButtonBoardsEachRoleAndTheTopLevelButtonsRaiseTheShipAndEveryBuilding) {
  OpenPanel();
  AllowErrorLine("no level-unlock entry", "the bundled upgrade table of the restaurant describes fewer levels than "
                                          "its top level, to which the tool raises it (a data gap)");
  const auto before = Marovia::VisitorManager::I().AllVisitors.Count();
  const std::string tap = Tap(Tool("page1", "recruitAllVisitorsBtn"));
  // One role a frame at least (the wait is 10 ms): some ninety frames.
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("ModifierPanel"); }, 60.0)) << "the panel closes after the last role; " << tap;
  EXPECT_GT(Marovia::VisitorManager::I().AllVisitors.Count(), before);

  TapWhenShown("modifierBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ModifierPanel"); }, 5.0));
  Run(kSettleSeconds);
  Tap(Tool("page1", "buildingsMaxLvBtn"));
  Run(kSettleSeconds);
  for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(false))
    if (b && b->Data && !b->Data->IsBuilding()) {
      EXPECT_TRUE(b->IsMaxLevel()) << b->bId;
    }
  Tap(Tool("page1", "maroviaMaxLvBtn"));
  Run(kSettleSeconds);
  auto* assets = Game()->Get<Marovia::AssetsManager>(false);
  ASSERT_NE(assets, nullptr);
  EXPECT_EQ(Save().GetLv(), assets->General().MaroviaMaxLv);
  EXPECT_EQ(Save().GetLvExp(), 0);
  // Past the levels that open them, the sailing-star offer and the first-purchase button start.
  EXPECT_TRUE(Marovia::GiftManager::I().IsStartSalingStarGift());
  EXPECT_TRUE(Marovia::GiftManager::I().FirstGiftIsShowBtn());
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

  Tap("ModifierPanel(Clone)/content/page2Tab");
  Run(kSettleSeconds);
  Tap(Tool("page2", "activityDropdown"));  // the next row: "猜排序"
  Run(kSettleSeconds);
  Tap("ModifierPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("ModifierPanel"); }, 5.0));
  const std::string stored = engine::PlayerPrefs::GetString(Marovia::ModifierInfo::SaveKey);
  EXPECT_NE(stored.find("\"ActivityId\":2"), std::string::npos) << stored;

  TapWhenShown("modifierBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ModifierPanel"); }, 5.0));
  Run(kSettleSeconds);
  Tap("ModifierPanel(Clone)/content/page2Tab");
  Run(kSettleSeconds);
  EXPECT_EQ(TextOf(Tool("page2", "activityDropdown/label")), "猜排序");
}

TEST_F(TesterPanelPlayTest, TheSubViewsOpenFromTheirButtons) {
  OpenPanel();
  // Online parameters: six rows, the switches as "开"/"关"; no advert-control settings here.
  Tap(Tool("page1", "onlineParamBtn"));
  Run(kSettleSeconds);
  ASSERT_TRUE(Shown("ModifierPanel(Clone)/onlineParamView/Content"));
  auto* panel = dynamic_cast<Marovia::ModifierPanel*>(Game()->Get<Marovia::ModifierExecutor>(false)->GetPanel());
  ASSERT_NE(panel, nullptr);
  const auto& rows = panel->onlineParamView->Rows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1]->paramText->text(), "插屏原生");
  EXPECT_EQ(rows[1]->valueText->text(), "关");
  Tap("ModifierPanel(Clone)/onlineParamView/Content/closeBtn");
  Run(kSettleSeconds);
  EXPECT_FALSE(Shown("ModifierPanel(Clone)/onlineParamView/Content"));

  // Content packs: one row per pack; the bundle keeps remote packs off, so every pack counts as
  // present without a source, and the check and its column headers stay hidden.
  Tap("ModifierPanel(Clone)/content/page2Tab");
  Run(kSettleSeconds);
  Tap(Tool("page2", "assetPackInfoBtn"));
  Run(kSettleSeconds);
  ASSERT_TRUE(Shown("ModifierPanel(Clone)/assetPackView/Content"));
  auto* first = panel->assetPackView->Item(Marovia::AssetDeliveryType::Remote_Floor1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->packNameText->text(), "一层");
  EXPECT_EQ(first->stateText->text(), "已下载");
  EXPECT_EQ(first->sourceText->text(), "");
  EXPECT_FALSE(Shown("ModifierPanel(Clone)/assetPackView/Content/checkBtn"));
  Tap("ModifierPanel(Clone)/assetPackView/Content/closeBtn");
  Run(kSettleSeconds);

  // Snapshot controls: an upload without a name only toasts.
  EXPECT_EQ(TextOf(Tool("page2", "modifierSavedGameCtrl/curSavedFileText")), "当前存档名字: ");
  Tap(Tool("page2", "modifierSavedGameCtrl/summitFileBtn"));
  EXPECT_TRUE(RunUntil([this] { return PanelOpen("ToastPanel"); }, 3.0));
  EXPECT_EQ(TextOf("ToastPanel(Clone)/content/text"), "存档名不能为空!");
  EXPECT_FALSE(PanelOpen("NetworkLoadingPanel"));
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
