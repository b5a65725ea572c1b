// The offers without rounds: the skin packs and the skin-merge offer, the first-purchase offer,
// the progress packs, the first-purchase diamond bonus and the no-advert pack.
#include <algorithm>

#include "common/ads/ADManager.h"
#include "common/records/SavedRecords.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/OfferConfigRecords.h"
#include "framework/scope/Send.h"
#include "game/skin/MaroviaSkinManager.h"
#include "store/offers/GiftManagerImpl.h"
#include "store/offers/SkinMergeGiftExecutor.h"
#include "store/offers/SkinMergeGiftPanelMsg.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/skin/MaroviaSkinUIExecutor.h"

namespace Marovia {

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// ---- skin packs and the skin-merge offer ----

bool GiftManager::SkinOwned(MaroviaCommon::MaroviaSkinType skin) const {
  // Without a skin manager the skin counts as not owned, which leaves the skin offers open to the
  // player.
  auto* skins = Find<MaroviaSkinManager>();
  return skins && skins->IsOwn(skin);
}

void GiftManager::InitGiftActivity() {
  using S = MaroviaCommon::MaroviaSkinType;
  if (auto* skins = Find<MaroviaSkinManager>()) {
    if (!skins->IsOwn(S::Hallowmas)) skins->StartHallowmas();
    if (!skins->IsOwn(S::Xmas)) skins->StartChristmas();
    // The frog pack is offered here as well; the aurora pack opens with the skin shop.
    if (!skins->IsOwn(S::Frog)) skins->StartFrog();
  }
  // Comes without an ownership test because AddExternlGift makes its own, and it ignores an offer
  // that is already recorded.
  AddExternlGift(GiftType::ShinMergeGift);
}

void GiftManager::AddExternlGift(GiftType type) {
  using S = MaroviaCommon::MaroviaSkinType;
  // The entry remains in the map after the offer has ended, so this test lets an offer open once
  // per saved record, not once per call.
  if (ExternalGiftData->ExternalGift.ContainsKey(type)) return;
  // Owning one of the three skins is enough to keep the merge offer from opening.
  if (SkinOwned(S::Hallowmas) || SkinOwned(S::Xmas) || SkinOwned(S::Frog)) return;
  const GiftTimeConfig* row = TimeRow(GiftType::ShinMergeGift);
  if (!row) return;
  // The state must be Start before InitSkinMergeGift is called below, since that method returns at
  // once in other states and the HUD would get no time.
  ExternalGiftData->ExternalGift.Set(type, ExternalGiftState::Start);
  ShinMergeGiftData->ActivityTime = row->LimitedTime;
  // LimitedTime is in seconds: 3600 puts the end one hour from now. The date is what later calls
  // measure against; ActivityTime is recalculated from it.
  ShinMergeGiftData->ActivityEndTime = std::make_shared<Vosk::DateTimeEx>(LaterBy(Now(), row->LimitedTime));
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshSkinMergeGiftBtn);
  InitSkinMergeGift();
  SaveShinMergeGift();
  SaveExternalGift();
}

// Brings a running offer in line with the clock. The seconds left come from the saved end date, so
// time spent with the game closed counts as well.
void GiftManager::InitSkinMergeGift() {
  if (IsUnlockExternalGift(GiftType::ShinMergeGift) != ExternalGiftState::Start) return;
  if (ShinMergeGiftData->ActivityEndTime) {
    const int32_t left = SecondsLeft(*ShinMergeGiftData->ActivityEndTime);
    // Ending the offer sets ActivityTime to 0, and the next line arrives at the same value,
    // because a negative remainder is raised to 0.
    if (left <= 0) SetExteralGiftState(GiftType::ShinMergeGift);
    ShinMergeGiftData->ActivityTime = std::max(left, 0);
    SaveShinMergeGift();
  }
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshSkinMergeGiftTime, GetSkinMergeTime());
}

std::string GiftManager::GetSkinMergeTime() {
  if (!ShinMergeGiftData->ActivityEndTime) return "0m0s";
  // Taken before the offer may be ended below, as SetExteralGiftState replaces the end date with
  // the current moment.
  const sys::TimeSpan left = ShinMergeGiftData->ActivityEndTime->DateTime() - Now();
  ShinMergeGiftData->ActivityTime = SecondsLeft(*ShinMergeGiftData->ActivityEndTime);
  // The offer ends once less than one whole second is counted, so a remainder of 0 is already the
  // end here.
  if (ShinMergeGiftData->ActivityTime < 1) {
    ShinMergeGiftData->ActivityTime = 0;
    // Read before the state changes: the panel and the button are told on the call that ends the
    // offer, not on each later request for the time.
    const bool wasRunning = IsUnlockExternalGift(GiftType::ShinMergeGift) == ExternalGiftState::Start;
    SetExteralGiftState(GiftType::ShinMergeGift);
    if (wasRunning) {
      Vosk::Send(Find<SkinMergeGiftExecutor>(), SkinMergeGiftPanelMsg::HidePanel);
      Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshSkinMergeGiftBtn);
    }
  }
  return GiftRemainingTimeStr(left);
}

