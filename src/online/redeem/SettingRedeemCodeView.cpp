/*
 * Runs the redeem form and lets one exchange at a time through. Show finds the services and wires
 * the controls, a confirm hands the typed code to BsHTTPManager with two callbacks, and whichever
 * callback comes clears IsRequseting and hides the loading panel. Button, input and exchange
 * callbacks hold a Ref to the view and test it before use, so an answer that arrives after the
 * view is gone is dropped.
 */
#include "online/redeem/SettingRedeemCodeView.h"

#include "common/utils/Utils.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "online/redeem/BsHTTPManager.h"
#include "online/redeem/RedeemRewards.h"
#include "online/settings/SettingPanelExecutor.h"
#include "online/track/TrackManager.h"
#include "ui/hud/common/NetworkLoadingPanelExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(SettingRedeemCodeView, "SettingRedeemCodeView");

void SettingRedeemCodeView::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpView::ReadFields(fields);
  fields.Reference("inputField", inputField);
  fields.Reference("confirmBtn", confirmBtn);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("confirmBtnBg", confirmBtnBg);
  greenSp = fields.GetSprite("greenSp");
  blackSp = fields.GetSprite("blackSp");
}

void SettingRedeemCodeView::Show(Vosk::ILifeScope* lifeScope, std::function<void()> onClose) {
  _lifeScope = lifeScope;
  // The lookups happen on the first Show only; the pointers are then reused and null-checked where
  // they are needed.
  if (!_resolved) {
    _resolved = true;
    _toast = Vosk::Service<ToastUIExecutor>(lifeScope, true);
    _networkLoadingUI = Vosk::Service<NetworkLoadingPanelExecutor>(lifeScope, true);
    _httpMgr = Vosk::Service<BsHTTPManager>(lifeScope, true);
    _saveModel = Vosk::Service<MaroviaSaveModel>(lifeScope, true);
    _track = Vosk::Service<TrackManager>(lifeScope, true);
  }
  _onClose = std::move(onClose);
  IsRequseting = false;
  // Clearing without notification does not reach OnInputChanged, so the next line sets the
  // empty-input sprite by hand.
  if (engine::InputField* input = inputField.Get()) input->SetTextWithoutNotify("");
  if (engine::Image* bg = confirmBtnBg.Get()) bg->SetSprite(blackSp);
  ShowAnim(nullptr);
  engine::Ref<SettingRedeemCodeView> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (auto* v = self.Get()) v->OnCloseBtnClick();
  });
  Utils::OnClick(confirmBtn.Get(), [self] {
    if (auto* v = self.Get()) v->OnConfirmBtnClick();
  });
  if (engine::InputField* input = inputField.Get()) {
    // The pair of `this` and this name identifies the listener; OnCloseBtnClick removes it with
    // the same pair, so change both together.
    input->onValueChanged().AddListener({this, "SettingRedeemCodeView.Input"}, [self](const std::string& text) {
      if (auto* v = self.Get()) v->OnInputChanged(text);
    });
  }
}

void SettingRedeemCodeView::OnInputChanged(const std::string& text) {
  // Changes the look only. The button still takes taps, and OnConfirmBtnClick is what turns an
  // empty code away.
  if (engine::Image* bg = confirmBtnBg.Get()) bg->SetSprite(text.empty() ? blackSp : greenSp);
}

void SettingRedeemCodeView::OnConfirmBtnClick() {
  engine::InputField* input = inputField.Get();
  if (!input || input->text().empty() || IsRequseting || !_httpMgr) return;
  if (!_track || !_track->CheckNetworkAvailable()) return;
  // Set after every early return, since a refused tap gets no callback to clear it, and before the
  // call, so that a callback arriving during the call still has the last word.
  IsRequseting = true;
  if (_networkLoadingUI) _networkLoadingUI->Show({});
  engine::Ref<SettingRedeemCodeView> self(this);
  _httpMgr->RedeemCodeExchange(
      input->text(),
      [self](std::string text) {
        if (auto* v = self.Get()) v->OnExchangeFail(text);
      },
      [self](std::vector<BsExchangeDataConfig> configs) {
        if (auto* v = self.Get()) v->OnExchangeSuccess(configs);
      });
}

void SettingRedeemCodeView::OnExchangeFail(const std::string& text) {
  IsRequseting = false;
  if (_toast) _toast->Show(sys::MakeArgs(text));
  if (_networkLoadingUI) _networkLoadingUI->Hide();
}

void SettingRedeemCodeView::OnExchangeSuccess(const std::vector<BsExchangeDataConfig>& configs) {
  IsRequseting = false;
  if (_networkLoadingUI) _networkLoadingUI->Hide();
  // Hidden before the grant, which opens pop-ups of its own.
  if (auto* settings = Vosk::Service<SettingPanelExecutor>(_lifeScope, true)) settings->Hide();
  GrantRedeemRewards(_lifeScope, configs);
}

void SettingRedeemCodeView::OnCloseBtnClick() {
  if (engine::InputField* input = inputField.Get()) input->onValueChanged().RemoveListener({this, "SettingRedeemCodeView.Input"});
  gameObject()->SetActive(false);
  // Calls a copy, so the running function stays alive even if it leads to another Show that
  // replaces _onClose.
  if (auto cb = _onClose) cb();
}

}  // namespace Marovia
