/*
 * Keeps the shred counts of roles and the universal shreds in the save model, and turns them into
 * reward entries and book details. AddRoleShred() is the centre: it fills a role up to its need,
 * unlocks it when the need is met and moves the surplus to universal shreds. Services are looked
 * up in the life scope on each use and may be absent, so most methods fall back to an empty or
 * zero result. Changes to the counts are followed by SaveShreds(). RoleCollectionDetails()
 * rebuilds the sorted list for the book from the same records.
 */
#include "progression/collection/RoleCollectionManager.h"

#include <algorithm>
#include <string>

#include "common/records/RewardRecords.h"
#include "data/assets/AssetsManager.h"
#include "data/records/CollectionRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "online/track/TrackManager.h"
#include "people/visitors/VisitorManager.h"
#include "progression/collection/CollectIllustratedManager.h"
#include "progression/collection/IllustratedPanelMsg.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "runtime/core/EnumNames.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "data/config/records/RoleConfigRecords.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// The number of the enum value, used in log lines and as the event id of gains.
std::string RoleText(mc::RoleType role) { return std::to_string(static_cast<int32_t>(role)); }

// A shred quotient for the reward pop-up; a role that needs no shreds shows as complete.
float ShredProgress(int32_t shred, int32_t fragment) {
  if (fragment <= 0) return 1.0f;
  // 30 shreds of 40 give 0.75; 50 of 40 are capped at 1.
  return std::min(1.0f, static_cast<float>(shred) / static_cast<float>(fragment));
}

}  // namespace

RoleCollectionManager::RoleCollectionManager() : details_(std::make_shared<DetailList>()) {}
RoleCollectionManager::~RoleCollectionManager() = default;

// Starts from a fresh list, so a list handed out before stays as it was for whoever still shares
// it.
void RoleCollectionManager::OnInit() { details_ = std::make_shared<DetailList>(); }

// Null without a scope or a save model, so each caller tests the result.
MaroviaSaveModel* RoleCollectionManager::Save() const {
  return ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
}

AssetsManager* RoleCollectionManager::Assets() const {
  return ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
}

const RoleCollectionConfig* RoleCollectionManager::Row(RoleType roleType) const {
  auto* assets = Assets();
  return assets ? assets->GetRoleCollectionConfig(roleType) : nullptr;
}

void RoleCollectionManager::SaveShreds() const {
  if (auto* save = Save()) save->SaveRoleCollectionData();
}

void RoleCollectionManager::RefreshEntranceTip() const {
  if (auto* book = ThisScope() ? ThisScope()->Get<CollectIllustratedManager>(false) : nullptr) book->RefreshEntranceTip();
}

void RoleCollectionManager::SendCollectTip() const {
  Send(ThisScope() ? ThisScope()->Get<MainUIExecutor>(false) : nullptr, MainPanelMsg::RefreshCollectTip, true);
}

// Passes the gain on to the save model with its reason; the shred counts themselves are changed by
// the caller.
void RoleCollectionManager::Gained(mc::PropertyType type, mc::AddPropertyType reason, int32_t value,
                                   const std::string& eventId) const {
  if (auto* save = Save()) save->InvokeAddProperty(type, reason, value, eventId);
}

// The result is never null. An unknown role gets a new record stored in the save data, so even a
// read can add an entry; saving it is left to the caller. Without save data the record is detached
// and changes to it are lost.
std::shared_ptr<RoleCollectionSaveData> RoleCollectionManager::GetRoleData(RoleType roleType) {
  auto* save = Save();
  if (!save || !save->RoleCollectionListSaveData) return std::make_shared<RoleCollectionSaveData>();
  auto& roles = save->RoleCollectionListSaveData->RoleDataDic;
  if (const auto* record = roles.Find(roleType); record && *record) return *record;
  auto record = std::make_shared<RoleCollectionSaveData>();
  roles.Set(roleType, record);
  return record;
}

