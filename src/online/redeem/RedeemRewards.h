#pragma once
// Grants the rewards of a redeemed code, in order, and presents them: currencies with the reason
// `cdkey` into one reward list, a pop-up of its own per role-shred reward, a toast per lobby
// manager, the collected special visitors with their reveal, then the reward list's pop-up. A
// count of 0 or less for a counted reward, or an id the game does not know where no default
// exists, is skipped and logged before anything is granted; so is a count above MaxRedeemCount,
// which no code hands out.
#include <cstdint>
#include <vector>

#include "online/redeem/BsRecords.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

constexpr int32_t MaxRedeemCount = 100'000'000;

void GrantRedeemRewards(Vosk::ILifeScope* scope, const std::vector<BsExchangeDataConfig>& configs);

}  // namespace Marovia
