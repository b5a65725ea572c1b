#pragma once
// A state of a FiniteStateMachine, identified by its name.
#include <string>

#include "runtime/core/Args.h"

namespace Utility {

class IFsmNode {
 public:
  virtual ~IFsmNode() = default;
  virtual std::string Name() const = 0;
  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnExit() = 0;
  virtual void OnHandleMessage(const sys::Args& datas) = 0;
};

}  // namespace Utility
