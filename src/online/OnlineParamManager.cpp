#include "online/OnlineParamManager.h"

#include "data/assets/AssetsManager.h"
#include "data/settings/GlobalSettings.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

OnlineParamManager::Limits::~Limits() = default;

void OnlineParamManager::Init(Vosk::ILifeScope* scope) {
  auto* assets = scope ? scope->Get<AssetsManager>(false) : nullptr;
  const GlobalSettings* settings = assets ? assets->GlobalSettings.get() : nullptr;
  if (!settings) return;
  Limits& limits = State();
  limits.coin = settings->CoinAdLimit;
  limits.stamina = settings->StaminaAdLimit;
  limits.diamond = settings->DiamondAdLimit;
  limits.staff = settings->staffAdLimit;
}

}  // namespace Marovia
