#pragma once
// A person's state machine: states by name, one current state that receives the messages.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "people/fsm/FSMState.h"

namespace Marovia {

class FSMSystem {
 public:
  explicit FSMSystem(Person* owner = nullptr) : _owner(owner) {}
  ~FSMSystem();

  // A state whose name is already held replaces nothing and is dropped.
  void Add(std::unique_ptr<FSMState> state);
  // Enters the named state (leaving the current one); an unknown name leaves the machine as it is.
  void Run(const std::string& name);
  void HandleMessage(int32_t cmd, const sys::Args& args);
  void OnUpdate(float deltaTime);
  std::string CurStateName() const { return _cur ? _cur->StateName() : std::string(); }
  FSMState* Find(const std::string& name) const;

 private:
  Person* _owner;
  std::vector<std::unique_ptr<FSMState>> _states;
  FSMState* _cur = nullptr;
};

}  // namespace Marovia
