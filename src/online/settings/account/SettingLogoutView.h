#pragma once
// The logout view of the settings panel, which here only confirms deleting all data. While it is
// open the cloud save's InLogout holds the per-frame writers; closing it without deleting clears
// the flag. A deletion runs while IsRequseting is set; it ends in the restart notice.
//
// Template fields: "deleteDataBtn", "cancelBtn", "closeBtn" (plus "titleText", "descrText",
// "logoutBtn", which code leaves as they are) and the pop-up view's "Content".
#include <functional>

#include "common/popup/CommonPopUpView.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class AccountConfirmCtrl;
class NetworkLoadingPanelExecutor;
class RemoteGameSavingManager;
class ToastUIExecutor;
class TrackManager;

class SettingLogoutView : public CommonPopUpView {
  SYS_TYPE(SettingLogoutView, "Marovia.SettingLogoutView", CommonPopUpView)
 public:
  ~SettingLogoutView() override;

  engine::Ref<AccountConfirmCtrl> deleteDataBtn;
  engine::Ref<engine::Button> cancelBtn, closeBtn;

  bool IsRequseting = false;

  void Show(Vosk::ILifeScope* lifeScope, bool isDelete, std::function<void(bool)> onClose);
  void OnCloseBtnClick();
  void ReadFields(const engine::ComponentFields& fields);

 private:
  void OnDeleteBtnClick();

  std::function<void(bool)> _onClose;
  Vosk::ILifeScope* _lifeScope = nullptr;
  RemoteGameSavingManager* _remoteSavingMgr = nullptr;
  ToastUIExecutor* _toast = nullptr;
  TrackManager* _track = nullptr;
  NetworkLoadingPanelExecutor* _networkLoadingUI = nullptr;
};

}  // namespace Marovia
