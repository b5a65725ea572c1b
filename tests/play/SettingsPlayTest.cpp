// The settings panel as a player uses it from the HUD's settings button: the switches, the
// language list, the device id, the links, the account's login, the child views and the back key,
// and the social-media rewards paid for a long enough visit.
#include <algorithm>
#include <string>

#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "data/profile/UserManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/app/GUIUtility.h"
#include "engine/core/Engine.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "online/settings/SettingPanel.h"
#include "online/settings/SettingPanelExecutor.h"
#include "platform/android/Gallery.h"
#include "platform/android/Permission.h"
#include "platform/android/Vibration.h"
#include "platform/sim/BriselLoginSim.h"
#include "platform/sim/StagioSdkSim.h"
#include "play/PlayWorld.h"
#include "framework/scope/Send.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "online/settings/LanguageView.h"
#include "online/redeem/SettingRedeemCodeView.h"
#include "online/settings/account/SettingDataSyncView.h"
#include "ui/hud/UICommon.h"

namespace play {
namespace {

// Drives the settings panel with taps, back keys and stretches of game time, then compares what
// the screen shows with the saved UserSettings and with what the simulators recorded. Each test
// calls OpenSettings first, since the option paths and Panel() need the panel up. Run or RunUntil
// then lets the game react to a tap before the result is read. Buttons that are not on screen are
// reached through Panel(), by invoking their click handlers or by sending a message to the panel's
// executor. Some tests script a simulator's answer or clear its record first, so that the later
// comparison covers their own actions only.
constexpr const char* kOptions = "basicScrollViewCon/optionBtnsCon/";

class SettingsPlayTest : public PlayTest {
 protected:
  // The exact reply to the tap proves that the finger met settingBtn itself and that this tap
  // opened the panel. ASSERT needs a void function and, when it fails, leaves only this helper, so
  // the tests check Panel() for null themselves before using it.
  void OpenSettings() {
    Start("restaurant-open");
    ASSERT_EQ(TapWhenShown("settingBtn"), "tap settingBtn -> settingBtn; opened SettingPanel");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("SettingPanel"); }, 5.0));
    Run(kSettleSeconds);
  }
  // Looks the panel up through the game scope and its executor on each call. It gives null when
  // the scope, the executor or the panel is absent, or when the panel is of another type.
  static Marovia::SettingPanel* Panel() {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    auto* executor = game ? game->Get<Marovia::SettingPanelExecutor>(false) : nullptr;
    return executor ? dynamic_cast<Marovia::SettingPanel*>(executor->GetPanel()) : nullptr;
  }
  // Option("bgmBtn/text") gives "basicScrollViewCon/optionBtnsCon/bgmBtn/text"; the name may
  // itself hold a deeper path.
  static std::string Option(const std::string& name) { return std::string(kOptions) + name; }
  // Goes through Save() on each call, so a check after a tap reads the current record. A save must
  // be loaded, as the pointer is dereferenced unchecked.
  Marovia::UserSettings& Settings() const { return *Save().UserSettings; }
};

TEST_F(SettingsPlayTest, EachSwitchFlipsIsSavedAndShowsItsState) {
  OpenSettings();
  // The pointer to member lets one loop body read a different saved flag for each button.
  struct Row {
    const char* button;
    bool Marovia::UserSettings::*field;
    const char* label;
  };
  // The save plays in Simplified Chinese.
  const Row rows[] = {{"bgmBtn", &Marovia::UserSettings::OpenBgm, "音乐"},
                      {"soundBtn", &Marovia::UserSettings::OpenSound, "音效"},
                      {"vibrationBtn", &Marovia::UserSettings::OpenShake, "振动"}};
  // The switches must start on in the save. For bgmBtn the caption goes from "音乐 开" (on) to "音乐 关"
  // (off) as OpenBgm turns false, and the second tap turns it true again.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    EXPECT_EQ(TextOf(Option(row.button) + "/text"), std::string(row.label) + " 开");
    Tap(Option(row.button));
    Run(0.5);
    EXPECT_FALSE(Settings().*row.field);
    EXPECT_EQ(TextOf(Option(row.button) + "/text"), std::string(row.label) + " 关");
    Tap(Option(row.button));
    Run(0.5);
    EXPECT_TRUE(Settings().*row.field);
  }
}

