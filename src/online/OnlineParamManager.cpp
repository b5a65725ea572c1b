/*
 * Fills one shared state object: Init stores the scope's services and then ReadADLimit copies the
 * limits from the settings, after which the static getters only read them.
 */
#include "online/OnlineParamManager.h"

#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/StorageSystem.h"

namespace Marovia {

OnlineParamManager::Limits::~Limits() = default;

void OnlineParamManager::Init(Vosk::ILifeScope* scope) {
  Limits& limits = State();
  limits.storageSystem = scope ? scope->Get<Vosk::StorageSystem>(true) : nullptr;
  limits.saveModel = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  limits.assetsManager = scope ? scope->Get<AssetsManager>(false) : nullptr;
  // Must come last, since it reads the assets manager stored just above. With a null scope the
  // pointers are cleared but the limits keep their earlier values.
  ReadADLimit();
}

void OnlineParamManager::ReadADLimit() {
  Limits& limits = State();
  const GlobalSettings* settings = limits.assetsManager ? limits.assetsManager->GlobalSettings.get() : nullptr;
  if (!settings) return;
  limits.coin = settings->CoinAdLimit;
  limits.stamina = settings->StaminaAdLimit;
  limits.diamond = settings->DiamondAdLimit;
  limits.staff = settings->staffAdLimit;
}

}  // namespace Marovia
