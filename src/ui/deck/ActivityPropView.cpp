/*
 * Shows one activity's item count, bar and full state, and passes taps to a stored handler. Init
 * sets the activity, which picks the icon and later decides whether progress also goes to the HUD.
 * SetPropNum and Collect share RefreshPropNum, which writes the count, hands the progress to
 * SetProgress and then switches the full and not-full parts. Collect adds an icon flight once the
 * new counts are on screen.
 */
#include "ui/deck/ActivityPropView.h"

#include <algorithm>

#include "activities/carousel/MainPanelManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tilemap/Animator.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "framework/scope/Send.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "framework/scope/GameScopeType.h"
#include "framework/scope/ScopeService.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/Args.h"
#include "ui/UiShown.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/deck/DeckViewCommon.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/NumMeshRenderer.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

ActivityPropView::~ActivityPropView() = default;

std::type_index ActivityPropView::LifeScopeType() const { return Vosk::GameScopeType(); }

std::string ActivityPropView::IconName(mc::ActivityId id) {
  switch (id) {
    case mc::ActivityId::PuzzleMatch: return BottleIconName;
    case mc::ActivityId::GridBasedGame: return GridIconName;
    default: return {};
  }
}

mc::GoodsType ActivityPropView::FlightGoods(mc::ActivityId id) {
  switch (id) {
    case mc::ActivityId::GridBasedGame: return mc::GoodsType::GridProp;
    case mc::ActivityId::PuzzleMatch: return mc::GoodsType::BottleProp;
    default: return mc::GoodsType::None;
  }
}

void ActivityPropView::Init(std::function<void()> onClick, mc::ActivityId id, int32_t type) {
  _onClick = std::move(onClick);
  activityId = id;
  buildingType = type;
  if (ScaleButton2D* button = btn.Get()) {
    engine::Ref<ActivityPropView> self(this);
    // The button keeps this handler, so it holds a checked Ref instead of a raw pointer to the
    // view.
    button->Init([self] {
      if (ActivityPropView* v = self.Get()) v->OnClick();
    });
  }
  // The view starts hidden, and none of the methods here turns its object back on; the owner does
  // that when there is something to show.
  gameObject()->SetActive(false);
  auto* assets = Vosk::Service<AssetsManager>(thisScope_);
  const std::string name = IconName(id);
  // An activity without an icon name gives a null sprite, which is still set on both renderers, so
  // an icon from an earlier Init doesn't linger.
  std::shared_ptr<engine::Sprite> sp = assets && !name.empty() ? assets->GetCommonSprite(name) : nullptr;
  if (SpriteMeshRenderer* r = iconSprite.Get()) r->SetTexture(sp);
  if (SpriteMeshRenderer* r = fullIconSprite.Get()) r->SetTexture(sp);
}

void ActivityPropView::UpdateText() {
  const bool cn = Utils::IsChinese();
  SetActive(maxCn, cn);
  SetActive(maxEn, !cn);
}

void ActivityPropView::SetProgress(float progress) {
  // Only the upper end is capped: 1.4 becomes 1, while 0.5 passes unchanged. The bar, progressMain
  // and the HUD message all get this capped value.
  const float p = std::min(progress, 1.0f);
  progressMain = p;
  if (engine::SpriteRenderer* bar = progressBar.Get()) {
    DeckViewCommon::SetBarWidth(bar, p);
    bar->gameObject()->SetActive(true);
  }
  if (activityId != mc::ActivityId::GridBasedGame && activityId != mc::ActivityId::PuzzleMatch) return;
  Send(Vosk::Service<MainUIExecutor>(thisScope_), MainPanelMsg::RefreshActivityProgress, p);
}

void ActivityPropView::RefreshPropNum(int32_t propNum, float progress, bool isMax) {
  _propNum = propNum;
  _isMax = isMax;
  const std::string text = std::to_string(propNum);
  if (NumMeshRenderer* t = propText.Get()) t->SetText(text);
  if (NumMeshRenderer* t = fullPropText.Get()) t->SetText(text);
  SetProgress(progress);
  SetActive(maxImgCon, isMax);
  SetActive(fullCon, isMax);
  SetActive(notFullCon, !isMax);
  // The icon animates only while items are waiting below the limit: 3 items with isMax false turn
  // it on, 0 items or isMax true turn it off.
  if (engine::Animator* a = iconAnimator.Get()) a->SetEnabled(!isMax && propNum > 0);
}

void ActivityPropView::SetPropNum(int32_t propNum, float progress, bool isMax) {
  RefreshPropNum(propNum, progress, isMax);
}

void ActivityPropView::Collect(int32_t propNum, float progress, mc::ActivityId id) {
  ++_collects;
  // Passing false for isMax means a handover leaves the full look. This runs before the lookups
  // below, so the counts change even when no flight can start.
  RefreshPropNum(propNum, progress, false);
  auto* entries = Vosk::Service<MainPanelManager>(thisScope_);
  // The target and the goods follow the id passed in, whereas the HUD progress sent above follows
  // the stored activityId.
  engine::Transform* target = entries ? entries->ActivityEntryBtnTrans(id) : nullptr;
  auto* flights = Vosk::Service<CoinAnimUIExecutor>(thisScope_);
  if (!target || !flights) return;
  const SpriteMeshRenderer* icon = iconSprite.Get();
  // Without a linked icon the flight starts from the view's own position.
  const engine::Vector3 from = icon ? icon->transform()->position() : transform()->position();
  flights->Show({std::any(DeckViewCommon::ToScreen(from)), std::any(TransformRef(target)),
                 sys::Box(FlightGoods(id))});
}

void ActivityPropView::OnClick() {
  if (_onClick) _onClick();
}

ENGINE_COMPONENT_FIELDS(ActivityPropView, "ActivityPropView", [](engine::FieldList<ActivityPropView>& f) {
  f.Link("iconAnimator", &ActivityPropView::iconAnimator);
  f.Link("propText", &ActivityPropView::propText);
  f.Link("fullPropText", &ActivityPropView::fullPropText);
  f.Link("progressBar", &ActivityPropView::progressBar);
  f.Link("btn", &ActivityPropView::btn);
  f.Link("iconSprite", &ActivityPropView::iconSprite);
  f.Link("fullIconSprite", &ActivityPropView::fullIconSprite);
  f.Link("notFullCon", &ActivityPropView::notFullCon);
  f.Link("fullCon", &ActivityPropView::fullCon);
  f.Link("maxImgCon", &ActivityPropView::maxImgCon);
  f.Link("maxEn", &ActivityPropView::maxEn);
  f.Link("maxCn", &ActivityPropView::maxCn);
  f.Link("Bg", &ActivityPropView::Bg);
});

}  // namespace Marovia
