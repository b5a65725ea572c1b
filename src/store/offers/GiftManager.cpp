#include "store/offers/GiftManager.h"

#include "runtime/time/TimeSpan.h"

namespace Marovia {

GiftManager::~GiftManager() = default;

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
