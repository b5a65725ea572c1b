#pragma once
// The settings panel's redeem view: the code typed, confirm and close. Confirm does nothing while
// the input is empty, offline or during an exchange; a failure toasts its text and keeps the code
// typed; a success hides the settings panel and grants the rewards.
//
// Template fields: those of CommonPopUpView and "inputField", "confirmBtn", "closeBtn",
// "confirmBtnBg" (references), "greenSp", "blackSp" (sprites).
#include <functional>
#include <memory>
#include <vector>

#include "common/popup/CommonPopUpView.h"
#include "engine/core/Ref.h"
#include "online/redeem/BsRecords.h"

namespace engine {
class Button;
class Image;
class InputField;
class Sprite;
}  // namespace engine
namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class BsHTTPManager;
class MaroviaSaveModel;
class NetworkLoadingPanelExecutor;
class ToastUIExecutor;
class TrackManager;

class SettingRedeemCodeView : public CommonPopUpView {
  SYS_TYPE(SettingRedeemCodeView, "Marovia.SettingRedeemCodeView", CommonPopUpView)
 public:
  void Show(Vosk::ILifeScope* lifeScope, std::function<void()> onClose);
  void OnCloseBtnClick();
  void OnConfirmBtnClick();
  void ReadFields(const engine::ComponentFields& fields);

  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Button> confirmBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Image> confirmBtnBg;
  std::shared_ptr<engine::Sprite> greenSp;
  std::shared_ptr<engine::Sprite> blackSp;
  bool IsRequseting = false;

 private:
  void OnInputChanged(const std::string& text);
  void OnExchangeFail(const std::string& text);
  void OnExchangeSuccess(const std::vector<BsExchangeDataConfig>& configs);

  std::function<void()> _onClose;
  Vosk::ILifeScope* _lifeScope = nullptr;
  ToastUIExecutor* _toast = nullptr;
  NetworkLoadingPanelExecutor* _networkLoadingUI = nullptr;
  BsHTTPManager* _httpMgr = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  TrackManager* _track = nullptr;
  bool _resolved = false;
};

}  // namespace Marovia
