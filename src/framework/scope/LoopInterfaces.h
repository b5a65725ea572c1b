#pragma once
// Loop interfaces: an object listed under one is called at that timing by its scope's frame loop,
// in registration order.
#include "runtime/core/TypeName.h"

namespace Vosk {

class IInitialized {
  SYS_TYPE(IInitialized, "Vosk.IInitialized", sys::Interface)
 public:
  virtual ~IInitialized();
  virtual void Initialized() = 0;
};

class IStart {
  SYS_TYPE(IStart, "Vosk.IStart", sys::Interface)
 public:
  virtual ~IStart();
  virtual void Start() = 0;
};

class IUpdate {
  SYS_TYPE(IUpdate, "Vosk.IUpdate", sys::Interface)
 public:
  IUpdate();
  virtual ~IUpdate();
  virtual void Update(float deltaTime) = 0;
};

// The method would bear the interface's own name, which C++ reserves for constructors.
class ILateUpdate {
  SYS_TYPE(ILateUpdate, "Vosk.ILateUpdate", sys::Interface)
 public:
  virtual ~ILateUpdate();
  virtual void OnLateUpdate(float deltaTime) = 0;
};

class IFixedUpdate {
  SYS_TYPE(IFixedUpdate, "Vosk.IFixedUpdate", sys::Interface)
 public:
  IFixedUpdate();
  virtual ~IFixedUpdate();
  virtual void FixedUpdate(float fixedDeltaTime) = 0;
};

class ITick {
  SYS_TYPE(ITick, "Vosk.ITick", sys::Interface)
 public:
  ITick();
  virtual ~ITick();
  virtual void Tick(float deltaTime) = 0;
};

class ILateTick {
  SYS_TYPE(ILateTick, "Vosk.ILateTick", sys::Interface)
 public:
  virtual ~ILateTick();
  virtual void LateTick(float deltaTime) = 0;
};

}  // namespace Vosk
