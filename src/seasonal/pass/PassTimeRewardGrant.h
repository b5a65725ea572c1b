#pragma once
// The goods both online-time passes grant on a claim (coins, diamonds, fuel, employee
// certificates, visitors, investment, role shreds, player heads), with the pop-ups each queues:
// the reward pop-up carrying a request of the pass's kind, or the new-role reveal of a joining
// visitor. Kinds the passes handle themselves, or cannot grant, give nothing here.
#include <cstdint>
#include <vector>

#include "common/enums/GameEnums.h"
#include "framework/ui/PanelPopData.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

struct PassTimeReward {
  MaroviaCommon::GoodsType GoodsType{};
  int32_t GoodsValue = 0;
  int32_t GoodsId = 0;
};

// Grants one reward in `scope` (reason `halloween_pass`); false when the kind is none of the
// above. The pop-ups to queue are appended to `pops`.
bool GrantPassTimeReward(Vosk::ILifeScope* scope, const PassTimeReward& reward, MaroviaCommon::GetRewardPanelType panel,
                         std::vector<Vosk::PanelPopData>& pops);

}  // namespace Marovia
