/*
 * Shows start-up progress and, when asked, runs the content-pack download before the loader.
 * UpdatePanel finds the pack manager and the dispatcher, shuffles the tips and wires the buttons,
 * and only then does OnUpdate turn the tips. Show with a true argument starts the download, whose
 * progress fills the first half of the bar; its success calls StartMarovia, and SetProcess then
 * fills the second half. Without a download SetProcess has the whole bar.
 */
#include "framework/startup/LoadingPanel.h"

#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "framework/startup/GameManager.h"
#include "framework/startup/MainDispatcher.h"
#include "framework/ui/UIExecutor.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(LoadingPanel, "LoadingPanel");

void LoadingPanel::ReadFields(const engine::ComponentFields& fields) {
  UIPanel::ReadFields(fields);
  fields.Reference("bgImg", bgImg);
  fields.Reference("progressBar", progressBar);
  fields.Reference("shipRect", shipRect);
  fields.Reference("progressText", progressText);
  fields.Reference("tipsText", tipsText);
  fields.Reference("retryBtn", retryBtn);
  fields.Reference("logoBtn", logoBtn);
  fields.Reference("downloadFailCon", downloadFailCon);
  fields.Reference("logoEn", logoEn);
  fields.Reference("logoCn", logoCn);
}

void LoadingPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  if (ThisScope) {
    _remoteAssetPackMgr = ThisScope->Get<RemoteAssetPackMgr>(true);
    _mainDispatcher = ThisScope->Get<MainDispatcher>(false);
  }
  _progressRealWidth = ProgressMaxW - ProgressMinW;
  _tipsList = {"Tips_des_001", "Tips_des_002", "Tips_des_003", "Tips_des_004",
               "Tips_des_005", "Tips_des_006", "Tips_des_007", "Tips_des_008"};
  Utils::ListRandom(_tipsList);
  ShowTips();
  _isReady = true;
  // The click handler holds a Ref and tests it at each click, so it does nothing once the panel
  // can no longer be reached.
  engine::Ref<LoadingPanel> self(this);
  Utils::OnClick(retryBtn.Get(), [self] {
    if (auto* panel = self.Get()) panel->OnRetry();
  });
  Utils::OnClick(logoBtn.Get(), [] {});
  if (auto* en = logoEn.Get()) en->SetActive(false);
  if (auto* cn = logoCn.Get()) cn->SetActive(true);
}

// Shows the current tip and moves the index on, back to 0 after the last: with eight tips, index 7
// is shown and 0 comes next. A key that has no text shows as an empty line.
void LoadingPanel::ShowTips() {
  if (_tipsList.empty()) return;
  if (_tipsIndex < 0 || _tipsIndex >= static_cast<int32_t>(_tipsList.size())) _tipsIndex = 0;
  if (auto* text = tipsText.Get()) {
    text->SetText(StagioSDK::I18n::Instance().GetTextOrNull(_tipsList[static_cast<size_t>(_tipsIndex)]).value_or(""));
  }
  ++_tipsIndex;
  if (_tipsIndex >= static_cast<int32_t>(_tipsList.size())) _tipsIndex = 0;
}

void LoadingPanel::OnUpdate() {
  if (!_isReady) return;
  _tipsTimer += engine::Time::deltaTime();
  if (_tipsTimer >= TipsInterval) {
    // Restarts from 0 instead of subtracting the interval, so a long frame, say 7 seconds, changes
    // one tip and not two.
    _tipsTimer = 0.0f;
    ShowTips();
  }
}

void LoadingPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  GameManager::AnnounceStep("loading panel shown");
  if (auto* fail = downloadFailCon.Get()) fail->SetActive(false);
  // The dispatcher's first, plain Show ends here and leaves _needDownload as it was; its later
  // Show with true goes on to the download.
  if (args.empty()) return;
  _needDownload = sys::ArgAt<bool>(args, 0);
  if (_needDownload) BeginDownload();
}

void LoadingPanel::BeginDownload() {
  // The minimum width stands for progress 0, so a retry also starts with an empty bar. Only the
  // width changes; the height is read back.
  if (auto* bar = progressBar.Get()) bar->SetSizeDelta(engine::Vector2(ProgressMinW, bar->sizeDelta().y));
  if (auto* text = progressText.Get()) text->SetText("0%");
  if (!_remoteAssetPackMgr) return;
  engine::Ref<LoadingPanel> self(this);
  _remoteAssetPackMgr->OldUserBeginDownload(
      [self](float progress) {
        // Scaled to the first half of the bar: a reported 0.6 is shown as 0.3, with the text
        // "30.00%".
        if (auto* panel = self.Get()) panel->ShowProgress(progress * DownloadProgress);
      },
      [self](bool success) {
        auto* panel = self.Get();
        if (!panel) return;
        if (success) {
          if (panel->_mainDispatcher) panel->_mainDispatcher->StartMarovia();
        } else if (auto* fail = panel->downloadFailCon.Get()) {
          fail->SetActive(true);
        }
      });
}

void LoadingPanel::OnRetry() {
  if (auto* fail = downloadFailCon.Get()) fail->SetActive(false);
  BeginDownload();
}

// After a download the loader's value is moved into the second half: 0.5 becomes 0.5 * 0.5 + 0.5 =
// 0.75. Without one, 0.5 stays 0.5.
void LoadingPanel::SetProcess(float value) {
  ShowProgress(_needDownload ? value * DownloadProgress + DownloadProgress : value);
}

void LoadingPanel::ShowFailure(const std::string& text) {
  // The tips stop turning: the message stays where the player reads them.
  _isReady = false;
  if (auto* tips = tipsText.Get()) tips->SetText(text);
  GameManager::AnnounceStep("loading panel shows: " + text);
}

// Maps 0 to 38 and 1 to 1456 units of width, so 0.5 gives 1418 * 0.5 + 38 = 747. The value is not
// clamped here; callers keep it between 0 and 1.
void LoadingPanel::ShowProgress(float value) {
  if (auto* bar = progressBar.Get())
    bar->SetSizeDelta(engine::Vector2(_progressRealWidth * value + ProgressMinW, bar->sizeDelta().y));
  if (auto* text = progressText.Get()) text->SetText(sys::Format("{0:N2}%", value * 100.0f));
}

void LoadingPanel::OnHide() {
  UIPanel::OnHide();
  GameManager::AnnounceStep("loading panel closed");
  // The panel is not shown again during the run: its executor stops following the loader.
  if (Executor) Executor->Dispose();
}

}  // namespace Marovia
