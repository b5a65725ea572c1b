/*
 * Shows the state of the current voyage, read from the sailing record in the save model. Refresh
 * picks the at-sea or in-port layout and stores that choice in _isSailing. The repeating timer
 * started by Init then calls RefreshSailingProgress, which moves the bar and countdown only while
 * that flag is set. Init must run first, since it fetches the collaborators, wires the tap and
 * starts the timer that OnDestroy stops.
 */
#include "ui/hud/voyage/ShippingProgressView.h"

#include "common/timers/LTimer.h"
#include "common/timers/LTimerScheme.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/math/Convert.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopUpDetailView.h"
#include "ui/voyage/PortExecutor.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

ShippingProgressView::~ShippingProgressView() = default;

std::type_index ShippingProgressView::LifeScopeType() const { return Vosk::GameScopeType(); }

// Each collaborator may stay null when the scope has no such service or there is no scope; the
// other methods test the pointers before use, so the view still draws what it can.
void ShippingProgressView::Init() {
  if (Vosk::ILifeScope* scope = ThisScope()) {
    _saveModel = scope->Get<MaroviaSaveModel>(false);
    _assetsManager = scope->Get<AssetsManager>(false);
    _sailingManager = scope->Get<SailingManager>(false);
    _tutorialManager = ITutorialGuide::In(scope, false);
    _solicitingManager = scope->Get<SolicitingManager>(false);
  }
  // A missing save model or voyage record counts as lying at the wharf, so the view starts in its
  // port layout.
  const bool atWharf = !_saveModel || !_saveModel->SailingSaveData || _saveModel->SailingSaveData->IsAtWharf;
  Refresh(!atWharf);
  // Both callbacks hold a Ref and resolve it on each call, so a tap or tick that arrives after the
  // view is gone does nothing.
  engine::Ref<ShippingProgressView> self(this);
  Utils::OnClick(shippingBtn.Get(), [self] {
    if (ShippingProgressView* v = self.Get()) v->OnShippingBtnClick();
  });
  timerStarted_ = true;
  LTimer::Instance().StartTimer(LTimerScheme::B(), LTimerKey::ShippingProgressViewUpdate, TimerInterval, false,
                                [self](LTimerInfo&) {
                                  if (ShippingProgressView* v = self.Get()) v->RefreshSailingProgress();
                                });
}

void ShippingProgressView::Refresh(bool isSailing) {
  _isSailing = isSailing;
  const auto* voyage = _saveModel ? _saveModel->SailingSaveData.get() : nullptr;
  // True only when a voyage record exists, so the branches below may read voyage->EndPort without
  // a second null test.
  const bool hasDestination = voyage && voyage->EndPort != PortType::None;
  if (isSailing) {
    if (progressBarCon) progressBarCon->SetActive(true);
    if (nonePortCon) nonePortCon->gameObject()->SetActive(false);
    if (endPortCon) endPortCon->gameObject()->SetActive(false);
  } else {
    if (progressBarCon) progressBarCon->SetActive(false);
    // The two containers exclude each other: exactly one is switched on in port, depending on
    // whether a next port is chosen.
    if (nonePortCon) nonePortCon->gameObject()->SetActive(!hasDestination);
    if (endPortCon) endPortCon->gameObject()->SetActive(hasDestination);
    if (hasDestination && endPortName && _assetsManager)
      endPortName->SetText(HudText::Get(_assetsManager->GetPortName(voyage->EndPort)));
    // Runs after the name is set and the containers are switched, so the layout is measured with
    // the new text.
    RebuildLayout();
    // Empties the bar in port, so the next voyage does not open with the width left by the last
    // one.
    if (engine::RectTransform* mask = progressBarMask.Get()) mask->SetSizeDelta({0.0f, mask->sizeDelta().y});
  }
  if (hasDestination) SetCountDownText();
  statusKey_ = isSailing ? "Destination_des_navigation" : "Destination_des_nextstation";
  if (engine::Text* t = statusText.Get()) t->SetText(HudText::Get(statusKey_));
}

