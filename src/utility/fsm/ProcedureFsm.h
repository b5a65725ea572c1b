#pragma once
// Steps through its states in the order they were added.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "utility/fsm/FiniteStateMachine.h"

namespace Utility {

class ProcedureFsm {
 public:
  void AddNode(const std::shared_ptr<IFsmNode>& node);
  // Runs from the first name added (nothing when none).
  void Run();
  void Update();
  void Switch(const std::string& nodeName);
  // To the next name in order; from no current state to the first. Nothing on the last.
  void SwitchNext();
  // To the previous name in order; nothing on the first.
  void SwitchLast();

  std::string Current() const;
  std::string Previous() const;

 private:
  int32_t CurrentIndex() const;

  std::vector<std::string> _nodeNames;
  FiniteStateMachine _fsm;
};

}  // namespace Utility
