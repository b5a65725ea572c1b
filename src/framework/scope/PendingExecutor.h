#pragma once
// A no-op base for a service with no behaviour of its own. Each such service is its own class
// (a scope holds one object per registered type); deriving from this base it initialises and answers as a
// no-op, so the scope and its loop lists are complete.
#include <any>
#include <cstdint>

#include "framework/scope/AbstractRoles.h"
#include "runtime/core/Args.h"

namespace Vosk {

class PendingExecutor : public AbstractExecutor {
  SYS_TYPE(PendingExecutor, "Vosk.PendingExecutor", AbstractExecutor)
  PendingExecutor();
  ~PendingExecutor() override;
 public:
  using AbstractExecutor::InvokeReturn;
  void OnInit() override {}
  void Invoke(int32_t, const sys::Args&) override {}
  // Nothing to answer: the caller's default.
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }
};

}  // namespace Vosk
