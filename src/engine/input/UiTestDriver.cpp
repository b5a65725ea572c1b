/*
 * Plays taps, drags, long presses and the back key by queueing simulated input and stepping the
 * engine, one step for each change of the finger or key. Calls that name an object only work out a
 * screen point from it and press there, so whatever lies on top gets the input. The steps have run
 * when a call returns, and handlers may have destroyed objects by then.
 */
#include "engine/input/UiTestDriver.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

GameObject* UiTestDriver::Find(const std::string& path) { return GameObject::Find(path); }

// Takes the rectangle's local centre to world space, then to the screen through the canvas's event
// camera; the camera stays null without a canvas. Empty for a null object or one without a
// RectTransform.
std::optional<Vector2> UiTestDriver::ScreenCenter(const GameObject* go) {
  if (!go) return std::nullopt;
  auto* rt = dynamic_cast<RectTransform*>(go->transform());
  if (!rt) return std::nullopt;
  // Brings the canvases up to date before the rectangle is read.
  Canvas::ForceUpdateCanvases();
  Camera* cam = nullptr;
  if (Canvas* c = go->GetComponentInParent<Canvas>(true)) cam = c->eventCamera();
  Vector3 world = rt->TransformPoint(Vector3(rt->rect().center()));
  return RectTransformUtility::WorldToScreenPoint(cam, world);
}

void UiTestDriver::EnsureEventSystem() {
  if (EventSystem::current()) return;
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

GameObject* UiTestDriver::HitAt(Vector2 point) {
  EnsureEventSystem();
  Canvas::ForceUpdateCanvases();
  auto hits = EventSystem::current()->RaycastAll(point);
  return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

// Raycasts before pressing, because the handlers may change what lies at the point. The Ref turns
// the result into null when a handler destroys the object.
GameObject* UiTestDriver::TapAt(Vector2 point, float frameTime) {
  GameObject* hit = HitAt(point);
  Ref<GameObject> hitRef(hit);
  int32_t finger = Input::SimulateTouchDown(point);
  Engine::Step(frameTime);
  Input::SimulateTouchUp(point, finger);
  Engine::Step(frameTime);
  return hitRef.Get();
}

GameObject* UiTestDriver::Tap(const std::string& path, float frameTime) {
  GameObject* go = Find(path);
  auto center = ScreenCenter(go);
  if (!center) {
    Debug::LogWarning("UiTestDriver: no UI object at '" + path + "'");
    return nullptr;
  }
  Ref<GameObject> target(go);
  GameObject* hit = TapAt(*center, frameTime);
  // A hit on a descendant, such as the label inside a button, counts as reaching the target.
  if (hit && target && !hit->transform()->IsChildOf(target->transform())) {
    Debug::LogWarning("UiTestDriver: the tap on '" + path + "' landed on '" + hit->name() + "'");
  } else if (!hit) {
    Debug::LogWarning("UiTestDriver: the tap on '" + path + "' hit nothing");
  }
  return hit;
}

GameObject* UiTestDriver::TapWorld(const GameObject* go, float frameTime) {
  Camera* cam = Camera::main();
  if (!go || !cam) {
    Debug::LogWarning("UiTestDriver: no scene object or no main camera to tap with");
    return nullptr;
  }
  Ref<GameObject> target(const_cast<GameObject*>(go));
  // Only x and y are used; the raycast decides what is in front at that point.
  const Vector3 screen = cam->WorldToScreenPoint(go->transform()->position());
  GameObject* hit = TapAt(Vector2(screen.x, screen.y), frameTime);
  if (!hit) {
    Debug::LogWarning("UiTestDriver: the tap on scene object '" + go->name() + "' hit nothing");
  } else if (target && !hit->transform()->IsChildOf(target->transform())) {
    Debug::LogWarning("UiTestDriver: the tap on scene object '" + target->name() + "' landed on '" + hit->name() + "'");
  }
  return hit;
}

void UiTestDriver::DragAt(Vector2 from, Vector2 to, int32_t steps, float frameTime) {
  EnsureEventSystem();
  // At least one step, as the loop divides by it.
  if (steps < 1) steps = 1;
  int32_t finger = Input::SimulateTouchDown(from);
  Engine::Step(frameTime);
  // Each move gets its own frame, since moves queued together would merge. From x 0 to 100 in 4
  // steps the finger passes 25, 50, 75 and 100, and it lifts a frame later at the end point.
  for (int32_t i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    Input::SimulateTouchMove(Vector2::LerpUnclamped(from, to, t), finger);
    Engine::Step(frameTime);
  }
  Input::SimulateTouchUp(to, finger);
  Engine::Step(frameTime);
}

bool UiTestDriver::Drag(const std::string& path, Vector2 delta, int32_t steps, float frameTime) {
  auto center = ScreenCenter(Find(path));
  if (!center) {
    Debug::LogWarning("UiTestDriver: no UI object at '" + path + "'");
    return false;
  }
  DragAt(*center, *center + delta, steps, frameTime);
  return true;
}

bool UiTestDriver::LongPress(const std::string& path, float seconds, float frameTime) {
  auto center = ScreenCenter(Find(path));
  if (!center) {
    Debug::LogWarning("UiTestDriver: no UI object at '" + path + "'");
    return false;
  }
  EnsureEventSystem();
  int32_t finger = Input::SimulateTouchDown(*center);
  Engine::Step(frameTime);
  // Runs after the frame of the press and rounds up to whole frames: 0.6 seconds at 0.25 a frame
  // holds for three.
  for (float held = 0.0f; held < seconds; held += frameTime) Engine::Step(frameTime);
  Input::SimulateTouchUp(*center, finger);
  Engine::Step(frameTime);
  return true;
}

void UiTestDriver::PressBack(float frameTime) {
  Input::SimulateKeyPress(KeyCode::Escape);
  // The first step reports the key down, the second its release, which had to wait a frame.
  Engine::Step(frameTime);
  Engine::Step(frameTime);
}

}  // namespace engine
