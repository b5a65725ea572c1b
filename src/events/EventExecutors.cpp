/*
 * Defines the defaulted constructors and destructors of the panel executors out of line, so they
 * are compiled here once and not in each file that includes the header.
 */
#include "events/EventExecutors.h"

namespace Marovia {

ExtraVisitorExecutor::~ExtraVisitorExecutor() = default;
// A constructor is defined only for classes whose header declaration has one; a declaration added
// there needs its line here too.
FindGoodsExecutor::FindGoodsExecutor() = default;
FindGoodsExecutor::~FindGoodsExecutor() = default;
FlotsamEventExecutor::~FlotsamEventExecutor() = default;
GuestGameUIExecutor::GuestGameUIExecutor() = default;
GuestGameUIExecutor::~GuestGameUIExecutor() = default;
GuestPerformancePanelExecutor::~GuestPerformancePanelExecutor() = default;
NewSceneryTwoExecutor::NewSceneryTwoExecutor() = default;
NewSceneryTwoExecutor::~NewSceneryTwoExecutor() = default;
NewSpecialRewardExecutor::~NewSpecialRewardExecutor() = default;
NewSpecialSceneryExecutor::NewSpecialSceneryExecutor() = default;
NewSpecialSceneryExecutor::~NewSpecialSceneryExecutor() = default;
OpenTreasurePanelExecutor::OpenTreasurePanelExecutor() = default;
OpenTreasurePanelExecutor::~OpenTreasurePanelExecutor() = default;
SpecialSceneryExecutor::~SpecialSceneryExecutor() = default;
VisitorTipEventExecutor::VisitorTipEventExecutor() = default;
VisitorTipEventExecutor::~VisitorTipEventExecutor() = default;

}  // namespace Marovia
