/*
 * Shows the investment points, opens the shop on a tap and passes each refresh on to the
 * investment info panel. Init subscribes to point changes and draws the current value; RefreshUI
 * then writes or counts and afterwards sends its message. Write records the number on screen in
 * InitInvestNum, where the next count begins. The model is read through Points, so the direct
 * draw, the count's target and its last step follow the same rule for missing data.
 */
#include "ui/hud/counters/InvestBtnCon.h"

#include "common/managers/PropertyAnimaManager.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "ui/ports/PortInvestExecutors.h"
#include "ui/ports/PortInvestInfoPanelMsg.h"

namespace Marovia {

namespace {

// Subscribing and removing both use this key, so a listener added in Init is the one that gets
// removed.
sys::EventKey RelayKey(const InvestBtnCon* c) { return {c, "InvestBtnCon.RefreshUI"}; }

}  // namespace

InvestBtnCon::~InvestBtnCon() = default;

std::type_index InvestBtnCon::LifeScopeType() const { return Vosk::GameScopeType(); }

// A missing model or missing property data counts as 0 points.
int32_t InvestBtnCon::Points() const {
  return _saveModel && _saveModel->PropertySaveData ? _saveModel->PropertySaveData->Invest : 0;
}

void InvestBtnCon::Init(bool isClick) {
  if (!_saveModel && BindScope()) _saveModel = ThisScope()->Get<MaroviaSaveModel>(false);
  isClick_ = isClick;
  engine::Ref<InvestBtnCon> self(this);
  // Dropping the old listener first keeps a second Init from causing two refreshes per change.
  PropertyAnimaManager::I().RemoveInvestPropertyChanged(RelayKey(this));
  PropertyAnimaManager::I().ListenInvestPropertyChanged(RelayKey(this), [self](MaroviaCommon::PropertyChange c, bool anim) {
    if (InvestBtnCon* b = self.Get()) b->RefreshUI(c, anim);
  });
  RefreshUI(MaroviaCommon::PropertyChange::None, false);
  Utils::OnClick(investBtn.Get(), [self] {
    InvestBtnCon* b = self.Get();
    // The flag is read at the time of the tap; when it is off, the counter only displays.
    if (!b || !b->isClick_) return;
    if (auto* shop = b->ThisScope() ? b->ThisScope()->Get<ShopPanelUIExecutor>(false) : nullptr)
      shop->Show({static_cast<int32_t>(MaroviaCommon::GoodsType::Invest)});
  });
}

void InvestBtnCon::Write(int32_t value) {
  InitInvestNum = value;
  if (engine::Text* t = investText.Get()) t->SetText(std::to_string(value));
}

void InvestBtnCon::RefreshUI(MaroviaCommon::PropertyChange, bool anim) {
  // Neither branch returns, because the message below must go out for animated changes too. It is
  // sent once, when the count is started, not at each step.
  if (anim) {
    InvestConAnimation();
  } else {
    Write(Points());
  }
  // The option panel reads the points itself, so it may recolour before the count ends.
  if (auto* options = ThisScope() ? ThisScope()->Get<PortInvestInfoUIExecutor>(false) : nullptr)
    Send(options, PortInvestInfoPanelMsg::RefreshPortInvestInfoItem);
}

void InvestBtnCon::InvestConAnimation() {
  // An unfinished count is stopped so that only one writes the text.
  if (countTween_) countTween_->Kill();
  engine::Ref<InvestBtnCon> self(this);
  // Each step is remembered as written, so a count restarted half way goes on from what shows.
  countTween_ = TweenTools::ToiL(InitInvestNum, Points(), CountDua, [self](int32_t v, bool end) {
    // The end step asks for the points again: a count from 20 to 30 closes on 25 if 5 points are
    // spent on the way.
    if (InvestBtnCon* b = self.Get()) b->Write(end ? b->Points() : v);
  });
  countTween_->SetDelay(CountDelay);
}

// The subscription is dropped here and not on disable, so changes are still received while the
// counter is disabled.
void InvestBtnCon::OnDestroy() {
  PropertyAnimaManager::I().RemoveInvestPropertyChanged(RelayKey(this));
  if (countTween_) countTween_->Kill();
}

void InvestBtnCon::ReadFields(const engine::ComponentFields& f) {
  f.Reference("investText", investText);
  f.Reference("investBtn", investBtn);
  f.Reference("GasIconTween", GasIconTween);
}

ENGINE_TEMPLATE_COMPONENT(InvestBtnCon, "InvestBtnCon");

}  // namespace Marovia
