#include "ui/ports/PortInvestInfoPanel.h"

#include <cmath>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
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
#include "framework/ui/UISystem.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/ports/PortInvestExecutors.h"
#include "ui/ports/PortInvestInfoItem.h"
#include "ui/ports/PortInvestPanel.h"

namespace Marovia {

namespace {

template <class T>
T* Service(Vosk::ILifeScope* scope) {
  return scope ? scope->Get<T>(false) : nullptr;
}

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
  for (auto& card : _items) {
    if (PortInvestInfoItem* c = card.Get()) {
      c->gameObject()->SetActive(false);
      _pool.push_back(card);
    }
  }
  _items.clear();
  auto* assets = Service<AssetsManager>(ThisScope);
  const auto* options = assets ? assets->PortInvestComfigs.Find(_portType) : nullptr;
  if (options && *options) {
    for (const PortInvertInfo& option : (*options)->Infos) {
      PortInvestInfoItem* card = nullptr;
      while (!card && !_pool.empty()) {
        card = _pool.back().Get();
        _pool.pop_back();
      }
      if (!card && portInvestInfoItem.Get()) card = engine::Instantiate(portInvestInfoItem.Get(), _contentSize.Get());
      if (!card) break;
      card->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      card->SetLifeScope(ThisScope);
      card->Init(_portType, option);
      card->gameObject()->SetActive(true);
      _items.emplace_back(card);
    }
  }
  PlayOpening();
}

void PortInvestInfoPanel::PlayOpening() {
  const int32_t count = static_cast<int32_t>(_items.size());
  for (int32_t i = 0; i < count; ++i) {
    PortInvestInfoItem* card = _items[static_cast<size_t>(i)].Get();
    if (!card) continue;
    engine::Canvas* canvas = card->gameObject()->GetComponent<engine::Canvas>();
    if (!canvas) canvas = card->gameObject()->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(count + 1 - i);
  }
  if (_showSeq) _showSeq->Kill();
  engine::RectTransform* container = _contentSize.Get();
  auto* layout = container ? container->gameObject()->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
  engine::Ref<engine::HorizontalLayoutGroup> layoutRef(layout);
  engine::Ref<PortInvestInfoPanel> self(this);
  auto apply = [self, layoutRef](float e) {
    PortInvestInfoPanel* p = self.Get();
    engine::HorizontalLayoutGroup* l = layoutRef.Get();
    if (!p || !l) return;
    engine::RectOffset padding = l->padding();
    padding.left = PortInvestPanel::StartLeft + static_cast<int32_t>((p->left - PortInvestPanel::StartLeft) * e);
    l->SetPadding(padding);
    l->SetSpacing(static_cast<float>(PortInvestPanel::StartSpacing +
                                     static_cast<int32_t>((PortInvestPanel::EndSpacing - PortInvestPanel::StartSpacing) * e)));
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
    for (auto& card : p->_items) {
      PortInvestInfoItem* c = card.Get();
      if (!c) continue;
      if (engine::Canvas* canvas = c->gameObject()->GetComponent<engine::Canvas>()) engine::Destroy(canvas);
      c->gameObject()->SetActive(false);
      c->gameObject()->SetActive(true);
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
