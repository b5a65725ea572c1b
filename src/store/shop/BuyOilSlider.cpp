/*
 * Turns a handle position into a whole number of fuel units and reports it. Init works out the
 * pixels per unit and the handle's left limit, then places the bars, the handle and the cost mark.
 * Drags and clicks both go through MoveHandleTo, which clamps the position and calls OilChanged.
 * OilChanged derives the amount from the handle alone, redraws and runs the callback, so the
 * handle's position is the source of truth. Init has to come before input, as the limits are zero
 * until then.
 */
#include "store/shop/BuyOilSlider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

BuyOilSlider::~BuyOilSlider() = default;
std::type_index BuyOilSlider::LifeScopeType() const { return Vosk::GameScopeType(); }

// Reads the fuel from the save on each call, so it can differ from the amount given to Init.
// Without a scope or a save it counts as 0.
int32_t BuyOilSlider::PlayerOil() const {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  return save ? save->GetOil() : 0;
}

// With an area 400 wide, a capacity of 100 and 30 units in the tank, a unit is 4 wide, the
// handle's left limit is 120 and at most 70 can be added; a proposal of 90 is cut to 70.
void BuyOilSlider::Init(int32_t curOil, int32_t costOil, int32_t addOil, int32_t maxOil,
                        std::function<void(int32_t)> addOilCb) {
  if (maxOil < 0) throw std::invalid_argument("BuyOilSlider: the tank's capacity is negative");
  if (blueBar) blueBar->gameObject()->SetActive(false);
  _addOilCb = std::move(addOilCb);
  _maxOil = maxOil;
  _costOil = costOil;
  _defaultRedBarW = redBar ? redBar->sizeDelta().x : 0.0f;
  const float areaW = sliderArea ? sliderArea->rect().width : 0.0f;
  // A tank of no size has no units to draw.
  _eachW = maxOil > 0 ? areaW / static_cast<float>(maxOil) : 0.0f;
  if (addOilText) addOilText->SetText("+0");
  curOil = std::clamp(curOil, 0, maxOil);
  _canAddMaxOil = std::max(0, maxOil - curOil);
  _minX = _eachW * static_cast<float>(curOil);
  if (greenBar) greenBar->SetSizeDelta({_eachW * static_cast<float>(curOil) + _defaultRedBarW, greenBar->sizeDelta().y});
  const int32_t proposed = std::clamp(addOil, 0, _canAddMaxOil);
  PlaceHandle(curOil + proposed);
  const bool empty = PlayerOil() == 0;
  if (redBar) redBar->gameObject()->SetActive(empty);
  if (greenBar) greenBar->gameObject()->SetActive(!empty);
  if (leftArrow) leftArrow->SetActive(false);
  if (rightArrow) rightArrow->SetActive(curOil + proposed < maxOil);
  PlaceCostMark();
  _maxX = areaW;
  // Runs last because it reads the handle placed above. It also sets both arrows again and calls
  // the callback once with the starting amount.
  OilChanged();
}

// When the tank can't cover the voyage, the handle sits just past the start of the last unit, and
// OilChanged's rounding up restores the amount. With units 4 wide and 30 in the tank, a target of
// 50 gives x = 196.01, and (196.01 - 120) / 4 rounds up to 20.
void BuyOilSlider::PlaceHandle(int32_t amount) {
  float offset = 0.0f;
  if (_costOil >= 1 && PlayerOil() < _costOil) {
    amount = std::max(amount - 1, 0);
    offset = HandleOffset;
  }
  if (handle) handle->SetAnchoredPosition({offset + _eachW * static_cast<float>(amount), handle->anchoredPosition().y});
}

// The mark sits at the full cost when the fuel equals it exactly, otherwise one unit lower: a cost
// of 20 gives 20 or 19. At 0 it is hidden.
void BuyOilSlider::PlaceCostMark() {
  const int32_t m = PlayerOil() == _costOil ? _costOil : std::max(_costOil - 1, 0);
  if (!costMark) return;
  costMark->SetAnchoredPosition({_eachW * static_cast<float>(m) + CostMarkOffset, costMark->anchoredPosition().y});
  costMark->gameObject()->SetActive(m > 0);
}

