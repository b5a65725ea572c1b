// Registrations of the game scope, in their fixed order: the models, the dispatcher, the assets, the
// scene and its camera, module 2 and the pass models. Kept apart so that no one source builds every
// service the scope holds.
#include "game/scope/MaroviaLifetimeScope.h"

#include "activities/module/ActivityModule.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/scene/SceneCreator.h"
#include "game/scope/MaroviaDispatcher.h"
#include "seasonal/pass/EdPassCardPanelUIExecutor.h"
#include "seasonal/pass/EdPassExpBuyPanelUIExecutor.h"
#include "seasonal/pass/EdPassVipCardBuyPanelUIExecutor.h"
#include "seasonal/pass/EdPassCardModelManager.h"
#include "seasonal/pass/EdPassCardSysManager.h"
#include "seasonal/pass/TimePassCardModelManager.h"
#include "seasonal/pass/TimePassCardSysManager.h"
#include "utility/pathfinding/TilemapSettingsModel.h"

namespace Marovia {

void MaroviaLifetimeScope::AddModels() {
  // Models, the dispatcher, the assets, the scene and its camera, module 2 and the pass models.
  Add(std::make_shared<Utility::TilemapSettingsModel>()).As<Vosk::IModel>();
  Add(std::make_shared<MaroviaSaveModel>()).As<Vosk::IModel, Vosk::ITick>();
  Add(std::make_shared<MaroviaGlobalSettingsModel>()).As<Vosk::IModel>();
  Add(std::make_shared<MaroviaDispatcher>()).AsImplementedInterfaces();
  Add(std::make_shared<AssetsManager>()).As<Vosk::ISystem>();
  Add(std::make_shared<SceneCreator>()).As<Vosk::IExecutor>();
  Add(std::make_shared<DeckJPSUtility>()).As<Vosk::IUtility, Vosk::IUpdate>();
  Add(std::make_shared<SceneViewCtrl>()).As<Vosk::IExecutor, Vosk::IUpdate, Vosk::ILateUpdate>();
  Add(std::make_shared<ActivityModule>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EdPassCardModelManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<EdPassCardSysManager>()).As<Vosk::ISystem>();
  Add(std::make_shared<EdPassCardPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EdPassExpBuyPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EdPassVipCardBuyPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<TimePassCardModelManager>()).As<Vosk::IModel>();
  Add(std::make_shared<TimePassCardSysManager>()).As<Vosk::ISystem, Vosk::IUpdate>();
}

}  // namespace Marovia
