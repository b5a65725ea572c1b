#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include "game/scope/PendingServices.h"

namespace Marovia {

// The camera controller.
class SceneViewCtrl : public PendingExecutor, public virtual Vosk::IUpdate, public virtual Vosk::ILateUpdate {
  SYS_TYPE(SceneViewCtrl, "Marovia.SceneViewCtrl", PendingExecutor, Vosk::IUpdate, Vosk::ILateUpdate)
  ~SceneViewCtrl() override;
 public:
  void Update(float) override {}
  void OnLateUpdate(float) override {}
};

}  // namespace Marovia
