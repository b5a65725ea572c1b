#pragma once
// Where a mission's go button leads, shared by the task card and the mission rows: for a mission
// not started, the panel, building, area or hint of its counting type; for a build or upgrade
// under way, the speed-up pop-up. `close` closes the calling panel (none for the card); it is
// called only when the player is led away.
#include <functional>

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

struct MissionItemInfo;

void MissionGoNotStarted(Vosk::ILifeScope* scope, const MissionItemInfo& item, const std::function<void()>& close);
void MissionGoUnderWay(Vosk::ILifeScope* scope, const MissionItemInfo& item, const std::function<void()>& close);

}  // namespace Marovia
