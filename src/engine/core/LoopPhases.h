#pragma once
// Which of the frame loop's per-frame callbacks a behaviour class declares. The scene lists a
// behaviour only for the phases its class overrides, so a frame walks what acts in it, not every
// object. Read from the class at compile time, where the class is known (AddComponent); a class
// whose callback cannot be inspected (hidden by an overload, declared private) counts as
// overriding it, which costs only a call.
#include <cstdint>
#include <type_traits>

namespace engine {

class MonoBehaviour;

namespace detail {

enum LoopPhase : uint8_t { kFixedLoop = 1, kUpdateLoop = 2, kLateLoop = 4, kAllLoops = 7 };

template <class T>
concept InheritsFixedUpdate = requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (MonoBehaviour::*)()>; };
template <class T>
concept InheritsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (MonoBehaviour::*)()>; };
template <class T>
concept InheritsLateUpdate = requires { requires std::is_same_v<decltype(&T::LateUpdate), void (MonoBehaviour::*)()>; };

template <class T>
constexpr uint8_t LoopPhasesOf() {
  uint8_t phases = 0;
  if constexpr (!InheritsFixedUpdate<T>) phases |= kFixedLoop;
  if constexpr (!InheritsUpdate<T>) phases |= kUpdateLoop;
  if constexpr (!InheritsLateUpdate<T>) phases |= kLateLoop;
  return phases;
}

}  // namespace detail
}  // namespace engine
