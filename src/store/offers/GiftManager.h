#pragma once
// The offers singleton, reached through I(). So far it holds what the launch pop-ups ask of it:
// the offers the HUD may show, the running offers, the progress packs bought, and the two launch
// calls (counted until the offers exist).
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "store/offers/GiftRecords.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"
#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
class StorageSystem;
class UIExecutor;
}

namespace Marovia {
class AssetsManager;
}

namespace Marovia {

class GiftManager {
 public:
  static constexpr const char* gift_sailing_b = "gift_sailing_b";
  static constexpr const char* gift_navigation_b = "gift_navigation_b";
  static constexpr const char* gift_luxurious_b = "gift_luxurious_b";

  static GiftManager& I() { return sys::Singleton<GiftManager>::I(); }
  GiftManager();
  virtual ~GiftManager();

  // The running offers.
  sys::Dictionary<GiftType, bool>& GetUnderWayGiftList() { return underWayGifts_; }
  // The progress pack id is recorded; the count bought under it (0 when absent).
  bool GetProgressGiftId(const std::string& id) const { return progressGiftIds_.ContainsKey(id); }
  int32_t GetProgressGiftIdCount(const std::string& id) const;
  // Records a new id with 0, or adds the count to a known one.
  void AddProgressGiftId(const std::string& id, int32_t count);
  void InitSailingStarGift() { ++sailingStarInits; }
  // Marks the gift running (added or set). The HUD's gift list and the offers' record follow
  // once they exist.
  void AddGift(GiftType giftType);
  // Adds the gift when it is not running yet.
  void AddSkinGift(GiftType giftType);
  // Closes a running external gift (state 2); kept in memory until the offers' records exist.
  void SetExteralGiftState(GiftType giftType);
  int32_t ExteralGiftState(GiftType giftType) const;
  // Read by the progress pack panels.
  bool IsFirstLockProgressGift = false;

  // The piggy bank. `giftSaveData` is its saved round ("SavingGiftStartData": the pot, the round
  // and its state); `SavingGiftDiamond` is what the last port settlement put in, for the panels
  // to animate (0 after a start, and when nothing went in).
  GiftSaveData giftSaveData;
  int32_t SavingGiftDiamond = 0;
  static constexpr const char* SavingGiftStartData = "SavingGiftStartData";
  // Keeps the game scope (its storage searched up the chain) and reads the piggy bank's record
  // when one was saved. The other offers' records follow once the offers exist.
  void InitManager(Vosk::ILifeScope* scope);
  // The piggy bank's record, written only while none is saved yet; then the HUD's piggy-bank
  // button is refreshed.
  void SaveStartSavingGiftData();
  void SaveSavingGiftData();
  // Opens a round when none runs: the time of the gift time table's piggy-bank row, an empty
  // pot, the round counted; saved.
  void InitSavingGift();
  // A port settlement's deposit of `diamond` (the voyage's fuel) times the first piggy-bank
  // row's share, up to the row's full amount; saved. Nothing goes in once the round has ended.
  void SavingGiftAddDiamond(int32_t diamond);
  void AddFirstGiftShowBtn() { ++firstGiftButtons; }
  // The endless offer and the no-interstitial pack that a level opens; counted until they exist.
  void InitEndlessGift() { ++endlessInits; }
  void AddInterstitialGiftShowBtn() { ++interstitialButtons; }
  int32_t endlessInits = 0;
  int32_t interstitialButtons = 0;
  static constexpr const char* gift_interstitial_a = "gift_interstitial_a";
  // Offers bought and unlocked, and bought top-up products; none until purchases exist.
  virtual bool IsUnlockGift(GiftType giftType) const;
  // The ship-skin shop asked for (with `show`): no skin offer runs until the offers exist, so it
  // opens nothing and answers null; the asks are counted.
  virtual Vosk::UIExecutor* ShowSkinShopPanel(bool show) {
    if (show) ++skinShopAsks;
    return nullptr;
  }
  int32_t skinShopAsks = 0;
  virtual bool InterstitialGiftIsTopUp(const std::string& productId) const;

  // What the HUD's gift bar asks on its first show. No offer runs until the offers exist: a
  // test or the offers set the answers.
  virtual bool FirstGiftIsShowBtn() const { return firstGiftShowsBtn; }
  virtual bool IsStartEndlessGift() const { return endlessStarted; }
  virtual bool IsStartDailyGift() const { return dailyStarted; }
  virtual bool IsStartResTimeLimitatedData(GiftType giftType) const;
  // Per-frame offer timers; no offer runs yet.
  virtual void OnUpdate(float) {}
  // The state of an offer that runs outside the shop (the skin-merge offer).
  virtual ExternalGiftState IsUnlockExternalGift(GiftType giftType) const;
  // The skin-merge offer's remaining time as "hh:mm:ss"; at 0 the offer ends.
  virtual std::string GetSkinMergeTime();
  bool firstGiftShowsBtn = false, endlessStarted = false, dailyStarted = false;
  sys::Dictionary<GiftType, bool> timeLimitedStarted;
  sys::Dictionary<GiftType, ExternalGiftState> externalGiftStates;
  int32_t skinMergeSecondsLeft = 0;

  // The offers the HUD may show, in order.
  std::vector<GiftType> showGiftTypes;
  int32_t sailingStarInits = 0;
  int32_t firstGiftButtons = 0;

 private:
  void RefreshSavingDiamond();

  Vosk::ILifeScope* scope_ = nullptr;
  Vosk::StorageSystem* storage_ = nullptr;
  AssetsManager* assets_ = nullptr;
  sys::Dictionary<GiftType, bool> underWayGifts_;
  sys::Dictionary<std::string, int32_t> progressGiftIds_;
  sys::Dictionary<GiftType, int32_t> exteralGiftStates_;
};

}  // namespace Marovia
