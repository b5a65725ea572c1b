#include "game/scene/SceneCreator.h"

namespace Marovia {

void SceneCreator::Invoke(int32_t msgID, const sys::Args&) {
  if (msgID == StartGameMsg) StartGame();
}

void SceneCreator::StartGame() { ++startCount_; }

}  // namespace Marovia
