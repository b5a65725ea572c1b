#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include <string>

#include "engine/math/Vector3.h"
#include "game/scope/PendingServices.h"

namespace Marovia {

// The camera controller.
class SceneViewCtrl : public PendingExecutor, public virtual Vosk::IUpdate, public virtual Vosk::ILateUpdate {
  SYS_TYPE(SceneViewCtrl, "Marovia.SceneViewCtrl", PendingExecutor, Vosk::IUpdate, Vosk::ILateUpdate)
 public:
  void Update(float) override {}
  void OnLateUpdate(float) override {}
  // Input off (or on again) for one owner at a time.
  void Pause(bool pause, const std::string& lockId, bool resetLockId);
  bool IsPaused() const { return _pause; }
  void SetMainCamera(engine::Vector3 pos, float size);
  void SetMainCameraSize(float size);

 private:
  bool _pause = false;
  std::string _lockId;
};

}  // namespace Marovia
