#include "voyage/VoyageExecutors.h"

namespace Marovia {

AssuresRewardReadMeUIExecutor::~AssuresRewardReadMeUIExecutor() = default;
AssuresTipPopUIExecutor::~AssuresTipPopUIExecutor() = default;
AssuresUIExecutor::~AssuresUIExecutor() = default;
OfflineRewardUIExecutor::~OfflineRewardUIExecutor() = default;
OfflineVisitorUIExecutor::~OfflineVisitorUIExecutor() = default;
PortExecutor::~PortExecutor() = default;
PortInvestInfoUIExecutor::~PortInvestInfoUIExecutor() = default;
PortInvestUIExecutor::~PortInvestUIExecutor() = default;
ResearchPortRewardUIExecutor::~ResearchPortRewardUIExecutor() = default;
ResidentListUIExecutor::~ResidentListUIExecutor() = default;
ResidentUIExecutor::~ResidentUIExecutor() = default;
ShipBodyLevelUpUIExecutor::~ShipBodyLevelUpUIExecutor() = default;

}  // namespace Marovia
