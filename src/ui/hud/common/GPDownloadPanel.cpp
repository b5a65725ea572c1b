/*
 * Drives the download pop-up from the state of one pack. UpdatePanel fetches the pack manager and
 * wires the buttons, and Show then reads the pack from its argument, displays its present state
 * and starts listening. Progress reports move the bar, while result reports go through
 * RefreshDownloadStatus, which picks the view or closes the panel. Two flags record which
 * listeners this panel registered, and they decide both whether Listen registers again and what
 * OnHide removes.
 */
#include "ui/hud/common/GPDownloadPanel.h"

#include <algorithm>

#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UISystem.h"
#include "data/services/IContentPacks.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "ui/hud/common/HudLocalised.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace {
constexpr const char* GPDownloadPanelName = "GPDownloadPanel";


}  // namespace

GPDownloadPanel::~GPDownloadPanel() = default;

void GPDownloadPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // Show and Listen depend on this pointer; both allow for null, and Show then presents the pack
  // as not started.
  _remoteAssetPackMgr = IContentPacks::In(ThisScope, true);
  engine::Ref<GPDownloadPanel> self(this);
  // The offer view and the progress view each have their own close button, with the same effect.
  for (engine::Button* close : {failedCloseBtn.Get(), downloadingCloseBtn.Get()}) {
    Utils::OnClick(close, [self] {
      if (GPDownloadPanel* p = self.Get()) p->Close();
    });
  }
  Utils::OnClick(downloadBtn.Get(), [self] {
    if (GPDownloadPanel* p = self.Get()) p->OnDownloadBtnClick();
  });
}

void GPDownloadPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  ShowAnim(true, nullptr, true);
  PopupCamera::Pause(ThisScope, true, GPDownloadPanelName);
  // Without an argument the panel works on None instead of keeping the pack of an earlier show.
  _pack = sys::HasArg(args, 0) ? sys::ArgAt<AssetDeliveryType>(args, 0) : AssetDeliveryType::None;
  AssetDownloadStatus status = _remoteAssetPackMgr ? _remoteAssetPackMgr->QueryDownloadStatus(_pack).first
                                                   : AssetDownloadStatus::NotStarted;
  RefreshDownloadStatus(status, true);
  // A complete pack has already led to Close in the refresh above, so there is nothing to listen
  // for.
  if (status != AssetDownloadStatus::Complete) Listen();
}

// Can be called repeatedly: a listener already held is not registered twice, and one that was
// refused is tried again on the next call. The two are tracked apart, as one may be granted
// without the other.
void GPDownloadPanel::Listen() {
  if (!_remoteAssetPackMgr) return;
  engine::Ref<GPDownloadPanel> self(this);
  if (!_progressHeld) {
    _progressHeld = _remoteAssetPackMgr->ListenDownloadProgress(_pack, [self](float progress) {
      if (GPDownloadPanel* p = self.Get()) p->OnProgressUpdate(progress);
    });
  }
  if (!_resultHeld) {
    _resultHeld = _remoteAssetPackMgr->ListenDownloadResult(_pack, [self](AssetDownloadStatus status) {
      if (GPDownloadPanel* p = self.Get()) p->OnResultUpdate(status);
    });
  }
}

// NotStarted serves two cases, told apart by isInit: on opening it is the offer with the start
// text and the wifi picture, after a result it is the failure with the retry text and the warning.
void GPDownloadPanel::RefreshDownloadStatus(AssetDownloadStatus status, bool isInit) {
  switch (status) {
    case AssetDownloadStatus::Downloading:
      SetActive(failedView.Get(), false);
      SetActive(downloadingView.Get(), true);
      break;
    case AssetDownloadStatus::Complete:
      Close();
      break;
    case AssetDownloadStatus::NotStarted:
      if (engine::Text* t = titleText.Get()) t->SetText(Localised(isInit ? "Main_title_download" : "Main_title_fail"));
      if (engine::Text* t = btnText.Get()) t->SetText(Localised(isInit ? "Turntable_title_start" : "Main_button_retry"));
      SetActive(wifiImg.Get(), isInit);
      SetActive(warningImg.Get(), !isInit);
      SetActive(warningObj.Get(), !isInit);
      SetActive(failedView.Get(), true);
      SetActive(downloadingView.Get(), false);
      break;
  }
}

void GPDownloadPanel::OnProgressUpdate(float progress) {
  if (engine::RectTransform* bar = progressBar.Get()) {
    // The width follows progress between 11 and 564: 0.5 gives 282, while 0.01 would give 5.64 and
    // is raised to 11.
    bar->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                   std::clamp(progress * ProgressBarMaxW, ProgressBarMinW, ProgressBarMaxW));
  }
  if (engine::Text* text = progressText.Get()) {
    // A progress of 0.5 reads "50.00%/100%"; the clamp keeps a value outside 0 to 1 from showing
    // below 0 or above 100.
    text->SetText(sys::Format("{0:F2}%/100%", std::clamp(progress * 100.0f, 0.0f, 100.0f)));
  }
}

void GPDownloadPanel::OnResultUpdate(AssetDownloadStatus status) {
  // A download's end removes the pack's listeners: a retry registers again.
  if (status != AssetDownloadStatus::Downloading) _progressHeld = _resultHeld = false;
  // Passing false makes a NotStarted result appear as a failure with a retry, not as a first
  // offer.
  RefreshDownloadStatus(status, false);
}

void GPDownloadPanel::OnDownloadBtnClick() {
  // Listens before starting, so that a result reported right away is not missed. After a failure
  // this also restores the listeners whose flags OnResultUpdate cleared.
  Listen();
  if (_remoteAssetPackMgr) _remoteAssetPackMgr->DownloadAsset(_pack, RemoteAssetType::FireBase, false, nullptr, nullptr);
}

void GPDownloadPanel::Close() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void GPDownloadPanel::OnHide() {
  PopupCamera::Pause(ThisScope, false, GPDownloadPanelName);
  // Only the listeners this panel holds: another screen's stay with it.
  if (_remoteAssetPackMgr) {
    if (_progressHeld) _remoteAssetPackMgr->RemoveDownloadProgress(_pack);
    if (_resultHeld) _remoteAssetPackMgr->RemoveDownloadResult(_pack);
  }
  // Cleared even without a manager, so that the next Show registers afresh.
  _progressHeld = _resultHeld = false;
  CommonPopUpPanel::OnHide();
}

void GPDownloadPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("failedView", failedView);
  fields.Reference("downloadingView", downloadingView);
  fields.Reference("failedCloseBtn", failedCloseBtn);
  fields.Reference("downloadingCloseBtn", downloadingCloseBtn);
  fields.Reference("downloadBtn", downloadBtn);
  fields.Reference("titleText", titleText);
  fields.Reference("btnText", btnText);
  fields.Reference("wifiImg", wifiImg);
  fields.Reference("warningImg", warningImg);
  fields.Reference("warningObj", warningObj);
  fields.Reference("progressBar", progressBar);
  fields.Reference("progressText", progressText);
}

ENGINE_TEMPLATE_COMPONENT(GPDownloadPanel, "GPDownloadPanel");

GPDownloadUIExecutor::GPDownloadUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
GPDownloadUIExecutor::~GPDownloadUIExecutor() = default;
const sys::TypeInfo& GPDownloadUIExecutor::PanelType() const { return sys::TypeOf<GPDownloadPanel>(); }

}  // namespace Marovia
