#include "game/camera/SceneViewCtrl.h"

namespace Marovia {

SceneViewCtrl::~SceneViewCtrl() = default;

}  // namespace Marovia
