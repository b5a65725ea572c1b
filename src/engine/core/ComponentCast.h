#pragma once
// ComponentCast<T>(component): the component as a T (a class it derives from or an interface it
// implements), or null; the same answer as dynamic_cast, derived types matching a base.
//
// GetComponent and the UI's frame passes ask this of every component they visit, every frame, and
// a failed dynamic_cast walks the whole class tree comparing type names. The answer for one pair
// (the component's own type, T) never changes, so a component attached to an object carries the
// record of its own type, and that record remembers, per T, the offset the first dynamic_cast
// found (or that there is none); later casts only add the offset. Components not attached yet,
// or destroyed (their type may be half torn down), are cast with dynamic_cast itself.
// Main thread only, as the scene is.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Component;

namespace detail {

struct ComponentTypeRecord {
  static constexpr std::ptrdiff_t None = PTRDIFF_MIN;
  // (the key of a wanted type, the offset from the Component base to it, or None)
  std::vector<std::pair<const void*, std::ptrdiff_t>> casts;
};

// The record of a most-derived type; the same record for every component of that type, kept for
// the life of the program.
ComponentTypeRecord* TypeRecordOf(const std::type_info& type);

// One distinct address per wanted type.
template <class T>
inline constexpr char CastKey = 0;

}  // namespace detail

template <class T>
T* ComponentCast(Component* c);
template <class T>
const T* ComponentCast(const Component* c);

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T>
T* ComponentCast(Component* c) {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_base_of_v<U, Component>) {
    return c;
  } else {
    if (!c) return nullptr;
    detail::ComponentTypeRecord* record = c->typeRecord_;
    if (!record || c->destroyed_) return dynamic_cast<T*>(c);
    const void* key = &detail::CastKey<U>;
    const auto base = reinterpret_cast<std::intptr_t>(c);
    for (const auto& [k, offset] : record->casts) {
      if (k != key) continue;
      return offset == detail::ComponentTypeRecord::None ? nullptr : reinterpret_cast<T*>(base + offset);
    }
    T* p = dynamic_cast<T*>(c);
    record->casts.emplace_back(key, p ? reinterpret_cast<std::intptr_t>(p) - base : detail::ComponentTypeRecord::None);
    return p;
  }
}

template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<const T>(const_cast<Component*>(c));
}

}  // namespace engine
