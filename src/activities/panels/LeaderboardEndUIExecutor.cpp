/*
 * Ties the executor to LeaderboardEndPanel through PanelType; its constructor passes false to
 * ActivityPopUpExecutor, where LeaderboardEntryUIExecutor passes true.
 */
#include "activities/panels/LeaderboardEndUIExecutor.h"

#include "activities/panels/ActivityEndPanels.h"

namespace Marovia {

LeaderboardEndUIExecutor::LeaderboardEndUIExecutor() : ActivityPopUpExecutor(false) {}
LeaderboardEndUIExecutor::~LeaderboardEndUIExecutor() = default;
const sys::TypeInfo& LeaderboardEndUIExecutor::PanelType() const { return sys::TypeOf<LeaderboardEndPanel>(); }

}  // namespace Marovia
