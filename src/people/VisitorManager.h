#pragma once
// The visitor manager, reached through I(): the table of visitors on board by id, their per-frame
// step and the pool they return to. Recovery and pooled creation come with the people subsystem.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class MaroviaBodyCtrl;
class Visitor;

class VisitorManager {
 public:
  static VisitorManager& I() { return sys::Singleton<VisitorManager>::I(); }
  virtual ~VisitorManager();

  virtual void Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon);
  // Every person's update, with scaled seconds.
  virtual void OnUpdate(float deltaTime);
  virtual void RecoverAllVisitor();
  virtual void BeginCreateCacheVisitor();
  // Removes the visitor from the table and hides it.
  virtual void Push(Visitor* visitor);

  // Visitors on board by id.
  sys::Dictionary<int32_t, engine::Ref<Visitor>> AllVisitors;

 protected:
  MaroviaBodyCtrl* body_ = nullptr;
  Vosk::ILifeScope* scope_ = nullptr;
  engine::Transform* tmpCon_ = nullptr;
};

}  // namespace Marovia