// Ends an offer once. A type that was never opened has no entry and is left out, and an ended one
// keeps the date of its first end.
void GiftManager::SetExteralGiftState(GiftType type) {
  ExternalGiftState* state = ExternalGiftData->ExternalGift.Find(type);
  if (!state || *state == ExternalGiftState::End) return;
  *state = ExternalGiftState::End;
  ShinMergeGiftData->ActivityTime = 0;
  ShinMergeGiftData->ActivityEndTime = std::make_shared<Vosk::DateTimeEx>(Now());
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshSkinMergeGiftBtn);
  SaveShinMergeGift();
  SaveExternalGift();
}

// Gives None for a type without an entry, which tells "never opened" apart from End.
ExternalGiftState GiftManager::IsUnlockExternalGift(GiftType type) const {
  const ExternalGiftState* state = ExternalGiftData->ExternalGift.Find(type);
  return state ? *state : ExternalGiftState::None;
}

// Chooses between the skin list and the merge offer. With show false it opens nothing and only
// answers whether the merge offer is available; the result is null whenever the skin list takes
// its place.
Vosk::UIExecutor* GiftManager::ShowSkinShopPanel(bool show) {
  using S = MaroviaCommon::MaroviaSkinType;
  if (SkinOwned(S::Hallowmas) || SkinOwned(S::Xmas) || SkinOwned(S::Frog)) {
    if (auto* list = Find<MaroviaSkinUIExecutor>(); list && show) list->Show({});
    return nullptr;
  }
  // An offer that has not started or has ended gives null, so the caller gets no panel to work
  // with.
  if (IsUnlockExternalGift(GiftType::ShinMergeGift) != ExternalGiftState::Start) return nullptr;
  auto* merge = Find<SkinMergeGiftExecutor>();
  if (merge && show) merge->Show({});
  return merge;
}

void GiftManager::SaveExternalGift() { Save(ExternalGiftSaveData, ExternalGiftData); }
void GiftManager::SaveShinMergeGift() { Save(ShinMergeGiftSaveData, ShinMergeGiftData); }

// ---- first-purchase offer ----

void GiftManager::AddFirstGiftGoodsId(const std::string& productId) {
  // Only the first product is recorded: the list holds at most the one id added here, and later
  // purchases change neither it nor the tip.
  if (!FirstGiftData->FirstGiftId.empty()) return;
  FirstGiftData->IsShowTip = true;
  FirstGiftData->FirstGiftId.push_back(productId);
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshFirstGiftBtn);
  SaveFirstGiftData();
}

void GiftManager::AddFirstGiftShowBtn() {
  // A missing entry and an entry of false mean different things: without an entry the offer may
  // still open, with false it must not return.
  const bool* shown = UnderWayGiftData->UnderWayGift.Find(GiftType::Gift_Recharge);
  if (shown && !*shown) return;  // closed for good by its reward claim
  FirstGiftData->IsShowBtn = true;
  AddGift(GiftType::Gift_Recharge);
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshFirstGiftBtn);
  SaveFirstGiftData();
}

void GiftManager::SetFirstGiftShowBtn() {
  // Nothing is closed before the record has been saved once, which AddFirstGiftGoodsId and
  // AddFirstGiftShowBtn both do.
  if (!HasKey(FirstGiftSaveData)) return;
  SetGiftState(GiftType::Gift_Recharge);
  FirstGiftData->IsShowBtn = false;
  SaveFirstGiftData();
}

void GiftManager::SaveFirstGiftData() { Save(FirstGiftSaveData, FirstGiftData); }

// ---- progress packs ----

void GiftManager::AddProgressGiftId(const std::string& id, int32_t count) {
  if (int32_t* known = ProgressGiftData->PayProgressId.Find(id)) {
    *known += count;
  } else {
    ProgressGiftData->PayProgressId.Add(id, 0);
  }
  SaveProgressData();
}

bool GiftManager::GetProgressGiftId(const std::string& id) const { return ProgressGiftData->PayProgressId.ContainsKey(id); }

