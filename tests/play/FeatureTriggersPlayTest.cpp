// The feature guides' opening conditions over the real game's services (missions, decoration
// table, staff records, ports, content packs, areas), one table per trigger: each row sets the
// save as a player's progress would leave it, asks the trigger, and reads whether the guide opened,
// marked itself done or did nothing. The rows of a table run on one launched ship, the row that
// opens the guide last. tests/fixtures/play/feature-triggers gives the decoration a single detail
// row and lists a guest area 200002 at level 3 on deck 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "data/assets/AssetDeliveryType.h"
#include "data/config/records/KeyEnums.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "online/assetpack/RemoteAssetPackModel.h"
#include "play/PlayWorld.h"
#include "tutorial/TutorialManager.h"

namespace play {
namespace {

using MaroviaCommon::TutMode;
using Marovia::TutorialData;
constexpr int32_t kTriggerRestaurant = 102001;
constexpr int32_t kTriggerWaiter = 300002;
constexpr int32_t kTriggerCashierMission = 900003;
constexpr int32_t kTriggerDecorMission = 900017;
constexpr int32_t kTriggerGuestArea = 200002;

// What a row expects of the director once the trigger has run.
struct TriggerRow {
  std::string name;
  std::function<void(Marovia::MaroviaSaveModel&)> arrange;
  bool returns = false;    // the trigger's answer (triggers without one: false)
  TutMode mode = TutMode::None;  // the guide running afterwards
  bool flag = false;       // the guide's flag afterwards
  std::function<void()> atOnce = nullptr;  // what holds in the trigger's own frame
};

class FeatureTriggersPlayTest : public PlayTest {
 protected:
  static Marovia::TutorialManager* Director() {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    return game ? game->Get<Marovia::TutorialManager>(false) : nullptr;
  }
  void SetCoins(double coins) { Save().PropertySaveData->Coin = Marovia::BigNum(coins); }
  void SetMission(int32_t id, bool complete) {
    auto& done = Save().MissionSaveData->CompleteIds;
    if (complete) done.Set(id, 1);
    else done.Remove(id);
  }
  // Runs each row on the launched ship: arrange, ask, compare mode and flag.
  void Play(const std::vector<TriggerRow>& rows, const std::function<bool()>& ask, bool Marovia::TutorialData::*flag) {
    for (const TriggerRow& row : rows) {
      SCOPED_TRACE(row.name);
      Marovia::TutorialManager* director = Director();
      ASSERT_NE(director, nullptr);
      ASSERT_EQ(director->CurMode(), TutMode::None) << "a row starts with no guide running";
      row.arrange(Save());
      EXPECT_EQ(ask(), row.returns);
      if (row.atOnce) row.atOnce();
      Run(0.5);
      EXPECT_EQ(director->CurMode(), row.mode);
      EXPECT_EQ(Save().TutorialData.get()->*flag, row.flag);
    }
  }
};

// The waiter (mission 900003, the waiter already on the staff list) and decoration (mission
// 900017, the floor's second detail price).
TEST_F(FeatureTriggersPlayTest, TheShipGuidesOpenOnlyWhenTheirConditionsHoldInOrder) {
  Start("staff-hire");
  ASSERT_NE(Director(), nullptr);
  Save().TutorialData->RecruitEmployee = false;
  Save().TutorialData->DIY = false;

  Play({{"the cashier mission not done", [&](auto&) { SetMission(kTriggerCashierMission, false); }, false, TutMode::None, false},
        {"the waiter already hired",
         [&](Marovia::MaroviaSaveModel& save) {
           SetMission(kTriggerCashierMission, true);
           auto staff = save.LoadBuildingEmployeeData(kTriggerRestaurant);
           staff->EmployeeDatas.Set(kTriggerWaiter, std::make_shared<Marovia::EmployeeSaveData>(Marovia::EmployeeType{}, kTriggerWaiter));
           save.SaveBuildingEmployeeData(staff);
         },
         false, TutMode::None, true}},
       [] { return Director()->RecruitEmployee(); }, &TutorialData::RecruitEmployee);

  // The bundled floor's second detail costs 800 coins.
  Play({{"the decoration mission not done",
         [&](auto&) {
           SetMission(kTriggerDecorMission, false);
           SetCoins(5000);
         },
         false, TutMode::None, false},
        {"coins one below the price",
         [&](auto&) {
           SetMission(kTriggerDecorMission, true);
           SetCoins(799);
         },
         false, TutMode::None, false},
        {"coins at the price", [&](auto&) { SetCoins(800); }, true, TutMode::DIY, false,
         [] {
           // While the camera moves to the restaurant the game stands and a blank overlay takes the taps.
           EXPECT_EQ(Marovia::MaroviaManager::I().PauseOwner(), Marovia::TutorialManager::PauseId_TutorialManager);
           EXPECT_TRUE(PanelOpenNamed("EmptyPanel"));
           EXPECT_FALSE(PanelOpenNamed("TutorialPanel"));
         }}},
       [] { return Director()->DIY(); }, &TutorialData::DIY);
  EXPECT_TRUE(RunUntil([] { return PanelOpenNamed("TutorialPanel"); }, 10.0)) << "the guide shows once the camera is on the restaurant";
}

// Setting a port on a ship whose content packs are still to come: three ports and two voyages
// without the port pack only mark the guide done.
TEST_F(FeatureTriggersPlayTest, ThePortGuideWithoutItsPackOnlyMarksItselfDone) {
  Marovia::RemoteAssetPackConfig packs;
  packs.AndroidRemoteAssetType = Marovia::RemoteAssetType::Gp;
  packs.IsBackgroundDownload = true;
  Marovia::RemoteAssetPackModel::Override(packs);
  Start("staff-hire", 0.0);
  ASSERT_NE(Director(), nullptr);
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  auto* pack = game ? game->Get<Marovia::RemoteAssetPackMgr>(true) : nullptr;
  ASSERT_NE(pack, nullptr);
  ASSERT_FALSE(pack->IsDownload(Marovia::AssetDeliveryType::Remote_Port)) << "the pack arrives later";
  Save().TutorialData->Setport = false;
  auto ports = [](Marovia::MaroviaSaveModel& save, int32_t count, int32_t voyages) {
    auto& open = save.SailingSaveData->UnLockPortDic;
    open.Clear();
    const Marovia::PortType all[] = {Marovia::PortType::Miami, Marovia::PortType::Boston, Marovia::PortType::Barcelona};
    for (int32_t i = 0; i < count; ++i) open.Set(all[i], true);
    save.SailingSaveData->CompleteSailCount = voyages;
  };
  Play({{"two ports open", [&](auto& save) { ports(save, 2, 2); }, false, TutMode::None, false},
        {"three ports after one voyage", [&](auto& save) { ports(save, 3, 1); }, false, TutMode::None, false},
        {"three ports, two voyages, no port pack: marked without a guide", [&](auto& save) { ports(save, 3, 2); }, false,
         TutMode::None, true}},
       [] {
         Director()->SetPort();
         return false;
       },
       &TutorialData::Setport);

}

// The resident's guide on a ship whose first level-1 room already houses the special guest: at
// the wharf nothing; as the ship sails it only marks itself done and the HUD shows the offline
// earnings button.
TEST_F(FeatureTriggersPlayTest, TheResidentGuideWithTheRoomTakenOnlyMarksItselfDoneAtSea) {
  Start("resident-tutorial");
  ASSERT_NE(Director(), nullptr);
  Save().SolicitingSaveData->ResidentVisitorDic.Set(101001, 2);
  Play({{"at the wharf", [](auto&) {}, false, TutMode::None, false}},
       [] {
         Director()->ResidentVisitor();
         return false;
       },
       &TutorialData::ResidentVisitor);
  EXPECT_FALSE(Shown("offlineBtn"));
  TapWhenShown("sailBtn");
  TapWhenShown("portItem_Barcelona/SetBtn");
  TapWhenShown("NoAssuresBtn");
  TapWhenShown("ConfirmBtn", 15.0);
  DeclineFirstPurchase();
  ASSERT_TRUE(RunUntil([&] { return Save().TutorialData->ResidentVisitor; }, 90.0)) << "marked as the ship sails";
  EXPECT_EQ(Director()->CurMode(), TutMode::None) << "no guide";
  EXPECT_TRUE(RunUntil([&] { return Shown("offlineBtn"); }, 3.0)) << "the offline earnings button";
}

// The skin shop's guide opens the shop while the ice-breaker skin is still to have, and marks
// itself; the port investment button shows on the level whose row opens port investment (8).
TEST_F(FeatureTriggersPlayTest, TheSkinShopAndThePortButtonFollowWhatThePlayerOwnsAndTheLevel) {
  Start("staff-hire");
  ASSERT_NE(Director(), nullptr);
  auto& skins = Save().MaroviaSkinSaveData->OwnSkins;
  Save().TutorialData->SkinShop = false;
  Play({{"the ice-breaker skin owned", [&](auto&) { skins.push_back(MaroviaCommon::MaroviaSkinType::BreakIce); }, false,
         TutMode::None, false},
        {"still to have",
         [&](auto&) { skins.erase(std::remove(skins.begin(), skins.end(), MaroviaCommon::MaroviaSkinType::BreakIce), skins.end()); },
         true, TutMode::None, true}},
       [] { return Director()->SkinShop(); }, &TutorialData::SkinShop);
  EXPECT_TRUE(RunUntil([] { return PanelOpenNamed("SkinShopPanel"); }, 5.0)) << "the shop opened";

  ASSERT_FALSE(Shown("PortBuildBtn"));
  Save().PropertySaveData->Lv = 7;
  Director()->CheckPortInvest();
  Run(0.5);
  EXPECT_FALSE(Shown("PortBuildBtn")) << "below the level";
  Save().PropertySaveData->Lv = 8;
  Director()->CheckPortInvest();
  Run(0.5);
  EXPECT_TRUE(Shown("PortBuildBtn")) << "on the level";
}

// With the guest area 200002 listed at level 3: below the level nothing, a cleared area is marked
// silently, then the guide opens; a decoration without a second detail has no price to reach.
TEST_F(FeatureTriggersPlayTest, TheAreaGuideWaitsForItsLevelAndTheDecorationGuideForAPrice) {
  UseAssetsOverlay("play/feature-triggers");
  Start("staff-hire");
  ASSERT_NE(Director(), nullptr);
  Save().TutorialData->DIY = false;
  Play({{"no second detail row", [&](auto&) {
           SetMission(kTriggerDecorMission, true);
           SetCoins(100000);
         },
         false, TutMode::None, false}},
       [] { return Director()->DIY(); }, &TutorialData::DIY);

  Save().TutorialData->ClearArea = false;
  auto& areas = Save().LockRubbishAreaData->_areaList;
  Play({{"below the area's level", [](auto& save) { save.PropertySaveData->Lv = 2; }, false, TutMode::None, false},
        {"the area already cleared: marked without a guide",
         [&](auto& save) {
           save.PropertySaveData->Lv = 3;
           areas.push_back(kTriggerGuestArea);
         },
         false, TutMode::None, true}},
       [] {
         Director()->ClearAreaStep();
         return false;
       },
       &TutorialData::ClearArea);
  Save().TutorialData->ClearArea = false;
  areas.erase(std::remove(areas.begin(), areas.end(), kTriggerGuestArea), areas.end());
  Play({{"the level reached, the area still closed", [](auto&) {}, false, TutMode::ClearArea, false}},
       [] {
         Director()->ClearAreaStep();
         return false;
       },
       &TutorialData::ClearArea);
}

}  // namespace
}  // namespace play
