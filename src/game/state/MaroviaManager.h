#pragma once
// The ship-wide state: load-ready, game speed and the pause mark. So far only the flags; the pause
// by owner, the speed-up and the building mode come with the game-state issue.
#include <string>

#include "common/managers/Manager.h"

namespace Marovia {

class MaroviaManager : public Manager {
 public:
  static MaroviaManager& I() { return ManagerInstance<MaroviaManager>::I(); }
  MaroviaManager() = default;

  void Init() override {}
  void OnUpdate(float) override {}

  // False until the main panel opens; never cleared afterwards.
  bool LoadReady = false;
  bool PauseMark = false;
  float GameSpeed = 1.0f;

 protected:
  void Disposeable(bool) override {}

 private:
  std::string _gamePauseId;
};

}  // namespace Marovia
