// The currency, experience, fuel and certificate operations of the save model, its events and
// the statistics counters.
#include <algorithm>
#include <limits>

#include "common/managers/PropertyAnimaManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/MergeRecords.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "data/services/SaveModelNeighbours.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "data/services/IContentPacks.h"
#include "data/services/IAnalytics.h"
#include "data/services/IMissions.h"
#include "runtime/math/Math.h"
#include "runtime/math/SaturatingAdd.h"
#include "runtime/text/Formatter.h"
#include "data/save/LevelUpGrantMark.h"


namespace Marovia {

namespace mc = MaroviaCommon;


// ---- events ----

void MaroviaSaveModel::ListenPropertyChanged(const sys::EventKey& key, PropertyChangedAction action) {
  // The handler is held under its key and removed by the same key, so a listener has to keep the
  // key it registered with. The other Listen and Remove pairs below work the same way.
  onPropertyChanged_.Set(key, std::move(action));
}
void MaroviaSaveModel::RemovePropertyChanged(const sys::EventKey& key) { onPropertyChanged_.Remove(key); }
void MaroviaSaveModel::ListenAddProperty(const sys::EventKey& key, AddPropertyAction action) {
  onAddProperty_.Set(key, std::move(action));
}
void MaroviaSaveModel::RemoveAddProperty(const sys::EventKey& key) { onAddProperty_.Remove(key); }
void MaroviaSaveModel::ListenOilValueChanged(const sys::EventKey& key, OilValueChangedAction action) {
  onOilValueChanged_.Set(key, std::move(action));
}
void MaroviaSaveModel::RemoveOilValueChanged(const sys::EventKey& key) { onOilValueChanged_.Remove(key); }
void MaroviaSaveModel::ListenLevelUp(const sys::EventKey& key, LevelUpAction action) {
  onLevelUp_.Set(key, std::move(action));
}
void MaroviaSaveModel::RemoveLevelUp(const sys::EventKey& key) { onLevelUp_.Remove(key); }
void MaroviaSaveModel::ListenLevelUpPanel(const sys::EventKey& key, sys::Action<> action) {
  onLevelUpPanel_.Set(key, std::move(action));
}
void MaroviaSaveModel::RemoveLevelUpPanel(const sys::EventKey& key) { onLevelUpPanel_.Remove(key); }
void MaroviaSaveModel::ListenSavingWorks(const sys::EventKey& key, sys::Action<bool> action) {
  onSavingWorks_.Set(key, std::move(action));
}
void MaroviaSaveModel::RemoveSavingWorks(const sys::EventKey& key) { onSavingWorks_.Remove(key); }

// ---- coins ----

void MaroviaSaveModel::AddCoin(int32_t value, AddPropertyType addType, bool refreshCoin, const std::string& res_evt_id) {
  // Widens the amount and hands it to the BigNum overload, so that both kinds of gain share one
  // path for the balance, the events and the save.
  AddCoin(BigNum(value), addType, refreshCoin, res_evt_id);
}

void MaroviaSaveModel::AddCoin(BigNum value, AddPropertyType addType, bool refreshCoin, const std::string& res_evt_id) {
  // The balance changes before any event is raised, so a listener that calls GetCoin sees the new
  // total.
  PropertySaveData->Coin = PropertySaveData->Coin + value;
  onPropertyChanged_(PropertyType::Coin, PropertyChange::Add);
  SaveProperty();
  // The listeners take a 32-bit figure; a larger gain (already added and saved) is reported at
  // the bound rather than throwing out of a finished addition.
  const double gain = value.ToDouble();
  // Both bounds are exclusive, and a gain at or beyond one takes the saturating cast. A gain of
  // 3,000,000,000 is reported as 2,147,483,647, while the balance has grown by the full
  // 3,000,000,000.
  const bool fits = gain > static_cast<double>(std::numeric_limits<int32_t>::min()) &&
                    gain < static_cast<double>(std::numeric_limits<int32_t>::max());
  onAddProperty_(PropertyType::Coin, addType, fits ? value.ToInt32() : sys::SaturatingCast<int32_t>(gain), res_evt_id);
  if (refreshCoin) Send(mainUIExecutor_, MainPanelMsg::RefreshCoinText);
  Send(mainUIExecutor_, MainPanelMsg::ShowPortBuildBtnTagTips);
}

// The subtraction has no floor here, unlike ReduceOil and ReduceEmployeeCertificate, so the caller
// must have made sure that the balance covers the value.
void MaroviaSaveModel::ReduceCoin(BigNum value) {
  PropertySaveData->Coin = PropertySaveData->Coin - value;
  onPropertyChanged_(PropertyType::Coin, PropertyChange::Reduce);
  Send(mainUIExecutor_, MainPanelMsg::ShowPortBuildBtnTagTips);
  PropertyAnimaManager::I().PlayCoinPropertyAnima(PropertyChange::Reduce, false);
  SaveProperty();
}

BigNum MaroviaSaveModel::GetCoin() const { return PropertySaveData->Coin; }

// ---- diamonds ----

void MaroviaSaveModel::AddDiamond(int32_t value, AddPropertyType addType, bool refreshMainUI,
                                  const std::string& res_evt_id) {
  // Grants stop at the int range instead of wrapping into a negative balance.
  PropertySaveData->Diamond = sys::SaturatingAdd(PropertySaveData->Diamond, value);
  // The listeners run before the record is saved, so what they change in PropertySaveData is
  // written by the same save.
  onPropertyChanged_(PropertyType::Diamond, PropertyChange::Add);
  onAddProperty_(PropertyType::Diamond, addType, value, res_evt_id);
  SaveProperty();
  if (refreshMainUI) PropertyAnimaManager::I().PlayPropertyAnima(PropertyChange::Add, false);
}

// The variant for a gain tied to a building. It reports to the tracker directly, because the add
// event has no place for a building id; listeners of onAddProperty_ are therefore not told of this
// gain, only those of onPropertyChanged_.
void MaroviaSaveModel::AddDiamond(int32_t value, AddPropertyType addType, int32_t buildID) {
  PropertySaveData->Diamond = sys::SaturatingAdd(PropertySaveData->Diamond, value);
  onPropertyChanged_(PropertyType::Diamond, PropertyChange::Add);
  if (trackManager_) trackManager_->ResGet(PropertyType::Diamond, addType, value, buildID);
  PropertyAnimaManager::I().PlayPropertyAnima(PropertyChange::Add, false);
  SaveProperty();
}

// As with coins, the caller checks the balance first, since nothing here stops the subtraction at
// zero.
void MaroviaSaveModel::ReduceDiamond(int32_t value) {
  PropertySaveData->Diamond -= value;
  // The attribution tokens are settings of the attribution service; this game sends none.
  const std::string firstSpendToken;
  const std::string spendToken;
  // The mark of the first spend lives in PlayerPrefs and not in the property record, so it is
  // independent of that record's saves. Once it is set, later spends skip this block and send just
  // the general event below.
  if (!engine::PlayerPrefs::HasKey(ReduceDiamondAdjustFirstKey)) {
    engine::PlayerPrefs::SetString(ReduceDiamondAdjustFirstKey, "true");
    if (trackManager_) trackManager_->AdjustEvent(firstSpendToken);
  }
  if (trackManager_) trackManager_->AdjustEvent(spendToken);
  onPropertyChanged_(PropertyType::Diamond, PropertyChange::Reduce);
  PropertyAnimaManager::I().PlayPropertyAnima(PropertyChange::Reduce, true);
  SaveProperty();
  // Spent diamonds also count towards the simulated leaderboard, which gets the amount after the
  // new balance has been handed to the save.
  if (leaderboardSimulateManager_) leaderboardSimulateManager_->AddLeaderboardSpendDiamonds(value);
}

int32_t MaroviaSaveModel::GetDiamond() const { return PropertySaveData->Diamond; }

// ---- invest points ----

void MaroviaSaveModel::AddInvest(int32_t value, AddPropertyType addType, const std::string& res_evt_id) {
  // Invest points stop at the int range as diamonds do. The add event comes before the change
  // event here, the reverse of AddDiamond, so a listener to both must not count on one order for
  // all currencies.
  PropertySaveData->Invest = sys::SaturatingAdd(PropertySaveData->Invest, value);
  onAddProperty_(PropertyType::Invest, addType, value, res_evt_id);
  onPropertyChanged_(PropertyType::Invest, PropertyChange::Add);
  PropertyAnimaManager::I().PlayInvestPropertyAnima(PropertyChange::Add, true);
  Send(mainUIExecutor_, MainPanelMsg::ShowPortBuildBtnTagTips);
  SaveProperty();
}

void MaroviaSaveModel::ReduceInvest(int32_t value) {
  PropertySaveData->Invest -= value;
  onPropertyChanged_(PropertyType::Invest, PropertyChange::Reduce);
  PropertyAnimaManager::I().PlayInvestPropertyAnima(PropertyChange::Reduce, true);
  Send(mainUIExecutor_, MainPanelMsg::ShowPortBuildBtnTagTips);
  SaveProperty();
}

// ---- employee certificates ----

void MaroviaSaveModel::AddEmployeeCertificate(int32_t value, AddPropertyType addType, const std::string& res_evt_id) {
  // Saved before the events, so a change that a listener makes to the property record needs a save
  // of its own.
  PropertySaveData->EmployeeCertificate = sys::SaturatingAdd(PropertySaveData->EmployeeCertificate, value);
  SaveProperty();
  onPropertyChanged_(PropertyType::EmployeeCertificate, PropertyChange::Add);
  onAddProperty_(PropertyType::EmployeeCertificate, addType, value, res_evt_id);
}

void MaroviaSaveModel::ReduceEmployeeCertificate(int32_t value) {
  // Stops at zero: taking 5 from 3 certificates leaves 0, not -2.
  PropertySaveData->EmployeeCertificate = std::max(0, PropertySaveData->EmployeeCertificate - value);
  onPropertyChanged_(PropertyType::EmployeeCertificate, PropertyChange::Reduce);
  SaveProperty();
}

int32_t MaroviaSaveModel::GetEmployeeCertificate() const { return PropertySaveData->EmployeeCertificate; }

// ---- fuel, water, power ----

void MaroviaSaveModel::AddOil(int32_t value, AddPropertyType addType, bool overMax, const std::string& res_evt_id,
                              bool isLvUp) {
  // Zero and negative amounts end here without an event or a save. SetOilMax relies on this when
  // the maximum does not grow.
  if (value < 1) return;
  auto& p = *PropertySaveData;
  const int32_t oldOil = p.Oil;
  int32_t reported = value;
  p.Oil = sys::SaturatingAdd(p.Oil, value);
  // Without overMax the gain is cut at the maximum and the listeners hear what really went in.
  // With 90 of 100 and a gain of 25, the tank ends at 100 and 10 is reported; with overMax it ends
  // at 115 and 25 is reported.
  if (!overMax && p.Oil >= p.MaxOil) {
    p.Oil = p.MaxOil;
    reported = p.MaxOil - oldOil;
  }
  onAddProperty_(PropertyType::Oil, addType, reported, res_evt_id);
  onPropertyChanged_(PropertyType::Oil, PropertyChange::Add);
  onOilValueChanged_(PropertyChange::Add, true, isLvUp);
  SaveProperty();
}

void MaroviaSaveModel::ReduceOil(int32_t value) {
  auto& p = *PropertySaveData;
  // Tested before the subtraction, while a full tank can still be told from a partly empty one.
  // Spending 10 from 100 of 100 starts the timing; spending 10 more from 90 leaves the running one
  // alone.
  if (p.Oil >= p.MaxOil) p.SetStaminaDT();  // regeneration starts once the tank is no longer full
  p.Oil = std::max(0, p.Oil - value);
  onPropertyChanged_(PropertyType::Oil, PropertyChange::Reduce);
  onOilValueChanged_(PropertyChange::Reduce, true, false);
  SaveProperty();
}

void MaroviaSaveModel::SetOilMax(int32_t value) {
  // A raised maximum brings its difference as fuel: from 100 to 120 adds 20. A lowered one gives
  // 0, and the fuel held is not cut, so it may then exceed the maximum.
  const int32_t increase = std::max(0, value - PropertySaveData->MaxOil);
  // Set before AddOil, so that its listeners already see the new maximum.
  PropertySaveData->MaxOil = value;
  AddOil(increase, AddPropertyType::None, true, std::string(), false);
  // Needed although AddOil saves too: with an increase of 0 AddOil returns early, and the new
  // maximum would stay unwritten.
  SaveProperty();
}

// Compares with `>=` because gains with overMax, or a lowered maximum, can leave more fuel than
// the tank's maximum.
bool MaroviaSaveModel::IsOilMax() const { return PropertySaveData->Oil >= PropertySaveData->MaxOil; }
int32_t MaroviaSaveModel::GetOil() const { return PropertySaveData->Oil; }

void MaroviaSaveModel::SetWater(int32_t value) {
  PropertySaveData->Water = value;
  SaveProperty();
}

void MaroviaSaveModel::SetPower(int32_t value) {
  PropertySaveData->Power = value;
  SaveProperty();
}

// ---- experience and level ----

int32_t MaroviaSaveModel::LevelExpDemand(int32_t lv) const {
  // A result of -1 means that there is no demand to meet, which is also the answer while there are
  // no tables. Callers must test for it before comparing or dividing.
  return assetsManager_ ? assetsManager_->GetMaroviaLvExpDemand(lv) : -1;
}

bool MaroviaSaveModel::AddExp(int32_t exp, bool showLvUpUI) {
  // Experience is only ever earned; a negative amount is a caller's mistake and changes nothing.
  if (exp < 0) {
    engine::Debug::LogWarning("AddExp: a negative gain (" + std::to_string(exp) + ") is refused");
    return false;
  }
  auto& p = *PropertySaveData;
  // Taken before the level changes: this is the demand of the level being left, and it is the
  // amount subtracted from the experience further down.
  const int32_t demand = LevelExpDemand(p.Lv);
  // A level the table lacks (reported when it was read) is not the highest: what is earned stays.
  auto inTable = [this](int32_t lv) { return !assetsManager_ || assetsManager_->GetMaroviaLvInfo(lv) != nullptr; };
  // The sum stops at the int range instead of wrapping into negative experience.
  p.Exp = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(p.Exp) + exp, std::numeric_limits<int32_t>::max()));
  bool levelUp = false;
  if (demand == -1) {
    if (inTable(p.Lv)) p.Exp = 0;
  } else if (p.Exp >= demand) {
    // One level per call, whatever the surplus.
    levelUp = true;
    // Called before the increment, since it takes the level that is being left and not the one
    // reached.
    LevelUpGrantMark::OnLevelLeft(p, p.Lv);
    p.Lv += 1;
    // The demand of the new level decides here: -1 with a table row means the highest level was
    // just reached, where no experience is kept. A level without a row keeps its surplus through
    // the other branch.
    if (LevelExpDemand(p.Lv) == -1 && inTable(p.Lv)) {
      p.Exp = 0;
      const std::string maxLevelToken;
      if (trackManager_) trackManager_->AdjustUserEvent(maxLevelToken);
    } else {
      // With a demand of 100, 80 held and 250 gained, the sum is 330 and 230 is carried over. If
      // the next level asks 150, it is still reached only by the next call, and a gain of 0 is
      // enough for that.
      p.Exp -= demand;
    }
    // By now Lv and Exp hold their final values, so the panel and the listeners read the new
    // state. The save follows at the end and covers what they change in the property record.
    if (showLvUpUI) onLevelUpPanel_();
    onLevelUp_(p.Lv);
    OnLevelUp();
  }
  onPropertyChanged_(PropertyType::Exp, PropertyChange::Add);
  SaveProperty();
  return levelUp;
}