// With addShred false the stored counts stay as they are and the rewards are only worked out. The
// result names the role to be shown as newly unlocked, or None, with one reward for progress, one
// for conversion, or both.
std::shared_ptr<AddRoleShredInfo> RoleCollectionManager::AddRoleShred(RoleType roleType, int32_t value,
                                                                      mc::AddPropertyType addPropertyType,
                                                                      bool addShred, RoleType sourceRole) {
  std::vector<std::shared_ptr<RewardInfo>> rewards;
  auto* save = Save();
  auto* list = save ? save->RoleCollectionListSaveData.get() : nullptr;
  const RoleCollectionConfig* row = roleType == RoleType::None ? nullptr : Row(roleType);
  if (roleType != RoleType::None && !row) {
    // Shreds of a role the book does not know could never complete it: they count as universal.
    engine::Debug::LogWarning("[Roles] no collection row for role " + RoleText(roleType) +
                              "; its shreds are granted as universal shreds");
    // The original role moves to sourceRole, so the reported gain still tells where the universal
    // shreds came from.
    sourceRole = roleType;
    roleType = RoleType::None;
  }
  if (roleType == RoleType::None) {
    if (addShred && list) {
      list->UniversalShred += value;
      Gained(mc::PropertyType::alldebris, addPropertyType, value,
             sourceRole == RoleType::None ? std::string() : RoleText(sourceRole));
    }
    rewards.push_back(std::make_shared<RewardInfo>(mc::GoodsType::RoleShred, value, RoleType::None,
                                                   mc::RewardShredType::None));
    if (addShred) SaveShreds();
    return std::make_shared<AddRoleShredInfo>(RoleType::None, std::move(rewards));
  }

  auto record = GetRoleData(roleType);
  // Read once before anything changes, because the steps below can unlock the role and must still
  // treat it as newly gained.
  const bool unlocked = IsRoleUnlocked(roleType);
  if (!unlocked) {
    // A stored count above the need (the table lowered it) takes no more shreds.
    const int32_t need = std::max(0, row->Fragment - record->Shred);
    // With a need of 40, 30 stored and 25 arriving, need is 10 and add is 10, so the count reaches
    // 40 and 15 remain. With only 5 arriving, add is 5 and the remainder is -5, which means the
    // role is not complete.
    const int32_t add = std::clamp(value, 0, need);
    const int32_t oldShred = record->Shred;
    const int32_t newShred = oldShred + add;
    if (addShred) record->Shred = newShred;
    auto progress = std::make_shared<RewardInfo>(mc::GoodsType::RoleShred, add, roleType, mc::RewardShredType::Progress);
    progress->PreProgress = ShredProgress(oldShred, row->Fragment);
    progress->CurProgress = ShredProgress(newShred, row->Fragment);
    progress->PreShred = oldShred;
    progress->CurShred = newShred;
    progress->TargetShred = row->Fragment;
    rewards.push_back(progress);
    Gained(mc::PropertyType::roledebris, addPropertyType, add, RoleText(roleType));
    // The whole need is subtracted, not just the part added, so that the sign of value tells
    // whether the role was completed.
    value -= need;
  }
  RoleType showReplenishRole = RoleType::None;
  // Reached by a role that was already unlocked, whose whole value is surplus, or by one that has
  // just met its need. A remainder of exactly 0 completes the role without any conversion.
  if (value >= 0) {
    if (addShred) {
      // The shreds are spent by the unlock, and an unlocked role keeps none. In the example above
      // the count goes from 40 to 0 and the universal shreds grow by 15.
      record->Shred = 0;
      if (value > 0 && list) {
        list->UniversalShred += value;
        // Reported with the transform reason instead of the caller's, as these shreds come from a
        // surplus.
        Gained(mc::PropertyType::alldebris, mc::AddPropertyType::passenger_transform, value, RoleText(roleType));
      }
    }
    if (value > 0)
      rewards.push_back(
          std::make_shared<RewardInfo>(mc::GoodsType::RoleShred, value, roleType, mc::RewardShredType::Conversion));
    // The role is named in the result even when nothing is stored, so a caller working out the
    // rewards learns that they would unlock it.
    if (!unlocked) {
      showReplenishRole = roleType;
      if (addShred) {
        ClearRoleFragment(roleType);
        VisitorManager::I().ReplenishSpecialVisitorData({roleType}, false, false);
      }
    }
  }
  if (addShred) {
    // Refreshed after the counts and the unlock have been settled, so the tip is worked out from
    // the final state.
    RefreshEntranceTip();
    SaveShreds();
  }
  return std::make_shared<AddRoleShredInfo>(showReplenishRole, std::move(rewards));
}

