#pragma once
// The one owner of the offers' state: which offers are open, their rounds, timers and cool-downs,
// what the player has bought of them, and their twelve saved records. A process-wide manager
// reached through I(); the HUD hands it the game scope (InitManager) and ticks it every frame. It
// grants no goods: the purchase flow grants them and tells it what was bought.
//
// It outlives the game scope, so it binds to the scope and resolves its collaborators through the
// binding when it needs them: once the scope is gone, messages go nowhere and records are not
// written, and the tick does nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/managers/Manager.h"
#include "data/config/records/KeyEnums.h"
#include "framework/scope/ScopeBinding.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/Args.h"
#include "runtime/time/DateTime.h"
#include "runtime/time/TimeSpan.h"
#include "store/offers/GiftRecords.h"

namespace Vosk {
class ILifeScope;
class StorageSystem;
class UIExecutor;
}

namespace Marovia {

class AssetsManager;
struct EndlessGiftConfig;
struct GiftTimeConfig;
struct GiftLimitationConfig;
struct PiggyBankConfig;
struct SelectableConfig;
struct MaroviaLvInfo;

class GiftManager : public Manager {
 public:
  // Storage keys of the records.
  static constexpr const char* UnderWayGiftSaveData = "UnderWayGiftSaveData";
  static constexpr const char* SavingGiftStartData = "SavingGiftStartData";
  static constexpr const char* SailingStarGiftData = "SailingStarGiftData";
  static constexpr const char* ProgressGiftSaveData = "ProgressGiftSaveData";
  static constexpr const char* ShopDoubleDiamondSaveData = "ShopDoubleDiamondSaveData";
  static constexpr const char* FirstGiftSaveData = "FirstGiftSaveData";
  static constexpr const char* EndlessGiftSaveData = "EndlessGiftSaveData";
  static constexpr const char* DailyGiftSaveData = "DailyGiftSaveData";
  static constexpr const char* ExternalGiftSaveData = "ExternalGiftSaveData";
  static constexpr const char* ShinMergeGiftSaveData = "ShinMergeGiftSaveData";
  static constexpr const char* InterstitialGiftSaveData = "InterstitialGiftSaveData";
  static constexpr const char* ResGiftLimitationSaveData = "ResGiftLimitationSaveData";

  // Product ids of the three progress packs and of the no-advert pack.
  static constexpr const char* gift_sailing_b = "gift_sailing_c_cn";
  static constexpr const char* gift_navigation_b = "gift_navigation_b_cn";
  static constexpr const char* gift_luxurious_b = "gift_luxurious_b_cn";
  static constexpr const char* gift_interstitial_a = "gift_interstitial_a_cn";
  // The first-purchase pack's ids.
  static constexpr const char* gift_recharge_a = "gift_recharge_a";
  static constexpr const char* gift_recharge_a_cn = "gift_recharge_a_cn";

  static GiftManager& I() { return ManagerInstance<GiftManager>::I(); }
  static bool Exists() { return ManagerInstance<GiftManager>::Exists(); }
  GiftManager();
  ~GiftManager() override;

  void OnUpdate(float deltaTime) override;
  void Init() override {}

  // ---- life cycle ----
  // Keeps the scope, loads every record and brings the timed offers up to date.
  void InitManager(Vosk::ILifeScope* lifeScope);
  // The game scope it was handed is still there.
  bool IsInitialized() const { return scope_.Get() != nullptr; }

  // ---- records (the cloud-save restore replaces them and calls the matching save) ----
  std::shared_ptr<Marovia::UnderWayGiftData> UnderWayGiftData;
  std::shared_ptr<Marovia::ExternalGiftData> ExternalGiftData;
  std::shared_ptr<Marovia::ShinMergeGiftData> ShinMergeGiftData;
  std::shared_ptr<Marovia::SailingStarGiftData> SailingStarData;
  std::shared_ptr<Marovia::ProgressGiftData> ProgressGiftData;
  std::shared_ptr<Marovia::ShopDoubleDiamondData> ShopDoubleDiamondData;
  std::shared_ptr<Marovia::FirstGiftData> FirstGiftData;
  std::shared_ptr<Marovia::EndlessGiftData> EndlessGiftData;
  std::shared_ptr<Marovia::DailyGiftData> DailyGiftData;
  std::shared_ptr<Marovia::InterstitialGiftData> InterstitialGiftData;
  std::shared_ptr<Marovia::GiftSaveData> giftSaveData;
  std::shared_ptr<Marovia::ResGiftLimitationData> ResGiftLimitationData;

