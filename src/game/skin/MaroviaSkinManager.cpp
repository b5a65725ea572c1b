#include "game/skin/MaroviaSkinManager.h"

namespace Marovia {

MaroviaSkinManager::~MaroviaSkinManager() = default;

}  // namespace Marovia
