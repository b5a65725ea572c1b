/*
 * Passes a pop-up's pauses on to two separate holders, the scope's camera controller and the
 * global game manager, with the owner name as the key for both.
 */
#include "ui/hud/common/PopupCamera.h"

#include "framework/scope/ILifeScope.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"

namespace Marovia {

void PopupCamera::Pause(Vosk::ILifeScope* scope, bool pause, const std::string& owner, bool takeOver) {
  // A null scope or one without a SceneViewCtrl makes this a no-op.
  if (auto* camera = scope ? scope->Get<SceneViewCtrl>(false) : nullptr) camera->Pause(pause, owner, takeOver);
}

void PopupCamera::PauseGame(const std::string& owner, bool force) {
  if (force) {
    MaroviaManager::I().ForcePause(owner);
  } else {
    MaroviaManager::I().Pause(owner);
  }
}

void PopupCamera::ResumeGame(const std::string& owner) { MaroviaManager::I().Resume(owner); }

void PopupCamera::Resume(Vosk::ILifeScope* scope, const std::string& owner) {
  Pause(scope, false, owner);
  ResumeGame(owner);
}

}  // namespace Marovia
