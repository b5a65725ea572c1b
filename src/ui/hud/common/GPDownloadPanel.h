#pragma once
// The pop-up that downloads one content pack: it offers the download (or a retry after a
// failure), shows the progress while the pack downloads and closes itself once the pack is
// present. It follows the pack through the content-pack manager's listeners for that pack, which
// it holds from its show to its hide (a screen that already listens keeps them; the panel then
// hears nothing). A download started goes on after the panel closes.
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "data/assets/AssetDeliveryType.h"
#include "engine/core/Ref.h"
#include "data/assets/AssetDownloadStatus.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class IContentPacks;

class GPDownloadPanel : public CommonPopUpPanel {
  SYS_TYPE(GPDownloadPanel, "Marovia.GPDownloadPanel", CommonPopUpPanel)
 public:
  static constexpr float ProgressBarMinW = 11.0f;
  static constexpr float ProgressBarMaxW = 564.0f;

  ~GPDownloadPanel() override;

  // The offer or failure view (with the download button) and the progress view.
  engine::Ref<engine::RectTransform> failedView;
  engine::Ref<engine::RectTransform> downloadingView;
  engine::Ref<engine::Button> failedCloseBtn;
  engine::Ref<engine::Button> downloadingCloseBtn;
  engine::Ref<engine::Button> downloadBtn;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> btnText;
  engine::Ref<engine::RectTransform> wifiImg;
  engine::Ref<engine::RectTransform> warningImg;
  engine::Ref<engine::RectTransform> warningObj;
  engine::Ref<engine::RectTransform> progressBar;
  engine::Ref<engine::Text> progressText;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void ReadFields(const engine::ComponentFields& fields);

  void RefreshDownloadStatus(AssetDownloadStatus status, bool isInit);
  void OnProgressUpdate(float progress);
  void OnResultUpdate(AssetDownloadStatus status);
  void OnDownloadBtnClick();

  AssetDeliveryType Pack() const { return _pack; }

 private:
  void Listen();
  void Close();

  IContentPacks* _remoteAssetPackMgr = nullptr;
  AssetDeliveryType _pack = AssetDeliveryType::None;
  bool _progressHeld = false;
  bool _resultHeld = false;
};

}  // namespace Marovia
