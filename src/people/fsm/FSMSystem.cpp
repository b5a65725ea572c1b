#include "people/fsm/FSMSystem.h"

namespace Marovia {

FSMState::~FSMState() = default;
void FSMState::HandleMessage(int32_t, const sys::Args&) {}

FSMSystem::~FSMSystem() = default;

void FSMSystem::Add(std::unique_ptr<FSMState> state) {
  if (!state || Find(state->StateName())) return;
  state->Owner = _owner;
  _states.push_back(std::move(state));
}

FSMState* FSMSystem::Find(const std::string& name) const {
  for (const auto& s : _states)
    if (s->StateName() == name) return s.get();
  return nullptr;
}

void FSMSystem::Run(const std::string& name) {
  FSMState* next = Find(name);
  if (!next) return;
  if (_cur) _cur->OnExit();
  _cur = next;
  _cur->OnEnter();
}

void FSMSystem::HandleMessage(int32_t cmd, const sys::Args& args) {
  if (_cur) _cur->HandleMessage(cmd, args);
}

void FSMSystem::OnUpdate(float deltaTime) {
  if (_cur) _cur->OnUpdate(deltaTime);
}

}  // namespace Marovia
