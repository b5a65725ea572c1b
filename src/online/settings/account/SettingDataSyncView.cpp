/*
 * Runs one cloud-save transfer at a time, picked by the mode given to Show, and turns its states
 * into a progress bar, a toast or a restart notice. Show stores the services, the mode and the
 * close callback and sets the page up; for a forced download it also starts the transfer,
 * otherwise a button tap does. The save manager's callbacks go through Post, which queues them for
 * the main thread. IsRequseting is set when a transfer starts and cleared by its Success or Failed
 * step.
 */
#include "online/settings/account/SettingDataSyncView.h"

#include <algorithm>
#include <utility>

#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "online/settings/account/AccountConfirmCtrl.h"
#include "progression/missions/MissionManager.h"
#include "online/track/TrackManager.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/common/RestartPanelExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "utility/dispatch/MainThreadDispatch.h"

namespace Marovia {

namespace {
std::string SyncViewText(const std::string& key) { return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(""); }
}  // namespace

SettingDataSyncView::~SettingDataSyncView() = default;

void SettingDataSyncView::Show(Vosk::ILifeScope* lifeScope, SettingDataSyncType syncType, std::function<void()> onClose) {
  _lifeScope = lifeScope;
  // The three services are looked up together and kept. As long as the save manager is null, a
  // later Show with a scope tries again.
  if (_lifeScope && !_remoteSavingMgr) {
    _remoteSavingMgr = _lifeScope->Get<RemoteGameSavingManager>(true);
    _toast = _lifeScope->Get<ToastUIExecutor>(true);
    _track = _lifeScope->Get<TrackManager>(true);
  }
  // The callback, the flag and the mode are set before ForceDownload runs further down: it may
  // call _onClose at once when offline, and a reset after it would wipe the flag of a running
  // transfer.
  _onClose = std::move(onClose);
  IsRequseting = false;
  _syncType = syncType;
  // Anything but Upload counts as a download here, so ForceDownload also gets the download button
  // and texts.
  const bool upload = syncType == SettingDataSyncType::Upload;
  if (uploadBtn) uploadBtn->gameObject()->SetActive(upload);
  if (downloadBtn) downloadBtn->gameObject()->SetActive(!upload);
  if (progressView) progressView->SetActive(false);
  if (Content) Content->gameObject()->SetActive(false);
  if (titleText) titleText->SetText(SyncViewText(upload ? "Setting_des_upload" : "Setting_des_download"));
  if (descrText)
    descrText->SetText(SyncViewText(upload ? "Setting_des_uploadconfirmation" : "Setting_des_downloadconfirmation2"));
  ShowAnim(nullptr);
  if (uploadBtn) uploadBtn->Init(true, "Setting_des_upload", [this] { OnUploadBtnClick(); });
  if (downloadBtn) downloadBtn->Init(false, "Setting_des_download", [this] { OnDownloadBtnClick(); });
  Utils::OnClick(closeBtn.Get(), [this] { OnCloseBtnClick(); });
  std::string caption;
  if (syncType == SettingDataSyncType::ForceDownload) {
    ForceDownload();
    caption = "Setting_des_download_description";
  } else {
    caption = syncType == SettingDataSyncType::Download ? "Setting_des_downloading" : "Setting_des_uploading";
  }
  if (progressTitle) progressTitle->SetText(SyncViewText(caption));
}

// Besides the button, the result steps call this: after a successful upload, and when a forced
// download fails or can't start.
void SettingDataSyncView::OnCloseBtnClick() {
  gameObject()->SetActive(false);
  if (_onClose) _onClose();
}

void SettingDataSyncView::ShowProgressPage(bool progress) {
  if (Content) Content->gameObject()->SetActive(!progress);
  if (progressView) progressView->SetActive(progress);
}

void SettingDataSyncView::Toast(const std::string& key) {
  if (_toast) _toast->Show(sys::MakeArgs(SyncViewText(key)));
}

void SettingDataSyncView::ShowRestartNotice() {
  // The notice gets the two text keys as they are, whereas Toast looks its key up before showing
  // it.
  auto* restart = _lifeScope ? _lifeScope->Get<RestartPanelExecutor>(true) : nullptr;
  if (restart)
    restart->Show(sys::MakeArgs(std::string("Setting_des_downloadsuccessful"),
                                std::string("Setting_des_downloadconfirmation")));
}

// Without a tracker the view counts as offline, and no transfer starts.
bool SettingDataSyncView::Online() { return _track && _track->CheckNetworkAvailable(); }

// The work takes the view as a parameter, not as a capture, so it is reached through self, which
// is tested when the queued step runs. Callers capture state and p by value, so a step shows the
// values of its own report.
void SettingDataSyncView::Post(std::function<void(SettingDataSyncView&)> work) {
  engine::Ref<SettingDataSyncView> self(this);
  Stagio_Tools::Components::MainThreadDispatch::InvokeAsync([self, work = std::move(work)] {
    if (self) work(*self.Get());
  });
}

void SettingDataSyncView::OnUploadBtnClick() {
  if (!Online() || IsRequseting || !_remoteSavingMgr) return;
  ShowProgressPage(true);
  IsRequseting = true;
  if (_track) _track->UploadDataBtnClick();
  _remoteSavingMgr->SyncDataToRemote([this](RemoteGameSavingState state, float p) {
    Post([state, p](SettingDataSyncView& v) {
      switch (state) {
        // Loading only moves the bar and leaves the request open; Success and Failed end it by
        // clearing IsRequseting.
        case RemoteGameSavingState::Loading: v.UpdateProgress(p); break;
        case RemoteGameSavingState::Success:
          v.IsRequseting = false;
          if (v._track) v._track->UploadData("success");
          v.OnCloseBtnClick();
          v.Toast("Setting_des_uploadsuccessful");
          break;
        case RemoteGameSavingState::Failed:
          v.IsRequseting = false;
          v.ShowProgressPage(false);
          v.Toast("Setting_des_uploadfailed");
          if (v._track) v._track->UploadData("unsuccessful");
          break;
      }
    });
  });
}

void SettingDataSyncView::OnDownloadBtnClick() {
  // A second tap while the download runs would apply the save twice.
  if (!Online() || IsRequseting || !_remoteSavingMgr) return;
  IsRequseting = true;
  ShowProgressPage(true);
  if (_track) _track->DownloadDataBtnClick();
  // Copied at the tap, so a later Show with another mode can't change how this transfer's failure
  // is tracked.
  const SettingDataSyncType mode = _syncType;
  _remoteSavingMgr->SyncDataToLocal([this, mode](RemoteGameSavingState state, float p) {
    Post([state, p, mode](SettingDataSyncView& v) {
      switch (state) {
        case RemoteGameSavingState::Loading: v.UpdateProgress(p); break;
        case RemoteGameSavingState::Success:
          // The view stays on the progress page; the restart notice takes over from here.
          v.IsRequseting = false;
          if (v._track) v._track->DownloadData("success");
          v.ShowRestartNotice();
          break;
        case RemoteGameSavingState::Failed:
          v.IsRequseting = false;
          v.ShowProgressPage(false);
          v.Toast("Setting_title_downloadfailed");
          if (mode == SettingDataSyncType::Download && v._track) v._track->DownloadData("unsuccessful");
          break;
      }
    });
  });
}

void SettingDataSyncView::ForceDownload() {
  ShowProgressPage(true);
  // When the transfer can't start, the view closes and its owner is told through _onClose. The
  // login mark is not set on this path, only after a failed transfer.
  if (!Online() || !_remoteSavingMgr) {
    OnCloseBtnClick();
    return;
  }
  IsRequseting = true;
  _remoteSavingMgr->SyncDataToLocal([this](RemoteGameSavingState state, float p) {
    Post([state, p](SettingDataSyncView& v) {
      switch (state) {
        case RemoteGameSavingState::Loading: v.UpdateProgress(p); break;
        case RemoteGameSavingState::Success:
          v.IsRequseting = false;
          v.ShowRestartNotice();
          break;
        case RemoteGameSavingState::Failed:
          v.IsRequseting = false;
          v.OnCloseBtnClick();
          if (auto* missions = v._lifeScope ? v._lifeScope->Get<MissionManager>(true) : nullptr) missions->SetLoginMark();
          break;
      }
    });
  });
}

void SettingDataSyncView::UpdateProgress(float p) {
  if (!bar) return;
  // The bar has a floor and a cap: p = 0.5 makes it 282 wide, p = 0.01 gives 5.64 and is raised to
  // 11, and p = 1.2 stops at 564. The text has no such floor, so p = 0.01 reads 1.00%.
  const float width = std::clamp(p * ProgressBarMaxW, ProgressBarMinW, ProgressBarMaxW);
  bar->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  if (progressText)
    progressText->SetText(sys::Format("<color=#13911C>{0:F2}</color>%", std::clamp(p * 100.0f, 0.0f, 100.0f)));
}

void SettingDataSyncView::ReadFields(const engine::ComponentFields& f) {
  CommonPopUpView::ReadFields(f);
  f.Reference("titleText", titleText);
  f.Reference("descrText", descrText);
  f.Reference("progressTitle", progressTitle);
  f.Reference("progressText", progressText);
  f.Reference("bar", bar);
  f.Reference("progressView", progressView);
  f.Reference("uploadBtn", uploadBtn);
  f.Reference("downloadBtn", downloadBtn);
  f.Reference("closeBtn", closeBtn);
}

ENGINE_TEMPLATE_COMPONENT(SettingDataSyncView, "SettingDataSyncView");

}  // namespace Marovia
