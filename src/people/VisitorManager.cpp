#include "people/VisitorManager.h"

namespace Marovia {

VisitorManager::~VisitorManager() = default;

}  // namespace Marovia
