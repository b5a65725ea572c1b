#pragma once
// Role interfaces of framework objects. A scope's build finds the roles by the full names the
// type trait gives them (see TypeHelper). Interfaces are inherited virtually, so the implementation
// of a shared interface (Scope's ThisScope and Dispose) serves every role that extends it.
#include <any>
#include <cstdint>

#include "runtime/core/Args.h"
#include "runtime/core/TypeName.h"

namespace Vosk {

class ILifeScope;

class IDisposable {
  SYS_TYPE(IDisposable, "Vosk.IDisposable", sys::Interface)
 public:
  IDisposable();
  virtual ~IDisposable();
  virtual void Dispose() = 0;
};

class IBindLifeScope {
  SYS_TYPE(IBindLifeScope, "Vosk.IBindLifeScope", sys::Interface)
 public:
  IBindLifeScope();
  virtual ~IBindLifeScope();
  // The owning scope (null until bound).
  virtual ILifeScope* ThisScope() const = 0;
  virtual void SetLifeScope(ILifeScope* scope) = 0;
};

class IInit {
  SYS_TYPE(IInit, "Vosk.IInit", sys::Interface)
 public:
  IInit();
  virtual ~IInit();
  virtual void Init() = 0;
};

class ISystem : public virtual IBindLifeScope, public virtual IDisposable, public virtual IInit {
  SYS_TYPE(ISystem, "Vosk.ISystem", sys::Interface, IBindLifeScope, IDisposable, IInit)
 public:
  ISystem();
  ~ISystem() override;
};

class IModel : public virtual IBindLifeScope, public virtual IDisposable, public virtual IInit {
  SYS_TYPE(IModel, "Vosk.IModel", sys::Interface, IBindLifeScope, IDisposable, IInit)
 public:
  IModel();
  ~IModel() override;
};

class IUtility : public virtual IBindLifeScope, public virtual IDisposable, public virtual IInit {
  SYS_TYPE(IUtility, "Vosk.IUtility", sys::Interface, IBindLifeScope, IDisposable, IInit)
 public:
  ~IUtility() override;
};

class IExecutor : public virtual IBindLifeScope, public virtual IDisposable, public virtual IInit {
  SYS_TYPE(IExecutor, "Vosk.IExecutor", sys::Interface, IBindLifeScope, IDisposable, IInit)
 public:
  IExecutor();
  ~IExecutor() override;
 public:
  virtual std::any InvokeReturn(int32_t msgID, const sys::Args& args) = 0;
  virtual void Invoke(int32_t msgID, const sys::Args& args) = 0;
};

}  // namespace Vosk
