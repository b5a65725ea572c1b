#include "tutorial/TutorialManager.h"

namespace Marovia {

TutorialManager::~TutorialManager() = default;

}  // namespace Marovia
