#pragma once
// What an event handler is told. Object links are Refs: a handler may destroy what another link
// names. RaycastResult is one hit of EventSystem::RaycastAll.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "runtime/core/EnumNames.h"

namespace engine {

class BaseRaycaster;
class Camera;
class EventSystem;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<BaseRaycaster> module;
  float distance = 0.0f;
  float index = 0.0f;
  // Draw order inside the canvas (higher is on top).
  int32_t depth = 0;
  int32_t sortingLayer = 0;
  int32_t sortingOrder = 0;
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;
  int32_t displayIndex = 0;

  bool isValid() const { return static_cast<bool>(gameObject) && static_cast<bool>(module); }
  void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
  virtual ~BaseEventData() = default;
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }
  EventSystem* eventSystem() const { return eventSystem_; }
  GameObject* selectedObject() const;

 private:
  EventSystem* eventSystem_;
  bool used_ = false;
};

class PointerEventData : public BaseEventData {
 public:
  SYS_ENUM_IN_CLASS(InputButton, int32_t, Left = 0, Right = 1, Middle = 2)

  using BaseEventData::BaseEventData;

  Ref<GameObject> pointerEnter;
  // The object that received the down (or would take the click), and the object under the
  // pointer at the down.
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;
  Ref<GameObject> pointerClick;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;

  bool eligibleForClick = false;
  int32_t pointerId = -1;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  float clickTime = 0.0f;
  int32_t clickCount = 0;
  Vector2 scrollDelta;
  bool useDragThreshold = true;
  bool dragging = false;
  InputButton button = InputButton::Left;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
  // The camera of the module that produced the current / the press raycast (null: overlay).
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;
};

}  // namespace engine
