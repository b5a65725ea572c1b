#include "game/scope/MaroviaDispatcher.h"

#include "common/module/CommonModuleManager.h"
#include "data/abtest/ABTestManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "game/scene/SceneCreator.h"

namespace Marovia {

void MaroviaDispatcher::Initialized() {
  if (initialized_) return;
  initialized_ = true;
  LoadAll([this] { StartScene(); });
}

void MaroviaDispatcher::LoadAll(const std::function<void()>& done) {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  ABTestManager::Init(scope);
  if (auto* settings = scope->Get<MaroviaGlobalSettingsModel>(false)) settings->Init();
  if (auto* save = scope->Get<MaroviaSaveModel>(false)) save->Init();
  if (auto* gateway = scope->Get<CommonModuleManager>(false)) gateway->Init();
  if (done) done();
}

void MaroviaDispatcher::StartScene() {
  Vosk::ILifeScope* scope = ThisScope();
  if (auto* creator = scope ? scope->Get<SceneCreator>(false) : nullptr) creator->Invoke(SceneCreator::StartGameMsg, {});
}

}  // namespace Marovia
