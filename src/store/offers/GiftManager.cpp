#include "store/offers/GiftManager.h"

#include <algorithm>

#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/math/Math.h"
#include "runtime/time/TimeSpan.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

SYS_JSON_DEFINE(GiftSaveData)

GiftManager::GiftManager() = default;
GiftManager::~GiftManager() = default;

void GiftManager::InitManager(Vosk::ILifeScope* scope) {
  scope_ = scope;
  storage_ = scope ? scope->Get<Vosk::StorageSystem>(true) : nullptr;
  assets_ = scope ? scope->Get<AssetsManager>(true) : nullptr;
  SavingGiftDiamond = 0;
  giftSaveData = GiftSaveData{};
  if (storage_ && Utils::HasKey(*storage_, SavingGiftStartData)) {
    if (auto record = Utils::ReadDataByVer<std::shared_ptr<GiftSaveData>>(*storage_, SavingGiftStartData))
      giftSaveData = *record;
  }
  if (giftSaveData.LastDiamond == 0) giftSaveData.LastDiamond = giftSaveData.SavingGiftDiamond;
}

void GiftManager::SaveSavingGiftData() {
  if (!storage_) return;
  try {
    Utils::SaveDataByVer(*storage_, SavingGiftStartData, std::make_shared<GiftSaveData>(giftSaveData));
  } catch (const std::exception& e) {
    // The pot stays in memory and goes with the next save.
    engine::Debug::LogError(std::string("The piggy bank could not be saved: ") + e.what());
  }
}

void GiftManager::SaveStartSavingGiftData() {
  if (storage_ && !Utils::HasKey(*storage_, SavingGiftStartData)) SaveSavingGiftData();
  RefreshSavingDiamond();
}

void GiftManager::RefreshSavingDiamond() {
  if (auto* hud = scope_ ? scope_->Get<MainUIExecutor>(false) : nullptr)
    Send(hud, MainPanelMsg::RefreshSavingDiamond);
}

void GiftManager::InitSavingGift() {
  GiftSaveData& bank = giftSaveData;
  if (bank.giftState != static_cast<int32_t>(ExternalGiftState::None)) return;
  const ConfigRow<GiftTimeConfig>* row = assets_ ? assets_->Offers()._giftTimeConfigs.Find(GiftType::gift_Saving) : nullptr;
  if (!row && assets_) engine::Debug::LogError("The gift time table has no piggy-bank row (15); the round has no time");
  bank.time = row ? (*row)->LimitedTime : 0;
  bank.EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(bank.time));
  bank.SavingGiftDiamond = bank.PayMaxCount = bank.LastDiamond = 0;
  bank.giftState = static_cast<int32_t>(ExternalGiftState::Start);
  bank.RoundCount += 1;
  RefreshSavingDiamond();
  SaveSavingGiftData();
}

void GiftManager::SavingGiftAddDiamond(int32_t diamond) {
  GiftSaveData& bank = giftSaveData;
  if (bank.giftState == static_cast<int32_t>(ExternalGiftState::End) ||
      bank.giftState == static_cast<int32_t>(ExternalGiftState::CD)) {
    SavingGiftDiamond = 0;
    return;
  }
  const PiggyBankConfig* row =
      assets_ && !assets_->Offers().piggyBankConfig.empty() ? assets_->Offers().piggyBankConfig.front().get() : nullptr;
  if (!row) {
    engine::Debug::LogError("The piggy-bank table has no row; nothing goes into the piggy bank");
    SavingGiftDiamond = 0;
    return;
  }
  SavingGiftDiamond = sys::RoundToInt(row->Proportion * static_cast<float>(diamond));
  if (bank.SavingGiftDiamond < row->GoodsValue2) {
    const int64_t sum = static_cast<int64_t>(bank.SavingGiftDiamond) + SavingGiftDiamond;
    bank.SavingGiftDiamond = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, row->GoodsValue2));
  } else {
    SavingGiftDiamond = 0;
  }
  SaveSavingGiftData();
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