// Searches the list of unlocked roles; without save data every role counts as locked.
bool RoleCollectionManager::IsRoleUnlocked(RoleType tempType) {
  auto* save = Save();
  if (!save || !save->SolicitingSaveData) return false;
  const auto& roles = save->SolicitingSaveData->UnlockRoleTypes;
  return std::find(roles.begin(), roles.end(), tempType) != roles.end();
}

int32_t RoleCollectionManager::UnlockNum() const {
  auto* save = Save();
  return save && save->SolicitingSaveData ? static_cast<int32_t>(save->SolicitingSaveData->UnlockRoleTypes.size()) : 0;
}

int32_t RoleCollectionManager::UniversalShredNum() const {
  auto* save = Save();
  return save && save->RoleCollectionListSaveData ? save->RoleCollectionListSaveData->UniversalShred : 0;
}

// The value is subtracted as given, without a floor, so the caller must keep it within
// UniversalShredNum().
void RoleCollectionManager::ReduceUniversalShred(int32_t value) {
  auto* save = Save();
  if (!save || !save->RoleCollectionListSaveData) return;
  save->RoleCollectionListSaveData->UniversalShred -= value;
  SaveShreds();
}

int32_t RoleCollectionManager::GetRoleFragmentNum(RoleType roleType) { return GetRoleData(roleType)->Shred; }

// Also tells the main panel to refresh its collection tip, since a cleared count can change what
// is ready.
void RoleCollectionManager::ClearRoleFragment(RoleType roleType) {
  GetRoleData(roleType)->Shred = 0;
  SendCollectTip();
  SaveShreds();
}

// Joins the config row with the saved record into a new object. It is a snapshot: later changes to
// the record do not reach it. A role without a row gives null, which callers have to test.
std::shared_ptr<RoleCollectionDetail> RoleCollectionManager::GetRoleCollectionDetail(RoleType roleType) {
  const RoleCollectionConfig* row = Row(roleType);
  if (!row) {
    engine::Debug::LogWarning("[Roles] no collection row for role " + RoleText(roleType));
    return nullptr;
  }
  auto record = GetRoleData(roleType);
  auto detail = std::make_shared<RoleCollectionDetail>();
  detail->Id = roleType;
  detail->NameKey = row->NameKey;
  detail->Texture = row->RoleTexture;
  detail->Icon = row->RoleIcon;
  detail->DesKey = row->DesKey;
  detail->RedMark = record->RedMark;
  detail->CurShred = record->Shred;
  detail->StarNum = row->Level;
  detail->NeedShred = row->Fragment;
  detail->GoodsType = row->GoodsType;
  detail->CoinReward = row->GoodsValue;
  detail->IsUnlocked = IsRoleUnlocked(roleType);
  if (auto* assets = Assets()) detail->PortInfoKey = assets->GetRolePortName(row->Port);
  return detail;
}

// Returns a reference to the one list the manager keeps, and every call clears and refills it. A
// caller who needs the earlier contents must copy them first.
const RoleCollectionManager::DetailList& RoleCollectionManager::RoleCollectionDetails() {
  details_->clear();
  auto* assets = Assets();
  auto* save = Save();
  if (!assets) return *details_;
  auto* rewards = save ? save->RoleCollectedRewardSaveData.get() : nullptr;
  DetailList pending, lockedFourStar, unlocked, locked;
  for (RoleType role : assets->GetRoleCollectionList()) {
    const RoleCollectionConfig* row = Row(role);
    if (!row) continue;
    // A role without a reward entry gets one with the row's value, so the pending test below has
    // an entry to look at.
    if (rewards && !rewards->GetCollectedReward(role)) rewards->AddUnlockRole(role, row->GoodsValue);
    auto detail = GetRoleCollectionDetail(role);
    if (!detail) continue;
    // A true result is used here as a reward still waiting to be taken, whatever the method's name
    // suggests; ClearRedMarkById() reads it the same way.
    const bool rewardPending = rewards && rewards->GetIsCollectedReward(role);
    if (detail->IsUnlocked)
      (rewardPending ? pending : unlocked).push_back(std::move(detail));
    else
      (detail->StarNum > 3 ? lockedFourStar : locked).push_back(std::move(detail));
  }
  // The loop may have added role records, so they are saved once here rather than for each role.
  SaveShreds();
  // More stars come first, and equal stars go by the lower id. std::sort does not keep the order
  // of equal elements, so the id makes the result repeatable.
  auto byStars = [](const std::shared_ptr<RoleCollectionDetail>& a, const std::shared_ptr<RoleCollectionDetail>& b) {
    if (a->StarNum != b->StarNum) return a->StarNum > b->StarNum;
    return a->Id < b->Id;
  };
  auto byShreds = [](const std::shared_ptr<RoleCollectionDetail>& a, const std::shared_ptr<RoleCollectionDetail>& b) {
    if (a->CurShred != b->CurShred) return a->CurShred > b->CurShred;
    return a->Id < b->Id;
  };
  std::sort(pending.begin(), pending.end(), byStars);
  // Only this group is sorted by shreds held, which brings the roles with the most shreds to its
  // front.
  std::sort(lockedFourStar.begin(), lockedFourStar.end(), byShreds);
  std::sort(unlocked.begin(), unlocked.end(), byStars);
  std::sort(locked.begin(), locked.end(), byStars);
  details_->reserve(pending.size() + lockedFourStar.size() + unlocked.size() + locked.size());
  // The order of this list is the order of the book: waiting rewards, locked roles above three
  // stars, other unlocked roles, other locked roles.
  for (auto* group : {&pending, &lockedFourStar, &unlocked, &locked})
    details_->insert(details_->end(), group->begin(), group->end());
  return *details_;
}

