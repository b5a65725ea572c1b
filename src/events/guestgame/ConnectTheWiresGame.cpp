/*
 * Builds a board of coloured plugs and jacks and lets the player pair them by dragging. The
 * board's Init clones both rows and leaves the wires to a coroutine that waits for the layout.
 * OnBeginDrag picks a plug, OnDrag moves the drag item and stretches the wire, and OnEndDrag
 * connects the plug or puts it back, with _dragPlug carrying the state between them. RefreshStatus
 * counts the connected plugs and reports progress and the end to the executor. A card view shows a
 * count as lit segments, and a palette view collects its buttons and reports its own end.
 */
#include "events/guestgame/ConnectTheWiresGame.h"

#include <algorithm>
#include <cmath>

#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerEventData.h"
#include "engine/random/Random.h"
#include "engine/routine/Waits.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "events/guestgame/GuestGameManager.h"
#include "events/guestgame/GuestGameUIExecutor.h"
#include "events/guestgame/SushiGame.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "ui/UiShown.h"

namespace Marovia {

using Vosk::Service;

namespace {

// This is 180 divided by pi: atan2 answers in radians, while the rotations below are set in
// degrees.
constexpr double kWiresRadToDeg = 57.29577951308232;

// Does nothing if the image link or the manager is missing, so the image keeps the sprite it had.
void WiresSetSprite(const engine::Ref<engine::Image>& image, GuestGameManager* manager, const std::string& name) {
  if (engine::Image* img = image.Get(); img && manager) img->SetSprite(manager->GetGuestGameViewSprite(name));
}

}  // namespace

// ---- plug ----

ConnectTheWiresPlug::~ConnectTheWiresPlug() = default;
std::type_index ConnectTheWiresPlug::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(ConnectTheWiresPlug, "ConnectTheWiresPlug", [](engine::FieldList<ConnectTheWiresPlug>& f) {
  f.Link("baseImg", &ConnectTheWiresPlug::baseImg);
  f.Link("plug1Img", &ConnectTheWiresPlug::plug1Img);
  f.Link("plug2Img", &ConnectTheWiresPlug::plug2Img);
  f.Link("plugCon", &ConnectTheWiresPlug::plugCon);
  f.Link("LinePoint", &ConnectTheWiresPlug::LinePoint);
});

// Both shape images receive the sprite of the chosen style, but only the one matching the style is
// active. The base depends on the colour alone.
void ConnectTheWiresPlug::Init(ConnectTheWiresStyle style, ConnectTheWiresColor colour) {
  style_ = style;
  colour_ = colour;
  SetActive(plug1Img, style == ConnectTheWiresStyle::Style1);
  SetActive(plug2Img, style == ConnectTheWiresStyle::Style2);
  auto* manager = Service<GuestGameManager>(ThisScope());
  WiresSetSprite(baseImg, manager, GuestGameManager::PlugBaseSpriteName(colour));
  const std::string plug = GuestGameManager::PlugSpriteName(style, colour);
  WiresSetSprite(plug1Img, manager, plug);
  WiresSetSprite(plug2Img, manager, plug);
}

void ConnectTheWiresPlug::ShowPlugCon(bool show) { SetActive(plugCon, show); }

// Undoes the hiding done in OnBeginDrag when a plug is dropped away from its jack. The resting
// place is 2 units above the anchor, not zero.
void ConnectTheWiresPlug::ResetPlugCon() {
  ShowPlugCon(true);
  if (engine::RectTransform* head = plugCon.Get()) head->SetAnchoredPosition({0.0f, 2.0f});
}

// ---- jack ----

ConnectTheWiresJack::~ConnectTheWiresJack() = default;
std::type_index ConnectTheWiresJack::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(ConnectTheWiresJack, "ConnectTheWiresJack", [](engine::FieldList<ConnectTheWiresJack>& f) {
  f.Link("jackCon1", &ConnectTheWiresJack::jackCon1);
  f.Link("jackCon2", &ConnectTheWiresJack::jackCon2);
  f.Link("jack1Img", &ConnectTheWiresJack::jack1Img);
  f.Link("plug1Img", &ConnectTheWiresJack::plug1Img);
  f.Link("jack1MaskImg", &ConnectTheWiresJack::jack1MaskImg);
  f.Link("jack2Img", &ConnectTheWiresJack::jack2Img);
  f.Link("plug2Img", &ConnectTheWiresJack::plug2Img);
  f.Link("jack2MaskImg", &ConnectTheWiresJack::jack2MaskImg);
  f.Link("linePoint1", &ConnectTheWiresJack::linePoint1);
  f.Link("linePoint2", &ConnectTheWiresJack::linePoint2);
});

// Only the images of the chosen style are given sprites, because the other style's container is
// switched off.
void ConnectTheWiresJack::Init(ConnectTheWiresStyle style, ConnectTheWiresColor colour) {
  _style = style;
  colour_ = colour;
  const bool one = style == ConnectTheWiresStyle::Style1;
  SetActive(jackCon1, one);
  SetActive(jackCon2, !one);
  auto* manager = Service<GuestGameManager>(ThisScope());
  WiresSetSprite(one ? jack1Img : jack2Img, manager, GuestGameManager::JackSpriteName(style, colour));
  const engine::Ref<engine::Image>& plug = one ? plug1Img : plug2Img;
  WiresSetSprite(plug, manager, GuestGameManager::PlugSpriteName(style, colour));
  // The plug image is dressed now but stays hidden until CompleteUI shows it after a match.
  SetActive(plug, false);
  WiresSetSprite(one ? jack1MaskImg : jack2MaskImg, manager, GuestGameManager::JackMaskSpriteName(style, colour));
}

// Relies on the style kept by Init to show the plug image that was prepared there.
void ConnectTheWiresJack::CompleteUI() { SetActive(_style == ConnectTheWiresStyle::Style1 ? plug1Img : plug2Img, true); }

// May be null when the link is not set; the wire's RefreshLine accepts that and leaves the wire as
// it is.
engine::Transform* ConnectTheWiresJack::LinePoint() const {
  return (_style == ConnectTheWiresStyle::Style1 ? linePoint1 : linePoint2).Get();
}

// ---- wire ----

ConnectTheWiresLine::~ConnectTheWiresLine() = default;
std::type_index ConnectTheWiresLine::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(ConnectTheWiresLine, "ConnectTheWiresLine", [](engine::FieldList<ConnectTheWiresLine>& f) {
  f.Link("line", &ConnectTheWiresLine::line);
});

// Plain straight-line distance: from (0, 0) to (3, 4) it is 5.
float ConnectTheWiresLine::Length(float px, float py, float tx, float ty) {
  const double dx = static_cast<double>(px) - tx;
  const double dy = static_cast<double>(py) - ty;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// The vector runs from the target back to the start, and the added 90 makes 0 mean straight up.
// From (0, 0) to (0, 100), atan2 gives -90 and the result is 0; to (100, 0) it gives 180 and the
// result is 270, which points right.
float ConnectTheWiresLine::Angle(float px, float py, float tx, float ty) {
  return static_cast<float>(std::atan2(static_cast<double>(py) - ty, static_cast<double>(px) - tx) * kWiresRadToDeg + 90.0);
}

// Only the height follows the distance; the width is kept. The start is this object's own
// position, which MakeLines sets to the plug's LinePoint, so the wire must be placed before it is
// stretched.
void ConnectTheWiresLine::RefreshLine(const engine::Transform* target) {
  engine::RectTransform* rect = line.Get();
  if (!rect || !target) return;
  const engine::Vector3 p = transform()->position();
  const engine::Vector3 t = target->position();
  rect->SetSizeDelta({rect->sizeDelta().x, Length(p.x, p.y, t.x, t.y)});
  rect->SetLocalEulerAngles({0.0f, 0.0f, Angle(p.x, p.y, t.x, t.y)});
}

// ---- the plug under the finger ----

ConnectTheWiresPlugDragItem::~ConnectTheWiresPlugDragItem() = default;
std::type_index ConnectTheWiresPlugDragItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(ConnectTheWiresPlugDragItem, "ConnectTheWiresPlugDragItem",
                        [](engine::FieldList<ConnectTheWiresPlugDragItem>& f) {
                          f.Link("plug1Img", &ConnectTheWiresPlugDragItem::plug1Img);
                          f.Link("plug2Img", &ConnectTheWiresPlugDragItem::plug2Img);
                          f.Link("line", &ConnectTheWiresPlugDragItem::line);
                          f.Link("LinePoint", &ConnectTheWiresPlugDragItem::LinePoint);
                        });

// The item is switched on last, after the right shape has its sprite. OnEndDrag switches it off
// again.
void ConnectTheWiresPlugDragItem::Init(ConnectTheWiresStyle style, ConnectTheWiresColor colour) {
  const bool one = style == ConnectTheWiresStyle::Style1;
  SetActive(plug1Img, one);
  SetActive(plug2Img, !one);
  WiresSetSprite(one ? plug1Img : plug2Img, Service<GuestGameManager>(ThisScope()),
                 GuestGameManager::PlugSpriteName(style, colour));
  gameObject()->SetActive(true);
}

// The same vector as the wire's angle but turned by -90, so the two differ by half a turn and 0
// means straight down. With p (0, 0) and t (0, -100), atan2 gives 90 and the result is 0.
float ConnectTheWiresPlugDragItem::Angle(float px, float py, float tx, float ty) {
  return static_cast<float>(std::atan2(static_cast<double>(py) - ty, static_cast<double>(px) - tx) * kWiresRadToDeg - 90.0);
}

// Here p is the item's own LinePoint and the target is where the wire starts, so the stub faces
// back along the wire.
void ConnectTheWiresPlugDragItem::RefreshLine(const engine::Transform* target) {
  engine::RectTransform* stub = line.Get();
  if (!stub || !target || !LinePoint) return;
  const engine::Vector3 p = LinePoint->position();
  const engine::Vector3 t = target->position();
  stub->SetLocalEulerAngles({0.0f, 0.0f, Angle(p.x, p.y, t.x, t.y)});
}

// ---- the board ----

ConnectTheWiresView::~ConnectTheWiresView() = default;
std::type_index ConnectTheWiresView::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(ConnectTheWiresView, "ConnectTheWiresView", [](engine::FieldList<ConnectTheWiresView>& f) {
  f.Link("plugCon", &ConnectTheWiresView::plugCon);
  f.Link("jackCon", &ConnectTheWiresView::jackCon);
  f.Link("lineCon", &ConnectTheWiresView::lineCon);
  f.Link("plugObj", &ConnectTheWiresView::plugObj);
  f.Link("jackObj", &ConnectTheWiresView::jackObj);
  f.Link("lineObj", &ConnectTheWiresView::lineObj);
  f.Link("plugDragItem", &ConnectTheWiresView::plugDragItem);
});

// Takes the executor that RefreshStatus later reports to, so it must run before any drag. The
// lists are emptied first because the plugs and wires are appended to them.
void ConnectTheWiresView::Init() {
  _executor = Service<GuestGameUIExecutor>(ThisScope());
  _colors = sys::EnumValues<ConnectTheWiresColor>();
  _styleDic.clear();
  _allPlugs.clear();
  _lineDic.clear();
  Utils::ListRandom(_colors);
  for (ConnectTheWiresColor colour : _colors) {
    // The shape is drawn once for each colour and shared by its plug and its jack, which is why a
    // drop needs to compare only colours.
    const ConnectTheWiresStyle style =
        engine::Random::Range(0, 2) != 0 ? ConnectTheWiresStyle::Style2 : ConnectTheWiresStyle::Style1;
    // Stored before the check that may skip the plug, so that the jack loop finds a style for
    // every colour.
    _styleDic.emplace_back(colour, style);
    if (!plugObj || !plugCon) continue;
    engine::GameObject* go = engine::Instantiate(plugObj.Get(), plugCon.Get());
    go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    go->SetActive(true);
    if (auto* plug = go->GetComponent<ConnectTheWiresPlug>()) {
      plug->Init(style, colour);
      // Only clones that really carry the component are listed, and the length of this list is the
      // number of connections needed to finish.
      _allPlugs.emplace_back(plug);
    }
  }
  // A second shuffle gives the jacks an order of their own, so a plug does not simply face its
  // jack.
  Utils::ListRandom(_colors);
  for (ConnectTheWiresColor colour : _colors) {
    if (!jackObj || !jackCon) break;
    // The result is used without a test against end(): the first loop added an entry for every
    // colour, and the shuffle in between only reorders them.
    const auto it = std::find_if(_styleDic.begin(), _styleDic.end(), [colour](const auto& e) { return e.first == colour; });
    engine::GameObject* go = engine::Instantiate(jackObj.Get(), jackCon.Get());
    go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    go->SetActive(true);
    if (auto* jack = go->GetComponent<ConnectTheWiresJack>()) jack->Init(it->second, colour);
  }
  StartCoroutine(MakeLines());
}

// Makes one hidden wire for each plug in _allPlugs. Until this has run, LineOf returns null, so
// the drag methods test the wire before using it.
engine::Routine ConnectTheWiresView::MakeLines() {
  co_await engine::WaitForEndOfFrame{};
  // The rows are laid out by now; the wires start where the plugs stand.
  if (auto* rows = dynamic_cast<engine::RectTransform*>(plugCon.Get())) Utils::ForceRebuildLayoutImmediate(rows);
  for (const engine::Ref<ConnectTheWiresPlug>& plug : _allPlugs) {
    if (!plug || !lineObj || !lineCon) continue;
    engine::GameObject* go = engine::Instantiate(lineObj.Get(), lineCon.Get());
    go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // This position stays the fixed end of the wire, as the drag methods only change its size,
    // angle and drawing order. Taking it before the layout is rebuilt would leave wires starting
    // away from their plugs.
    if (plug->LinePoint) go->transform()->SetPosition(plug->LinePoint->position());
    go->SetActive(false);
    if (auto* wire = go->GetComponent<ConnectTheWiresLine>()) _lineDic.emplace_back(plug, engine::Ref<ConnectTheWiresLine>(wire));
  }
}

// Reads the jacks from the container's direct children, as no list of them is kept. Inactive
// children are left out, and a missing container gives an empty list.
std::vector<ConnectTheWiresJack*> ConnectTheWiresView::Jacks() const {
  std::vector<ConnectTheWiresJack*> jacks;
  if (!jackCon) return jacks;
  for (int32_t i = 0; i < jackCon->childCount(); ++i) {
    engine::GameObject* go = jackCon->GetChild(i)->gameObject();
    if (!go->activeSelf()) continue;
    if (auto* jack = go->GetComponent<ConnectTheWiresJack>()) jacks.push_back(jack);
  }
  return jacks;
}

// A linear search that compares the objects themselves. Null means the plug has no wire, or none
// yet.
ConnectTheWiresLine* ConnectTheWiresView::LineOf(const ConnectTheWiresPlug* plug) const {
  for (const auto& [p, wire] : _lineDic)
    if (p.Get() == plug) return wire.Get();
  return nullptr;
}

// Keeps the point inside the rectangle, with a margin at the top that depends on the shape. In x
// and y from -500 to 500, the point (600, 450) becomes (500, 360) for Style1 and (500, 275) for
// Style2. The std::max calls keep each upper bound from falling below its lower one, which
// std::clamp requires, so a view smaller than the margin pins y to yMin.
engine::Vector2 ConnectTheWiresView::ClampPoint(engine::Vector2 point, float xMin, float xMax, float yMin, float yMax,
                                                ConnectTheWiresStyle style) {
  const float top = yMax - (style == ConnectTheWiresStyle::Style1 ? Style1TopMargin : Style2TopMargin);
  return {std::clamp(point.x, xMin, std::max(xMin, xMax)), std::clamp(point.y, yMin, std::max(yMin, top))};
}

void ConnectTheWiresView::OnBeginDrag(engine::PointerEventData& eventData) {
  // One plug at a time: a second pointer is ignored while a drag is running.
  if (_dragPlug) return;
  // The object first pressed is preferred, because the pointer may have moved off the plug by the
  // time the drag begins. What lies under it now is only the fallback.
  engine::GameObject* under = eventData.pointerPressRaycast.gameObject.Get();
  if (!under) under = eventData.pointerCurrentRaycast.gameObject.Get();
  auto* plug = under ? under->GetComponentInParent<ConnectTheWiresPlug>() : nullptr;
  // A connected plug stays connected and cannot be picked up again.
  if (!plug || plug->CompleteMark) return;
  _dragPlug = engine::Ref<ConnectTheWiresPlug>(plug);
  plug->ShowPlugCon(false);
  if (ConnectTheWiresPlugDragItem* item = plugDragItem.Get()) item->Init(plug->Style(), plug->PlugColor());
  if (ConnectTheWiresLine* wire = LineOf(plug)) {
    wire->gameObject()->SetActive(true);
    // Last among its siblings, the wire is drawn over the others while it is dragged.
    wire->transform()->SetAsLastSibling();
  }
}

void ConnectTheWiresView::OnDrag(engine::PointerEventData& eventData) {
  ConnectTheWiresPlug* plug = _dragPlug.Get();
  if (!plug) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  engine::Vector2 point;
  // If the screen point cannot be mapped into the view, the item and the wire stay where they
  // were.
  if (!rect ||
      !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position, eventData.pressEventCamera(), point))
    return;
  const engine::Rect r = rect->rect();
  point = ClampPoint(point, r.xMin(), r.xMax(), r.yMin(), r.yMax(), plug->Style());
  ConnectTheWiresPlugDragItem* item = plugDragItem.Get();
  if (!item) return;
  // The item moves first, so that the wire and the stub below are worked out from its new position
  // and do not lag behind the finger.
  if (auto* itemRect = dynamic_cast<engine::RectTransform*>(item->transform())) itemRect->SetAnchoredPosition(point);
  if (ConnectTheWiresLine* wire = LineOf(plug)) {
    wire->RefreshLine(item->LinePoint.Get());
    item->RefreshLine(wire->transform());
  }
}

// The drop ends in one of two ways, a connection or a full return to the state before the drag.
// Both hide the drag item and clear _dragPlug.
void ConnectTheWiresView::OnEndDrag(engine::PointerEventData& eventData) {
  ConnectTheWiresPlug* plug = _dragPlug.Get();
  if (!plug) return;
  SetActive(plugDragItem, false);
  ConnectTheWiresJack* jack = Utils::UIHitted<ConnectTheWiresJack>({eventData.position.x, eventData.position.y, 0.0f});
  ConnectTheWiresLine* wire = LineOf(plug);
  if (jack && jack->JackColor() == plug->PlugColor()) {
    // The mark must be set before RefreshStatus, which counts the marks.
    plug->CompleteMark = true;
    jack->CompleteUI();
    RefreshStatus();
    if (wire) {
      wire->RefreshLine(jack->LinePoint());
      // Uses the count that RefreshStatus has just updated, so the second connection asks for
      // sibling index 2. The wire thereby gives up the top place it had during the drag.
      wire->transform()->SetSiblingIndex(_completeNum);
    }
  } else {
    plug->ResetPlugCon();
    // The wire is only hidden, not destroyed, so the next drag of this plug shows the same one
    // again.
    if (wire) wire->gameObject()->SetActive(false);
  }
  // Cleared on both paths; otherwise OnBeginDrag would refuse every later drag.
  _dragPlug = nullptr;
}

// Counts the marks afresh instead of adding one, so the number always matches the plugs. With five
// plugs, the third connection sends 3 alone, while the fifth sends 5 and then the message that
// ends the game.
void ConnectTheWiresView::RefreshStatus() {
  _completeNum = static_cast<int32_t>(
      std::count_if(_allPlugs.begin(), _allPlugs.end(), [](const auto& p) { return p && p->CompleteMark; }));
  Vosk::Send(_executor, GuestGamePanelMsg::RefreshTargetView, _completeNum);
  if (_completeNum == static_cast<int32_t>(_allPlugs.size()))
    Vosk::Send(_executor, GuestGamePanelMsg::GameAccomplishReward, true);
}

// ---- the card ----

ConnectTheWiresTarget::~ConnectTheWiresTarget() = default;
std::type_index ConnectTheWiresTarget::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(ConnectTheWiresTarget, "ConnectTheWiresTarget", [](engine::FieldList<ConnectTheWiresTarget>& f) {
  f.Link("powerRect", &ConnectTheWiresTarget::powerRect);
});

// Sets every segment on each call, so it also works when the count goes down. A count of 3 lights
// children 0 to 2 and turns the rest off; 0 turns all off, and a count above the number of
// children lights them all.
void ConnectTheWiresTarget::Refresh(int32_t completeCount) {
  if (!powerRect) return;
  for (int32_t i = 0; i < powerRect->childCount(); ++i) powerRect->GetChild(i)->gameObject()->SetActive(i < completeCount);
}

// ---- the colour palette ----

ColorPaletteView::~ColorPaletteView() = default;
std::type_index ColorPaletteView::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(ColorPaletteView, "ColorPaletteView", [](engine::FieldList<ColorPaletteView>& f) {
  f.Link("ingredientCon", &ColorPaletteView::ingredientCon);
  f.Link("PlateCon", &ColorPaletteView::PlateCon);
});

// The button list is emptied first, so calling this again does not enter the same buttons twice.
// Without ingredientCon the list stays empty.
void ColorPaletteView::Init() {
  _manager = Service<GuestGameManager>(ThisScope());
  _executor = Service<GuestGameUIExecutor>(ThisScope());
  ingredientBtns.clear();
  if (ingredientCon)
    for (IngredientItem* item : ingredientCon->gameObject()->GetComponentsInChildren<IngredientItem>(false))
      ingredientBtns.emplace_back(item);
}

// Sends the same message as a finished wire board. The executor is null until Init has fetched it,
// so Init comes first.
void ColorPaletteView::EndActivity() { Vosk::Send(_executor, GuestGamePanelMsg::GameAccomplishReward, true); }

}  // namespace Marovia
