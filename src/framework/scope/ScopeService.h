#pragma once
// A scope's service where the scope may be missing: the object registered under exactly T in
// `scope` (with findInParent, else in its nearest parent that has one), null without a scope.
// Refuses a singleton at compile time, as the scope's own lookup does.
#include "framework/scope/ILifeScope.h"

namespace Vosk {

template <class T>
T* Service(ILifeScope* scope, bool findInParent = false) {
  return scope ? scope->Get<T>(findInParent) : nullptr;
}

}  // namespace Vosk