// Marks a newly unlocked role as unseen, then tells the entrance tip, the book panel and tracking.
// The mark is set and saved first, so the tip and the panel find it in place. A role without a row
// is only logged.
void RoleCollectionManager::NewRoleCollection(RoleType roleType) {
  const RoleCollectionConfig* row = Row(roleType);
  if (!row) {
    engine::Debug::LogWarning("[Roles] no collection row for the unlocked role " + RoleText(roleType));
    return;
  }
  GetRoleData(roleType)->RedMark = true;
  SaveShreds();
  RefreshEntranceTip();
  Send(ThisScope() ? ThisScope()->Get<IllustratedPanelUIExecutor>(false) : nullptr, IllustratedPanelMsg::UnLockEvent, IllustratedType::Person, static_cast<int32_t>(roleType));
  auto* track = ThisScope() ? ThisScope()->Get<TrackManager>(false) : nullptr;
  // Counts each role above three stars, so a five-star role is included too.
  if (track && row->Level > 3) track->FourStarCount();
  if (track) track->IllustratedCollectEvent(IllustratedType::Person, static_cast<int32_t>(roleType));
}

bool RoleCollectionManager::GetIsHasRedMarkById(RoleType temType) { return GetRoleData(temType)->RedMark; }

void RoleCollectionManager::ClearRedMarkById(RoleType roleType) {
  auto* save = Save();
  if (!save || !save->RoleCollectionListSaveData) return;
  // While the role's reward is waiting, the red mark stays, so the player is still led to it.
  if (save->RoleCollectedRewardSaveData && save->RoleCollectedRewardSaveData->GetIsCollectedReward(roleType)) return;
  // Find() is used instead of GetRoleData(), so clearing a mark does not create a record for a
  // role that has none.
  const auto* record = save->RoleCollectionListSaveData->RoleDataDic.Find(roleType);
  if (!record || !*record) return;
  (*record)->NotReadEIds.clear();
  (*record)->RedMark = false;
  SaveShreds();
}

// True as soon as one locked role of the four-star list has enough shreds; unlocked roles are
// skipped because they need none.
bool RoleCollectionManager::GetFourStarRoleTipState() {
  auto* assets = Assets();
  if (!assets) return false;
  for (RoleType role : assets->GetFourStarRoleCollectionList()) {
    if (IsRoleUnlocked(role)) continue;
    auto detail = GetRoleCollectionDetail(role);
    if (detail && detail->ShredEnough()) return true;
  }
  return false;
}

// A role without a record has no unlocked events, and the lookup adds none.
bool RoleCollectionManager::IsEventIdUnlocked(RoleType roleType, int32_t eId) {
  auto* save = Save();
  if (!save || !save->RoleCollectionListSaveData) return false;
  const auto* record = save->RoleCollectionListSaveData->RoleDataDic.Find(roleType);
  if (!record || !*record) return false;
  const auto& ids = (*record)->UnlockEIds;
  return std::find(ids.begin(), ids.end(), eId) != ids.end();
}

}  // namespace Marovia
