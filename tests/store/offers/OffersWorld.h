#pragma once
// The save model's scope with the offer manager's neighbours: recording offer panels and shortage
// pop-ups, the skin manager, the cloud-save manager and the missions, and the offer tables
// (a round of 100 s and a cool-down of 50 s for every timed offer unless a test sets others).
#include <memory>
#include <string>
#include <vector>

#include "data/config/records/OfferConfigRecords.h"
#include "data/save/SaveModelFixture.h"
#include "game/state/MaroviaManager.h"
#include "game/skin/MaroviaSkinManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "progression/missions/MissionManager.h"
#include "store/offers/DailyGiftExecutor.h"
#include "support/doubles/RecordingExecutor.h"
#include "store/offers/DisposableGiftTipExecutor.h"
#include "store/offers/EndlessGiftExecutor.h"
#include "store/offers/GiftLimitationManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/SailingStarGiftExecutor.h"
#include "store/offers/SavingGiftExecutor.h"
#include "store/offers/SkinMergeGiftExecutor.h"
#include "store/offers/TimeLimitatedGiftExecutor.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "ui/hud/skin/MaroviaSkinUIExecutor.h"

namespace offerstest {

using namespace Marovia;

// One message a panel was sent, with its arguments as text.
struct PanelCall {
  std::string panel;
  int32_t msg = 0;
  std::string args;
  bool operator==(const PanelCall&) const = default;
};
using PanelCalls = std::vector<PanelCall>;

std::string ArgsText(const sys::Args& args);

// A recording executor that also logs the messages it is sent, in the order of every panel's.
#define OFFERS_RECORDING_PANEL(Name, Base)                                                      \
  class Name : public testsupport::RecordingExecutor<Base> {                                    \
    SYS_TYPE(Name, "Test." #Name, Base)                                                         \
   public:                                                                                      \
    explicit Name(PanelCalls* calls) : calls_(calls) {}                                         \
    ~Name() override;                                                                           \
    void Invoke(int32_t msg, const sys::Args& args) override {                                  \
      calls_->push_back({#Base, msg, ArgsText(args)});                                          \
      Base::Invoke(msg, args);                                                                  \
    }                                                                                           \
                                                                                                \
   private:                                                                                     \
    PanelCalls* calls_;                                                                         \
  };

OFFERS_RECORDING_PANEL(StarPanel, SailingStarGiftExecutor)
OFFERS_RECORDING_PANEL(EndlessPanel, EndlessGiftExecutor)
OFFERS_RECORDING_PANEL(DailyPanel, DailyGiftExecutor)
OFFERS_RECORDING_PANEL(MergePanel, SkinMergeGiftExecutor)
OFFERS_RECORDING_PANEL(PiggyPanel, SavingGiftExecutor)
OFFERS_RECORDING_PANEL(LimitedPanel, TimeLimitatedGiftExecutor)
OFFERS_RECORDING_PANEL(DiamondShortPanel, NotEnoughDiamondExecutor)
OFFERS_RECORDING_PANEL(AllShortPanel, AllNotEnoughUIExecutor)
OFFERS_RECORDING_PANEL(TipPanel, DisposableGiftTipExecutor)
OFFERS_RECORDING_PANEL(SkinListPanel, MaroviaSkinUIExecutor)

class OffersTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A start of the game on the data folder: the scope, the records and the tables, then a new
  // offer manager initialised on it (what the HUD does).
  GiftManager& Start();
  GiftManager& Gifts() { return GiftManager::I(); }
  void SetLevel(int32_t lv);
  void Own(MaroviaCommon::MaroviaSkinType skin);
  // Frames of `frame` seconds for `seconds`, the clock moving with them.
  void Tick(double seconds, float frame = 0.25f);
  // Moves the clock without frames (the game closed, or a frame's wait).
  static void Wait(double seconds);
  static sys::DateTime Now();

  void SetTime(GiftType type, int32_t limited, int32_t cd);
  void SetLimitation(GiftType type, int32_t level, int32_t task, std::vector<GiftLimitationInfo> tiers);
  void SetPiggy(float proportion, int32_t cap);

  // The HUD messages since the last call, in order.
  std::vector<int32_t> TakeHud();
  bool HudGot(MainPanelMsg msg) const;
  PanelCalls TakePanels();
  bool FileExists(const char* key) const;

  PanelCalls panels;
  std::shared_ptr<SkinListPanel> skinList;
  std::shared_ptr<TipPanel> tip;
  std::shared_ptr<RemoteGameSavingManager> cloud;
  std::shared_ptr<MissionManager> missions;
  std::shared_ptr<GiftLimitationManager> limitation;
  // Kept across starts: each start loads its tables afresh and then takes these.
  sys::Dictionary<GiftType, GiftTimeConfig> times;
  sys::Dictionary<GiftType, GiftLimitationConfig> limits;
  std::vector<PiggyBankConfig> piggy;
  std::vector<SelectableConfig> stars;
  std::vector<EndlessGiftConfig> endless;
  int32_t level = 1;
  size_t hudSeen_ = 0;
};

}  // namespace offerstest
