#include "ui/ports/PortInvestInfoPanel.h"

#include <cmath>
#include <string>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "ui/ports/PortBuildingPanel.h"
#include "ui/ports/PortCardRow.h"
#include "ui/ports/PortInvestExecutors.h"
#include "ui/ports/PortInvestInfoItem.h"
#include "ui/ports/PortInvestPanel.h"

namespace Marovia {

using Vosk::Service;

namespace {

}  // namespace

PortInvestInfoPanel::~PortInvestInfoPanel() = default;

ENGINE_COMPONENT_FIELDS(PortInvestInfoPanel, "PortInvestInfoPanel", [](engine::FieldList<PortInvestInfoPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &PortInvestInfoPanel::closeBtn);
  f.Link("maskBtn", &PortInvestInfoPanel::maskBtn);
  f.Link("bgImg", &PortInvestInfoPanel::bgImg);
  f.Link("_contentSize", &PortInvestInfoPanel::_contentSize);
  f.Link("portInvestInfoItem", &PortInvestInfoPanel::portInvestInfoItem);
  f.Value("showAnimDua", &PortInvestInfoPanel::showAnimDua);
});

void PortInvestInfoPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _portType = static_cast<PortType>(sys::ArgAt<int32_t>(args, 0));
  _closing = false;
  engine::Ref<PortInvestInfoPanel> self(this);
  for (engine::Button* b : {closeBtn.Get(), maskBtn.Get()}) {
    if (!b) continue;
    b->onClick().RemoveAllListeners();
    Utils::OnClick(b, [self] {
      if (PortInvestInfoPanel* p = self.Get()) p->Close();
    });
  }
  safeLeft = uiSystem ? uiSystem->GetSafeAreaLeft() : 0.0f;
  left = static_cast<int32_t>(std::ceil(safeLeft)) + LeftMargin;
  PortCardRow::Recycle(_items, _pool);
  auto* assets = Service<AssetsManager>(ThisScope);
  const auto* options = assets ? assets->PortInvestComfigs.Find(_portType) : nullptr;
  if (options && *options) {
    for (const PortInvertInfo& option : (*options)->Infos) {
      PortInvestInfoItem* card = PortCardRow::Take(_pool, portInvestInfoItem.Get(), _contentSize.Get());
      if (!card) break;
      // Named after the option's level, so that a script can pick one.
      card->gameObject()->SetName("portInvestInfoItem_" + std::to_string(option.Level));
      card->SetLifeScope(ThisScope);
      card->Init(_portType, option);
      card->gameObject()->SetActive(true);
      _items.emplace_back(card);
    }
  }
  PlayOpening();
}

void PortInvestInfoPanel::PlayOpening() {
  PortCardRow::Lift(PortCardRow::Objects(_items));
  if (_showSeq) _showSeq->Kill();
  engine::Ref<engine::RectTransform> container(_contentSize.Get());
  engine::Ref<PortInvestInfoPanel> self(this);
  auto apply = [self, container](float e) {
    if (PortInvestInfoPanel* p = self.Get()) PortCardRow::Layout(container.Get(), p->left, e);
  };
  _progress = 0.0f;
  apply(0.0f);
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::Tweens::To([self] { return self.Get() ? self->_progress : 1.0f; },
                                 [self, apply](float v) {
                                   PortInvestInfoPanel* p = self.Get();
                                   if (!p) return;
                                   p->_progress = v;
                                   apply(p->showCurve.length() > 0 ? p->showCurve.Evaluate(v) : v);
                                 },
                                 1.0f, showAnimDua));
  if (engine::Image* bg = bgImg.Get()) {
    engine::Color c = bg->color();
    c.a = 0.0f;
    bg->SetColor(c);
    seq->Join(engine::TweenFade(bg, 0.7f, showAnimDua));
  }
  seq->OnComplete([self, apply] {
    PortInvestInfoPanel* p = self.Get();
    if (!p) return;
    apply(1.0f);
    PortCardRow::Settle(PortCardRow::Objects(p->_items));
    auto* save = Service<MaroviaSaveModel>(p->ThisScope);
    auto* tutorial = Service<TutorialManager>(p->ThisScope);
    if (tutorial && !(save && save->TutorialData && save->TutorialData->PortInvest)) {
      PortInvestInfoItem* first = p->_items.empty() ? nullptr : p->_items.front().Get();
      tutorial->PortInvest5(TutorialManager::Rect(first ? first->GetInvestBtnRect() : nullptr));
    }
  });
  _showSeq = seq;
}

void PortInvestInfoPanel::Invoke(int32_t msgID, const sys::Args&) {
  if (msgID == RefreshPortInvestInfoItem) {
    for (auto& card : _items)
      if (PortInvestInfoItem* c = card.Get()) c->RefreshInvestTextColor();
  } else if (msgID == ClosePanel) {
    Close();
  }
}

void PortInvestInfoPanel::Close() {
  if (_closing) return;
  _closing = true;
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, true, true);
  } else {
    OnHide();
  }
}

void PortInvestInfoPanel::OnHide() {
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
  if (auto* tutorial = Service<TutorialManager>(ThisScope)) {
    engine::Transform* back = nullptr;
    if (auto* building = Service<PortBuildingExecutor>(ThisScope)) {
      const std::any answer = building->InvokeReturn(PortBuildingPanel::GetBackBtnRect, {});
      if (const auto* ref = std::any_cast<engine::Ref<engine::Transform>>(&answer)) back = ref->Get();
    }
    tutorial->PortInvest7(TutorialManager::Rect(dynamic_cast<engine::RectTransform*>(back)));
  }
  UIPanel::OnHide();
}

void PortInvestInfoPanel::OnDestroy() {
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
  UIPanel::OnDestroy();
}

PortInvestInfoUIExecutor::~PortInvestInfoUIExecutor() = default;
const sys::TypeInfo& PortInvestInfoUIExecutor::PanelType() const { return sys::TypeOf<PortInvestInfoPanel>(); }

bool PortInvestInfoUIExecutor::Escape() {
  if (PopupCamera::TutorialRuns(ThisScope())) return true;
  Invoke(PortInvestInfoPanel::ClosePanel, {});
  return true;
}

}  // namespace Marovia
