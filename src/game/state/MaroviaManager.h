#pragma once
// The ship-wide state: load-ready, game speed and the pause mark. So far only the flags; the pause
// by owner, the speed-up and the building mode come with the game-state issue.
#include <string>

#include "common/managers/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/body/MaroviaBodyCtrl.h"

namespace Marovia {

class MaroviaManager : public Manager {
 public:
  static MaroviaManager& I() { return ManagerInstance<MaroviaManager>::I(); }
  MaroviaManager() = default;

  void Init() override {}
  // Keeps the ship body and its holding container (the body's set-up calls it).
  void Init(MaroviaBodyCtrl* body, engine::Transform* tmpCon) {
    _body = body;
    _tmpCon = tmpCon;
  }
  MaroviaBodyCtrl* Body() const { return _body.Get(); }
  void OnUpdate(float) override {}

  // False until the main panel opens; never cleared afterwards.
  bool LoadReady = false;
  bool PauseMark = false;
  float GameSpeed = 1.0f;

 protected:
  void Disposeable(bool) override {}

 private:
  std::string _gamePauseId;
  engine::Ref<MaroviaBodyCtrl> _body;
  engine::Ref<engine::Transform> _tmpCon;
};

}  // namespace Marovia
