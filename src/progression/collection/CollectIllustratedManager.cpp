#include "progression/collection/CollectIllustratedManager.h"

#include "common/records/RewardRecords.h"
#include "data/records/CollectionRecords.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/MainPanelMsg.h"

namespace Marovia {

CollectIllustratedManager::~CollectIllustratedManager() = default;

void CollectIllustratedManager::RefreshEntranceTip() {
  auto* hud = ThisScope() ? ThisScope()->Get<MainUIExecutor>(false) : nullptr;
  Send(hud, MainPanelMsg::RefreshCollectTip, false);
}

}  // namespace Marovia
