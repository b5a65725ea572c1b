// The settings panel's account area, its child views and the social-media tab.
#include <string>

#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/RewardConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "common/time/TimeSystem.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "online/redeem/SettingRedeemCodeView.h"
#include "online/settings/LanguageView.h"
#include "online/settings/SettingPanel.h"
#include "online/settings/account/SettingDataSyncView.h"
#include "online/settings/account/SettingLoginView.h"
#include "online/settings/account/SettingLogoutView.h"
#include "online/track/TrackManager.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "utility/dispatch/MainThreadDispatch.h"

namespace Marovia {

ENGINE_COMPONENT_FIELDS(SettingSocialRow, "SettingSocialRow", [](engine::FieldList<SettingSocialRow>& f) {
  f.Link("goBtn", &SettingSocialRow::goBtn);
  f.Link("getBtn", &SettingSocialRow::getBtn);
  f.Link("rewardText", &SettingSocialRow::rewardText);
});

SettingSocialRow::~SettingSocialRow() = default;

// Shows either the login row or the account tab's toggle, never both. It does not change the
// selected tab, so a caller that hides the account toggle has to move the selection to another tab
// itself.
void SettingPanel::HandleIsLogin(bool isLogin) {
  if (loginCon) loginCon->SetActive(!isLogin);
  if (accountToggle) accountToggle->gameObject()->SetActive(isLogin);
  if (isLogin && accountNameText && _remote)
    accountNameText->SetText(HudText::Get("Setting_des_account") + _remote->GetUserName());
}

// The answer may come long after the tap, when the panel is already gone. Both callbacks therefore
// carry a Ref, which is resolved only on the main thread, just before use.
void SettingPanel::OnLoginBtnClick() {
  if (!_remote) return;
  engine::Ref<SettingPanel> self(this);
  _remote->ShowBsLogin([self](bool success) {
    // The login library may answer from its own thread: the panel is touched on the main thread.
    Stagio_Tools::Components::MainThreadDispatch::InvokeAsync([self, success] {
      if (SettingPanel* p = self.Get()) p->OnLoginResult(success);
    });
  });
}

// A failed login only shows a toast and leaves the tabs as they are. After a success the account
// toggle is made visible before it is switched on, and its event brings up the account tab; the
// data sync comes last, as it hides the body that has just been arranged.
void SettingPanel::OnLoginResult(bool success) {
  if (!success) {
    if (_toast) _toast->Show(sys::MakeArgs(HudText::Get("Setting_des_loginfailed")));
    return;
  }
  HandleIsLogin(true);
  if (accountToggle) accountToggle->SetIsOn(true);
  RefitBasicTab();
  OpenDataSync(static_cast<int32_t>(SettingDataSyncType::ForceDownload));
}

// mode is cast to SettingDataSyncType without a check, so callers must pass one of its values; the
// upload button passes 0 and the download button 1. The body stays hidden until the view reports
// its closing.
void SettingPanel::OpenDataSync(int32_t mode) {
  if (!dataSyncView) return;
  HideBody();
  engine::Ref<SettingPanel> self(this);
  dataSyncView->Show(ThisScope, static_cast<SettingDataSyncType>(mode), [self] {
    if (SettingPanel* p = self.Get()) p->ShowBody();
  });
}

// The body was hidden when the view opened, so it is shown again after a cancel as well as after a
// logout.
void SettingPanel::OnLogoutClosed(bool loggedOut) {
  if (loggedOut) {
    // The event of the basic toggle already switches the bodies, so the account toggle is then
    // turned off silently, before HandleIsLogin hides it.
    if (basicToggle) basicToggle->SetIsOn(true);
    if (accountToggle) accountToggle->SetIsOnWithoutNotify(false);
    HandleIsLogin(false);
    RefitBasicTab();
  }
  ShowBody();
}

// Closes one layer per call: the first open view in this order takes the tap, and the panel itself
// goes only when none is open. While a view has a request running the tap is swallowed, so the
// panel cannot vanish beneath it. The back key takes the same path.
void SettingPanel::OnCloseBtnClick() {
  if (languageView && languageView->gameObject()->activeSelf()) {
    languageView->CloseView();
    return;
  }
  if (loginView && loginView->gameObject()->activeSelf()) {
    if (!loginView->IsRequseting) {
      loginView->OnCloseBtnClick();
      ShowBody();
    }
    return;
  }
  if (dataSyncView && dataSyncView->gameObject()->activeSelf()) {
    if (!dataSyncView->IsRequseting) dataSyncView->OnCloseBtnClick();
    return;
  }
  if (logoutView && logoutView->gameObject()->activeSelf()) {
    if (!logoutView->IsRequseting) {
      logoutView->OnCloseBtnClick();
      // Cleared here because the view is being left without a request under way.
      if (_remote) _remote->InLogout = false;
    }
    return;
  }
  if (redeemCodeView && redeemCodeView->gameObject()->activeSelf()) {
    if (!redeemCodeView->IsRequseting) redeemCodeView->OnCloseBtnClick();
    return;
  }
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, false, false);
}

