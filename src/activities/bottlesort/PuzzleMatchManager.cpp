/*
 * Keeps the saved record, the board's row and the bottle counts in step while a row is filled,
 * judged and, when right, turned into the next level. PourBottle, TakeBackBottle and RestoreBottle
 * change the row; JudgeRow then marks its slots, and a fully right row goes through
 * UpLevelInitData, which grants the reward, raises lv and has InitNowSortDicData hide a new order.
 * The services come from the scope in OnInit and may be null, so they are tested before use. The
 * panel learns of new counts and of the activity's end through executor messages.
 */
#include "activities/bottlesort/PuzzleMatchManager.h"

#include <algorithm>
#include <string>

#include "activities/bottlesort/PuzzleMatchConfigs.h"
#include "activities/bottlesort/PuzzleMatchPanel.h"
#include "activities/bottlesort/PuzzleMatchUIExecutor.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivitySaveModel.h"
#include "common/module/CommonModuleManager.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "engine/templates/Template.h"
#include "engine/random/Random.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/core/Exceptions.h"
#include "runtime/math/Math.h"

namespace Marovia {

namespace {

using PmGoods = MaroviaCommon::GoodsType;
constexpr auto PuzzleMatchReason = MaroviaCommon::AddPropertyType::activity_match;

// Position of a colour within each animation group (cheng, hong, huang, lan, lv, shenlan, zi).
int32_t PuzzleMatchAnimOffset(int32_t color) {
  switch (color) {
    case 1: return 2;
    case 2: return 0;
    case 3: return 1;
    case 4: return 3;
    case 5: return 6;
    case 6: return 4;
    case 7: return 5;
    default: return -1;
  }
}

// Each animation group is seven values wide and the groups start at 1, 8, 15, 22 and 29, so
// BottleAnimState has to keep that numbering. Idle for colour 5 is 8 + 6 = 14, the last of its
// group. An unknown colour gives none instead of reaching into a neighbouring group.
BottleAnimState PuzzleMatchAnim(int32_t groupStart, int32_t color) {
  const int32_t offset = PuzzleMatchAnimOffset(color);
  return offset < 0 ? BottleAnimState::none : static_cast<BottleAnimState>(groupStart + offset);
}

}  // namespace

PuzzleMatchManager::~PuzzleMatchManager() = default;

void PuzzleMatchManager::OnInit() {
  if (Vosk::ILifeScope* s = ThisScope()) {
    _saveModel = s->Get<ActivitySaveModel>(false);
    _assetsManager = s->Get<ActivityAssetsManager>(false);
    _uiExecutor = s->Get<PuzzleMatchUIExecutor>(false);
    _commonModule = s->Get<CommonModuleManager>(true);
  }
  AddRoleShredInfo = nullptr;
}

std::any PuzzleMatchManager::InvokeReturn(int32_t, std::any, const sys::Args&) { throw sys::NotImplementedException(); }

// Callers edit the returned record in place; SaveData takes no argument, so it has to be called
// after the edit.
std::shared_ptr<PuzzleMatchData> PuzzleMatchManager::Data() const {
  return _saveModel ? _saveModel->PuzzleMatchData() : nullptr;
}

bool PuzzleMatchManager::TutorialRuns() const {
  return _commonModule && _commonModule->CurTutMode() != MaroviaCommon::TutMode::None;
}

int32_t PuzzleMatchManager::LevelCount() const {
  return _assetsManager && _assetsManager->PuzzleMatchDic ? static_cast<int32_t>(_assetsManager->PuzzleMatchDic->Count()) : 0;
}

const MaroviaActivity::PuzzleMatchConfig* PuzzleMatchManager::LevelConfig(int32_t level) const {
  if (!_assetsManager || !_assetsManager->PuzzleMatchDic) return nullptr;
  const auto* row = _assetsManager->PuzzleMatchDic->Find(level);
  // A lookup can miss, and an entry that is found can itself hold null; both come back as nullptr.
  return row && *row ? row->get() : nullptr;
}

const MaroviaActivity::PuzzleMatchReward* PuzzleMatchManager::LevelReward(int32_t level) const {
  if (!_assetsManager || !_assetsManager->PuzzleMatchRewardDic) return nullptr;
  const auto* row = _assetsManager->PuzzleMatchRewardDic->Find(level);
  return row && *row ? row->get() : nullptr;
}

// Levels are checked from 1 up to the number of config rows, so a gap shows as a missing level:
// rows 1, 2 and 4 give a count of 3, and level 3 is reported.
std::vector<std::string> PuzzleMatchManager::ReportTableFaults() {
  std::vector<std::string> faults;
  const int32_t n = LevelCount();
  for (int32_t level = 1; level <= n; ++level) {
    const auto* config = LevelConfig(level);
    if (!config) faults.push_back("level " + std::to_string(level) + " is missing");
    else if (level == 1 && config->Infos.size() < 3) faults.push_back("level 1 has fewer than three colours");
    if (!LevelReward(level)) faults.push_back("level " + std::to_string(level) + " has no reward row");
    const bool hasTemplate = _assetsManager && _assetsManager->BottleItemDic && _assetsManager->BottleItemDic->Find(level) &&
                             _assetsManager->BottleItemDic->Find(level)->Get();
    if (!hasTemplate) faults.push_back("level " + std::to_string(level) + " has no row template");
  }
  for (const auto& f : faults) engine::Debug::LogWarning("[PuzzleMatchManager] " + f);
  return faults;
}

void PuzzleMatchManager::SaveData() {
  if (_saveModel) _saveModel->SavePuzzleMatchData();
}

void PuzzleMatchManager::SendBottleText() {
  if (_uiExecutor) _uiExecutor->Invoke(PuzzleMatchPanel::RefreshBottleText, sys::MakeArgs(bottleNum));
}

// bottleNum and consumeNum move in opposite directions, so their sum stays the saved BottleNum:
// with 10 saved and three poured they are 7 and 3. The record itself changes only when the row is
// judged.
void PuzzleMatchManager::AddBottleNum() {
  ++bottleNum;
  --consumeNum;
  SendBottleText();
}

void PuzzleMatchManager::ReduceBottleNum() {
  --bottleNum;
  ++consumeNum;
  SendBottleText();
}

void PuzzleMatchManager::RefreshBottleNum() {
  auto data = Data();
  // Flasks in the unjudged row are still part of the saved number and have to be taken off: 15
  // saved with 3 poured shows 12.
  bottleNum = (data ? data->BottleNum : 0) - consumeNum;
}

void PuzzleMatchManager::InitNowSortDicData() {
  auto data = Data();
  if (!data) return;
  // Cleared before the level check, so that after the last level no old order or history remains
  // in the record.
  data->NowSortDic.Clear();
  data->SortList.clear();
  if (data->lv > LevelCount()) return;
  std::vector<int32_t> colours;
  if (const auto* level = LevelConfig(data->lv))
    for (const auto& b : level->Infos) colours.push_back(b.Bottle);
  if (data->lv == 1) {
    // The tutorial relies on this fixed order; with fewer than three colours there is nothing to swap.
    if (colours.size() >= 3) std::swap(colours[1], colours[2]);
  } else {
    Utils::ListRandom(colours);
  }
  // The insertion order is the hidden answer: the nth key is the colour that belongs in the nth
  // slot. TryAdd drops a repeated colour, so a level listing 1, 2, 2 would get two slots.
  for (int32_t c : colours) data->NowSortDic.TryAdd(c, std::make_shared<BottleInfo>());
  SaveData();
}

void PuzzleMatchManager::UpLevelInitData() {
  auto data = Data();
  if (!data || data->lv > LevelCount()) return;
  // Reset first, so a level that pays no shreds does not leave the previous level's grant for the
  // panel to show.
  AddRoleShredInfo = nullptr;
  AddReward();
  // SortList holds the wrong rows of this level, so its size is the number of failed tries. It has
  // to be read before InitNowSortDicData clears it, and the reward and the event both need lv
  // before it is raised.
  if (_saveModel) _saveModel->PuzzleMatchTrackEvent(data->lv, static_cast<int32_t>(data->SortList.size()));
  ++data->lv;
  InitNowSortDicData();
}

void PuzzleMatchManager::AddReward() {
  auto data = Data();
  if (!data || !_commonModule) return;
  const auto* row = LevelReward(data->lv);
  // The level still counts as won, because UpLevelInitData carries on after this return.
  if (!row) {
    engine::Debug::LogWarning("[PuzzleMatchManager] level " + std::to_string(data->lv) + " has no reward row; nothing is granted");
    return;
  }
  for (const auto& info : row->Infos) {
    const int32_t v = sys::TruncToInt32(info.GoodsValue);
    switch (info.GoodsType) {
      case PmGoods::coin: _commonModule->AddCoin(_commonModule->GetRewardCoin(info.GoodsValue), PuzzleMatchReason, false); break;
      case PmGoods::diamond: _commonModule->AddDiamond(v, PuzzleMatchReason, false); break;
      case PmGoods::Oil: _commonModule->AddOil(v, PuzzleMatchReason, false); break;
      case PmGoods::EmployeeCertificate: _commonModule->AddEmployeeCertificate(v, PuzzleMatchReason); break;
      case PmGoods::RoleShred:
        // Kept for the panel's UpLevelBar, which shows the grant and then clears it.
        AddRoleShredInfo = _commonModule->AddRoleShred(static_cast<MaroviaCommon::RoleType>(info.Roleid), v, PuzzleMatchReason);
        break;
      default: break;
    }
  }
}

BottleAnimState PuzzleMatchManager::GetBottleAnimaDaoChu(int32_t color) { return PuzzleMatchAnim(1, color); }
BottleAnimState PuzzleMatchManager::GetBottleAnimaIdle(int32_t color) { return PuzzleMatchAnim(8, color); }
BottleAnimState PuzzleMatchManager::GetBottleAnimaPoSui(int32_t color) { return PuzzleMatchAnim(15, color); }
BottleAnimState PuzzleMatchManager::GetBottleAnimaYaoHuang(int32_t color) { return PuzzleMatchAnim(22, color); }
BottleAnimState PuzzleMatchManager::GetBottleAnimaChengGong(int32_t color) { return PuzzleMatchAnim(29, color); }

// ---- row rules ----

int32_t PuzzleMatchManager::PourBottle(BottleRow& row, int32_t colour) {
  int32_t index = 0;
  for (auto& [key, info] : row) {
    if (info && info->BottleState == BottleState::None) {
      info->transID = colour;
      // The slot's key is the colour it expects, so right or wrong is settled at the pour, and
      // JudgeRow later just reads the state. Colour 6 in the slot with key 4 is Occupy; colour 4
      // there is Right.
      info->BottleState = colour == key ? BottleState::Right : BottleState::Occupy;
      if (!TutorialRuns())
        if (auto data = Data()) {
          // Stored under the slot's position, so a new pour into the same slot replaces the old
          // placement.
          data->NewBottleInfosDic[index] = BottleClickData{colour, key};
          SaveData();
        }
      return index;
    }
    ++index;
  }
  return -1;
}

void PuzzleMatchManager::TakeBackBottle(BottleRow& row, int32_t slotKey, int32_t colour) {
  if (auto* slot = row.Find(slotKey); slot && *slot) {
    (*slot)->BottleState = BottleState::None;
    (*slot)->transID = 0;
  }
  AddBottleNum();
  if (TutorialRuns()) return;
  auto data = Data();
  if (!data) return;
  for (const auto& [index, click] : data->NewBottleInfosDic)
    if (click.TransID == colour) {
      // The index is copied because the loop variable refers into the entry being removed, and the
      // loop must stop after the removal since its iterator is no longer valid.
      const int32_t slotIndex = index;
      data->NewBottleInfosDic.Remove(slotIndex);
      break;
    }
  SaveData();
}

int32_t PuzzleMatchManager::RestoreBottle(BottleRow& row, int32_t colour) {
  auto data = Data();
  if (!data) return -1;
  for (const auto& [index, click] : data->NewBottleInfosDic) {
    if (click.TransID != colour) continue;
    // The panel's Show sets consumeNum back to 0, so a flask put back has to be counted again: 10
    // saved with 2 restored shows 8.
    ReduceBottleNum();
    auto* slot = row.Find(click.SortKey);
    if (slot && *slot) {
      (*slot)->transID = colour;
      (*slot)->BottleState = colour == click.SortKey ? BottleState::Right : BottleState::Occupy;
    }
    return index;
  }
  return -1;
}

// A broken slot counts as not filled, just like an empty one. A row without slots counts as full.
bool PuzzleMatchManager::IsRowFull(const BottleRow& row) {
  for (const auto& [key, info] : row)
    if (!info || (info->BottleState != BottleState::Occupy && info->BottleState != BottleState::Right)) return false;
  return true;
}

bool PuzzleMatchManager::JudgeRow(BottleRow& row, int32_t poured) {
  auto data = Data();
  if (!data) return false;
  bool allRight = true;
  for (auto& [key, info] : row) {
    const int32_t r = engine::Random::Range(1, 5);
    if (!info) continue;
    auto* now = data->NowSortDic.Find(key);
    if (info->BottleState == BottleState::Right) {
      if (now && *now) {
        (*now)->BottleState = BottleState::Right;
        (*now)->transID = info->transID;
      }
    } else {
      // The saved slot goes back to empty for the next try, while the board's row keeps Mistake
      // and a random shape to show the break.
      allRight = false;
      if (now && *now) (*now)->BottleState = BottleState::None;
      info->BottleState = BottleState::Mistake;
      info->GraffitiShape = static_cast<GraffitiShape>(r);
    }
  }
  // End of the row, first phase.
  data->NewBottleInfosDic.Clear();
  if (allRight) {
    UpLevelInitData();
  } else {
    BottleRow copy;
    // New BottleInfo objects are made because the row holds shared pointers; copying those would
    // let later pours change the stored history.
    for (const auto& [key, info] : row) copy.TryAdd(key, std::make_shared<BottleInfo>(info ? *info : BottleInfo{}));
    data->SortList.push_back(std::move(copy));
  }
  SaveData();
  // The row's flasks are deducted before a won last level ends the activity, whose clearing of the
  // bottles would otherwise be followed by the deduction and leave the count below zero.
  if (_saveModel) _saveModel->ReduceBottleNum(poured);
  // The record now contains the deduction, so nothing is outstanding: 10 saved with 3 poured
  // becomes 7 and 0.
  consumeNum = 0;
  bottleNum = data->BottleNum;
  if (_uiExecutor) _uiExecutor->Invoke(PuzzleMatchPanel::RefreshBottleText, sys::MakeArgs(data->BottleNum));
  // lv was already raised above, so winning level 15 of 15 arrives here as 16. Ending the activity
  // clears the bottles, hence the count is read again afterwards.
  if (allRight && data->lv > LevelCount() && _uiExecutor) {
    _uiExecutor->Invoke(PuzzleMatchPanel::EndActivity, {});
    bottleNum = data->BottleNum;
    _uiExecutor->Invoke(PuzzleMatchPanel::RefreshBottleText, sys::MakeArgs(data->BottleNum));
  }
  return allRight;
}

}  // namespace Marovia
