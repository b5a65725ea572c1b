/*
 * Fills the scope "Main" in one pass: Configure sets the language, registers each system, executor
 * and model under the interfaces it is found by, and leaves the wiring that needs a built scope to
 * a build callback. That callback hands the device's load task count to the resource system and
 * adds the game module to the module system. The game module comes from a factory held in a
 * singleton, so a replacement must be set before Configure runs.
 */
#include "framework/startup/GameLifetimeScope.h"

#include "common/i18n/I18n.h"
#include "framework/loading/LoadingExecutor.h"
#include "framework/module/ModuleSystem.h"
#include "framework/performance/Performance.h"
#include "framework/res/ResSystem.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/startup/FlashScreenExecutor.h"
#include "framework/startup/MainDispatcher.h"
#include "framework/storage/StorageBackground.h"
#include "framework/storage/StorageSystem.h"
#include "framework/ui/UISystem.h"
#include "game/module/MaroviaModule.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "runtime/core/StaticState.h"

namespace Marovia {

namespace {
// A type of its own gives the factory its own singleton slot.
struct FactoryHolder {
  GameLifetimeScope::GameModuleFactory factory;
};
}  // namespace

void GameLifetimeScope::SetGameModuleFactory(GameModuleFactory factory) {
  sys::Singleton<FactoryHolder>::I().factory = std::move(factory);
}

void GameLifetimeScope::Configure() {
  StagioSDK::I18n::Init(StagioSDK::SystemLanguageExtend::ChineseSimplified());

  Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
  auto moduleSystem = std::make_shared<Vosk::ModuleSystem>();
  Register(moduleSystem).As<Vosk::ISystem>();
  auto resSystem = std::make_shared<Vosk::ResSystem>();
  Register(resSystem).As<Vosk::ISystem>();
  Register(std::make_shared<Vosk::UISystem>()).As<Vosk::ISystem, Vosk::ITick, Vosk::IUpdate>();
  Register(std::make_shared<MainDispatcher>()).AsImplementedInterfaces();
  auto& factory = sys::Singleton<FactoryHolder>::I().factory;
  // An unset factory and a factory that returns null both end in the plain MaroviaModule, so the
  // registration below does not get a null module.
  std::shared_ptr<MaroviaModule> marovia = factory ? factory() : nullptr;
  if (!marovia) marovia = std::make_shared<MaroviaModule>();
  Register(marovia).As<Vosk::IExecutor>();
  Register(std::make_shared<FlashScreenExecutor>()).As<Vosk::IExecutor>();
  Register(std::make_shared<Vosk::LoadingExecutor>()).As<Vosk::IExecutor>();
  auto storage = std::make_shared<Vosk::StorageSystem>();
  Vosk::WriteInBackground(*storage);  // the frame does not wait for the disk
  Register(storage).As<Vosk::ISystem, Vosk::IFixedUpdate>();
  Register(std::make_shared<RemoteAssetPackMgr>()).As<Vosk::IExecutor, Vosk::IUpdate>();

  // "Prepare" ranked the device; "Main" reaches it only through its parent.
  std::weak_ptr<Vosk::ModuleSystem> weakModules = moduleSystem;
  // The callback captures weak pointers, so that storing it does not by itself keep these objects
  // alive; each one is locked again, and tested where it is used, when the callback runs.
  std::weak_ptr<Vosk::ResSystem> weakRes = resSystem;
  std::weak_ptr<MaroviaModule> weakMarovia = marovia;
  RegisterBuildCallback([this, weakModules, weakRes, weakMarovia] {
    auto res = weakRes.lock();
    if (auto* performance = Get<Vosk::Performance>(true); performance && res)
      res->LoadTaskCount = performance->LoadTaskCount();
    if (auto modules = weakModules.lock()) modules->AddModule(Vosk::ModuleType::Marovia, weakMarovia.lock());
  });
}

GameLifetimeScope::~GameLifetimeScope() = default;

}  // namespace Marovia
