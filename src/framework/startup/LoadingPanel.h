#pragma once
// The start-up loading panel (bottom layer): the loader's progress as a bar and a percentage,
// a tip that changes every 3 seconds, and for a returning player who lacks content packs the
// download of those packs (first half of the bar) with a retry control on failure.
// Template fields: those of a panel and "bgImg", "progressBar", "shipRect", "progressText",
// "tipsText", "retryBtn", "logoBtn", "downloadFailCon", "logoEn", "logoCn".
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/loading/LoadingPanel.h"

namespace Marovia {

class RemoteAssetPackMgr;
class MainDispatcher;

class LoadingPanel : public Vosk::UI::LoadingPanel {
  SYS_TYPE(LoadingPanel, "Marovia.LoadingPanel", Vosk::UI::LoadingPanel)
 public:
  static constexpr float ProgressMinW = 38.0f;
  static constexpr float ProgressMaxW = 1456.0f;
  static constexpr float DownloadProgress = 0.5f;
  static constexpr float TipsInterval = 3.0f;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnUpdate() override;
  void OnHide() override;
  void SetProcess(float value) override;
  // The start cannot go on: the text takes the tips' place, and they stop turning.
  void ShowFailure(const std::string& text) override;
  void ReadFields(const engine::ComponentFields& fields);

  // The shown progress v (0 to 1): bar width and "{0:N2}%" text.
  void ShowProgress(float value);
  const std::vector<std::string>& TipsList() const { return _tipsList; }
  int32_t TipsIndex() const { return _tipsIndex; }
  bool NeedDownload() const { return _needDownload; }

  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::RectTransform> progressBar;
  engine::Ref<engine::RectTransform> shipRect;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Text> tipsText;
  engine::Ref<engine::Button> retryBtn;
  engine::Ref<engine::Button> logoBtn;
  engine::Ref<engine::GameObject> downloadFailCon;
  engine::Ref<engine::GameObject> logoEn;
  engine::Ref<engine::GameObject> logoCn;

 private:
  void ShowTips();
  void BeginDownload();
  void OnRetry();

  RemoteAssetPackMgr* _remoteAssetPackMgr = nullptr;
  MainDispatcher* _mainDispatcher = nullptr;
  std::vector<std::string> _tipsList;
  float _progressRealWidth = ProgressMaxW - ProgressMinW;
  int32_t _tipsIndex = 0;
  float _tipsTimer = 0.0f;
  bool _isReady = false;
  bool _needDownload = false;
};

}  // namespace Marovia
