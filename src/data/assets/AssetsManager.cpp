#include "data/assets/AssetsManager.h"

#include "data/abtest/ABTestManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/res/ResSubSystem.h"

namespace Marovia {

AssetsManager::AssetsManager() { SchemeBConfigs(); }

void AssetsManager::OnInit() {
  if (!ThisScope()) return;
  resSubSystem = ThisScope()->Get<Vosk::ResSubSystem>(true);
  _saveModel = ThisScope()->Get<MaroviaSaveModel>(false);
}

void AssetsManager::Disposeable(bool disposing) { AbstractSystem::Disposeable(disposing); }

int32_t AssetsManager::MergeUnlockType() const { return static_cast<int32_t>(ABTestManager::ABType_MergeUnlock()); }

void AssetsManager::CorrectSavedLevel(int32_t maxLv) {
  if (_saveModel) _saveModel->CorrectionMaroviaLv(maxLv);
}

}  // namespace Marovia
