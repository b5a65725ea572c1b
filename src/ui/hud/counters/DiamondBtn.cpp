/*
 * Shows the diamond total as text and opens the shop when tapped. Init looks up the save model,
 * subscribes to diamond changes and draws the total; each later change arrives in RefreshUI, which
 * writes it at once or starts a count. Both routes end in Write, which keeps InitDiamondNum equal
 * to the number last written, and the next count starts from there. OnDisable ends the
 * subscription, and Init is what sets it up again.
 */
#include "ui/hud/counters/DiamondBtn.h"

#include "common/managers/PropertyAnimaManager.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/ITutorialGuide.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "store/shop/ShopPanelUIExecutor.h"

namespace Marovia {

DiamondBtn::~DiamondBtn() = default;

std::type_index DiamondBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

void DiamondBtn::Init(std::function<void()> action, bool isClick) {
  // The lookup runs until a model is found and is then skipped. Without a model the counter draws
  // 0.
  if (!_saveModel && BindScope()) _saveModel = ThisScope()->Get<MaroviaSaveModel>(false);
  action_ = std::move(action);
  isClick_ = isClick;
  const sys::EventKey key{this, "DiamondBtn.RefreshUI"};
  engine::Ref<DiamondBtn> self(this);
  // Removing the key first leaves one listener when Init runs again, so a change is not handled
  // twice.
  PropertyAnimaManager::I().RemoveDiamondPropertyChanged(key);
  PropertyAnimaManager::I().ListenDiamondPropertyChanged(key, [self](MaroviaCommon::PropertyChange c, bool anim) {
    if (DiamondBtn* b = self.Get()) b->RefreshUI(c, anim);
  });
  RefreshUI(MaroviaCommon::PropertyChange::None, false);
  Utils::OnClick(diamondBtn.Get(), [self] {
    DiamondBtn* b = self.Get();
    if (!b || !b->isClick_) return;
    // A guide's overlay stands above every panel: a shop opened under it could be neither seen
    // nor closed, and the guide would wait on a button the shop covers.
    if (ITutorialGuide::Runs(b->ThisScope())) return;
    // The caller's action runs before the shop opens, and an empty action does not stop the shop
    // from opening.
    if (b->action_) b->action_();
    if (auto* shop = b->ThisScope() ? b->ThisScope()->Get<ShopPanelUIExecutor>(false) : nullptr)
      shop->Show({static_cast<int32_t>(MaroviaCommon::GoodsType::diamond)});
  });
}

void DiamondBtn::Write(int32_t value) {
  InitDiamondNum = value;
  if (engine::Text* t = diamondText.Get()) t->SetText(std::to_string(value));
}

void DiamondBtn::RefreshUI(MaroviaCommon::PropertyChange, bool anim) {
  if (anim) {
    DiamondConAnimation();
    return;
  }
  Write(_saveModel ? _saveModel->GetDiamond() : 0);
}

void DiamondBtn::DiamondConAnimation() {
  if (!diamondText) return;
  // Two counts running together would both write the text, so the earlier one is stopped first.
  if (countTween_) countTween_->Kill();
  engine::Ref<DiamondBtn> self(this);
  const int32_t to = _saveModel ? _saveModel->GetDiamond() : 0;
  // Each step is remembered as written, so a count restarted half way goes on from what shows.
  countTween_ = TweenTools::ToiL(InitDiamondNum, to, CountDua, [self](int32_t v, bool end) {
    DiamondBtn* b = self.Get();
    if (!b) return;
    // The last step reads the model again instead of using the target. In a count from 100 to 150,
    // if the total drops to 140 meanwhile, the last write is 140.
    b->Write(end && b->_saveModel ? b->_saveModel->GetDiamond() : v);
  });
  countTween_->SetDelay(CountDelay);
}

void DiamondBtn::OnDisable() { PropertyAnimaManager::I().RemoveDiamondPropertyChanged({this, "DiamondBtn.RefreshUI"}); }

void DiamondBtn::OnDestroy() {
  if (countTween_) countTween_->Kill();
}

void DiamondBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("diamondText", diamondText);
  f.Reference("diamondBtn", diamondBtn);
  f.Reference("GasIconTween", GasIconTween);
}

ENGINE_TEMPLATE_COMPONENT(DiamondBtn, "DiamondBtn");

}  // namespace Marovia