// Passes the new level on to the services that depend on it. It runs after the increment, so `lv`
// is the level reached; the services held by pointer are optional and skipped when absent.
void MaroviaSaveModel::OnLevelUp() {
  const int32_t lv = PropertySaveData->Lv;
  if (missionManager_) missionManager_->NotifiRefreshUI();
  if (trackManager_) trackManager_->MaroviaLevelUp();
  if (assetsManager_) assetsManager_->AddBuildingPrefabByLevel(false);
  if (activityCarouselManager_) activityCarouselManager_->FirstActivityOpen(false);
  if (portCollectionManager_) portCollectionManager_->AddPort();
  Send(mainUIExecutor_, MainPanelMsg::RefreshCapacity);
  BuildingManager::I().RefreshEmployeeManagementInfo(false);
  if (assetsManager_ && trackManager_) {
    // Tested for equality, so a guide step is sent on reaching its level and not again on later
    // ones. AddExp raises one level per call and calls this each time, so no level is jumped over.
    if (lv == assetsManager_->General().SigninUnlockLv) {
      trackManager_->Guide(mc::TutMode::UnlockCheckin);
    } else if (lv == assetsManager_->General().TurntableUnlockLv) {
      trackManager_->Guide(mc::TutMode::Turntable);
    }
  }
  if (remoteAssetPackMgr_) remoteAssetPackMgr_->CheckPreDownload(lv);
}

