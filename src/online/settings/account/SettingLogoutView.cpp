/*
 * Confirms and runs the deletion of all data, and keeps the save manager's InLogout flag set from
 * Show until a close. OnDeleteBtnClick starts DeleteAllData, whose answer is queued for the main
 * thread and ends in a restart notice or a failure toast. IsRequseting blocks both a second
 * deletion and the close while one runs.
 */
#include "online/settings/account/SettingLogoutView.h"

#include <string>
#include <utility>

#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "framework/scope/ILifeScope.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "online/settings/account/AccountConfirmCtrl.h"
#include "online/track/TrackManager.h"
#include "ui/hud/common/NetworkLoadingPanelExecutor.h"
#include "ui/hud/common/RestartPanelExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "utility/dispatch/MainThreadDispatch.h"

namespace Marovia {

SettingLogoutView::~SettingLogoutView() = default;

void SettingLogoutView::Show(Vosk::ILifeScope* lifeScope, bool isDelete, std::function<void(bool)> onClose) {
  _lifeScope = lifeScope;
  if (_lifeScope && !_remoteSavingMgr) {
    _remoteSavingMgr = _lifeScope->Get<RemoteGameSavingManager>(true);
    _toast = _lifeScope->Get<ToastUIExecutor>(true);
    _track = _lifeScope->Get<TrackManager>(true);
    _networkLoadingUI = _lifeScope->Get<NetworkLoadingPanelExecutor>(true);
  }
  _onClose = std::move(onClose);
  IsRequseting = false;
  // Set on opening, not on deletion. OnCloseBtnClick is the one place here that clears it, so it
  // remains set after a successful deletion until a close.
  if (_remoteSavingMgr) _remoteSavingMgr->InLogout = true;
  ShowAnim(nullptr);
  if (deleteDataBtn) deleteDataBtn->gameObject()->SetActive(isDelete);
  // Cancel and close share one handler, so either way out clears InLogout.
  Utils::OnClick(cancelBtn.Get(), [this] { OnCloseBtnClick(); });
  Utils::OnClick(closeBtn.Get(), [this] { OnCloseBtnClick(); });
  if (deleteDataBtn) deleteDataBtn->Init(false, "Setting_des_delete", [this] { OnDeleteBtnClick(); });
}

void SettingLogoutView::OnCloseBtnClick() {
  if (IsRequseting) return;
  gameObject()->SetActive(false);
  if (_onClose) _onClose(false);
  // Cleared after the callback, so _onClose still runs with the flag set.
  if (_remoteSavingMgr) _remoteSavingMgr->InLogout = false;
}

void SettingLogoutView::OnDeleteBtnClick() {
  // A missing tracker counts as no network, and the tap is dropped.
  if (IsRequseting || !_remoteSavingMgr || !(_track && _track->CheckNetworkAvailable())) return;
  IsRequseting = true;
  if (_networkLoadingUI) _networkLoadingUI->Show({});
  // The answer arrives later, when the view may be gone, so it is held by a Ref that is tested on
  // the main thread.
  engine::Ref<SettingLogoutView> self(this);
  _remoteSavingMgr->DeleteAllData([self](bool success) {
    Stagio_Tools::Components::MainThreadDispatch::InvokeAsync([self, success] {
      if (!self) return;
      SettingLogoutView& v = *self.Get();
      if (v._networkLoadingUI) v._networkLoadingUI->Hide();
      // Reset for both outcomes: after a failure the view is still open, and the user can tap
      // delete again or close it.
      v.IsRequseting = false;
      if (success) {
        if (v._track) v._track->DeleteData("success");
        if (auto* restart = v._lifeScope ? v._lifeScope->Get<RestartPanelExecutor>(true) : nullptr)
          restart->Show(sys::MakeArgs(std::string("Setting_des_delete_title"), std::string("Setting_des_delete_description")));
      } else {
        if (v._track) v._track->DeleteData("unsuccessful");
        if (v._toast)
          v._toast->Show(sys::MakeArgs(StagioSDK::I18n::Instance().GetTextOrNull("Setting_des_deletefailed").value_or("")));
      }
    });
  });
}

void SettingLogoutView::ReadFields(const engine::ComponentFields& f) {
  CommonPopUpView::ReadFields(f);
  f.Reference("deleteDataBtn", deleteDataBtn);
  f.Reference("cancelBtn", cancelBtn);
  f.Reference("closeBtn", closeBtn);
}

ENGINE_TEMPLATE_COMPONENT(SettingLogoutView, "SettingLogoutView");

}  // namespace Marovia
