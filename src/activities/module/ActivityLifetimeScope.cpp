/*
 * Fills the activity scope with its parts. Configure makes one new object for each part and
 * registers it under the interface or interfaces it is to be found by, and each passes through
 * Add, which also notes its type name.
 */
#include "activities/module/ActivityLifetimeScope.h"

#include "activities/bottlesort/PuzzleMatchManager.h"
#include "activities/bottlesort/PuzzleMatchUIExecutor.h"
#include "activities/griddig/OpenGridActivityExecutor.h"
#include "activities/griddig/OpenGridManager.h"
#include "activities/jigsaw/JigsawPuzzleManager.h"
#include "activities/jigsaw/JigsawPuzzleUIExecutor.h"
#include "activities/leaderboard/LeaderboardManager.h"
#include "activities/leaderboard/LeaderboardUIExecutor.h"
#include "activities/module/ActivityADManager.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityCommonExecutors.h"
#include "activities/module/ActivityDispatcher.h"
#include "activities/module/ActivitySaveModel.h"
#include "framework/res/ResSubSystem.h"
#include "framework/scope/LoopInterfaces.h"

namespace Marovia {

ActivityLifetimeScope::~ActivityLifetimeScope() = default;

void ActivityLifetimeScope::Configure() {
  // Emptied first, so a repeated Configure does not list the same types twice and the names match
  // one run.
  registered_.clear();
  Add(std::make_shared<Vosk::ResSubSystem>("")).As<Vosk::ISystem>();
  Add(std::make_shared<ActivityMainExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<OpenGridActivityExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PuzzleMatchUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PMRewardPopUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<LeaderboardUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<JigsawPuzzleUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<CloseActivityUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ActivityNotEnoughExecutor>()).As<Vosk::IExecutor>();
  // The dispatcher takes part in initialisation, start, tick and update, so it is registered under
  // the interfaces it implements and not under one named role.
  Add(std::make_shared<ActivityDispatcher>()).AsImplementedInterfaces();
  Add(std::make_shared<ActivityAssetsManager>()).As<Vosk::ISystem>();
  Add(std::make_shared<LeaderboardManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PuzzleMatchManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<JigsawPuzzleManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<OpenGridManager>()).As<Vosk::IExecutor>();
  // Named for both roles: an executor that also runs in the update loop. With the executor role
  // alone, this line would not put it in that loop.
  Add(std::make_shared<ActivityADManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<ActivitySaveModel>()).As<Vosk::IModel>();
}

}  // namespace Marovia
