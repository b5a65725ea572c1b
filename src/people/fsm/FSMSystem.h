#pragma once
// A person's state machine: the states in the order added, switched by their exact name.
// Run(name) starts the machine (current = previous = that state); Perform(name) switches, even
// to the current state (its OnExit and OnEnter run again); an unknown name is logged and the
// state stays. Without a current state, messages and updates are ignored.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Args.h"

namespace Marovia {

class FSMState;

class FSMSystem {
 public:
  static constexpr const char* MissingStateLog = "找不到此状态: ";

  FSMSystem();
  ~FSMSystem();

  // The machine owns its states; a null state is an argument-null error, the same one twice is
  // kept once.
  void Add(std::shared_ptr<FSMState> state);
  void Run(const std::string& name);
  void Perform(const std::string& name);
  void HandleMessage(int32_t cmd, const sys::Args& msg);
  void Update();

  std::string CurStateName() const;
  std::string PreStateName() const;
  FSMState* CurState() const { return _curState; }
  FSMState* PreState() const { return _preState; }
  const std::vector<std::shared_ptr<FSMState>>& States() const { return _states; }

 private:
  FSMState* Find(const std::string& name) const;

  std::vector<std::shared_ptr<FSMState>> _states;
  FSMState* _curState = nullptr;
  FSMState* _preState = nullptr;
};

}  // namespace Marovia