bool MaroviaSaveModel::AddExpCanLvUp(int32_t exp) const {
  const int32_t demand = LevelExpDemand(PropertySaveData->Lv);
  // Uses the same `>=` as AddExp, so a gain that lands exactly on the demand counts. At the
  // highest level the demand is -1 and the answer is false.
  return demand != -1 && PropertySaveData->Exp + exp >= demand;
}

float MaroviaSaveModel::ExpProgress() const {
  const int32_t demand = LevelExpDemand(PropertySaveData->Lv);
  // No demand shows as a full bar, and the division by -1 is avoided.
  if (demand == -1) return 1.0f;
  // Can exceed 1 while a surplus waits for the next AddExp: 230 of 150 gives about 1.53, so a bar
  // that needs a range has to clamp it.
  return static_cast<float>(PropertySaveData->Exp) / static_cast<float>(demand);
}

bool MaroviaSaveModel::IsMaxLevel() const {
  return assetsManager_ ? assetsManager_->IsMaxMaroviaLv(PropertySaveData->Lv) : true;
}

const MaroviaLvInfo* MaroviaSaveModel::CurLvInfo() const {
  // Null without tables or when the level has no row, so callers must test the result.
  return assetsManager_ ? assetsManager_->GetMaroviaLvInfo(PropertySaveData->Lv) : nullptr;
}

