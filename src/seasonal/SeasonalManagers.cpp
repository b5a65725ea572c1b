/*
 * Holds the defaulted destructors that the paired header declares without bodies; a class added
 * there needs its definition here.
 */
#include "seasonal/SeasonalManagers.h"

namespace Marovia {

ChristmasActivityManager::~ChristmasActivityManager() = default;
EdPassCardModelManager::~EdPassCardModelManager() = default;
EdPassCardSysManager::~EdPassCardSysManager() = default;
HalloweenSysManager::~HalloweenSysManager() = default;
TimePassCardModelManager::~TimePassCardModelManager() = default;
TimePassCardSysManager::~TimePassCardSysManager() = default;

}  // namespace Marovia
