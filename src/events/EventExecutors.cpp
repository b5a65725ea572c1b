#include "events/EventExecutors.h"

namespace Marovia {

ExtraVisitorExecutor::~ExtraVisitorExecutor() = default;
FindGoodsExecutor::~FindGoodsExecutor() = default;
FlotsamEventExecutor::~FlotsamEventExecutor() = default;
GuestGameUIExecutor::~GuestGameUIExecutor() = default;
GuestPerformancePanelExecutor::~GuestPerformancePanelExecutor() = default;
NewSceneryTwoExecutor::~NewSceneryTwoExecutor() = default;
NewSpecialRewardExecutor::~NewSpecialRewardExecutor() = default;
NewSpecialSceneryExecutor::~NewSpecialSceneryExecutor() = default;
OpenTreasurePanelExecutor::~OpenTreasurePanelExecutor() = default;
SpecialSceneryExecutor::~SpecialSceneryExecutor() = default;
VisitorTipEventExecutor::~VisitorTipEventExecutor() = default;

}  // namespace Marovia