  // ---- run-time state ----
  // What the last port settlement put into the piggy bank (0 when nothing), for the panels.
  int32_t SavingGiftDiamond = 0;
  bool IsFirstLockProgressGift = false;
  bool IsShowPanelTip = false;
  sys::Dictionary<MaroviaCommon::GoodsType, int32_t> SailingStarGoodsDic;
  // The endless rows the panel shows, card order; the panel fills it (and creates it when absent).
  std::shared_ptr<std::vector<std::shared_ptr<const EndlessGiftConfig>>> ItemList;
  sys::Dictionary<std::string, std::string> TitleName;
  // The offers the launch queue walks, in order.
  std::vector<GiftType> showGiftTypes;
  float sailingTimer = 0.0f, EndlessTimer = 0.0f, DailyTimer = 0.0f, mergeSkinTime = 0.0f, giftSavingTime = 0.0f,
        giftSavingCDTime = 0.0f, giftEmpLimitedTimer = 0.0f, giftDiamondLimitedTimer = 0.0f;

  // ---- under-way list ----
  void AddGift(GiftType type);
  void SetGiftState(GiftType type);
  void AddSkinGift(GiftType type);
  void SetSkinGiftState(GiftType type);
  bool IsUnlockGift(GiftType type) const;
  sys::Dictionary<GiftType, bool>& GetUnderWayGiftList() { return UnderWayGiftData->UnderWayGift; }
  void SaveUnderWayGift();

  // ---- skin-merge offer and skin packs ----
  void AddExternlGift(GiftType type);
  void SetExteralGiftState(GiftType type);
  ExternalGiftState IsUnlockExternalGift(GiftType type) const;
  void InitSkinMergeGift();
  std::string GetSkinMergeTime();
  void InitGiftActivity();
  Vosk::UIExecutor* ShowSkinShopPanel(bool show);
  void SaveExternalGift();
  void SaveShinMergeGift();

  // ---- first-purchase offer ----
  bool FirstGiftIsTopUp() const { return !FirstGiftData->FirstGiftId.empty(); }
  void AddFirstGiftGoodsId(const std::string& productId);
  bool FirstGiftIsShowTip() const { return FirstGiftData->IsShowTip; }
  bool FirstGiftIsShowBtn() const { return FirstGiftData->IsShowBtn; }
  void AddFirstGiftShowBtn();
  void SetFirstGiftShowBtn();
  void SaveFirstGiftData();

  // ---- progress packs ----
  void AddProgressGiftId(const std::string& id, int32_t count);
  bool GetProgressGiftId(const std::string& id) const;
  int32_t GetProgressGiftIdCount(const std::string& id) const;
  std::string GetTitleName(const std::string& id) const;
  void AddNewGiftID_B();
  void SaveProgressData();

  // ---- first-purchase diamond bonus ----
  void AddShopDoubleDiamondId(const std::string& productId);
  bool IsShopDoubleDiamond(const std::string& productId) const;
  void SaveShopDoubleDiamondData();

  // ---- no-advert pack ----
  bool InterstitialGiftIsTopUp(const std::string& productId) const;
  bool IsInterstitialCount() const;
  void SetInterstitialGiftShowBtn(const std::string& productId);
  void AddInterstitialGiftShowBtn();
  void SaveInterstitialGiftData();

  // ---- the countdown text of every offer ----
  static std::string GiftRemainingTimeStr(sys::TimeSpan span);

  // ---- piggy bank ----
  void InitSavingGift();
  void InitSavingGiftData();
  std::string SetSavingTime();
  void InitGiftSavingStartCD();
  void SaveStartSavingGiftData();
  bool IsShowSavingBtn() const { return giftSaveData->giftState == ExternalGiftState::Start; }
  void SavingGiftAddDiamond(int32_t diamond);
  void SavingPayMaxCount();
  void EndSavingGift();
  void SaveSavingGiftData();

