/*
 * Applies the dig's rules to a single saved record, which Data() fetches anew for each operation,
 * so no copy is held here between calls. Dug cells and gem cell lists go in separately, and
 * CompleteGemList() compares the two to find finished gems. OpenGridLvUpdate() closes a level and
 * unlocks its chest through AddBoxState(), which tells the executor to end the activity once the
 * last chest is claimed. Without a save model or record, the operations on the record do nothing.
 */
#include "activities/griddig/OpenGridManager.h"

#include <algorithm>

#include "activities/griddig/OpenGridActivityExecutor.h"
#include "activities/griddig/OpenGridActivityPanel.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityModule.h"
#include "activities/module/ActivitySaveModel.h"
#include "common/module/CommonModuleManager.h"
#include "common/module/ModuleConst.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/core/Exceptions.h"

namespace Marovia {

namespace {

bool GridDigContains(const std::vector<int32_t>& list, int32_t v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

OpenGridManager::~OpenGridManager() = default;

void OpenGridManager::OnInit() {
  if (Vosk::ILifeScope* s = ThisScope()) {
    _saveModel = s->Get<ActivitySaveModel>(false);
    _assetsManager = s->Get<ActivityAssetsManager>(false);
    _executor = s->Get<OpenGridActivityExecutor>(false);
    _commonModule = s->Get<CommonModuleManager>(true);
    _moduleSystem = s->Get<Vosk::ModuleSystem>(true);
  }
  if (_moduleSystem)
    OpenBoxRewards = sys::Unbox<const RewardConfigDic*>(
        _moduleSystem->InvokeReturn(ActivityModule::GameModuleId, ModuleConst::MSG_Core_Read_GridRewardConfigDic, {}));
}

// No message is answered with a value here; callers use the typed methods directly.
std::any OpenGridManager::InvokeReturn(int32_t, std::any, const sys::Args&) { throw sys::NotImplementedException(); }

std::shared_ptr<OpenGridActivityData> OpenGridManager::Data() {
  return _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
}

void OpenGridManager::Save() {
  if (_saveModel) _saveModel->SaveGridActivityData();
}

bool OpenGridManager::AddEliminateGridIndex(int32_t index) {
  auto data = Data();
  // A missing record also answers true, so the caller treats the cell as nothing new.
  if (!data) return true;
  if (GridDigContains(data->EliminateGrid, index)) return true;
  data->EliminateGrid.push_back(index);
  Save();
  return false;
}

void OpenGridManager::AddGemOccupyIndexData(std::vector<int32_t> gemList) {
  auto data = Data();
  if (!data) return;
  data->GemOccupyIndex.push_back(std::move(gemList));
  Save();
}

std::vector<int32_t> OpenGridManager::CompleteGemList() {
  std::vector<int32_t> found;
  auto data = Data();
  if (!data) return found;
  for (size_t i = 0; i < data->GemOccupyIndex.size(); ++i) {
    const auto& cells = data->GemOccupyIndex[i];
    // The reported number is the gem's position in GemOccupyIndex. An empty cell list passes
    // all_of and counts as complete.
    if (std::all_of(cells.begin(), cells.end(), [&](int32_t c) { return GridDigContains(data->EliminateGrid, c); }))
      found.push_back(static_cast<int32_t>(i));
  }
  return found;
}

void OpenGridManager::CompleteCountSaveData() {
  auto data = Data();
  if (!data) return;
  ++data->completeCount;
  Save();
}

void OpenGridManager::OpenGridLvUpdate() {
  auto data = Data();
  if (!data || data->isMaxLv) return;
  // Tracked before the reset and the increment, so the event carries the finished level and the
  // shovels used on it.
  if (_saveModel) _saveModel->GridTrackEvent(data->lv, data->UseShovelCount);
  data->UseShovelCount = 0;
  ++data->lv;
  data->isRefreshData = true;
  // Levels count from 1 and chests from 0: finishing level 1 makes lv 2 and unlocks chest 0. Past
  // the last level lv is clamped back, so that chest's index is taken from MaxLevel instead, and
  // isMaxLv turns later calls away.
  if (data->lv > GemIndexData::MaxLevel) {
    data->lv = GemIndexData::MaxLevel;
    AddBoxState(GemIndexData::MaxLevel - 1, BoxState::Unlock);
    data->isMaxLv = true;
  } else {
    AddBoxState(data->lv - 2, BoxState::Unlock);
  }
  Save();
}

void OpenGridManager::AddBoxState(int32_t index, BoxState boxState) {
  auto data = Data();
  if (!data) return;
  BoxState* state = data->OpenBoxState.Find(index);
  // Claimed is final, and an index without an entry is ignored rather than added.
  if (!state || *state == BoxState::Claimed) return;
  *state = boxState;
  Save();
  // A single chest that is not yet claimed stops here, so EndActivity goes out only with the last
  // claim.
  for (const auto& [box, s] : data->OpenBoxState)
    if (s != BoxState::Claimed) return;
  if (_executor) _executor->Invoke(OpenGridActivityPanel::EndActivity, {});
}

void OpenGridManager::ClearGridActivityData() {
  auto data = Data();
  if (!data) return;
  data->completeCount = 0;
  data->EliminateGrid.clear();
  data->GemOccupyIndex.clear();
  if (_saveModel) _saveModel->InitGemIndexData();
  data->isRefreshData = false;
  Save();
}

std::string OpenGridManager::GemSpineName(GridGemType type) {
  const std::string suffix = GemSpriteSuffix(type);
  if (suffix.empty()) return "4*4";
  // Keeps the first character and everything from the third on, with "*" between: "1_2" would give
  // "1*2". A non-empty suffix needs at least two characters, or substr(2) throws.
  return suffix.substr(0, 1) + "*" + suffix.substr(2);
}

std::string OpenGridManager::GemSpineIdleName(GridGemType type) {
  const std::string suffix = GemSpriteSuffix(type);
  if (suffix.empty()) return "idle_1*2";
  return "idle_" + suffix.substr(0, 1) + "*" + suffix.substr(2);
}

const OpenBoxReward* OpenGridManager::BoxReward(int32_t id) const {
  if (!OpenBoxRewards) return nullptr;
  const auto* row = OpenBoxRewards->Find(id);
  return row && *row ? row->get() : nullptr;
}

}  // namespace Marovia
