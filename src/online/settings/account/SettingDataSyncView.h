#pragma once
// The data-sync view of the settings panel: uploads the save to the cloud or downloads it, each
// behind a confirm button with a countdown; the forced download after a login starts at once.
// A request runs while IsRequseting is set: the actions and the panel's close wait for it.
//
// Template fields: "titleText", "descrText", "progressTitle", "progressText", "bar", "progressView",
// "uploadBtn", "downloadBtn", "closeBtn", plus the pop-up view's "Content".
#include <functional>
#include <memory>
#include <string>

#include "common/popup/CommonPopUpView.h"
#include "engine/core/Ref.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "online/settings/account/SettingSyncTypes.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class AccountConfirmCtrl;
class ToastUIExecutor;
class TrackManager;

class SettingDataSyncView : public CommonPopUpView {
  SYS_TYPE(SettingDataSyncView, "Marovia.SettingDataSyncView", CommonPopUpView)
 public:
  static constexpr float ProgressBarMinW = 11.0f;
  static constexpr float ProgressBarMaxW = 564.0f;

  ~SettingDataSyncView() override;

  engine::Ref<engine::Text> titleText, descrText, progressTitle, progressText;
  engine::Ref<engine::RectTransform> bar;
  engine::Ref<engine::GameObject> progressView;
  engine::Ref<AccountConfirmCtrl> uploadBtn, downloadBtn;
  engine::Ref<engine::Button> closeBtn;

  bool IsRequseting = false;

  void Show(Vosk::ILifeScope* lifeScope, SettingDataSyncType syncType, std::function<void()> onClose);
  void OnCloseBtnClick();
  void UpdateProgress(float p);
  void ReadFields(const engine::ComponentFields& fields);

  SettingDataSyncType SyncType() const { return _syncType; }

 private:
  void OnUploadBtnClick();
  void OnDownloadBtnClick();
  void ForceDownload();
  void ShowProgressPage(bool progress);
  void Toast(const std::string& key);
  void ShowRestartNotice();
  bool Online();
  // Results of the cloud save come back through the main-thread queue; a view gone by then is left alone.
  void Post(std::function<void(SettingDataSyncView&)> work);

  SettingDataSyncType _syncType = SettingDataSyncType::Upload;
  std::function<void()> _onClose;
  Vosk::ILifeScope* _lifeScope = nullptr;
  RemoteGameSavingManager* _remoteSavingMgr = nullptr;
  ToastUIExecutor* _toast = nullptr;
  TrackManager* _track = nullptr;
};

}  // namespace Marovia
