#pragma once
// The settings pop-up behind the HUD's settings button, in three tabs: the basic settings (music,
// sound and vibration switches, language, version, device id, terms and privacy, the player group
// and the account's entry points), the account area (cloud login, upload, download, deleting the
// data, redeem codes) and the social-media tab, which pays a platform's diamonds once for a visit
// of its page lasting at least four seconds. It hosts the language, player-group, account and
// redeem views as children; a child view opened over the hidden body brings the body back when it
// closes. Closing first closes an open child view, unless that view is in the middle of a request.
//
// Template fields: those of CommonPopUpPanel and the references named in ReadFields; "btnOnSp",
// "btnOffSp", "btnBlackSp" (sprites); "followTexts" (Facebook, Instagram, Discord, Twitter,
// Youtube) and the social-media rows "socialRows" (SettingSocialRow, the same order).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "runtime/time/DateTime.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Marovia {

class LanguageView;
class MaroviaSaveModel;
class QQGroupView;
struct SocialMediaConfig;
class RemoteGameSavingManager;
class SettingDataSyncView;
class SettingLoginView;
class SettingLogoutView;
class SettingRedeemCodeView;
class ToastUIExecutor;
class TrackManager;
class UserManager;

enum class SettingPanelMsg : int32_t { ShowSocialMedia = 0, InvokeHidePanel = 1, ShowLoginView = 2 };

// One platform's row of the social-media tab.
class SettingSocialRow : public engine::MonoBehaviour {
  SYS_TYPE(SettingSocialRow, "Marovia.SettingSocialRow")
 public:
  ~SettingSocialRow() override;
  engine::Ref<engine::Button> goBtn;
  engine::Ref<engine::Button> getBtn;
  engine::Ref<engine::Text> rewardText;
};

class SettingPanel : public CommonPopUpPanel {
  SYS_TYPE(SettingPanel, "Marovia.SettingPanel", CommonPopUpPanel)
 public:
  static constexpr int32_t ShowSocialMedia = 0;
  static constexpr int32_t InvokeHidePanel = 1;
  static constexpr int32_t ShowLoginView = 2;
  static constexpr const char* ToggleOnTextColor = "632E07";
  static constexpr const char* ToggleOffTextColor = "62EEFF";
  // Seconds a visit of a platform's page must last before the return pays.
  static constexpr double SocialMinSeconds = 4.0;
  // The platforms in the order of the tab's rows.
  static constexpr MaroviaCommon::SocialMediaType SocialOrder[] = {
      MaroviaCommon::SocialMediaType::Facebook, MaroviaCommon::SocialMediaType::Instagram,
      MaroviaCommon::SocialMediaType::Discord, MaroviaCommon::SocialMediaType::Twitter,
      MaroviaCommon::SocialMediaType::Youtube};

  ~SettingPanel() override;

  const std::string btn_black = "btn_black";

  // Basic tab.
  engine::Ref<engine::Button> bgmBtn, soundBtn, vibrationBtn, languageBtn, dev_IDBtn, serviceBtn, policyBtn,
      feedbackBtn, rateBtn, restoreBtn, MoreGameBtn, qqGroupBtn, closeBtn;
  engine::Ref<engine::Text> languageText, versionText, deviceIDText;
  std::vector<engine::Ref<engine::Text>> followTexts;
  engine::Ref<engine::GameObject> languageCon, feedBackCon, moreGameCon, rateCon, restoreCon, qqGroupCon;
  engine::Ref<engine::RectTransform> basicScrollViewCon, optionBtnsCon, devIDCon, serviceCon, policyCon;
  std::shared_ptr<engine::Sprite> btnOnSp, btnOffSp, btnBlackSp;
  // Account area.
  engine::Ref<engine::Button> accountNameBtn, loginBtn, loginSmallBtn, uploadBtn, downloadBtn, deleteDataBtn,
      redeemCodeBtn;
  engine::Ref<engine::Text> accountNameText;
  engine::Ref<engine::GameObject> loginCon;
  // Tabs.
  engine::Ref<engine::ToggleGroup> toggleGroup;
  engine::Ref<engine::Toggle> basicToggle, accountToggle, socialMediaToggle;
  engine::Ref<engine::GameObject> basicCon, accountView, socialMediaView;
  std::vector<engine::Ref<SettingSocialRow>> socialRows;
  // Child views.
  engine::Ref<LanguageView> languageView;
  engine::Ref<QQGroupView> qqGroupView;
  engine::Ref<SettingDataSyncView> dataSyncView;
  engine::Ref<SettingLogoutView> logoutView;
  engine::Ref<SettingLoginView> loginView;
  engine::Ref<SettingRedeemCodeView> redeemCodeView;

  void Show(const sys::Args& args) override;
  void UpdatePanel() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  void OnApplicationFocus(bool hasFocus) override;
  void ReadFields(const engine::ComponentFields& fields);

  void OnCloseBtnClick();
  void OnLoginBtnClick();
  void OnToggleClickOn(engine::Toggle* toggle);
  void HandleIsLogin(bool isLogin);
  void OpenSocialMediaUrl(MaroviaCommon::SocialMediaType mediaType, bool isGet);
  void OnLanguageChosen(int32_t index);

  MaroviaCommon::SocialMediaType MediaType() const { return _mediaType; }
  const std::string& IdentifierId() const { return identIfierID; }

 private:
  void BindButtons();
  void RefreshTexts();
  void RefreshMusicBtn(engine::Button* btn, const char* key, bool on);
  void RefreshOptionButtons();
  void RefreshSocialMedia();
  void RefitBasicTab();
  void HideBody();
  void ShowBody();
  void OnDataSyncClosed();
  void OpenDataSync(int32_t mode);
  void OnLogoutClosed(bool loggedOut);
  void OnLoginResult(bool success);
  const SocialMediaConfig* SocialRow(MaroviaCommon::SocialMediaType type) const;

  MaroviaSaveModel* _save = nullptr;
  TrackManager* _track = nullptr;
  UserManager* _user = nullptr;
  RemoteGameSavingManager* _remote = nullptr;
  ToastUIExecutor* _toast = nullptr;
  MaroviaCommon::SocialMediaType _mediaType = MaroviaCommon::SocialMediaType::None;
  std::optional<sys::DateTime> _socialJumpDate;
  std::string identIfierID;
  bool moreGameBtnShow = false;
  bool _bound = false;
};

}  // namespace Marovia