// The result is borrowed from the tables and must not be kept or freed. It is null when the
// assets, the row or the row's content is missing; callers then show a reward of 0, open no page
// and pay nothing.
const SocialMediaConfig* SettingPanel::SocialRow(MaroviaCommon::SocialMediaType type) const {
  auto* assets = Vosk::Service<AssetsManager>(ThisScope, true);
  const auto* row = assets ? assets->General().SocialMediaConfigDic.Find(type) : nullptr;
  return row && *row ? row->get() : nullptr;
}

void SettingPanel::RefreshSocialMedia() {
  for (size_t i = 0; i < socialRows.size() && i < std::size(SocialOrder); ++i) {
    SettingSocialRow* row = socialRows[i].Get();
    if (!row) continue;
    // Without a user manager the row falls back to the go button. The two buttons exclude each
    // other, so a row offers one action at a time.
    const bool get = _user && _user->IsShowSocialMediaGet(SocialOrder[i]);
    if (row->getBtn) row->getBtn->gameObject()->SetActive(get);
    if (row->goBtn) row->goBtn->gameObject()->SetActive(!get);
    const SocialMediaConfig* config = SocialRow(SocialOrder[i]);
    if (row->rewardText) row->rewardText->SetText(sys::Format("+{0}", config ? config->Diamond : 0));
  }
}

// Only the get button sets _mediaType, which is what lets the return to the game pay. The time of
// leaving is noted for both buttons.
void SettingPanel::OpenSocialMediaUrl(MaroviaCommon::SocialMediaType mediaType, bool isGet) {
  if (_track) _track->GoSocialmedia(sys::EnumToString(mediaType));
  if (isGet) _mediaType = mediaType;
  const SocialMediaConfig* config = SocialRow(mediaType);
  // A platform worth 0 diamonds has nothing to wait for and is marked completed at once.
  if (config && config->Diamond == 0 && _user && !_user->IsSocialMediaCompleted(mediaType))
    _user->AddSocialMediaCompleted(mediaType);
  if (config) engine::Application::OpenURL(config->Url);
  _socialJumpDate = TimeSystem::GetLocalTime();
}

// Runs on every gain and loss of focus, so most calls must end early: there has to be a get tap, a
// platform not yet completed and a noted time of leaving. A return after 3.9 seconds changes
// nothing, one after 4.0 goes on to the reward.
void SettingPanel::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus || _mediaType == MaroviaCommon::SocialMediaType::None || !_user ||
      _user->IsSocialMediaCompleted(_mediaType) || !_socialJumpDate)
    return;
  if ((TimeSystem::GetLocalTime() - *_socialJumpDate).TotalSeconds() < SocialMinSeconds) return;
  const MaroviaCommon::SocialMediaType type = _mediaType;
  // Marked before the reward is given, so that the next focus event stops at the completed test
  // and cannot pay again.
  _user->AddSocialMediaCompleted(type);
  const SocialMediaConfig* config = SocialRow(type);
  if (config && config->Diamond > 0) {
    auto info = std::make_shared<GetRewardInfo>();
    info->RewardInfos.push_back(std::make_shared<RewardInfo>(MaroviaCommon::GoodsType::diamond, config->Diamond));
    if (auto* reward = Vosk::Service<GetRewardUIExecutor>(ThisScope, true)) reward->Show(sys::MakeArgs(info));
    // The diamonds are added even if the reward pop-up could not be found.
    if (_save) _save->AddDiamond(config->Diamond, MaroviaCommon::AddPropertyType::SocialMedia, false, "");
  }
  // Comes after the marking, because the choice between the go and get buttons is read from the
  // user manager.
  RefreshSocialMedia();
}

}  // namespace Marovia
