#pragma once
// Drives the UI the way a finger would, for tests and the runner: finds a widget by path
// ("Canvas/Panel/Button", active objects from a root), and taps, drags or holds the centre of its
// rectangle through Input and the event system, stepping engine frames (a tap is a down frame and
// an up frame). What receives the tap is whatever the raycast finds on top at that point, so a
// covered widget is not reached. An event system is created when there is none.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace engine {

class UiTestDriver {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  static GameObject* Find(const std::string& path);
  // Centre of the object's rectangle in screen pixels; empty when it has no RectTransform.
  static std::optional<Vector2> ScreenCenter(const GameObject* go);
  // The top raycast hit at a screen point (null: nothing).
  static GameObject* HitAt(Vector2 screenPoint);

  // Taps the widget's centre; returns the object the tap landed on (null when the path names no
  // object or nothing was hit). A warning is logged when it landed on something else.
  static GameObject* Tap(const std::string& path, float frameTime = kFrameTime);
  static GameObject* TapAt(Vector2 screenPoint, float frameTime = kFrameTime);
  // Taps a scene object where the main camera shows its position (its 2D collider is found by the
  // camera's raycaster); returns the object the tap landed on, with a warning when it is another
  // one or nothing. Null, with a warning, when there is no main camera.
  static GameObject* TapWorld(const GameObject* go, float frameTime = kFrameTime);
  // Presses at the widget's centre, moves by `delta` in `steps` frames, lifts. False when the
  // path names no object.
  static bool Drag(const std::string& path, Vector2 delta, int32_t steps = 5, float frameTime = kFrameTime);
  static void DragAt(Vector2 from, Vector2 to, int32_t steps = 5, float frameTime = kFrameTime);
  // Holds the finger down for `seconds` of frames, then lifts.
  static bool LongPress(const std::string& path, float seconds, float frameTime = kFrameTime);
  // The phone's back key: down for a frame, up the next.
  static void PressBack(float frameTime = kFrameTime);

  static void EnsureEventSystem();
};

}  // namespace engine
