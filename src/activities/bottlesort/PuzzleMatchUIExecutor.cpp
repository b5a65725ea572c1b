/*
 * Ties two executors to their panel types and answers the back key: the main screen is told to
 * hide through its panel's message, the reward list is hidden directly, and a running tutorial
 * blocks both.
 */
#include "activities/bottlesort/PuzzleMatchUIExecutor.h"

#include "activities/bottlesort/PMRewardPopPanel.h"
#include "activities/bottlesort/PuzzleMatchPanel.h"
#include "common/module/CommonModuleManager.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

namespace {

// Searches the parent scopes as well. A missing scope or module counts as no tutorial, so the back
// key still closes the panel.
bool PuzzleMatchTutorialRuns(Vosk::ILifeScope* scope) {
  auto* common = scope ? scope->Get<CommonModuleManager>(true) : nullptr;
  return common && common->CurTutMode() != MaroviaCommon::TutMode::None;
}

}  // namespace

PuzzleMatchUIExecutor::~PuzzleMatchUIExecutor() = default;
const sys::TypeInfo& PuzzleMatchUIExecutor::PanelType() const { return sys::TypeOf<PuzzleMatchPanel>(); }

bool PuzzleMatchUIExecutor::Escape() {
  if (!PuzzleMatchTutorialRuns(ThisScope())) Invoke(PuzzleMatchPanel::HidePanel, {});
  return true;
}

PMRewardPopUIExecutor::~PMRewardPopUIExecutor() = default;
const sys::TypeInfo& PMRewardPopUIExecutor::PanelType() const { return sys::TypeOf<PMRewardPopPanel>(); }

bool PMRewardPopUIExecutor::Escape() {
  if (PuzzleMatchTutorialRuns(ThisScope())) return true;
  Hide(true);
  UIExecutor::Escape();
  return true;
}

}  // namespace Marovia