void MaroviaSaveModel::CorrectionMaroviaLv(int32_t maxLv) {
  // Tables read before the records are loaded have nothing to correct yet.
  if (!PropertySaveData || maxLv >= PropertySaveData->Lv) return;
  // Logged before the level is overwritten, so the message shows the saved value. With 60 saved
  // and a table that ends at 50, the player goes on at level 50 with no experience.
  engine::Debug::LogWarning(sys::Format("Saved PropertyPath.Lv {0} is above the level table's {1}; read as {1}",
                                        PropertySaveData->Lv, maxLv));
  PropertySaveData->Lv = maxLv;
  PropertySaveData->Exp = 0;
  SaveProperty();
}

// Raises the event again with the current level. Neither the steps of OnLevelUp nor a save follow.
void MaroviaSaveModel::CallOnLevelUp() { onLevelUp_(PropertySaveData->Lv); }
int32_t MaroviaSaveModel::GetLv() const { return PropertySaveData->Lv; }
int32_t MaroviaSaveModel::GetLvExp() const { return PropertySaveData->Exp; }

// ---- other ----

void MaroviaSaveModel::AddBuildEngineer() {
  if (BuildingManager::I().IsBuildEnengineerMax()) return;
  PropertySaveData->BuildEnengineer = sys::SaturatingAdd(PropertySaveData->BuildEnengineer, 1);
  SaveProperty();
  Send(mainUIExecutor_, MainPanelMsg::RefreshBuildEngineerUI);
}

