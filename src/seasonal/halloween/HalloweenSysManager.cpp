#include "seasonal/halloween/HalloweenSysManager.h"

#include <string>

#include "engine/core/Debug.h"

namespace Marovia {

HalloweenSysManager::~HalloweenSysManager() = default;

void HalloweenSysManager::OnUserBuyPassCardSucceed(int32_t days, HalloweenCardType card) {
  engine::Debug::LogWarning("HalloweenSysManager: the pass card of day " + std::to_string(days) + " (" +
                            sys::EnumToString(card) + ") is bought, but no pass model keeps it");
}

}  // namespace Marovia
