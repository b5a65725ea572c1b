/*
 * Defines the panel executors' destructors, all defaulted, so destruction adds nothing to that of
 * PendingPanelExecutor. An executor newly declared with such a destructor needs its line here, or
 * linking fails.
 */
#include "progression/ProgressionExecutors.h"

namespace Marovia {

FourStarsDetailsUIExecutor::~FourStarsDetailsUIExecutor() = default;
GuestLotteryUIExecutor::~GuestLotteryUIExecutor() = default;
IllustratedDetailsPanelUIExecutor::~IllustratedDetailsPanelUIExecutor() = default;
IllustratedPanelUIExecutor::~IllustratedPanelUIExecutor() = default;
MissionUIExecutor::~MissionUIExecutor() = default;
NewRolePanelExecutor::~NewRolePanelExecutor() = default;
RewardWheelPanelUIExecutor::~RewardWheelPanelUIExecutor() = default;
RoleShredMergeUIExecutor::~RoleShredMergeUIExecutor() = default;
SignDayPanelExecutor::~SignDayPanelExecutor() = default;

}  // namespace Marovia