  // ---- sailing star ----
  void InitSalingStarTime();
  void InitSailingStarGift();
  void InitSailingStarGiftStartCD();
  void EndSailingStarGift();
  std::string SetSailingTime();
  bool IsStartSalingStarGift() const { return SailingStarData->giftState == InsideGiftState::Start; }
  void AddPaySailingStarGoodsDic(const sys::Dictionary<MaroviaCommon::GoodsType, int32_t>& goods);
  int32_t GetSalingStarPayCount(const std::string& productId) const;
  void AddSalingStarPayCount(const std::string& productId);
  void AddSelectGoods(int32_t id, int32_t btnIndex, int32_t goodsIndex);
  const sys::Dictionary<int32_t, int32_t>* GetSelectGoodsList(int32_t id) const;
  // What a tier's purchase pays: its saved choices and its fixed item, summed by kind. `complete`
  // (when given) tells whether every slot holds a choice that names one of the tier's options; a
  // choice that names none is left out.
  sys::Dictionary<MaroviaCommon::GoodsType, int32_t> SailingStarGoodsOf(const SelectableConfig& row, bool* complete = nullptr) const;
  bool RefreshSailingStarRedDot() const;
  void SetSalingStarData();

  // ---- endless ----
  void InitEndlessTime();
  void InitEndlessGift();
  void InitEndlessGiftStartCD();
  void EndlessEnterCd();
  std::string SetEndlessTime();
  bool IsStartEndlessGift() const { return EndlessGiftData->giftState == InsideGiftState::Start; }
  void AddEndPayId(int32_t id);
  bool IsEndPayId(int32_t id) const;
  bool HideEndlessPanel() const;
  void SetEndlessTipTag();
  bool IsEndlessShowTipTag();
  void SaveEndlessGiftData();

  // ---- daily ----
  void InitDailyGift();
  void InitDailyGiftData();
  bool IsStartDailyGift() const { return DailyGiftData->giftState == InsideGiftState::Start; }
  std::string SetDailyMaxTime();
  static sys::TimeSpan GetTimeToMidnight(sys::DateTime now);
  void RefreshDailyPayCount();
  bool IsDailyCountId(int32_t id) const;
  void AddDailyCountId(int32_t id);
  bool IsDailyPayId(const std::string& productId) const;
  void AddDailyPayId(const std::string& productId);
  int32_t GetExpDemand() const { return DailyGiftData->ExpDemand; }
  void ADDExpDemand();
  void SetDailyBtnTip(bool isShow);
  void SaveDailyGiftData();

  // ---- resource offers (admitted by GiftLimitationManager) ----
  void StartResGiftLimitedData(GiftType type);
  bool IsStartResTimeLimitatedData(GiftType type) const;
  void StartDisposableData(GiftType type);
  bool IsStartResDisposableData(GiftType type) const;
  std::string GetTimeLimitedTimeStr(GiftType type);
  void EndTimeLimitedGift(GiftType type);
  void EndDisposableGift(GiftType type, bool isPay);
  void ShowDisposableTip();
  void SaveResGiftLimitationData();

 protected:
  void Disposeable(bool) override {}

 private:
  template <class T>
  T* Find() const;
  Vosk::StorageSystem* Storage() const;
  bool HasKey(const char* key) const;
  template <class T>
  void Save(const char* key, const std::shared_ptr<T>& record) const;
  template <class T>
  std::shared_ptr<T> Read(const char* key) const;
  AssetsManager* Assets() const;
  // The gift time row of an offer, or null (logged: the offer then stays closed).
  const GiftTimeConfig* TimeRow(GiftType type) const;
  const PiggyBankConfig* PiggyRow() const;
  const GiftLimitationConfig* LimitationRow(GiftType type) const;
  static sys::DateTime Now();
  // Whole seconds from now to the date, truncated towards zero.
  static int32_t SecondsLeft(const Vosk::DateTimeEx& end);
  // The first level whose row has the flag; 0 when none has it.
  int32_t LevelWith(bool MaroviaLvInfo::*flag) const;
  void OpenDailyAtItsLevel();
  void CloseOffersWithoutRows();
  bool SkinOwned(MaroviaCommon::MaroviaSkinType skin) const;
  void CountDownSailingStar();
  void CountDownEndless();
  void CountDownDaily();
  void CountDownSkinMerge(float deltaTime);
  void CountDownSavingGift(float deltaTime);
  void CountDownTimeLimited(float deltaTime);
  std::shared_ptr<ResGiftLimitationInfo>& WindowOf(sys::Dictionary<GiftType, std::shared_ptr<ResGiftLimitationInfo>>& map,
                                                   GiftType type);
  void ClampToLastTier(GiftType type, ResGiftLimitationInfo& info) const;

  // Nothing is cached from the scope: every collaborator is looked up through the binding.
  Vosk::ScopeBinding scope_{"GiftManager"};
};

}  // namespace Marovia
