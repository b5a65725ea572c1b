/*
 * Keeps one shared state of touches, keys, pointer position and scroll, which changes as a frame
 * begins. The Simulate calls append to a queue; BeginFrame first ages what the previous frame
 * left, then applies the queue in order and puts back the events that must wait for a later frame.
 * The getters read the result, so their answers hold until the next BeginFrame. The multi-touch
 * switch is the exception: it acts at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/ui/UiRuntime.h"
#include "runtime/core/StaticState.h"

namespace engine {

namespace {

// One queued event. The touch kinds use finger and mostly position, the key kinds use key, and a
// scroll uses position and delta; unused members keep their defaults. Up lifts the finger where it
// last was, while UpAt moves it to position first.
struct Pending {
  enum class Kind { Down, Move, Up, UpAt, Cancel, KeyDown, KeyUp, Scroll } kind;
  int32_t finger = 0;
  Vector2 position;
  KeyCode key = KeyCode::None;
  Vector2 delta;
};

struct InputState {
  std::deque<Pending> queue;
  // In the order the fingers went down. The front one plays the mouse and is the one reported
  // without multi-touch, so the order must be kept. An ended touch stays for one frame.
  std::vector<Touch> touches;
  // Fingers given out by SimulateTouchDown and not yet lifted (by the feeder's view).
  std::set<int32_t> allocated;
  // Fingers refused while multi-touch was off: their moves and up are dropped.
  std::set<int32_t> ignored;
  // A key is in held from press to release, but in down or up for a single frame.
  std::set<KeyCode> held, down, up;
  bool multiTouch = true;
  Vector2 mouse;
  Vector2 scroll;
};

InputState& State() { return sys::Singleton<InputState>::I(); }

void Enqueue(Pending p) {
  UiRuntime::I();  // the frame hook that takes the queue
  State().queue.push_back(p);
}

// The result points into the vector, so adding or erasing a touch invalidates it.
Touch* FindTouch(InputState& s, int32_t finger) {
  for (auto& t : s.touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

// Also covers multi-touch being switched off while several fingers are down: the others stay
// tracked but hidden, and show again once it is switched on.
std::vector<Touch> Reported(const InputState& s) {
  if (s.multiTouch || s.touches.size() <= 1) return s.touches;
  return {s.touches.front()};
}

}  // namespace

int32_t Input::touchCount() { return static_cast<int32_t>(Reported(State()).size()); }

Touch Input::GetTouch(int32_t index) {
  auto list = Reported(State());
  if (index < 0 || index >= static_cast<int32_t>(list.size())) throw std::out_of_range("Index out of bounds.");
  return list[static_cast<size_t>(index)];
}

std::vector<Touch> Input::touches() { return Reported(State()); }
bool Input::multiTouchEnabled() { return State().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

Vector3 Input::mousePosition() {
  Vector2 m = State().mouse;
  return {m.x, m.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() { return State().scroll; }

bool Input::GetMouseButtonDown(int32_t button) {
  auto& s = State();
  return button == 0 && !s.touches.empty() && s.touches.front().phase == TouchPhase::Began;
}

bool Input::GetMouseButton(int32_t button) {
  auto& s = State();
  return button == 0 && !s.touches.empty();
}

bool Input::GetMouseButtonUp(int32_t button) {
  auto& s = State();
  if (button != 0 || s.touches.empty()) return false;
  TouchPhase p = s.touches.front().phase;
  return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

bool Input::GetKeyDown(KeyCode key) { return State().down.count(key) != 0; }
bool Input::GetKey(KeyCode key) { return State().held.count(key) != 0; }
bool Input::GetKeyUp(KeyCode key) { return State().up.count(key) != 0; }
bool Input::anyKeyDown() { return !State().down.empty() || GetMouseButtonDown(0); }
bool Input::anyKey() { return !State().held.empty() || GetMouseButton(0); }

int32_t Input::SimulateTouchDown(Vector2 position) {
  auto& s = State();
  // Takes the lowest gap: with 0 and 2 given out, the loop stops at 1.
  int32_t id = 0;
  while (s.allocated.count(id)) ++id;
  s.allocated.insert(id);
  Enqueue({Pending::Kind::Down, id, position, KeyCode::None, {}});
  return id;
}

void Input::SimulateTouchMove(Vector2 position, int32_t fingerId) {
  Enqueue({Pending::Kind::Move, fingerId, position, KeyCode::None, {}});
}

void Input::SimulateTouchUp(int32_t fingerId) {
  // The id is free as soon as the up is queued, before a frame takes it. Two taps in a row can
  // thus both use finger 0; BeginFrame then spreads their four events over four frames, in order.
  State().allocated.erase(fingerId);
  Enqueue({Pending::Kind::Up, fingerId, {}, KeyCode::None, {}});
}

void Input::SimulateTouchUp(Vector2 position, int32_t fingerId) {
  State().allocated.erase(fingerId);
  Enqueue({Pending::Kind::UpAt, fingerId, position, KeyCode::None, {}});
}

void Input::SimulateTouchCancel(int32_t fingerId) {
  State().allocated.erase(fingerId);
  Enqueue({Pending::Kind::Cancel, fingerId, {}, KeyCode::None, {}});
}

int32_t Input::SimulateTap(Vector2 position) {
  int32_t id = SimulateTouchDown(position);
  SimulateTouchUp(position, id);
  return id;
}

void Input::SimulateKeyDown(KeyCode key) { Enqueue({Pending::Kind::KeyDown, 0, {}, key, {}}); }
void Input::SimulateKeyUp(KeyCode key) { Enqueue({Pending::Kind::KeyUp, 0, {}, key, {}}); }

void Input::SimulateKeyPress(KeyCode key) {
  SimulateKeyDown(key);
  SimulateKeyUp(key);
}

void Input::SimulateScroll(Vector2 position, Vector2 delta) {
  Enqueue({Pending::Kind::Scroll, 0, position, KeyCode::None, delta});
}

bool Input::HasPendingEvents() { return sys::Singleton<InputState>::Exists() && !State().queue.empty(); }

void Input::BeginFrame() {
  // Asking Exists first avoids creating the state in a run that never touched input.
  if (!sys::Singleton<InputState>::Exists()) return;
  auto& s = State();
  float dt = Time::unscaledDeltaTime();
  // Ended touches have been visible for their one frame. They go before the queue is read, so that
  // a queued down can use the same finger id again.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    // Stationary is what a touch reports unless an event below changes it, and it is also the
    // phase that lets a finger lift this frame.
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero;
    t.deltaTime += dt;
  }
  s.down.clear();
  s.up.clear();
  s.scroll = Vector2::zero;

  // Fingers and keys that may change no more this frame. All their further events go to later,
  // since letting one through would put it ahead of those already waiting.
  std::set<int32_t> blockedFingers;
  std::set<KeyCode> blockedKeys;
  std::deque<Pending> later;
  std::deque<Pending> queue;
  // Leaves the shared queue empty, so that at the end it receives just the postponed events.
  queue.swap(s.queue);
  for (size_t i = 0; i < queue.size(); ++i) {
    Pending e = queue[i];
    switch (e.kind) {
      case Pending::Kind::Scroll: {
        s.mouse = e.position;
        s.scroll += e.delta;
        break;
      }
      case Pending::Kind::KeyDown:
      case Pending::Kind::KeyUp: {
        if (blockedKeys.count(e.key)) {
          later.push_back(e);
          break;
        }
        if (e.kind == Pending::Kind::KeyDown) {
          // A repeated down of a held key is not new to the set and reports nothing; the release
          // of a key that is not held is dropped in the same way.
          if (s.held.insert(e.key).second) {
            s.down.insert(e.key);
            blockedKeys.insert(e.key);
          }
        } else if (s.held.erase(e.key)) {
          s.up.insert(e.key);
          blockedKeys.insert(e.key);
        }
        break;
      }
      default: {
        if (blockedFingers.count(e.finger)) {
          later.push_back(e);
          break;
        }
        Touch* t = FindTouch(s, e.finger);
        if (e.kind == Pending::Kind::Down) {
          if (t) break;  // already down
          if (!s.multiTouch && !s.touches.empty()) {
            s.ignored.insert(e.finger);
            break;
          }
          Touch nt;
          nt.fingerId = e.finger;
          nt.position = nt.rawPosition = e.position;
          nt.phase = TouchPhase::Began;
          s.touches.push_back(nt);
          blockedFingers.insert(e.finger);
          break;
        }
        if (s.ignored.count(e.finger)) {
          // The up or cancel ends the refusal, so a later down with this id is judged afresh.
          if (e.kind != Pending::Kind::Move) s.ignored.erase(e.finger);
          break;
        }
        if (!t) break;
        if (e.kind == Pending::Kind::Move) {
          // The press has to be seen at its own position for one frame, so the move waits, and so
          // does everything after it for this finger.
          if (t->phase == TouchPhase::Began) {
            blockedFingers.insert(e.finger);
            later.push_back(e);
            break;
          }
          // Summed because several moves can merge in one frame: x going from 10 to 14 and then to
          // 20 gives 4 + 6 = 10.
          t->deltaPosition += e.position - t->position;
          t->position = e.position;
          t->phase = TouchPhase::Moved;
          t->deltaTime = 0.0f;
          break;
        }
        // Up or cancel: a finger that already changed this frame lifts on the next one.
        if (t->phase != TouchPhase::Stationary) {
          blockedFingers.insert(e.finger);
          later.push_back(e);
          break;
        }
        if (e.kind == Pending::Kind::UpAt) {
          t->deltaPosition += e.position - t->position;
          t->position = e.position;
        }
        t->phase = e.kind == Pending::Kind::Cancel ? TouchPhase::Canceled : TouchPhase::Ended;
        blockedFingers.insert(e.finger);
        break;
      }
    }
  }
  for (auto& e : later) s.queue.push_back(e);
  // A finger on the screen overrides the position a scroll has set; with no touches the last
  // position stays.
  if (!s.touches.empty()) s.mouse = s.touches.front().position;
}

}  // namespace engine
