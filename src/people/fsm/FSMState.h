#pragma once
// One named state of a person's state machine. The base does nothing with what it is sent; the
// people's own states give it behaviour.
#include <cstdint>
#include <string>

#include "runtime/core/Args.h"

namespace Marovia {

class Person;

class FSMState {
 public:
  explicit FSMState(std::string stateName) : _stateName(std::move(stateName)) {}
  virtual ~FSMState();

  const std::string& StateName() const { return _stateName; }
  virtual void OnEnter() {}
  virtual void OnExit() {}
  virtual void HandleMessage(int32_t cmd, const sys::Args& args);
  virtual void OnUpdate(float) {}

  Person* Owner = nullptr;

 private:
  std::string _stateName;
};

}  // namespace Marovia
