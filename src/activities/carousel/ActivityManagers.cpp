#include "activities/carousel/ActivityManagers.h"

namespace Marovia {

ActivityCarouselManager::~ActivityCarouselManager() = default;
LeaderboardSimulateManager::~LeaderboardSimulateManager() = default;
MainPanelManager::~MainPanelManager() = default;

}  // namespace Marovia