TEST_F(SettingsPlayTest, VibrationStaysOffOnADeviceWithoutAVibrator) {
  OpenSettings();
  // Switched off while the device still has a vibrator, so that the next tap is an attempt to
  // switch on, which is the one that must be refused.
  Tap(Option("vibrationBtn"));
  Run(0.5);
  ASSERT_FALSE(Settings().OpenShake);
  platform::Vibration::SetHasVibrator(false);
  Tap(Option("vibrationBtn"));
  Run(0.5);
  EXPECT_FALSE(Settings().OpenShake);
  EXPECT_EQ(TextOf(Option("vibrationBtn/text")), "振动 关");
}

TEST_F(SettingsPlayTest, ChoosingALanguageSavesItAndSwitchesTheTexts) {
  OpenSettings();
  auto& i18n = StagioSDK::I18n::Instance();
  // Taken before any choice, as the reference for "unchanged" while the list is merely open and
  // for "changed" after the tap on English.
  const int32_t chinese = i18n.CurrentLanguageExtend().Flag();
  const std::string rows = "languageView/Content/scroll/content/";
  EXPECT_EQ(TextOf(Option("languageBtn/languageText")), "语言： 简体中文");
  Tap(Option("languageBtn"));
  Run(kSettleSeconds);
  ASSERT_TRUE(Shown(rows + "English"));
  EXPECT_EQ(TextOf(rows + "English/name"), "English");
  EXPECT_TRUE(Shown(rows + "ChineseSimplified/set")) << "the current language is marked";
  EXPECT_FALSE(Shown(rows + "English/set"));
  EXPECT_EQ(Settings().LanguageFlag, chinese);

  Tap(rows + "English");
  Run(0.5);
  EXPECT_NE(i18n.CurrentLanguageExtend().Flag(), chinese);
  EXPECT_EQ(Settings().LanguageFlag, i18n.CurrentLanguageExtend().Flag());
  EXPECT_EQ(TextOf(Option("bgmBtn/text")), "Music On");
  EXPECT_EQ(TextOf(Option("languageBtn/languageText")), "Language: English");
  EXPECT_TRUE(Shown("languageView")) << "the list stays open";
  EXPECT_TRUE(Shown(rows + "English/set"));
  EXPECT_FALSE(Shown(rows + "ChineseSimplified/set"));

  // The same language again: saved, the texts stay loaded (no language change is announced).
  int changes = 0;
  // Subscribed after the switch to English, so that change is not counted and a single further
  // announcement would make the count 1.
  auto watch = i18n.LanguageChanged().Subscribe([&] { ++changes; });
  Tap(rows + "English");
  Run(0.5);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Settings().LanguageFlag, i18n.CurrentLanguageExtend().Flag());

  // Reopened, the list keeps its rows and the mark of the last choice.
  Back();
  Run(0.5);
  EXPECT_FALSE(Shown("languageView"));
  Tap(Option("languageBtn"));
  Run(kSettleSeconds);
  ASSERT_NE(Panel(), nullptr);
  // Rows added a second time on reopening would make this count exceed the number of offered
  // languages.
  EXPECT_EQ(Panel()->languageView->Rows().size(), Marovia::UICommon::LanguageExtends().size());
  EXPECT_TRUE(Shown(rows + "English/set"));
}

