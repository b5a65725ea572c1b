#pragma once
// Bases of the role objects: Init turns into OnInit.
#include <any>

#include "framework/scope/Scope.h"

namespace Vosk {

class AbstractSystem : public Scope, public virtual ISystem {
  SYS_TYPE(AbstractSystem, "Vosk.AbstractSystem", Scope, ISystem)
  AbstractSystem();
  ~AbstractSystem() override;
 public:
  void Init() override { OnInit(); }

 public:
  virtual void OnInit() = 0;
};

class AbstractModel : public Scope, public virtual IModel {
  SYS_TYPE(AbstractModel, "Vosk.AbstractModel", Scope, IModel)
  AbstractModel();
  ~AbstractModel() override;
 public:
  void Init() override { OnInit(); }

 public:
  virtual void OnInit() = 0;
};

class AbstractUtility : public Scope, public virtual IUtility {
  SYS_TYPE(AbstractUtility, "Vosk.AbstractUtility", Scope, IUtility)
  ~AbstractUtility() override;
 public:
  void Init() override { OnInit(); }

 public:
  virtual void OnInit() = 0;
};

// Subclasses implement Invoke and the three-argument InvokeReturn; they add
// `using AbstractExecutor::InvokeReturn;` so that the two-argument form stays visible.
class AbstractExecutor : public Scope, public virtual IExecutor {
  SYS_TYPE(AbstractExecutor, "Vosk.AbstractExecutor", Scope, IExecutor)
  AbstractExecutor();
  ~AbstractExecutor() override;
 public:
  void Init() override { OnInit(); }
  // The interface form hands the module a null default.
  std::any InvokeReturn(int32_t msgID, const sys::Args& args) override { return InvokeReturn(msgID, std::any(), args); }
  void Invoke(int32_t msgID, const sys::Args& args) override = 0;
  virtual std::any InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args& args) = 0;

 public:
  virtual void OnInit() = 0;
};

}  // namespace Vosk
