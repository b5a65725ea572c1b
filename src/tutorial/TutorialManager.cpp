#include "tutorial/TutorialManager.h"

namespace Marovia {

TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

void TutorialManager::StartTutorial(Rect sailBtnRect, Rect missionRect, Rect portBtnRect, Rect floor1BtnRect,
                                    Rect tutSpeedUpRect, Rect residentReplaceBtnRect, Rect employeeManagementBtnRect) {
  anchors = {sailBtnRect, missionRect, portBtnRect, floor1BtnRect, tutSpeedUpRect, residentReplaceBtnRect,
             employeeManagementBtnRect};
  ++tutorialStarts;
}
std::pair<bool, Vosk::UIExecutor*> TutorialManager::SkinMergeShop(bool show) {
  if (CurMode != MaroviaCommon::TutMode::None || !skinPanel) return {false, nullptr};
  if (show) skinPanel->Show({});
  return {true, skinPanel};
}

void TutorialManager::BuildRestaurantStep6() {}
void TutorialManager::DIYStep5() {}
void TutorialManager::DIYStep6() {}
void TutorialManager::DIYStep8(Rect) {}
void TutorialManager::DIYStep9(Rect) {}
void TutorialManager::DIYEnd() {}
void TutorialManager::ClearAreaStep4() {}
void TutorialManager::StartActivityOpenGrid(Rect) {}
void TutorialManager::ActivityOpenGrid2(Rect) {}
void TutorialManager::ActivityOpenGrid3() {}
void TutorialManager::ActivityOpenGrid4(Rect) {}
void TutorialManager::ActivityOpenGrid5(Rect) {}
void TutorialManager::ActivityOpenGrid6(Rect) {}
void TutorialManager::ActivityOpenGrid7() {}
void TutorialManager::StartActivityPuzzleMatch(Rect) {}
void TutorialManager::ActivityPuzzleMatch2() {}
void TutorialManager::ActivityPuzzleMatch3(Rect, Rect) {}
void TutorialManager::ActivityPuzzleMatch4(Rect, Rect) {}
void TutorialManager::ActivityPuzzleMatch5(Rect, Rect) {}
void TutorialManager::ActivityPuzzleMatch6() {}
void TutorialManager::ActivityPuzzleMatch7(Rect) {}
void TutorialManager::ActivityPuzzleMatch8(Rect) {}
void TutorialManager::ActivityPuzzleMatch9() {}
void TutorialManager::Leaderboard(engine::Ref<engine::Component>, engine::Ref<engine::Transform>, Rect, BigNum, Rect,
                                  Rect, std::function<void()>) {}
void TutorialManager::HideActivityTutorialText() {}

}  // namespace Marovia
