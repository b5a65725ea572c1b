#include "store/offers/GiftManager.h"

#include "common/utils/Utils.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/time/TimeSpan.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

namespace {

// The piggy bank's saved form.
struct SavingGiftRecord {
  int32_t SavingGiftDiamond = 0;
  int32_t LastDiamond = 0;
  int32_t giftState = 0;
  bool isFirstShow = false;

  SYS_JSON_FIELDS(SavingGiftRecord, SavingGiftDiamond, LastDiamond, giftState, isFirstShow)
  SYS_JSON_HOOKS(SavingGiftRecord)
};

SYS_JSON_DEFINE(SavingGiftRecord)

}  // namespace

GiftManager::GiftManager() = default;
GiftManager::~GiftManager() = default;

void GiftManager::InitManager(Vosk::ILifeScope* scope) {
  scope_ = scope;
  storage_ = scope ? scope->Get<Vosk::StorageSystem>(true) : nullptr;
  if (!storage_ || !Utils::HasKey(*storage_, SavingGiftStartData)) return;
  auto record = Utils::ReadDataByVer<std::shared_ptr<SavingGiftRecord>>(*storage_, SavingGiftStartData);
  if (!record) return;
  SavingGiftDiamond = record->SavingGiftDiamond;
  giftSaveData.LastDiamond = record->LastDiamond;
  giftSaveData.giftState = record->giftState;
  giftSaveData.isFirstShow = record->isFirstShow;
}

void GiftManager::SaveSavingGiftData() {
  if (!storage_) return;
  auto record = std::make_shared<SavingGiftRecord>();
  record->SavingGiftDiamond = SavingGiftDiamond;
  record->LastDiamond = giftSaveData.LastDiamond;
  record->giftState = giftSaveData.giftState;
  record->isFirstShow = giftSaveData.isFirstShow;
  Utils::SaveDataByVer(*storage_, SavingGiftStartData, record);
}

void GiftManager::SaveStartSavingGiftData() {
  if (storage_ && !Utils::HasKey(*storage_, SavingGiftStartData)) SaveSavingGiftData();
  if (auto* hud = scope_ ? scope_->Get<MainUIExecutor>(false) : nullptr)
    hud->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshSavingDiamond), {});
}

int32_t GiftManager::GetProgressGiftIdCount(const std::string& id) const {
  const int32_t* count = progressGiftIds_.Find(id);
  return count ? *count : 0;
}

void GiftManager::AddProgressGiftId(const std::string& id, int32_t count) {
  if (int32_t* known = progressGiftIds_.Find(id)) {
    *known += count;
  } else {
    progressGiftIds_.Add(id, 0);
  }
}

void GiftManager::AddGift(GiftType giftType) { underWayGifts_.Set(giftType, true); }

void GiftManager::AddSkinGift(GiftType giftType) {
  if (!underWayGifts_.ContainsKey(giftType)) underWayGifts_.Add(giftType, true);
}

void GiftManager::SetExteralGiftState(GiftType giftType) {
  if (!underWayGifts_.ContainsKey(giftType) || ExteralGiftState(giftType) == 2) return;
  exteralGiftStates_.Set(giftType, 2);
}

int32_t GiftManager::ExteralGiftState(GiftType giftType) const {
  const int32_t* state = exteralGiftStates_.Find(giftType);
  return state ? *state : 0;
}

bool GiftManager::IsUnlockGift(GiftType) const { return false; }

bool GiftManager::IsStartResTimeLimitatedData(GiftType giftType) const {
  const bool* started = timeLimitedStarted.Find(giftType);
  return started && *started;
}

ExternalGiftState GiftManager::IsUnlockExternalGift(GiftType giftType) const {
  const ExternalGiftState* state = externalGiftStates.Find(giftType);
  return state ? *state : ExternalGiftState::None;
}

std::string GiftManager::GetSkinMergeTime() {
  if (skinMergeSecondsLeft <= 0) {
    skinMergeSecondsLeft = 0;
    if (IsUnlockExternalGift(GiftType::ShinMergeGift) == ExternalGiftState::Start)
      externalGiftStates.Set(GiftType::ShinMergeGift, ExternalGiftState::End);
  }
  return sys::TimeSpan::FromSeconds(skinMergeSecondsLeft).ToString();
}
bool GiftManager::InterstitialGiftIsTopUp(const std::string&) const { return false; }

}  // namespace Marovia
