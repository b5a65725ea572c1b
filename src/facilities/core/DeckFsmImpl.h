#pragma once
// The deck controller that decides where a free visitor goes, reached through I(). The decisions
// come with the facility framework; so far it takes its set-up and its delayed step.
#include <cstdint>

#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class MaroviaBodyCtrl;
class Visitor;

class DeckFsmImpl {
 public:
  static DeckFsmImpl& I() { return sys::Singleton<DeckFsmImpl>::I(); }
  virtual ~DeckFsmImpl();

  virtual void Init(Vosk::ILifeScope* scope, MaroviaBodyCtrl* body);
  // Frame seconds and the same scaled by the game speed.
  virtual void OnUpdate(float deltaTime, float scaledDeltaTime);
  // Decides and queues the next task of a free visitor on deck; counted until the decisions exist.
  virtual void AssignedTask(Visitor* visitor);
  int32_t assignedTasks = 0;

 protected:
  Vosk::ILifeScope* scope_ = nullptr;
  MaroviaBodyCtrl* body_ = nullptr;
};

}  // namespace Marovia