void BuyOilSlider::OilChanged() {
  const float x = handle ? handle->anchoredPosition().x : 0.0f;
  int32_t n = 0;
  // A started unit counts as a whole one. The test on the unit width avoids dividing by zero for a
  // tank of no size.
  if (_eachW > 0.0f) n = static_cast<int32_t>(std::ceil((x - _minX) / _eachW));
  n = std::clamp(n, 0, _canAddMaxOil);
  amount_ = n;
  if (leftArrow) leftArrow->SetActive(n != 0);
  if (rightArrow) rightArrow->SetActive(n != _canAddMaxOil);
  if (addOilText) addOilText->SetText("+" + std::to_string(n));
  if (blueBar) {
    blueBar->gameObject()->SetActive(n != 0);
    const float gx = greenBar ? greenBar->anchoredPosition().x + greenBar->sizeDelta().x : 0.0f;
    blueBar->SetAnchoredPosition({gx, 0.0f});
    blueBar->SetSizeDelta({x - _minX, blueBar->sizeDelta().y});
  }
  const int32_t total = n + PlayerOil();
  if (displayOilText)
    displayOilText->SetText(sys::Format("<color=#{0}>{1}</color>/{2}",
                                        std::string(total < _costOil ? UICommon::NotEnoughCoinRedColor : UICommon::EnoughCoinGreenColor),
                                        total, _maxOil));
  if (_addOilCb) _addOilCb(n);
}

bool BuyOilSlider::PressedOnSlider(const engine::PointerEventData& eventData) const {
  engine::GameObject* pressed = eventData.rawPointerPress.Get();
  if (!pressed) pressed = eventData.pointerPressRaycast.gameObject.Get();
  if (!pressed) return false;
  return (handle && pressed == handle->gameObject()) || (sliderArea && pressed == sliderArea->gameObject());
}

// std::clamp needs its lower bound not to exceed the upper one. With a full tank, float rounding
// could put the left limit a hair above the right, hence the max.
void BuyOilSlider::MoveHandleTo(float x) {
  if (!handle) return;
  handle->SetAnchoredPosition({std::clamp(x, _minX, std::max(_minX, _maxX)), 0.0f});
  OilChanged();
}

void BuyOilSlider::OnBeginDrag(engine::PointerEventData& eventData) {
  if (PressedOnSlider(eventData)) _isDrag = true;
}

void BuyOilSlider::OnDrag(engine::PointerEventData& eventData) {
  if (!_isDrag || !handle) return;
  // The pointer's position is written first so that the anchored x can be read back, clamped and
  // applied.
  handle->SetPosition({eventData.position.x, eventData.position.y, 0.0f});
  MoveHandleTo(handle->anchoredPosition().x);
}

void BuyOilSlider::OnEndDrag(engine::PointerEventData& eventData) {
  if (PressedOnSlider(eventData)) _isDrag = false;
}

void BuyOilSlider::OnPointerClick(engine::PointerEventData& eventData) {
  if (_isDrag || !handle || !sliderArea) return;
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(sliderArea.Get(), eventData.position,
                                                                         eventData.pressEventCamera(), local))
    return;
  const engine::Rect area = sliderArea->rect();
  const engine::Rect own = handle->rect();
  const float w = area.width;
  // Finds where the handle's edges would lie relative to its anchors if it were centred on the
  // click, then takes the pivot point between them. With an area from -200 to 200, a handle 20
  // wide, anchors at 0 and a centred pivot, a click at 0 gives edges 190 and 210, so x = 200.
  const float left = local.x + own.xMin() - (area.xMin() + handle->anchorMin().x * w);
  const float right = local.x + own.xMax() - (area.xMax() - (1.0f - handle->anchorMax().x) * w);
  MoveHandleTo(left + (right - left) * handle->pivot().x);
}

void BuyOilSlider::ReadFields(const engine::ComponentFields& f) {
  f.Reference("handle", handle);
  f.Reference("sliderArea", sliderArea);
  f.Reference("costMark", costMark);
  f.Reference("greenBar", greenBar);
  f.Reference("blueBar", blueBar);
  f.Reference("redBar", redBar);
  f.Reference("addOilText", addOilText);
  f.Reference("displayOilText", displayOilText);
  f.Reference("leftArrow", leftArrow);
  f.Reference("rightArrow", rightArrow);
}

ENGINE_TEMPLATE_COMPONENT(BuyOilSlider, "BuyOilSlider");

}  // namespace Marovia
