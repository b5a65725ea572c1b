#pragma once
// The save model's scope with the level pass (its system and model) and the growth fund's
// neighbours: recording reward pop-up, pass, mission, fund and purchase panels, and small pass
// tables a test fills before Boot. The clock is simulated in a zone the test picks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/records/RewardRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "data/save/SaveModelFixture.h"
#include "progression/missions/MissionUIExecutor.h"
#include "seasonal/pass/EdPassCardModelManager.h"
#include "seasonal/pass/EdPassCardPanelUIExecutor.h"
#include "seasonal/pass/EdPassCardSysManager.h"
#include "seasonal/pass/EdPassExpBuyPanelUIExecutor.h"
#include "seasonal/pass/EdPassVipCardBuyPanelUIExecutor.h"
#include "seasonal/pass/PassCardBuyPanelUIExecutor.h"
#include "seasonal/pass/PassCardPanelUIExecutor.h"
#include "support/doubles/RecordingExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace passtest {

using namespace Marovia;

// Records the shows and the messages sent to it.
#define PASS_RECORDING_PANEL(Name, Base)                        \
  class Name : public testsupport::RecordingExecutor<Base> {    \
    SYS_TYPE(Name, "Test." #Name, Base)                         \
   public:                                                      \
    ~Name() override;                                           \
    void Invoke(int32_t msg, const sys::Args& args) override {  \
      messages.push_back(msg);                                  \
      lastArgs = args;                                          \
    }                                                           \
    std::vector<int32_t> messages;                              \
    sys::Args lastArgs;                                         \
  };

PASS_RECORDING_PANEL(PassPanelSpy, EdPassCardPanelUIExecutor)
PASS_RECORDING_PANEL(MissionPanelSpy, MissionUIExecutor)
PASS_RECORDING_PANEL(FundPanelSpy, PassCardPanelUIExecutor)
PASS_RECORDING_PANEL(FundBuySpy, PassCardBuyPanelUIExecutor)
PASS_RECORDING_PANEL(RewardPopupSpy, GetRewardUIExecutor)
PASS_RECORDING_PANEL(ExpBuySpy, EdPassExpBuyPanelUIExecutor)
PASS_RECORDING_PANEL(VipBuySpy, EdPassVipCardBuyPanelUIExecutor)
PASS_RECORDING_PANEL(ToastSpy, ToastUIExecutor)

// A card row: level and its rewards.
struct PassRow {
  int32_t level = 0;
  std::vector<RewardConfigInfo> rewards;
};

RewardConfigInfo Goods(MaroviaCommon::GoodsType type, int32_t value,
                       MaroviaCommon::RoleType role = MaroviaCommon::RoleType::None);

class PassTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One start: the scope, the tables below, the records; then the level pass's start (InitData).
  void Start();
  EdPassCardModelManager& Model() { return *model; }
  EdPassCardSysManager& System() { return *system; }
  EDPassCardSaveData& Record() { return *model->GetEdPassCardSaveData(); }

  // The local clock at a plain date-time, in a zone `offsetHours` east of UTC.
  static void SetLocalNow(const sys::DateTime& local, int32_t offsetHours);
  // Unix seconds of a wall-clock time at UTC+8.
  static int32_t BeginAtUtc8(int32_t year, int32_t month, int32_t day, int32_t hour = 0);

  void SetLadder(std::vector<std::pair<int32_t, int32_t>> levelExp);
  void AddSeason(int32_t seasonId, int32_t begin, int32_t days, int32_t price);
  void SetCards(int32_t seasonId, std::vector<PassRow> free, std::vector<PassRow> vip);
  // The record as the storage holds it (the framework's save mode); the defaults when absent.
  EDPassCardSaveData Saved();
  bool HasSaved();
  void WriteSaved(const std::string& json);
  // The reward pop-up's last request; null when it was not shown.
  std::shared_ptr<GetRewardInfo> LastReward() const;

  std::vector<std::pair<int32_t, int32_t>> ladder;
  std::vector<PassSeasonInfo> seasons;
  std::vector<EDPassCardConfig> cards;
  bool passSwitch = true;
  std::string savedBefore;  // a record stored before the start, as JSON

  std::shared_ptr<EdPassCardSysManager> system;
  std::shared_ptr<EdPassCardModelManager> model;
  std::shared_ptr<PassPanelSpy> passPanel;
  std::shared_ptr<MissionPanelSpy> missionPanel;
  std::shared_ptr<FundPanelSpy> fundPanel;
  std::shared_ptr<FundBuySpy> fundBuy;
  std::shared_ptr<RewardPopupSpy> rewardPopup;
  std::shared_ptr<ExpBuySpy> expBuy;
  std::shared_ptr<VipBuySpy> vipBuy;
  std::shared_ptr<ToastSpy> toast;
};

}  // namespace passtest