TEST_F(SettingsPlayTest, ALanguageWithoutItsOwnTableShowsTheEnglishTexts) {
  // Korean is offered but no Korean table is bundled: its texts read as English ones, none empty.
  OpenSettings();
  const std::string rows = "languageView/Content/scroll/content/";
  Tap(Option("languageBtn"));
  Run(kSettleSeconds);
  ASSERT_TRUE(Shown(rows + "Korean"));
  Tap(rows + "Korean");
  Run(0.5);
  // The saved flag is Korean's own even though the texts read are English: the fallback concerns
  // the texts, not the player's choice.
  EXPECT_EQ(Settings().LanguageFlag, StagioSDK::SystemLanguageExtend::Find("Korean")->Flag());
  EXPECT_EQ(TextOf(Option("bgmBtn/text")), "Music On");
  EXPECT_EQ(StagioSDK::I18n::Instance().GetTextOrNull("Task_des_missioncompleted"), "Mission completed!");
}

TEST_F(SettingsPlayTest, TheDeviceIdIsCopiedAndTheLinksOpenTheirPages) {
  OpenSettings();
  const std::string id = Marovia::Utils::DeviceID();
  // With an empty id, a blank label and an empty clipboard would pass the comparisons below.
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(TextOf(Option("devIDCon/dev_IDBtn/deviceIDText")), id);
  Tap(Option("devIDCon/dev_IDBtn"));
  EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), id);
  Run(0.2);
  EXPECT_TRUE(PanelOpen("ToastPanel"));
  EXPECT_EQ(TextOf("ToastPanel(Clone)/content/text"), "已复制");

  // The whole list is compared further down, so pages recorded earlier would break it; order and
  // repeats count too.
  platform::StagioSdkSim::Get().Data().pagesShown.clear();
  Tap(Option("serviceCon/serviceBtn"));
  Run(0.5);
  Tap(Option("policyCon/policyBtn"));
  Run(0.5);
  // The feedback, rating, more-games and restore rows are not shown; their buttons keep their actions.
  Marovia::SettingPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Shown(Option("feedBackCon/feedbackBtn")));
  // The row is hidden, so the handler is invoked directly instead of through a tap.
  panel->feedbackBtn->onClick().Invoke();
  Run(0.5);
  const std::vector<std::string> pages{"showTerms", "showPrivatePolicy", "showFeedback"};
  EXPECT_EQ(platform::StagioSdkSim::Get().Data().pagesShown, pages);
  panel->rateBtn->onClick().Invoke();
  Run(0.5);
  EXPECT_TRUE(PanelOpen("RatePanel"));
}

TEST_F(SettingsPlayTest, ALoginFailureToastsAndASuccessOpensTheForcedDownload) {
  OpenSettings();
  EXPECT_TRUE(Shown(Option("loginCon/loginBtn")));
  EXPECT_FALSE(Shown("tabs/accountToggle")) << "no account tab before a login";
  Tap(Option("loginCon/loginBtn"));
  // Waits for the failure text itself, so a toast with other words does not end the wait. The
  // simulator's script is still untouched here.
  ASSERT_TRUE(RunUntil([this] { return TextOf("ToastPanel(Clone)/content/text") == "登录失败，请稍后再试。"; }, 3.0));

  platform::BriselLoginSim::Get().Data().script.loginSucceeds = true;
  Run(3.0);
  Tap(Option("loginCon/loginBtn"));
  ASSERT_TRUE(RunUntil([this] { return Shown("dataSyncView"); }, 3.0));
  EXPECT_FALSE(Shown("SettingPanel(Clone)/content")) << "the body hides under the view";
  ASSERT_NE(Panel(), nullptr);
  // The body is hidden at this point, so the objects' own active flags are read; a hidden parent
  // does not change those.
  EXPECT_TRUE(Panel()->accountToggle->gameObject()->activeSelf());
  EXPECT_FALSE(Panel()->loginCon->activeSelf());
  EXPECT_EQ(Panel()->dataSyncView->SyncType(), Marovia::SettingDataSyncType::ForceDownload);
}