// Splits the time left into minutes and seconds for the localized text. With 125.4 s left, s is
// 125, which gives 2 minutes and 5 seconds. Without a voyage record the time is zero.
void ShippingProgressView::SetCountDownText() {
  const float residue = _saveModel && _saveModel->SailingSaveData ? _saveModel->SailingSaveData->ResidueTime() : 0.0f;
  // Halves to even: 59.5 s shows as one minute, 58.5 s as 58 seconds.
  const int64_t s = sys::Convert::ToInt64(static_cast<double>(residue));
  _remainingTime = s;
  _min = s / 60;
  _second = s % 60;
  if (engine::Text* t = countDownText.Get()) t->SetText(HudText::Format("Destination_text_time", {_min, _second}));
}

void ShippingProgressView::RefreshSailingProgress() {
  // The timer keeps ticking in port too; this test makes those ticks do nothing until
  // Refresh(true) is called.
  if (!_isSailing || !_saveModel || !_saveModel->SailingSaveData) return;
  auto& voyage = *_saveModel->SailingSaveData;
  // Updates the record first, so that the progress read below belongs to this tick.
  voyage.RefreshProgress();
  const bool tutorialDone = _saveModel->TutorialData && _saveModel->TutorialData->MissionReward;
  // The bar stays at zero width until the tutorial's MissionReward is set, while the countdown
  // already runs. After that the width follows progress: 0.5 gives 126.5 of the 253 units. The
  // height is kept.
  if (engine::RectTransform* mask = progressBarMask.Get())
    mask->SetSizeDelta({tutorialDone ? voyage.CurProgress() * ProgressMaxW : 0.0f, mask->sizeDelta().y});
  SetCountDownText();
}

void ShippingProgressView::RebuildLayout() {
  Utils::ForceRebuildLayoutImmediate(nonePortCon.Get());
  Utils::ForceRebuildLayoutImmediate(endPortCon.Get());
}

void ShippingProgressView::OnLanguageChanged() { RebuildLayout(); }

engine::RectTransform* ShippingProgressView::GetTutRect() const {
  return shippingBtn ? Utils::rectTransform(shippingBtn.Get()) : nullptr;
}

void ShippingProgressView::OnShippingBtnClick() {
  const bool atPort = _sailingManager && _sailingManager->IsAtPort();
  // A missing sailing manager also lands here, so the tap then shows the destination text and does
  // not open the port panel.
  if (!atPort) {
    const auto* voyage = _saveModel ? _saveModel->SailingSaveData.get() : nullptr;
    std::string name;
    if (voyage && voyage->EndPort != PortType::None && _assetsManager)
      name = HudText::Get(_assetsManager->GetPortName(voyage->EndPort));
    const std::string text = HudText::Format("Destination_des_destination", {"<color=#05A8D5>" + name + "</color>"});
    if (PopUpDetailView* detail = popUpDetailView.Get()) detail->Show(540.0f, 180.0f, text);
    return;
  }
  // Comes before the solicit check, so the tutorial is told of the tap even when only the toast
  // follows.
  if (_tutorialManager) _tutorialManager->SetPortStep3();
  if (_solicitingManager && _solicitingManager->IsSolicitComplete()) {
    if (auto* toast = ThisScope() ? ThisScope()->Get<ToastUIExecutor>(false) : nullptr)
      toast->Show({HudText::Get("Solicit_des_Solicited")});
    return;
  }
  if (auto* port = ThisScope() ? ThisScope()->Get<PortExecutor>(false) : nullptr) port->Show({false});
}

void ShippingProgressView::OnDestroy() {
  // The flag is set only by Init; a view destroyed before Init leaves the shared timer key alone.
  if (timerStarted_) LTimer::Instance().StopTimer(LTimerScheme::B(), LTimerKey::ShippingProgressViewUpdate);
}

void ShippingProgressView::ReadFields(const engine::ComponentFields& f) {
  f.Reference("countDownText", countDownText);
  f.Reference("endPortName", endPortName);
  f.Reference("nonePortCon", nonePortCon);
  f.Reference("endPortCon", endPortCon);
  f.Reference("progressBarCon", progressBarCon);
  f.Reference("progressBarMask", progressBarMask);
  f.Reference("shippingBtn", shippingBtn);
  f.Reference("popUpDetailView", popUpDetailView);
  f.Reference("statusText", statusText);
}

ENGINE_TEMPLATE_COMPONENT(ShippingProgressView, "ShippingProgressView");

}  // namespace Marovia
