#pragma once
// The camera and game pauses the small pop-ups take under their own name while shown.
#include <string>

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class PopupCamera {
 public:
  // SceneViewCtrl.Pause(pause, owner, takeOver) when the scope has a camera controller.
  static void Pause(Vosk::ILifeScope* scope, bool pause, const std::string& owner, bool takeOver = false);
  // MaroviaManager's game pause under `owner` (force: taken from any other owner).
  static void PauseGame(const std::string& owner, bool force = false);
  static void ResumeGame(const std::string& owner);
  // What a pop-up paused under `owner` given back as it closes: the camera input, then the game.
  static void Resume(Vosk::ILifeScope* scope, const std::string& owner);
};

}  // namespace Marovia