TEST_F(SettingsPlayTest, TheBackKeyClosesTheOpenChildViewFirstAndKeepsOneThatIsBusy) {
  OpenSettings();
  Tap(Option("languageBtn"));
  Run(kSettleSeconds);
  Back();
  Run(0.2);
  EXPECT_FALSE(Shown("languageView"));
  EXPECT_TRUE(PanelOpen("SettingPanel"));

  Marovia::SettingPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  // No login is made here, so the click is invoked without the button being on screen.
  panel->redeemCodeBtn->onClick().Invoke();  // in the account tab, which a login shows
  Run(kSettleSeconds);
  ASSERT_TRUE(Shown("redeemCodeView"));
  EXPECT_FALSE(Shown("SettingPanel(Clone)/content"));
  // Stands for a running exchange without sending one. While it is set the back key must leave the
  // view up; once cleared, the same key closes it.
  panel->redeemCodeView->IsRequseting = true;
  Back();
  Run(0.2);
  EXPECT_TRUE(Shown("redeemCodeView")) << "an exchange is running";
  panel->redeemCodeView->IsRequseting = false;
  Back();
  Run(0.5);
  EXPECT_FALSE(Shown("redeemCodeView"));
  EXPECT_TRUE(Shown("SettingPanel(Clone)/content")) << "the body comes back";

  // With no child view left open, this press reaches the panel itself.
  Back();
  Run(0.5);
  EXPECT_FALSE(PanelOpen("SettingPanel"));
}

TEST_F(SettingsPlayTest, TheTabsColourTheirCaptionsAndShowTheirPages) {
  platform::BriselLoginSim::Get().Data().script.loginSucceeds = true;
  OpenSettings();
  Marovia::SettingPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  const engine::Color on = Marovia::Utils::GetColor(Marovia::SettingPanel::ToggleOnTextColor);
  const engine::Color off = Marovia::Utils::GetColor(Marovia::SettingPanel::ToggleOffTextColor);
  // The colour belongs to the Text beneath the toggle. The result is dereferenced unchecked, so a
  // toggle passed here must have a caption.
  auto caption = [](engine::Toggle* t) { return t->GetComponentInChildren<engine::Text>(true)->color(); };
  EXPECT_EQ(caption(panel->basicToggle.Get()), on);
  EXPECT_EQ(caption(panel->accountToggle.Get()), off);
  EXPECT_FALSE(Shown("tabs/socialMediaToggle"));
  // The social-media tab is not on screen, so its page is asked for by message instead of a tap.
  Vosk::Send(panel->Executor, Marovia::SettingPanelMsg::ShowSocialMedia);
  Run(0.2);
  EXPECT_TRUE(Shown("content/socialMediaView"));
  EXPECT_FALSE(Shown("content/basicCon"));
  EXPECT_EQ(caption(panel->socialMediaToggle.Get()), on);
  EXPECT_EQ(caption(panel->basicToggle.Get()), off);
}

