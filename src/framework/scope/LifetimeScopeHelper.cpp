/*
 * Keeps a process-wide map from concrete scope type to its live scope, together with one pause
 * flag, in a singleton state struct. Lookups hand back plain pointers that the map does not own.
 */
#include "framework/scope/LifetimeScopeHelper.h"

#include <stdexcept>
#include <vector>

#include "framework/scope/LifetimeScope.h"
#include "runtime/core/StaticState.h"
#include "runtime/core/TypeName.h"

namespace Vosk {

namespace {
struct HelperState {
  bool pause = false;
  std::unordered_map<std::type_index, LifetimeScope*> scopes;
};
HelperState& State() { return sys::Singleton<HelperState>::I(); }
}  // namespace

LifetimeScope* LifetimeScopeHelper::GetLifeScopeByType(std::type_index type) {
  auto& scopes = State().scopes;
  auto it = scopes.find(type);
  return it == scopes.end() ? nullptr : it->second;
}

bool LifetimeScopeHelper::Pause() { return State().pause; }

void LifetimeScopeHelper::SetPause(bool pause) {
  auto& s = State();
  if (s.pause == pause) return;
  s.pause = pause;
  // The pointers are copied first because SetPause announces the change, and a listener that
  // creates or disposes a scope would alter the map during the loop.
  std::vector<LifetimeScope*> live;
  for (auto& [type, scope] : s.scopes) live.push_back(scope);
  for (auto* scope : live) scope->SetPause(pause);
}

const std::unordered_map<std::type_index, LifetimeScope*>& LifetimeScopeHelper::LifetimeScopes() {
  return State().scopes;
}

void LifetimeScopeHelper::Add(std::type_index type, LifetimeScope* scope) {
  auto& scopes = State().scopes;
  if (scopes.count(type))
    throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                sys::DemangledTypeName(*&typeid(*scope)));
  scopes.emplace(type, scope);
}

void LifetimeScopeHelper::Remove(std::type_index type, const LifetimeScope* scope) {
  if (!sys::Singleton<HelperState>::Exists()) return;
  auto& scopes = State().scopes;
  auto it = scopes.find(type);
  // Only an entry pointing at this very scope is erased, so a scope refused by Add as a duplicate
  // cannot take the first one out.
  if (it != scopes.end() && it->second == scope) scopes.erase(it);
}

}  // namespace Vosk
