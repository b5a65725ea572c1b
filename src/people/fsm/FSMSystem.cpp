/*
 * Holds a person's states and forwards messages and updates to the current one. States are added
 * first, Run picks the starting one, and Perform then moves between them with OnExit before
 * OnEnter.
 */
#include "people/fsm/FSMSystem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "people/fsm/FSMState.h"
#include "runtime/core/Exceptions.h"

namespace Marovia {

FSMSystem::FSMSystem() = default;
FSMSystem::~FSMSystem() = default;

void FSMSystem::Add(std::shared_ptr<FSMState> state) {
  if (!state) throw sys::ArgumentNullException("state");
  // Compares pointers, not names: two states sharing a name are both kept, and Find returns the
  // one added first.
  if (std::find(_states.begin(), _states.end(), state) != _states.end()) return;
  _states.push_back(std::move(state));
}

FSMState* FSMSystem::Find(const std::string& name) const {
  for (const auto& s : _states)
    if (s->Name == name) return s.get();
  return nullptr;
}

// Calls no OnExit on a state already running. An unknown name is not logged here but leaves both
// pointers null, which stops the machine until a valid name comes.
void FSMSystem::Run(const std::string& name) {
  FSMState* state = Find(name);
  _curState = state;
  _preState = state;
  if (state) state->OnEnter();
}

void FSMSystem::Perform(const std::string& name) {
  if (name.empty()) throw sys::ArgumentNullException("name");
  FSMState* state = Find(name);
  if (!state) {
    engine::Debug::LogWarning(std::string(MissingStateLog) + name);
    return;
  }
  // Set before OnExit, so during OnExit both pointers name the state being left; OnEnter already
  // sees the new one as current.
  _preState = _curState;
  if (_curState) _curState->OnExit();
  _curState = state;
  _curState->OnEnter();
}

void FSMSystem::HandleMessage(int32_t cmd, const sys::Args& msg) {
  if (_curState) _curState->OnHandleMessage(cmd, msg);
}

void FSMSystem::Update() {
  if (_curState) _curState->OnUpdate();
}

std::string FSMSystem::CurStateName() const { return _curState ? _curState->Name : std::string(); }
std::string FSMSystem::PreStateName() const { return _preState ? _preState->Name : std::string(); }

}  // namespace Marovia