void MaroviaSaveModel::AddMergeUnlockKey(int32_t num, AddPropertyType addType) {
  // The keys are held in the building merge record, so they are saved with that record and not by
  // SaveProperty. The record must be loaded, which InitActivity does.
  BuildingMergeData->MergeUnlockKey = sys::SaturatingAdd(BuildingMergeData->MergeUnlockKey, num);
  PropertyAnimaManager::I().PlayMergeUblockKeyPropertyAnima(PropertyChange::Add, true);
  SaveBuildingMergeData();
  onPropertyChanged_(PropertyType::merge_key, PropertyChange::Add);
  onAddProperty_(PropertyType::merge_key, addType, num, std::string());
}

void MaroviaSaveModel::ReduceMergeUnlockKey(int32_t num) {
  BuildingMergeData->MergeUnlockKey -= num;
  PropertyAnimaManager::I().PlayMergeUblockKeyPropertyAnima(PropertyChange::Reduce, true);
  SaveBuildingMergeData();
}

void MaroviaSaveModel::InvokeAddProperty(PropertyType propertyType, AddPropertyType addPropertyType, int32_t value,
                                         const std::string& res_evt_id) {
  // Raises the event alone: no balance and no record is touched, so the caller must already have
  // applied the gain it reports.
  onAddProperty_(propertyType, addPropertyType, value, res_evt_id);
}

