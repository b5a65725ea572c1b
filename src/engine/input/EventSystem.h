#pragma once
// Turns the frame's touches into UI events, once per frame at its start (before Update), on the
// current event system (the first enabled one). Per finger: raycast all (top hit first), down
// bubbles to the nearest IPointerDownHandler (else the click handler), a potential drag is
// announced to the nearest IDragHandler; moving pixelDragThreshold pixels from the press starts
// the drag (begin, then drag on each move), and a drag taken by another object than the pressed
// one sends that one an up and cancels its click; the up goes to the pressed object, the click
// when the finger lifts over the same click handler, drop and end drag after a drag, and an exit
// from what was under the finger. The scroll wheel goes to the nearest IScrollHandler.
// Taps are fed through Input (SimulateTap) or UiTestDriver.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/Touch.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class EventSystem : public UIBehaviour {
 public:
  EventSystem();
  ~EventSystem() override;

  // The event system that processes input (the first enabled one); null when none.
  static EventSystem* current();
  static void SetCurrent(EventSystem* system);

  int32_t pixelDragThreshold() const { return pixelDragThreshold_; }
  void SetPixelDragThreshold(int32_t px) { pixelDragThreshold_ = px < 0 ? 0 : px; }
  bool sendNavigationEvents() const { return sendNavigationEvents_; }
  void SetSendNavigationEvents(bool v) { sendNavigationEvents_ = v; }
  GameObject* firstSelectedGameObject() const { return firstSelected_.Get(); }
  void SetFirstSelectedGameObject(GameObject* go) { firstSelected_ = go; }
  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  bool alreadySelecting() const { return selecting_; }
  // Deselects the old object (IDeselectHandler) and selects the new one (ISelectHandler).
  // Ignored while a selection is being made.
  void SetSelectedGameObject(GameObject* go);
  void SetSelectedGameObject(GameObject* go, BaseEventData& eventData);

  // Hits of every enabled raycaster at the pointer's position, top first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  // Whether the pointer (a finger id; -1: the primary pointer, any finger) is over a UI object.
  bool IsPointerOverGameObject(int32_t pointerId = -1) const;
  // The live pointer data of a finger; null when it is not down.
  const PointerEventData* GetPointerData(int32_t pointerId) const;

  void OnEnable() override;
  void OnDisable() override;

  // Processes this frame's input (the frame hook calls it on the current system).
  void Process();

 private:
  PointerEventData& PointerFor(int32_t id, bool& created);
  void ProcessTouch(const Touch& touch);
  void ProcessPress(PointerEventData& data, bool pressed, bool released);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void ProcessScroll();
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
  void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);
  void ClearPointers();

  int32_t pixelDragThreshold_ = 10;
  bool sendNavigationEvents_ = true;
  Ref<GameObject> firstSelected_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
  std::map<int32_t, std::unique_ptr<PointerEventData>> pointers_;
};

}  // namespace engine
