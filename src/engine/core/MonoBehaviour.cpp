/*
 * Hosts a behaviour's coroutines and its table of named message handlers. The behaviour and the
 * returned handle share each routine's state.
 */
#include "engine/core/MonoBehaviour.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

MonoBehaviour::MonoBehaviour() { isMono_ = true; }

MonoBehaviour::~MonoBehaviour() {
  // Moved out first, so a ForgetRoutine call during Detach would edit the member and not the list
  // being walked.
  auto routines = std::move(routines_);
  routines_.clear();
  for (auto& r : routines) r->Detach();
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
  if (!routine) return {};
  if (!IsAlive() || !gameObject() || !gameObject()->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
    return {};
  }
  auto state = std::make_shared<detail::RoutineState>(routine.Release(), this);
  // Listed before the first step, so a StopAllCoroutines call made from inside that step already
  // finds it.
  routines_.push_back(state);
  state->Step();
  return Coroutine(state);
}

void MonoBehaviour::StopCoroutine(const Coroutine& routine) {
  // An empty handle, or one hosted by another behaviour, is ignored.
  if (routine.state() && routine.state()->host() == this) routine.state()->Stop();
}

void MonoBehaviour::StopAllCoroutines() {
  // Walks a copy, which keeps the states alive and the iteration valid if stopping one removes it
  // from routines_.
  auto routines = routines_;
  for (auto& r : routines) r->Stop();
}

size_t MonoBehaviour::RunningCoroutineCount() const {
  size_t n = 0;
  for (auto& r : routines_) n += r->finished() ? 0 : 1;
  return n;
}

void MonoBehaviour::ForgetRoutine(detail::RoutineState* state) {
  std::erase_if(routines_, [state](const std::shared_ptr<detail::RoutineState>& r) { return r.get() == state; });
}

void MonoBehaviour::RegisterMessage(const std::string& method, MessageHandler handler) {
  for (auto& [name, h] : messages_) {
    if (name == method) {
      // Replacing in place keeps a name from appearing twice, so the lookups can stop at their
      // first match.
      h = std::move(handler);
      return;
    }
  }
  messages_.emplace_back(method, std::move(handler));
}

void MonoBehaviour::UnregisterMessage(const std::string& method) {
  std::erase_if(messages_, [&](const auto& m) { return m.first == method; });
}

bool MonoBehaviour::HasMessage(const std::string& method) const {
  for (auto& m : messages_)
    if (m.first == method && m.second) return true;
  return false;
}

bool MonoBehaviour::ReceiveMessage(const std::string& method, const std::string& text) {
  for (auto& [name, h] : messages_) {
    if (name == method && h) {
      auto handler = h;  // the handler may unregister itself
      handler(text);
      return true;
    }
  }
  return false;
}

}  // namespace engine
