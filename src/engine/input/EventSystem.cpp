/*
 * Turns touches and the mouse wheel into pointer, drag, scroll and selection events on game
 * objects. Process handles each direct touch in turn: it finds the pointer state for the finger,
 * raycasts, and then runs press and release before hover and drag. That state lives in pointers_
 * from the first sight of a finger until its release and carries what was pressed, hovered and
 * dragged between calls. Handlers run synchronously in the middle of these steps and can change
 * selection, input or objects, so lists are copied before they are walked and objects are held
 * through Ref.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UiRuntime.h"

namespace engine {

GameObject* BaseEventData::selectedObject() const {
  return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
  BaseRaycaster* m = pointerCurrentRaycast.module.Get();
  return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
  BaseRaycaster* m = pointerPressRaycast.module.Get();
  return m ? m->eventCamera() : nullptr;
}

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

// The first active system in list order wins, so a system that SetCurrent put in front while
// inactive is passed over until it is enabled.
EventSystem* EventSystem::current() {
  UiRuntime* rt = UiRuntime::IfExists();
  if (!rt) return nullptr;
  for (auto& r : rt->eventSystems)
    if (EventSystem* e = r.Get(); e && e->isActiveAndEnabled()) return e;
  return nullptr;
}

void EventSystem::SetCurrent(EventSystem* system) {
  if (!system) return;
  auto& list = UiRuntime::I().eventSystems;
  // Removes the system's old place along with dead references, so the insert below cannot leave it
  // in the list twice.
  std::erase_if(list, [system](const Ref<EventSystem>& r) { return !r || r.Get() == system; });
  list.insert(list.begin(), Ref<EventSystem>(system));
}

void EventSystem::OnEnable() { UiRuntime::AddUnique(UiRuntime::I().eventSystems, this); }

// Pointer states go without any up, end-drag or exit event. A finger still down when processing
// resumes gets a new state and so counts as a fresh press.
void EventSystem::OnDisable() { ClearPointers(); }

void EventSystem::ClearPointers() { pointers_.clear(); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
  BaseEventData data(this);
  SetSelectedGameObject(go, data);
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData& data) {
  // A select or deselect handler that tries to change the selection again lands here: the call is
  // logged and ignored, and the outer change goes on.
  if (selecting_) {
    Debug::LogError("Attempting to select while already selecting an object.");
    return;
  }
  selecting_ = true;
  if (go != selected_.Get()) {
    // The old object is told while it is still the selected one; the new object is told after
    // selected_ has changed. Selecting the same object again sends neither event.
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = go;
    ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
  }
  selecting_ = false;
}

namespace {
// True when `a` lies in front of `b`. Between different raycasters, camera depth decides first,
// then the two priorities; after that come sorting layer, sorting order, depth, distance and
// index. Higher values win except for distance and index, where the lower one does.
bool Before(const RaycastResult& a, const RaycastResult& b) {
  BaseRaycaster* ma = a.module.Get();
  BaseRaycaster* mb = b.module.Get();
  if (ma != mb && ma && mb) {
    Camera* ca = ma->eventCamera();
    Camera* cb = mb->eventCamera();
    // Camera depth counts only when both raycasters have a camera; an overlay has none, so the
    // comparison moves on to the priorities.
    if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
    if (ma->sortOrderPriority() != mb->sortOrderPriority()) return ma->sortOrderPriority() > mb->sortOrderPriority();
    if (ma->renderOrderPriority() != mb->renderOrderPriority())
      return ma->renderOrderPriority() > mb->renderOrderPriority();
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Depth is compared only under one root: there, depth 5 comes before depth 2, while under
  // different roots the pair falls through to distance.
  bool sameRoot = ma && mb && ma->rootRaycaster() == mb->rootRaycaster();
  if (a.depth != b.depth && sameRoot) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}
}  // namespace

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  results.clear();
  UiRuntime* rt = UiRuntime::IfExists();
  if (!rt) return;
  UiRuntime::Prune(rt->raycasters);
  auto modules = rt->raycasters;  // a raycaster may be switched off by what it hits
  for (auto& m : modules) {
    BaseRaycaster* r = m.Get();
    if (r && r->IsActive()) r->Raycast(eventData, results);
  }
  // The stable sort keeps hits that tie on everything in the order the raycasters added them.
  std::stable_sort(results.begin(), results.end(), Before);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
  PointerEventData data(this);
  data.position = screenPoint;
  std::vector<RaycastResult> results;
  RaycastAll(data, results);
  return results;
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
  for (auto& [id, data] : pointers_) {
    // An id of -1 asks about any pointer. The wheel's event data is never stored in pointers_, so
    // only touches count here.
    if (pointerId != -1 && id != pointerId) continue;
    if (data->pointerEnter) return true;
  }
  return false;
}

// The result is owned by pointers_ and is valid only until the finger's release or ClearPointers
// erases its state.
const PointerEventData* EventSystem::GetPointerData(int32_t pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.get();
}

PointerEventData& EventSystem::PointerFor(int32_t id, bool& created) {
  // operator[] adds an empty slot for an unknown finger, and that emptiness is what reports
  // `created`. The state sits behind a unique_ptr, so its address stays the same when other
  // fingers are added.
  auto& slot = pointers_[id];
  created = !slot;
  if (!slot) {
    slot = std::make_unique<PointerEventData>(this);
    slot->pointerId = id;
  }
  return *slot;
}

void EventSystem::Process() {
  if (!IsActive()) return;
  // Copies: handlers may feed input or destroy objects while we walk.
  std::vector<Touch> touches = Input::touches();
  for (const Touch& t : touches) {
    if (t.type == TouchType::Indirect) continue;
    // Asked again for each touch because a handler of the previous one may have switched this
    // system off.
    if (!IsActive()) return;
    ProcessTouch(t);
  }
  ProcessScroll();
}

void EventSystem::ProcessTouch(const Touch& touch) {
  bool created = false;
  PointerEventData& data = PointerFor(touch.fingerId, created);
  data.Reset();
  // A finger first seen in a later phase still counts as pressed. One first seen as Ended is both
  // pressed and released, so it gets its down, up and possible click in a single call.
  bool pressed = created || touch.phase == TouchPhase::Began;
  bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  if (created) data.position = touch.position;
  // data.position still holds the previous position here, so the delta must be taken before it is
  // overwritten: from (100, 50) to (104, 50) gives (4, 0).
  data.delta = pressed ? Vector2::zero : touch.position - data.position;
  data.position = touch.position;
  data.button = PointerEventData::InputButton::Left;
  if (touch.phase == TouchPhase::Canceled) {
    // With no current hit the release finds nothing under the finger, so a canceled touch gives no
    // click, while its up and end-drag are still sent.
    data.pointerCurrentRaycast.Clear();
  } else {
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  }
  ProcessPress(data, pressed, released);
  if (!released) {
    ProcessMove(data);
    ProcessDrag(data);
  } else {
    // `data` refers into this map entry, so the erase has to be the last step.
    pointers_.erase(touch.fingerId);
  }
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
  GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject.Get();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Runs before the down event, so an object that selects itself in OnPointerDown is not
    // deselected again by the same press.
    DeselectIfSelectionChanged(currentOverGo, data);
    if (data.pointerEnter.Get() != currentOverGo) {
      HandlePointerExitAndEnter(data, currentOverGo);
      data.pointerEnter = currentOverGo;
    }
    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        currentOverGo, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // An object that handles clicks but not downs still becomes the pressed object and so gets the
    // up event.
    if (!newPressed) newPressed = newClick;
    float time = Time::unscaledTime();
    if (newPressed && newPressed == data.lastPress.Get()) {
      float diff = time - data.clickTime;
      data.clickCount = diff < 0.3f ? data.clickCount + 1 : 1;
    } else {
      data.clickCount = 1;
    }
    data.pointerPress = newPressed;
    data.rawPointerPress = currentOverGo;
    data.pointerClick = newClick;
    data.clickTime = time;
    if (newPressed) data.lastPress = newPressed;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    // Runs before any threshold test, so the handler can clear useDragThreshold and have the drag
    // begin with the first movement.
    if (GameObject* drag = data.pointerDrag.Get()) {
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
  }
  if (released) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // A click needs the same click handler under the finger at press and at release. Sliding from
    // a button's label to its icon still clicks when the button handles both; sliding onto another
    // button does not.
    if (data.pointerClick.Get() && data.pointerClick.Get() == clickHandler && data.eligibleForClick) {
      ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // The drop target hears of the drop before the dragged object hears that its drag ended. A
    // press that never became a drag sends neither.
    if (data.pointerDrag.Get() && data.dragging) {
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    if (data.pointerDrag.Get() && data.dragging) {
      ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger leaves what it was over.
    ExecuteEvents::ExecuteHierarchy<IPointerExitHandler>(data.pointerEnter.Get(),
                                                         [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    data.pointerEnter = nullptr;
  }
}

// Runs for a held finger even when it did not move, so hover also follows objects that move under
// it.
void EventSystem::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag.Get()) return;
  if (!data.dragging) {
    float threshold = static_cast<float>(pixelDragThreshold_);
    // Squared lengths are compared, which avoids a square root. With a threshold of 10, a move of
    // (6, 8) gives 36 + 64 = 100 and starts the drag; (6, 7) gives 85 and does not. The distance
    // is measured from the press, so slow movement adds up.
    bool start = !data.useDragThreshold || (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
    if (start) {
      ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
      // Set after OnBeginDrag, so that handler still sees `dragging` as false. The first OnDrag
      // follows in this same call.
      data.dragging = true;
    }
  }
  if (data.dragging) {
    // The drag takes the pointer: what was pressed gets its up and no click.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
      ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
      data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::ProcessScroll() {
  Vector2 delta = Input::mouseScrollDelta();
  if (delta.sqrMagnitude() == 0.0f) return;
  // A throwaway event that never enters pointers_, so scrolling leaves hover, press and drag
  // states alone.
  PointerEventData data(this);
  Vector3 mouse = Input::mousePosition();
  data.position = {mouse.x, mouse.y};
  data.scrollDelta = delta;
  data.pointerId = -1;
  std::vector<RaycastResult> hits;
  RaycastAll(data, hits);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                  [&](IScrollHandler& h) { h.OnScroll(data); });
}

// Only clears the selection; choosing a new one is left to the handlers. Pressing a child of the
// selected object resolves to the same select handler and keeps the selection.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
  GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  if (selectHandler != selected_.Get()) SetSelectedGameObject(nullptr, data);
}

namespace {
// Both walks start at the objects themselves, so the result is the deepest shared ancestor and may
// be `a` or `b`. Objects in separate hierarchies give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t1 = a->transform(); t1; t1 = t1->parent())
    for (Transform* t2 = b->transform(); t2; t2 = t2->parent())
      if (t1 == t2) return t1->gameObject();
  return nullptr;
}
}  // namespace

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  if (!newEnter || !data.pointerEnter.Get()) {
    // Copied because an exit handler may change the hovered list during the walk.
    auto hovered = data.hovered;
    for (auto& h : hovered)
      ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  // Nothing to do while the pointer stays on the same object; this keeps the call from ProcessMove
  // from repeating enter events.
  if (data.pointerEnter.Get() == newEnter && newEnter) return;
  GameObject* commonRoot = CommonRoot(data.pointerEnter.Get(), newEnter);
  if (GameObject* old = data.pointerEnter.Get()) {
    for (Transform* t = old->transform(); t; t = t->parent()) {
      // Shared ancestors remain hovered and get no event: going from Panel/A to Panel/B sends exit
      // to A and enter to B, and Panel hears nothing. Going from Panel to Panel/A makes Panel the
      // common root, so nothing exits.
      if (commonRoot && commonRoot->transform() == t) break;
      GameObject* go = t->gameObject();
      ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
      std::erase_if(data.hovered, [go](const Ref<GameObject>& r) { return r.Get() == go || !r; });
    }
  }
  // Changed before the enter events go out, so their handlers already see the new object in
  // pointerEnter.
  data.pointerEnter = newEnter;
  // Walks from the object upwards, so children are entered before their parents. Without a common
  // root the whole chain up to the top is entered, and each object is added to `hovered` for its
  // later exit.
  for (Transform* t = newEnter->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
    GameObject* go = t->gameObject();
    ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    data.hovered.emplace_back(go);
  }
}

}  // namespace engine
