#include "tutorial/TutorialManager.h"

namespace Marovia {

TutorialManager::~TutorialManager() = default;
std::pair<bool, Vosk::UIExecutor*> TutorialManager::SkinMergeShop(bool show) {
  if (CurMode != MaroviaCommon::TutMode::None || !skinPanel) return {false, nullptr};
  if (show) skinPanel->Show({});
  return {true, skinPanel};
}

}  // namespace Marovia
