/*
 * Runs two independent cool-downs, each held as an end time and running flag in the saved record
 * and as a counter of seconds to show. Starting one writes all three; the matching Init method
 * works the counter out again from the stored end, which corrects it after a stretch without
 * Update. OnInit has to find the save model first, since without it the start, init and update
 * methods do nothing.
 */
#include "activities/module/ActivityADManager.h"

#include <memory>

#include "activities/module/ActivityCommonExecutors.h"
#include "activities/module/ActivityNotEnoughPanel.h"
#include "activities/module/ActivitySaveModel.h"
#include "common/time/TimeSystem.h"
#include "framework/scope/ILifeScope.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace {

// Remaining whole seconds (truncated) until `end`.
int32_t SecondsUntil(const Vosk::DateTimeEx& end) {
  const double s = (end.DateTime() - TimeSystem::GetLocalTime()).TotalSeconds();
  // An end already past gives 0, never a negative count; one 90.7 seconds ahead gives 90.
  if (s <= 0.0) return 0;
  // Clamped before the cast, because converting a double beyond the range of int32_t is undefined
  // behaviour.
  return s >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(s);
}

}  // namespace

ActivityADManager::~ActivityADManager() = default;

void ActivityADManager::OnInit() {
  if (Vosk::ILifeScope* s = ThisScope()) _saveModel = s->Get<ActivitySaveModel>(false);
}

// Looked up on first need and then kept. A failed lookup leaves the pointer null, so the next call
// tries again.
ActivityNotEnoughExecutor* ActivityADManager::PopUp() {
  if (!_notEnough && ThisScope()) _notEnough = ThisScope()->Get<ActivityNotEnoughExecutor>(false);
  return _notEnough;
}

void ActivityADManager::TellPopUp(int32_t msg) {
  if (auto* popUp = PopUp()) popUp->Invoke(msg, {});
}

// Minutes do not roll over into hours: 65 gives "01:05", 600 gives "10:00" and 3600 would give
// "60:00".
std::string ActivityADManager::CountdownText(int32_t seconds) {
  return sys::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

std::string ActivityADManager::UpdateGridActivityCDText() const { return CountdownText(gridActivityTime); }
std::string ActivityADManager::UpdateBottleActivityCDText() const { return CountdownText(bottleActivityTime); }

void ActivityADManager::StartGridActivityCD() {
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  if (!data) return;
  // Stored as a point in time rather than a duration, so that SecondsUntil can tell what is left
  // after any gap.
  data->gridActivityTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddMinutes(CoolDownMinutes));
  data->isStartGridActivityCD = true;
  gridActivityTime = CoolDownMinutes * 60;
  _saveModel->SaveGridActivityData();
  TellPopUp(ActivityNotEnoughPanel::UpdateAdBtnImage);
}

void ActivityADManager::StartBottleActivityCD() {
  auto data = _saveModel ? _saveModel->PuzzleMatchData() : nullptr;
  if (!data) return;
  data->bottleActivityTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddMinutes(CoolDownMinutes));
  data->isStartBottleActivityCD = true;
  bottleActivityTime = CoolDownMinutes * 60;
  _saveModel->SavePuzzleMatchData();
  TellPopUp(ActivityNotEnoughPanel::UpdateAdBtnImage);
}

// Without a stored end the counter and the record stay untouched. An end already past sets the
// counter to 0 and clears the flag, so Update does not step a finished cool-down.
void ActivityADManager::InitGridActivityCD() {
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  if (!data || !data->gridActivityTime) return;
  gridActivityTime = SecondsUntil(*data->gridActivityTime);
  if (gridActivityTime <= 0) data->isStartGridActivityCD = false;
  _saveModel->SaveGridActivityData();
}

void ActivityADManager::InitBottleActivityCD() {
  auto data = _saveModel ? _saveModel->PuzzleMatchData() : nullptr;
  if (!data || !data->bottleActivityTime) return;
  bottleActivityTime = SecondsUntil(*data->bottleActivityTime);
  if (bottleActivityTime <= 0) data->isStartBottleActivityCD = false;
  _saveModel->SavePuzzleMatchData();
}

void ActivityADManager::Update(float deltaTime) {
  if (!isStartUpdata || !_saveModel) return;
  if (auto grid = _saveModel->OpenGridActivityData(); grid && grid->isStartGridActivityCD) {
    gTime += deltaTime;
    if (gTime >= 1.0f) {
      // The excess is dropped, so one call takes at most one step: a deltaTime of 3 seconds still
      // lowers the counter by 1. The stored end is not affected by this.
      gTime = 0.0f;
      // The step from 1 to 0 clears the flag before the pop-up is told, then goes on to send
      // UpdateAdBtnCd and save like every other step.
      if (--gridActivityTime <= 0) {
        grid->isStartGridActivityCD = false;
        TellPopUp(ActivityNotEnoughPanel::UpdateAdBtnImage);
      }
      TellPopUp(ActivityNotEnoughPanel::UpdateAdBtnCd);
      _saveModel->SaveGridActivityData();
    }
  }
  // Gathers its time in bTime, apart from the grid's gTime, so the two cool-downs can step in
  // different frames.
  if (auto bottle = _saveModel->PuzzleMatchData(); bottle && bottle->isStartBottleActivityCD) {
    bTime += deltaTime;
    if (bTime >= 1.0f) {
      bTime = 0.0f;
      if (--bottleActivityTime <= 0) {
        bottle->isStartBottleActivityCD = false;
        TellPopUp(ActivityNotEnoughPanel::UpdateAdBtnImage);
      }
      TellPopUp(ActivityNotEnoughPanel::UpdateAdBtnCd);
      _saveModel->SavePuzzleMatchData();
    }
  }
}

}  // namespace Marovia
