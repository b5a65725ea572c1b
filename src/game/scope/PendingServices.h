#pragma once
// Bases of the game scope's services whose behaviour is not built yet. Each such service is its
// own class (the scope holds one object per registered type); deriving from one of these bases
// it initialises, answers and ticks as a no-op, so the scope and its loop lists are complete
// while the services are filled in one by one.
#include <any>
#include <cstdint>

#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/core/Args.h"

namespace Marovia {

class PendingExecutor : public Vosk::AbstractExecutor {
  SYS_TYPE(PendingExecutor, "Marovia.PendingExecutor", Vosk::AbstractExecutor)
  ~PendingExecutor() override;
 public:
  using AbstractExecutor::InvokeReturn;
  void OnInit() override {}
  void Invoke(int32_t, const sys::Args&) override {}
  // Nothing to answer yet: the caller's default.
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }
};

// A panel executor before its panel exists: showing and hiding do nothing.
class PendingPanelExecutor : public PendingExecutor {
  SYS_TYPE(PendingPanelExecutor, "Marovia.PendingPanelExecutor", PendingExecutor)
  ~PendingPanelExecutor() override;
 public:
  virtual void Show(const sys::Args& = {}) {}
  void Hide(bool = false, bool = false) {}
};

class PendingSystem : public Vosk::AbstractSystem {
  SYS_TYPE(PendingSystem, "Marovia.PendingSystem", Vosk::AbstractSystem)
  ~PendingSystem() override;
 public:
  void OnInit() override {}
};

class PendingModel : public Vosk::AbstractModel {
  SYS_TYPE(PendingModel, "Marovia.PendingModel", Vosk::AbstractModel)
  ~PendingModel() override;
 public:
  void OnInit() override {}
};

class PendingUtility : public Vosk::AbstractUtility {
  SYS_TYPE(PendingUtility, "Marovia.PendingUtility", Vosk::AbstractUtility)
  ~PendingUtility() override;
 public:
  void OnInit() override {}
};

}  // namespace Marovia
