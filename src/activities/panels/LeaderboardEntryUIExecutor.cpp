/*
 * Ties the executor to LeaderboardEntryPanel through PanelType; its constructor passes true to
 * ActivityPopUpExecutor, where LeaderboardEndUIExecutor passes false.
 */
#include "activities/panels/LeaderboardEntryUIExecutor.h"

#include "activities/panels/ActivityEntryPanels.h"

namespace Marovia {

LeaderboardEntryUIExecutor::LeaderboardEntryUIExecutor() : ActivityPopUpExecutor(true) {}
LeaderboardEntryUIExecutor::~LeaderboardEntryUIExecutor() = default;
const sys::TypeInfo& LeaderboardEntryUIExecutor::PanelType() const { return sys::TypeOf<LeaderboardEntryPanel>(); }

}  // namespace Marovia