// An unknown id and one that is registered with no count yet both give 0; GetProgressGiftId tells
// them apart.
int32_t GiftManager::GetProgressGiftIdCount(const std::string& id) const {
  const int32_t* count = ProgressGiftData->PayProgressId.Find(id);
  return count ? *count : 0;
}

// Titles come from the TitleName table; an id without one falls back to gift_sailing_b, so the
// caller is never left without a name.
std::string GiftManager::GetTitleName(const std::string& id) const {
  const std::string* title = TitleName.Find(id);
  return title ? *title : std::string(gift_sailing_b);
}

// Carries progress from each "_a" pack over to its "_b" pack. The earlier entries stay in the
// dictionary.
void GiftManager::AddNewGiftID_B() {
  const std::pair<const char*, const char*> pairs[] = {
      {"gift_sailing_a", gift_sailing_b}, {"gift_navigation_a", gift_navigation_b}, {"gift_luxurious_a", gift_luxurious_b}};
  auto& ids = ProgressGiftData->PayProgressId;
  bool changed = false;
  for (const auto& [earlier, current] : pairs) {
    const int32_t* old = ids.Find(std::string(earlier));
    // Skips a pack the player never had and one already carried over, so running this again cannot
    // overwrite a count gained since.
    if (!old || ids.ContainsKey(std::string(current))) continue;
    // The count is reduced to whether there was one: 5 becomes 1 and 0 stays 0. The old pointer
    // leads into the same dictionary, and it is read here before Add can move the entries.
    ids.Add(std::string(current), *old > 0 ? 1 : 0);
    changed = true;
  }
  if (changed) SaveProgressData();
}

void GiftManager::SaveProgressData() { Save(ProgressGiftSaveData, ProgressGiftData); }

// ---- first-purchase diamond bonus ----

void GiftManager::AddShopDoubleDiamondId(const std::string& productId) {
  // Each product is listed once, and a repeated call does not write the record again.
  if (Contains(ShopDoubleDiamondData->DoubleDiamondId, productId)) return;
  ShopDoubleDiamondData->DoubleDiamondId.push_back(productId);
  SaveShopDoubleDiamondData();
}

// True once the product has been recorded by AddShopDoubleDiamondId, so true means the entry
// exists, not that a bonus is still to come.
bool GiftManager::IsShopDoubleDiamond(const std::string& productId) const {
  return Contains(ShopDoubleDiamondData->DoubleDiamondId, productId);
}

void GiftManager::SaveShopDoubleDiamondData() { Save(ShopDoubleDiamondSaveData, ShopDoubleDiamondData); }

// ---- no-advert pack ----

bool GiftManager::InterstitialGiftIsTopUp(const std::string& productId) const {
  // The record pointer is tested first, so a question asked while there is no record is answered
  // with false.
  return InterstitialGiftData && Contains(InterstitialGiftData->InterstitialPayID, productId);
}

bool GiftManager::IsInterstitialCount() const {
  return InterstitialGiftData && !InterstitialGiftData->InterstitialPayID.empty();
}

void GiftManager::SetInterstitialGiftShowBtn(const std::string& productId) {
  if (Contains(InterstitialGiftData->InterstitialPayID, productId)) return;
  // A pack bought before it was ever opened has no entry yet. TryAdd supplies one and leaves an
  // existing entry as it is, so SetGiftState meets an entry in both cases.
  UnderWayGiftData->UnderWayGift.TryAdd(GiftType::NoAD_Interstitial, false);
  InterstitialGiftData->InterstitialPayID.push_back(productId);
  SetGiftState(GiftType::NoAD_Interstitial);
  SaveInterstitialGiftData();
}

void GiftManager::AddInterstitialGiftShowBtn() {
  // A pack already bought is not opened again; if it is still listed as open, it is closed here.
  if (InterstitialGiftIsTopUp(gift_interstitial_a)) {
    if (IsUnlockGift(GiftType::NoAD_Interstitial)) SetGiftState(GiftType::NoAD_Interstitial);
    return;
  }
  auto* ads = Find<ADManager>();
  if (!ads) return;
  const auto control = sys::Unbox<std::shared_ptr<OnlineADCtrlInfo>>(ads->ADCtrlInfo());
  // Each level may be missing: without the settings, their insCtrl block or its switch turned on,
  // the pack is simply not opened.
  if (control && control->insCtrl && control->insCtrl->switch_) AddGift(GiftType::NoAD_Interstitial);
}

void GiftManager::SaveInterstitialGiftData() { Save(InterstitialGiftSaveData, InterstitialGiftData); }

}  // namespace Marovia
