#pragma once
// Change-detecting setters for component properties: each stores the new value and answers true
// only when it differs from the current one.
#include <type_traits>

#include "engine/math/Color32.h"

namespace Marovia {

class SetPropertyUtilityExt {
 public:
  static bool SetColor(engine::Color32& current, engine::Color32 value) {
    if (current == value) return false;
    current = value;
    return true;
  }

  // Value types, compared by value.
  template <class T>
  static bool SetStruct(T& current, const T& value) {
    if (current == value) return false;
    current = value;
    return true;
  }

  // Handles (pointers, shared pointers, engine handles), compared by identity: both empty, or
  // the same object, is no change.
  template <class P>
  static bool SetClass(P& current, const P& value) {
    const bool currentNone = current == nullptr;
    const bool valueNone = value == nullptr;
    if ((currentNone && valueNone) || (!currentNone && current == value)) return false;
    current = value;
    return true;
  }
};

}  // namespace Marovia
