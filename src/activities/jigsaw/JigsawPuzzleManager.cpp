/*
 * Settles the jigsaw's due line rewards against the saved record and pays them out. RewardIds()
 * must run first: it caches the due ids that GetRewardLayouts() and SyncData() then work from.
 * SyncData() updates and saves the record, then hands each id to Pay(), which looks up the reward
 * row and adds the goods through the common module.
 */
#include "activities/jigsaw/JigsawPuzzleManager.h"

#include <algorithm>

#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityModule.h"
#include "activities/module/ActivitySaveModel.h"
#include "common/module/CommonModuleManager.h"
#include "common/module/ModuleConst.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/math/Math.h"

namespace Marovia {

namespace {

using JigsawGoods = MaroviaCommon::GoodsType;
constexpr auto JigsawReason = MaroviaCommon::AddPropertyType::activity_puzzle;

}  // namespace

JigsawPuzzleManager::~JigsawPuzzleManager() = default;

void JigsawPuzzleManager::OnInit() {
  if (Vosk::ILifeScope* s = ThisScope()) {
    _saveModel = s->Get<ActivitySaveModel>(false);
    _assetsManager = s->Get<ActivityAssetsManager>(false);
    _commonModule = s->Get<CommonModuleManager>(true);
    _moduleSystem = s->Get<Vosk::ModuleSystem>(true);
  }
  _rewardIds.clear();
  if (_moduleSystem)
    JigsawPuzzleRewardConfigDic = sys::Unbox<const RewardConfigDic*>(_moduleSystem->InvokeReturn(
        ActivityModule::GameModuleId, ModuleConst::MSG_Core_Read_JigsawPuzzleRewardConfigDic, {}));
}

std::vector<int32_t> JigsawPuzzleManager::RewardIds() {
  // The list is copied, so later changes to the save model's list do not reach the cached ids.
  auto ids = _saveModel ? _saveModel->GetJigsawPuzzleRewardIds() : nullptr;
  _rewardIds = ids ? *ids : std::vector<int32_t>{};
  return _rewardIds;
}

std::vector<MaroviaActivity::JigsawPuzzleRewardLayout> JigsawPuzzleManager::GetRewardLayouts() const {
  std::vector<MaroviaActivity::JigsawPuzzleRewardLayout> layouts;
  layouts.reserve(_rewardIds.size());
  for (int32_t id : _rewardIds) layouts.push_back(MaroviaActivity::JigsawPuzzleRewardLayout::Of(id));
  return layouts;
}

const MaroviaActivity::JigsawPuzzleRewardConfig* JigsawPuzzleManager::RewardConfig(int32_t id) const {
  if (!JigsawPuzzleRewardConfigDic) return nullptr;
  const auto* row = JigsawPuzzleRewardConfigDic->Find(id);
  // Find() gives a pointer to an owning pointer, so both the entry and what it holds are checked.
  return row && *row ? row->get() : nullptr;
}

void JigsawPuzzleManager::SyncData() {
  auto data = _saveModel ? _saveModel->JigsawPuzzleSaveData() : nullptr;
  if (!data) return;
  for (int32_t id : _rewardIds) data->RewardIds.push_back(id);
  // Moves taken fragments to the placed list without duplicates: with 3 and 5 taken and 3 already
  // placed, only 5 is added, and the taken list ends empty.
  for (int32_t fragment : data->FragmentCollectIds)
    if (!data->IsFragmentComplete(fragment)) data->FragmentCompleteIds.push_back(fragment);
  data->FragmentCollectIds.clear();
  // Kept in a member because the screen asks IsAllCollect() long after this sync, when choosing
  // how its presentation goes on.
  _isAllCollect = data->CollectAllFragment;
  if (_isAllCollect) {
    data->FragmentCompleteIds.clear();
    data->FragmentCollectIds.clear();
  }
  // Saved before paying, so the lines are already marked as paid when the first goods are added.
  SaveData();
  for (int32_t id : _rewardIds) Pay(id);
}

void JigsawPuzzleManager::Pay(int32_t rewardId) {
  const auto* row = RewardConfig(rewardId);
  // A line without a reward row is skipped.
  if (!row || !_commonModule) return;
  // Drops the fraction, so 2.9 pays 2. Coins do not use this number: the save model works out
  // their amount from the untruncated value.
  const int32_t whole = sys::TruncToInt32(row->Value);
  switch (row->GoodsType) {
    case JigsawGoods::coin:
      _commonModule->AddCoin(_saveModel ? _saveModel->JigsawPuzzleRewardCoin(row->Value) : 0, JigsawReason, true);
      break;
    case JigsawGoods::diamond: _commonModule->AddDiamond(whole, JigsawReason, true); break;
    case JigsawGoods::Oil: _commonModule->AddOil(whole, JigsawReason, true); break;
    case JigsawGoods::EmployeeCertificate: _commonModule->AddEmployeeCertificate(whole, JigsawReason); break;
    case JigsawGoods::Invest: _commonModule->AddInvest(whole, JigsawReason); break;
    case JigsawGoods::RoleShred: _commonModule->AddRoleShred(row->Roleid, whole, JigsawReason); break;
    default: break;
  }
}

void JigsawPuzzleManager::SaveData() {
  if (_saveModel) _saveModel->SaveJigsawPuzzleSaveData();
}

}  // namespace Marovia
