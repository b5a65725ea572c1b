// The settings panel's provider login view as a player meets it: it never shows on its own (the
// login button goes to the account library), and once up, the back key and its close button take
// it away and bring the panel's body back.
#include <string>
#include <vector>

#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "online/settings/SettingPanel.h"
#include "online/settings/SettingPanelExecutor.h"
#include "online/settings/account/SettingLoginView.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

Marovia::SettingPanel* SettingLoginPlayPanel() {
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  auto* executor = game ? game->Get<Marovia::SettingPanelExecutor>(false) : nullptr;
  return executor ? dynamic_cast<Marovia::SettingPanel*>(executor->GetPanel()) : nullptr;
}

TEST_F(PlayTest, TheLoginViewStaysAwayAndItsCloseAndTheBackKeyReturnToTheSettings) {
  Start("restaurant-open");
  ASSERT_EQ(TapWhenShown("settingBtn"), "tap settingBtn -> settingBtn; opened SettingPanel");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("SettingPanel"); }, 5.0));
  Run(kSettleSeconds);
  EXPECT_FALSE(Shown("loginView"));
  Tap("basicScrollViewCon/optionBtnsCon/loginCon/loginBtn");
  ASSERT_TRUE(RunUntil([this] { return Shown("ToastPanel(Clone)/content/text"); }, 3.0));
  EXPECT_FALSE(Shown("loginView")) << "the login button signs in through the account library";

  // The game has no opener of its own: the test opens the view where one would.
  Marovia::SettingPanel* panel = SettingLoginPlayPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->loginView);
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  std::vector<bool> results;
  panel->loginView->Show(game, false, [&](bool ok) { results.push_back(ok); });
  Run(kSettleSeconds);
  ASSERT_TRUE(Shown("loginView/Content"));
  EXPECT_EQ(TextOf("loginView/Content/title"), "登录");  // "Log in" in the save's language
  for (const char* provider : {"googleBtn", "fackbookBtn", "appleBtn"})
    EXPECT_FALSE(Shown(std::string("loginView/Content/providers/") + provider)) << provider;
  EXPECT_FALSE(Shown("loginView/bgImg")) << "the backdrop belongs to the guide's opening";

  panel->loginView->IsRequseting = true;
  Back();
  Run(0.2);
  EXPECT_TRUE(Shown("loginView/Content")) << "a login in progress keeps the view";
  panel->loginView->IsRequseting = false;
  Back();
  Run(0.5);
  EXPECT_FALSE(Shown("loginView"));
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(PanelOpen("SettingPanel")) << "the back key closed the view, not the panel";
  EXPECT_TRUE(Shown("SettingPanel(Clone)/content"));

  panel->loginView->Show(game, true, [&](bool ok) { results.push_back(ok); });
  Run(kSettleSeconds);
  EXPECT_TRUE(Shown("loginView/bgImg"));
  EXPECT_EQ(Tap("loginView/Content/closeBtn").rfind("tap loginView/Content/closeBtn", 0), 0u);
  Run(0.5);
  EXPECT_FALSE(Shown("loginView"));
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  EXPECT_TRUE(PanelOpen("SettingPanel"));
}

}  // namespace
}  // namespace play
