// The key function of the assets manager: its vtable and the teardown of every table are built
// here, apart from the constructor, so that neither source passes the compile budget.
#include "data/assets/AssetsManager.h"

namespace Marovia {

AssetsManager::~AssetsManager() = default;

}  // namespace Marovia
