/*
 * Shows the employee certificate total and leads to the shop when tapped. Init finds the save
 * model, subscribes to certificate changes and draws the current total; later changes come through
 * RefreshUI, which either writes directly or hands over to EmpConAnimation. Both paths finish in
 * Write, so InitEmpNum follows the number on screen and gives the next count its start.
 */
#include "ui/hud/counters/EmpBtn.h"

#include "common/managers/PropertyAnimaManager.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "store/shop/ShopPanelUIExecutor.h"

namespace Marovia {

namespace {
// Init and OnDisable build their keys from this one name; a different name on removal would leave
// the listener in place.
constexpr const char* kEmpRelayKey = "EmpBtn.RefreshUI";
}

EmpBtn::~EmpBtn() = default;

std::type_index EmpBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

void EmpBtn::Init() {
  if (!_saveModel && BindScope()) _saveModel = ThisScope()->Get<MaroviaSaveModel>(false);
  const sys::EventKey key{this, kEmpRelayKey};
  engine::Ref<EmpBtn> self(this);
  // A repeated Init replaces its own listener here rather than adding a second one.
  PropertyAnimaManager::I().RemoveEmpPropertyChanged(key);
  PropertyAnimaManager::I().ListenEmpPropertyChanged(key, [self](MaroviaCommon::PropertyChange c, bool anim) {
    if (EmpBtn* b = self.Get()) b->RefreshUI(c, anim);
  });
  // Drawing without animation also sets InitEmpNum, so the first animated change counts from the
  // real total and not from 0.
  RefreshUI(MaroviaCommon::PropertyChange::None, false);
  // Certificates are sold for diamonds, so the counter leads to the diamond page.
  Utils::OnClick(empBtn.Get(), [self] {
    EmpBtn* b = self.Get();
    if (!b) return;
    if (auto* shop = b->ThisScope() ? b->ThisScope()->Get<ShopPanelUIExecutor>(false) : nullptr)
      shop->Show({static_cast<int32_t>(MaroviaCommon::GoodsType::diamond)});
  });
}

void EmpBtn::Write(int32_t value) {
  InitEmpNum = value;
  if (engine::Text* t = empText.Get()) t->SetText(std::to_string(value));
}

void EmpBtn::RefreshUI(MaroviaCommon::PropertyChange, bool anim) {
  if (anim) {
    EmpConAnimation();
    return;
  }
  Write(_saveModel ? _saveModel->GetEmployeeCertificate() : 0);
}

void EmpBtn::EmpConAnimation() {
  // The running count is stopped so that it cannot overwrite the steps of the new one.
  if (countTween_) countTween_->Kill();
  engine::Ref<EmpBtn> self(this);
  const int32_t to = _saveModel ? _saveModel->GetEmployeeCertificate() : 0;
  countTween_ = TweenTools::ToiL(InitEmpNum, to, CountDua, [self](int32_t v, bool end) {
    EmpBtn* b = self.Get();
    if (!b) return;
    // The closing step takes the total from the model. If a count from 5 to 8 is under way and the
    // total becomes 9, it closes on 9.
    b->Write(end && b->_saveModel ? b->_saveModel->GetEmployeeCertificate() : v);
  });
  countTween_->SetDelay(CountDelay);
}

// After this, changes no longer reach the counter until Init is called again.
void EmpBtn::OnDisable() { PropertyAnimaManager::I().RemoveEmpPropertyChanged({this, kEmpRelayKey}); }

void EmpBtn::OnDestroy() {
  if (countTween_) countTween_->Kill();
}

void EmpBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("empText", empText);
  f.Reference("empBtn", empBtn);
  f.Reference("GasIconTween", GasIconTween);
}

ENGINE_TEMPLATE_COMPONENT(EmpBtn, "EmpBtn");

}  // namespace Marovia
