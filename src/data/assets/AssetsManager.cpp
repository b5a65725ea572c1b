/*
 * Owns the groups of configuration tables and links the manager to the services of its scope. The
 * constructor creates the table groups, so they exist before OnInit; OnInit then empties the icon,
 * sprite and prefab caches and looks up the services. Other code here reads the A/B switch or
 * passes a level on to the save model.
 */
#include "data/assets/AssetsManager.h"

#include "common/audio/AudioManager.h"
#include "data/abtest/ABTestManager.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/MergeTables.h"
#include "data/assets/MissionTables.h"
#include "data/assets/OfferTables.h"
#include "data/assets/SeasonalTables.h"
#include "data/assets/ShopTables.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/res/ResSubSystem.h"
#include "data/services/IContentPacks.h"
#include "seasonal/halloween/HalloweenSysManager.h"
#include "seasonal/pass/EdPassCardModelManager.h"
#include "seasonal/pass/TimePassCardSysManager.h"

namespace Marovia {

AssetsManager::AssetsManager()
    : general_(std::make_unique<::Marovia::GeneralTables>()),
      builtIn_(std::make_unique<BuiltInTables>()),
      shop_(std::make_unique<ShopTables>()),
      offers_(std::make_unique<OfferTables>()),
      collections_(std::make_unique<CollectionTables>()),
      activities_(std::make_unique<ActivityTables>()),
      missions_(std::make_unique<MissionTables>()),
      merge_(std::make_unique<MergeTables>()),
      seasonal_(std::make_unique<SeasonalTables>()) {
  // Called in the body, when every table group above already exists.
  SchemeBConfigs();
}

void AssetsManager::OnInit() {
  // The caches are emptied before the scope check, so a repeated OnInit drops old entries even
  // when there is no scope.
  _facilityIconDic.Clear();
  AllSprite.clear();
  _viewPrefabDic.Clear();
  _maroviaSkinPrefabDic.Clear();
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  // The asset set and the content-pack manager may live in a parent scope; the rest is ours.
  resSubSystem = scope->Get<Vosk::ResSubSystem>(true);
  _remoteAssetPackMgr = IContentPacks::In(scope, true);
  _saveModel = scope->Get<MaroviaSaveModel>(false);
  _audioManager = scope->Get<AudioManager>(false);
  _halloweenSysManager = scope->Get<HalloweenSysManager>(false);
  _edPassCardModelManager = scope->Get<EdPassCardModelManager>(false);
  _timePassCardSysManager = scope->Get<TimePassCardSysManager>(false);
}

void AssetsManager::Disposeable(bool disposing) {
  // Late completions of the start-up load find nothing to fill.
  AbstractSystem::Disposeable(disposing);
}

// Reads the switch on each call instead of keeping a copy, so it follows what ABTestManager::Init
// has set; A gives 0 and B gives 1.
int32_t AssetsManager::MergeUnlockType() const { return static_cast<int32_t>(ABTestManager::ABType_MergeUnlock()); }

void AssetsManager::CorrectSavedLevel(int32_t maxLv) {
  // Does nothing when OnInit found no save model.
  if (_saveModel) _saveModel->CorrectionMaroviaLv(maxLv);
}

}  // namespace Marovia
