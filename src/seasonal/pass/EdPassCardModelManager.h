#pragma once
// The player's level pass: the season the progress belongs to, the premium card, the level and
// experience reached and the claimed rows. Opens and resets seasons, counts down to the season's
// end (refreshed every 60 s), turns pass experience into levels (never above the ladder's top:
// the surplus experience is kept), grants rows one by one or all at once and saves its record
// under its own key.
//
// A claimed row is marked and saved when it is granted, before its reward pop-up shows, so a
// restart in between never pays it twice; the pop-up's completion only answers `Success` and
// tells the pass panel. A claim of every row joins at most one visitor: a further row holding a
// visitor is left unclaimed (its goods too) for a later claim.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"
#include "runtime/time/TimeSpan.h"
#include "seasonal/pass/EdPassCardMsg.h"
#include "seasonal/pass/EdPassCardSaveData.h"

namespace Vosk {
class StorageSystem;
}

namespace Marovia {

class EdPassCardSysManager;
class MaroviaSaveModel;
struct RewardInfo;

SYS_ENUM(EDPassCardActivityType, int32_t,
  NotOpenSwitch = 0,
  LvNotEnough = 1,
  NoSeasonIdNotOpen = 2,
  Open = 3
)

SYS_ENUM(GetResType, int32_t,
  Success = 0,
  LvNotEnough = 1,
  IsNotVipUser = 2,
  ReceiveOver = 3
)

// Rewards folded for a claim of several rows: goods by kind (a copy of the kind's first row with
// the amounts added), visitors by role, in first-insertion order; `Rows` are the (card, level)
// rows they came from, which a grant of the set marks claimed.
struct EdPassRewardSet {
  sys::Dictionary<MaroviaCommon::GoodsType, RewardConfigInfo> Goods;
  sys::Dictionary<MaroviaCommon::RoleType, RewardConfigInfo> Roles;
  std::vector<std::pair<EDPassCardType, int32_t>> Rows;

  bool Empty() const { return Goods.Count() == 0 && Roles.Count() == 0; }
};

class EdPassCardModelManager : public Vosk::AbstractExecutor,
                               public virtual Vosk::IUpdate,
                               public std::enable_shared_from_this<EdPassCardModelManager> {
  SYS_TYPE(EdPassCardModelManager, "Marovia.EdPassCardModelManager", Vosk::AbstractExecutor, Vosk::IUpdate)
 public:
  static constexpr const char* EdPassCardSaveDataPath = "EDPassCardSaveData";
  static constexpr float RefreshSeconds = 60.0f;

  ~EdPassCardModelManager() override;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args& args) override;
  void Update(float deltaTime) override;

  // Loads (or creates) the record, refreshes the season and the countdown, saves.
  virtual void InitData();

  EDPassCardActivityType EdPassCardActivityType() const { return activityType_; }
  // The live record; null before InitData.
  EDPassCardSaveData* GetEdPassCardSaveData() { return data_.get(); }
  const EDPassCardSaveData* GetEdPassCardSaveData() const { return data_.get(); }
  sys::TimeSpan CutDownTime() const { return _cutDownDateTime; }

  // "01D:02H:03M" while time is left; otherwise the season is refreshed and "0H:0M:0S" given.
  std::string FormattedTime();
  // Experience inside the current level.
  int32_t GetCurShowExpVal();
  bool IsMaxLevel();
  bool IsMaxLevel(int32_t lv);
  void AddPassExp(int32_t edExp);

  // Claims one row (`isHigh`: the premium card); `tempGetResAction` hears the outcome.
  void OnUserGetTaskReward(int32_t lv, bool isHigh, std::function<void(GetResType)> tempGetResAction);
  int32_t GetCurCanGetRewardLvOrNextLv();
  bool GetIsHadRedPoint();
  // Everything claimable now.
  EdPassRewardSet GetCurCanGetRewards();
  // The unclaimed rows of the levels mixLv..maxLv (whether reached or not).
  EdPassRewardSet GetRewardDicByLv(int32_t mixLv, int32_t maxLv);
  // Grants a collected set and marks its rows; `callBackAction` runs when the pop-up completes
  // (at once when nothing shows).
  void GetAllRewards(const EdPassRewardSet& rewards, std::function<void()> callBackAction);

  // Grants the premium card; false when it was held already.
  bool BuyVip();
  // Buys levels for `curBuyLevel` × OneLevelPrice diamonds (the shortage pop-up when they are
  // short); false when nothing was bought.
  bool BuyGrowthLevel(int32_t curBuyLevel);
  void SaveData();

  // Levels of the free card in table order, then those only the premium card lists.
  std::vector<int32_t> PassLevels();
  // A card's row of the record's season; null when the card does not list the level.
  const RewardConfigInfos* Row(EDPassCardType card, int32_t lv);
  // Whether a card's row of a level was claimed (false when the record has no such row).
  bool IsClaimed(EDPassCardType card, int32_t lv);

 private:
  struct Granted {
    std::vector<std::shared_ptr<RewardInfo>> entries;
    bool lvUp = false;
    MaroviaCommon::RoleType replenish = MaroviaCommon::RoleType::None;
    int32_t exp = 0;
  };

  void RefreshSeason(bool startUp);
  void RefreshCutDown(bool startUp);
  void SendToPanels(EdPassCardMsg msg, bool passPanel, bool missionPanel);
  void Grant(const RewardConfigInfo& reward, Granted& out);
  // Queues the reward pop-up (when there is an entry) and the joining visitor; false when no
  // pop-up shows.
  bool Present(Granted& granted, MaroviaCommon::RoleType visitor, std::function<void()> onComplete);
  bool* ClaimedFlag(EDPassCardType card, int32_t lv);
  EdPassRewardSet Collect(int32_t minLv, int32_t maxLv, bool oneVisitor);

  std::shared_ptr<EDPassCardSaveData> data_;
  EDPassCardActivityType activityType_ = EDPassCardActivityType::NotOpenSwitch;
  sys::TimeSpan _cutDownDateTime;
  float timer_ = 0.0f;
  bool _isInitOver = false;

  EdPassCardSysManager* sys_ = nullptr;
  MaroviaSaveModel* save_ = nullptr;
  Vosk::StorageSystem* storage_ = nullptr;
};

}  // namespace Marovia
