#pragma once
// The frame's touch and key state, fed by tests and the runner. Simulated events are queued and
// taken at the start of the next frame (the Messages phase), so Update sees them; each finger
// changes phase at most once a frame (a down and an up queued together give a Began frame and an
// Ended frame; several moves in one frame merge into one Moved). A finger that ended is gone the
// frame after. With multiTouchEnabled off only one finger is reported: a second finger going down
// while one is down is ignored, with its moves and its up. The first finger also plays the mouse
// (mousePosition, GetMouseButton*(0)).
#include <cstdint>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
 public:
  static int32_t touchCount();
  // The touch at `index` of this frame; throws std::out_of_range outside [0, touchCount).
  static Touch GetTouch(int32_t index);
  static std::vector<Touch> touches();
  static bool touchSupported() { return true; }
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static bool mousePresent() { return false; }
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();
  static bool GetMouseButtonDown(int32_t button);
  static bool GetMouseButton(int32_t button);
  static bool GetMouseButtonUp(int32_t button);
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();
  static bool anyKey();

  // --- feeding (tests, the runner) ---
  // A finger goes down at `position`; returns its id (the lowest free one, from 0).
  static int32_t SimulateTouchDown(Vector2 position);
  static void SimulateTouchMove(Vector2 position, int32_t fingerId = 0);
  static void SimulateTouchUp(int32_t fingerId = 0);
  static void SimulateTouchUp(Vector2 position, int32_t fingerId);
  static void SimulateTouchCancel(int32_t fingerId = 0);
  // Down and up at `position`: Began on the next frame, Ended on the one after.
  static int32_t SimulateTap(Vector2 position);
  static void SimulateKeyDown(KeyCode key);
  static void SimulateKeyUp(KeyCode key);
  // Down on the next frame, up on the one after.
  static void SimulateKeyPress(KeyCode key);
  // A scroll-wheel movement for the next frame at the pointer position.
  static void SimulateScroll(Vector2 position, Vector2 delta);
  // Whether queued events are still waiting for a frame.
  static bool HasPendingEvents();

  // Takes the queued events into this frame's state (the frame hook calls it).
  static void BeginFrame();
};

}  // namespace engine
