#include "game/camera/SceneViewCtrl.h"

#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"

namespace Marovia {

void SceneViewCtrl::Pause(bool pause, const std::string& lockId, bool resetLockId) {
  if (resetLockId) _lockId.clear();
  if (!_lockId.empty() && _lockId != lockId) return;
  _lockId = pause ? lockId : std::string();
  _pause = pause;
}

void SceneViewCtrl::SetMainCamera(engine::Vector3 pos, float size) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  cam->transform()->SetPosition(pos);
  cam->orthographicSize = size;
}

void SceneViewCtrl::SetMainCameraSize(float size) {
  if (engine::Camera* cam = engine::Camera::main()) cam->orthographicSize = size;
}

}  // namespace Marovia