bool MaroviaSaveModel::GetIsVip() const { return PropertySaveData->isVip; }
bool MaroviaSaveModel::GetIsSvip() const { return PropertySaveData->isSVip; }

// ---- statistics: the record's own counters, saved here ----

void MaroviaSaveModel::StatisticalOilCost(int32_t value) {
  StatisticalSaveData->AddOilCost(value);
  SaveStatisticalData();
}

void MaroviaSaveModel::StatisticalNumberOfServices() {
  StatisticalSaveData->AddNumberOfServices();
  SaveStatisticalData();
}

void MaroviaSaveModel::StatisticalGuestRoomRevenue(BigNum value) {
  StatisticalSaveData->AddGuestRoomRevenue(value.ToUInt64());
  SaveStatisticalData();
}

void MaroviaSaveModel::StatisticalSailCount() {
  StatisticalSaveData->AddSailCount();
  SaveStatisticalData();
}

void MaroviaSaveModel::StatisticalRecruitment3StarVisitor(int32_t value) {
  // The counter's own answer decides on the write, so a call it answers with false costs no
  // storage access.
  if (StatisticalSaveData->AddRecruitment3StarVisitor(value)) SaveStatisticalData();
}

void MaroviaSaveModel::StatisticalRecruitmentCumulativeStar(int32_t value) {
  if (StatisticalSaveData->AddRecruitmentCumulativeStar(value)) SaveStatisticalData();
}

void MaroviaSaveModel::StatisticalFindGoodsCount() {
  StatisticalSaveData->AddFindGoodsCount();
  SaveStatisticalData();
}

// Changes memory only. The figure reaches storage with the next SaveStatisticalData, which writes
// the whole record.
void MaroviaSaveModel::StatisticalSailSpeedUpTime(double value) { StatisticalSaveData->AddSailSpeedUpTime(value); }

void MaroviaSaveModel::AddAllBuildingEarnCoin(int32_t value) {
  StatisticalSaveData->AddAllBuildingEarnCoin(value);
  SaveStatisticalData();
}

void MaroviaSaveModel::ResetBuildingEarnCoin() {
  StatisticalSaveData->ResetBuildingEarnCoin();
  SaveStatisticalData();
}

void MaroviaSaveModel::AddFullLevelBuilding(mc::BuildingType bType, int32_t bId) {
  // Saves only if the record answers true, as the recruitment counters above do.
  if (StatisticalSaveData->AddFullLevelBuilding(bType, bId)) SaveStatisticalData();
}

int32_t MaroviaSaveModel::GetFullLevelBuildingCount(mc::BuildingType bType) const {
  return StatisticalSaveData->GetFullLevelBuildingCount(bType);
}

// ---- tutorial answers ----

bool MaroviaSaveModel::IsManualOperationComplete() const { return TutorialData->ManualOperation; }
bool MaroviaSaveModel::CanCalcOfflineTime() const { return TutorialData->ResidentVisitor; }

}  // namespace Marovia