TEST_F(SettingsPlayTest, AVisitOfFourSecondsPaysThePlatformsDiamondsOnce) {
  OpenSettings();
  Marovia::SettingPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  Vosk::Send(panel->Executor, Marovia::SettingPanelMsg::ShowSocialMedia);
  Run(0.5);
  // Discord is worth nothing: its go tap marks it collected, and it never offers a reward.
  auto* users = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>()->Get<Marovia::UserManager>(false);
  EXPECT_FALSE(Shown("socialMediaView/discord/discordGetBtn"));
  EXPECT_FALSE(users->IsSocialMediaCompleted(MaroviaCommon::SocialMediaType::Discord));
  Tap("socialMediaView/discord/discordGoBtn");
  // Checked with no Run after the tap: the mark comes with the tap and not with time spent away.
  EXPECT_TRUE(users->IsSocialMediaCompleted(MaroviaCommon::SocialMediaType::Discord));
  Run(0.5);

  const std::string facebook = "socialMediaView/facebook/";
  ASSERT_TRUE(Shown(facebook + "fackbookGetBtn"));
  EXPECT_EQ(TextOf(facebook + "fackbookGetBtn/reward"), "+50");
  const int32_t diamonds = Save().GetDiamond();
  // The Discord tap came before, and the comparison below expects the Facebook page as the only
  // opened address.
  engine::Application::ClearOpenedURLs();
  Tap(facebook + "fackbookGetBtn");
  EXPECT_EQ(engine::Application::OpenedURLs(), std::vector<std::string>{"https://www.facebook.com/marovia.game"});
  // Losing focus plays the player's leaving for the page, and regaining it the return.
  engine::Engine::SetFocus(false);
  Run(3.9);
  engine::Engine::SetFocus(true);
  Run(0.05);
  EXPECT_EQ(Save().GetDiamond(), diamonds) << "back after 3.9 s: nothing yet";
  engine::Engine::SetFocus(false);
  // Only 0.2 s away this time, yet it pays: 3.9 + 0.05 + 0.2 = 4.15 s have passed since the first
  // leaving, beyond the four seconds. The early return therefore does not start the visit afresh.
  Run(0.2);
  engine::Engine::SetFocus(true);
  Run(0.5);
  EXPECT_EQ(Save().GetDiamond(), diamonds + 50);
  EXPECT_TRUE(PanelOpen("GetRewardPanel"));
  EXPECT_TRUE(Shown(facebook + "fackbookGoBtn"));
  EXPECT_FALSE(Shown(facebook + "fackbookGetBtn"));
  engine::Engine::SetFocus(false);
  // Longer than four seconds by itself, so only the reward's having been collected can keep the
  // diamonds at + 50.
  Run(5.0);
  engine::Engine::SetFocus(true);
  Run(0.5);
  EXPECT_EQ(Save().GetDiamond(), diamonds + 50) << "paid once";

}

TEST_F(SettingsPlayTest, TheGroupPictureIsSavedToTheGalleryWithItsToast) {
  OpenSettings();
  struct Row {
    bool permission;
    bool fails;
    const char* toast;
  };
  // Permission with a working save, permission with a failing save, and no permission. Only the
  // first may add a picture.
  const Row rows[] = {{true, false, "保存成功!"},
                      {true, true, "保存失败!"},
                      {false, false, "无法访问相册，请在Android的【设置-隐私-照片】中允许[My Marovia]访问所有照片。"}};
  Tap(Option("qqGroupCon/qqGroupBtn"));
  Run(kSettleSeconds);
  ASSERT_TRUE(Shown("qqGroupView"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.toast);
    // Both switches are set for each row, so none inherits the state of the row before.
    platform::Permission::SetGranted(platform::Permission::ExternalStorageWrite, row.permission);
    platform::Gallery::SetSaveFails(row.fails);
    const size_t saved = platform::Gallery::Saved().size();
    Tap("qqGroupView/Content/downloadBtn");
    Run(0.2);
    EXPECT_EQ(TextOf("ToastPanel(Clone)/content/text"), row.toast);
    // The count grows by 1 only when permission is granted and saving works: 1, 0 and 0 over the
    // three rows, which leaves the single picture checked after the loop.
    EXPECT_EQ(platform::Gallery::Saved().size(), saved + (row.permission && !row.fails ? 1 : 0));
    // Keeps the rows' toasts apart, as they are read at the same path.
    Run(3.0);
  }
  ASSERT_EQ(platform::Gallery::Saved().size(), 1u);
  EXPECT_EQ(platform::Gallery::Saved()[0].album, "Marovia");
  EXPECT_EQ(platform::Gallery::Saved()[0].texture, "PlayerGroupCode");
  Tap("qqGroupView/Content/closeBtn");
  Run(0.2);
  EXPECT_FALSE(Shown("qqGroupView"));
}

}  // namespace
}  // namespace play

