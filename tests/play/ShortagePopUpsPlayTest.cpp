// The single-resource shortage pop-ups as a player meets them: the destination map's fuel-tank
// pop-up and its go button, the build view's water and power pop-up, the collection book's
// role-shard pop-up with its toasts and daily entry, and the diamond pop-up's slots, its advert up
// to the day's cap and its close that offers the running diamond pack.
#include <mutex>
#include <string>

#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "platform/sim/AssetPackDeliverySim.h"
#include "platform/sim/StagioSdkSim.h"
#include "play/PlayWorld.h"
#include "store/offers/GiftManager.h"
#include "ui/hud/common/HudText.h"

namespace play {
namespace {

size_t ShortPopAdvertsShown() {
  auto& sim = platform::StagioSdkSim::Get();
  std::lock_guard<std::mutex> lock(sim.Data().mutex);
  return sim.Data().adsShown.size();
}

// The toast's text once one shows; empty when none does within a few seconds.
class ShortPopPlay : public PlayTest {
 protected:
  std::string Toast() {
    const char* text = "ToastPanel(Clone)/content/text";
    if (!RunUntil([&] { return Shown(text); }, 3.0)) return std::string();
    return TextOf(text);
  }
  void WaitToastGone() { RunUntil([] { return !PanelOpenNamed("ToastPanel"); }, 6.0); }
  // The destination map from the HUD's next-stop strip, then Boston (18 fuel), which a tank of
  // 15 cannot hold.
  void ChooseBostonOnTheMap(const char* save) {
    Start(save);
    ASSERT_LT(Save().GetOil(), 18);
    TapWhenShown("shippingProgressView");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("PortPanel"); }, 5.0)) << "no destination map";
    TapWhenShown("portItem_Boston/SetBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("OilTankNotEnoughPanel"); }, 5.0)) << "no fuel-tank pop-up";
    EXPECT_FALSE(PanelOpen("AllNotEnoughPanel")) << "a full tank would not do: not the fuel shortage";
  }
  void OpenRoleShardPopUp(const char* save) {
    Start(save);
    TapWhenShown("roleCollectBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("IllustratedPanel"); }, 5.0)) << "no collection book";
    Run(1.5);
    TapWhenShown("top/universal/btn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("NotEnoughRoleShredPanel"); }, 5.0)) << "no role-shard pop-up";
    Run(1.0);
  }
  // The text of the diamond pop-up's `child` (test paths name only an object and its parent).
  static std::string DiamondPopUpText(const std::string& child) {
    engine::GameObject* go = engine::GameObject::Find("NotEnoughDiamondPanel(Clone)");
    engine::Transform* t = go ? go->transform()->Find(child) : nullptr;
    engine::Text* text = t && t->gameObject()->activeInHierarchy() ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
  }
  static std::string ParentOf(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    parent = parent ? parent->parent() : nullptr;  // the entry's slot, then its column
    return parent ? parent->gameObject()->name() : std::string();
  }
};

// The go button's three cases. With the lower hold there and open it leads to the engine room
// and closes the pop-up and the map; locked (below level 3), the lower hold's unlock hint shows
// over both; not downloaded, the download pop-up does. The close button only closes the pop-up.
TEST_F(ShortPopPlay, TheFuelTankPopUpsGoButtonLeadsToTheEngineRoomAndClosesTheMap) {
  ChooseBostonOnTheMap("tank-short");
  TapWhenShown("OilTankNotEnoughPanel(Clone)/content/goBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("DiyPanel"); }, 5.0)) << "the engine room's panel did not open";
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("OilTankNotEnoughPanel") && !PanelOpen("PortPanel"); }, 5.0))
      << "the pop-up or the map stayed";
}

TEST_F(ShortPopPlay, TheFuelTankPopUpShowsTheLowerHoldsUnlockHintWhileItIsLocked) {
  ChooseBostonOnTheMap("tank-locked");
  TapWhenShown("OilTankNotEnoughPanel(Clone)/content/goBtn");
  EXPECT_TRUE(RunUntil([this] { return PanelOpen("FloorUnlockHintPanel"); }, 5.0)) << "no unlock hint";
  EXPECT_TRUE(PanelOpen("OilTankNotEnoughPanel"));
  EXPECT_TRUE(PanelOpen("PortPanel"));
  EXPECT_FALSE(PanelOpen("DiyPanel"));
}

TEST_F(ShortPopPlay, TheFuelTankPopUpAsksForTheLowerHoldsDownloadAndItsCloseOnlyCloses) {
  Marovia::RemoteAssetPackConfig config;
  config.AndroidRemoteAssetType = Marovia::RemoteAssetType::Gp;
  config.IsBackgroundDownload = true;
  Marovia::RemoteAssetPackModel::Override(config);
  platform::AssetPackDelivery::script().pending = true;  // nothing arrives while the player looks
  ChooseBostonOnTheMap("tank-short");
  TapWhenShown("OilTankNotEnoughPanel(Clone)/content/goBtn");
  EXPECT_TRUE(RunUntil([this] { return PanelOpen("GPDownloadPanel"); }, 5.0)) << "no download pop-up";
  EXPECT_TRUE(PanelOpen("OilTankNotEnoughPanel"));
  EXPECT_FALSE(PanelOpen("DiyPanel"));
  Run(1.0);
  Tap(Shown("downloadingView/closeBtn") ? "downloadingView/closeBtn" : "failedView/closeBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("GPDownloadPanel"); }, 5.0));
  TapWhenShown("OilTankNotEnoughPanel(Clone)/content/closeBtn");
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("OilTankNotEnoughPanel"); }, 5.0));
  EXPECT_TRUE(PanelOpen("PortPanel")) << "the close took the map as well";
}

// The download pop-up takes no back key of its own; it still covers the fuel-tank pop-up and the
// map, so the key closes neither under it. Closed by its own button, the next key is the tank's.
TEST_F(ShortPopPlay, TheBackKeyOverTheDownloadPopUpClosesNothingUnderIt) {
  Marovia::RemoteAssetPackConfig config;
  config.AndroidRemoteAssetType = Marovia::RemoteAssetType::Gp;
  config.IsBackgroundDownload = true;
  Marovia::RemoteAssetPackModel::Override(config);
  platform::AssetPackDelivery::script().pending = true;
  ChooseBostonOnTheMap("tank-short");
  TapWhenShown("OilTankNotEnoughPanel(Clone)/content/goBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GPDownloadPanel"); }, 5.0)) << "no download pop-up";
  Run(1.0);
  for (int i = 1; i <= 2; ++i) {
    Back();
    Run(1.0);
    EXPECT_TRUE(PanelOpen("GPDownloadPanel")) << "back " << i;
    EXPECT_TRUE(PanelOpen("OilTankNotEnoughPanel")) << "back " << i << " closed the pop-up under the download";
    EXPECT_TRUE(PanelOpen("PortPanel")) << "back " << i;
    EXPECT_FALSE(PanelOpen("GameQuitPanel")) << "back " << i;
  }
  Tap(Shown("downloadingView/closeBtn") ? "downloadingView/closeBtn" : "failedView/closeBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("GPDownloadPanel"); }, 5.0));
  Back();
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("OilTankNotEnoughPanel"); }, 5.0)) << "the tank's pop-up takes the next key";
  EXPECT_TRUE(PanelOpen("PortPanel"));
}

// A build the ship's power (or water) cannot supply opens the pop-up naming what is missing; its
// close button only closes it, its button closes it and leads to the lower hold's room.
class ShortPopSupplyPlay : public ShortPopPlay {
 protected:
  void BuildWithout(const char* save, const char* textKey) {
    Start(save);
    const double coins = Coins().ToDouble();
    TapBuild();
    EXPECT_FALSE(PanelOpen("AllNotEnoughPanel"));
    Run(1.0);
    EXPECT_EQ(TextOf("NoneWaterAndElectricityPanel(Clone)/content/detailText"), Marovia::HudText::Get(textKey));
    EXPECT_FALSE(Marovia::HudText::Get(textKey).empty());
    EXPECT_EQ(Coins().ToDouble(), coins) << "the build went ahead";
    TapWhenShown("NoneWaterAndElectricityPanel(Clone)/content/closeBtn");
    ASSERT_TRUE(RunUntil([this] { return !PanelOpen("NoneWaterAndElectricityPanel"); }, 5.0));
    EXPECT_FALSE(PanelOpen("DiyPanel")) << "the close ran the button's way";

    TapBuild();
    TapWhenShown("NoneWaterAndElectricityPanel(Clone)/content/getBtn");
    EXPECT_TRUE(RunUntil([this] { return !PanelOpen("NoneWaterAndElectricityPanel") && PanelOpen("DiyPanel"); }, 5.0))
        << "the button did not lead to the room";
    EXPECT_EQ(Coins().ToDouble(), coins);
  }
  // Deck 1's first guest-room slot and its build button.
  void TapBuild() {
    TapWhenShown("floor1Btn");
    TapWhenShown("Option_101001/content/optionBtn/buildIcon");
    TapWhenShown("buildingBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("NoneWaterAndElectricityPanel"); }, 5.0)) << "no pop-up";
  }
};

TEST_F(ShortPopSupplyPlay, ABuildThePowerCannotSupplyNamesThePower) { BuildWithout("power-short", "Advertisement_title_electric"); }

TEST_F(ShortPopSupplyPlay, ABuildTheWaterCannotSupplyNamesTheWater) { BuildWithout("water-short", "Advertisement_title_water"); }

// At level 3 no rotation group is open (the first opens at 18) and the daily pack waits for level
// 6: both entries show, and each button toasts the level that opens it.
TEST_F(ShortPopPlay, TheRoleShardPopUpToastsTheLevelsThatOpenActivitiesAndTheDailyPack) {
  OpenRoleShardPopUp("build-short");
  EXPECT_TRUE(Shown("entries/activityTran"));
  EXPECT_TRUE(Shown("entries/dailyTran"));
  TapWhenShown("activityTran/activityBtn");
  EXPECT_EQ(Toast(), Marovia::HudText::Format("Main_des_text3", sys::MakeArgs(18)));
  EXPECT_TRUE(PanelOpen("NotEnoughRoleShredPanel"));
  WaitToastGone();
  TapWhenShown("dailyTran/dailyBtn");
  EXPECT_EQ(Toast(), Marovia::HudText::Format("Main_des_text3", sys::MakeArgs(6)));
  EXPECT_TRUE(PanelOpen("NotEnoughRoleShredPanel"));
  EXPECT_TRUE(PanelOpen("IllustratedPanel"));
  Back();
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("NotEnoughRoleShredPanel"); }, 5.0));
  EXPECT_TRUE(PanelOpen("IllustratedPanel")) << "the back key closed the book too";
}

// With an empty rotation table the activity toast names level 0.
TEST_F(ShortPopPlay, TheRoleShardActivityToastNamesLevelZeroWithoutRotationGroups) {
  UseAssetsOverlay("play/no-activity-rotation");
  OpenRoleShardPopUp("build-short");
  TapWhenShown("activityTran/activityBtn");
  EXPECT_EQ(Toast(), Marovia::HudText::Format("Main_des_text3", sys::MakeArgs(0)));
}

// At level 6 the daily pack runs: its entry closes the pop-up and the book and opens the pack.
TEST_F(ShortPopPlay, TheRoleShardPopUpsDailyEntryOpensTheRunningDailyPack) {
  OpenRoleShardPopUp("voyage-ready");
  ASSERT_TRUE(Marovia::GiftManager::I().IsUnlockGift(Marovia::GiftType::Gift_Daily));
  TapWhenShown("dailyTran/dailyBtn");
  EXPECT_TRUE(RunUntil([this] { return PanelOpen("DailyGiftPanel"); }, 5.0)) << "no daily pack";
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("NotEnoughRoleShredPanel") && !PanelOpen("IllustratedPanel"); }, 5.0));
}

// At level 6 the diamond pop-up shows the diamond pack (which starts at that level), the
// sailing-star pack and the free-diamond advert, not the piggy bank or the growth fund before the
// first arrival. Three adverts use up the day: the entry then reads 0/3, sold out, and asks for no
// advert. Closing the pop-up offers the running diamond pack.
TEST_F(ShortPopPlay, TheDiamondPopUpSellsOutItsAdvertAndItsCloseOffersTheDiamondPack) {
  Start("voyage-ready");
  TapWhenShown("topCon/moneyBtn/add");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
  for (int i = 0; i < 2; ++i) TapWhenShown("payItem_marovia_coin_1/payBtn");
  ASSERT_EQ(Save().GetDiamond(), 10);
  TapWhenShown("payItem_marovia_coin_1/payBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("NotEnoughDiamondPanel"); }, 5.0)) << "no diamond pop-up";
  Run(1.0);
  EXPECT_TRUE(Marovia::GiftManager::I().IsStartResTimeLimitatedData(Marovia::GiftType::gift_DiamondTimelimited));
  EXPECT_TRUE(Shown("timeLimitedSlot/TimeLimitedItem"));
  EXPECT_TRUE(Shown("progressSlot/ProgressGift"));
  EXPECT_TRUE(Shown("adSlot/AdItem"));
  EXPECT_FALSE(Shown("pigSlot/PigGift"));
  EXPECT_FALSE(Shown("passSlot/PassGift"));
  EXPECT_EQ(ParentOf("AdItem"), "MiddleContent") << "four entries or fewer stand in the middle";

  for (int i = 0; i < 3; ++i) {
    const int32_t diamonds = Save().GetDiamond();
    TapWhenShown("AdItem/adBtn");
    ASSERT_TRUE(RunUntil([&] { return Save().GetDiamond() == diamonds + 5; }, 10.0)) << "advert " << i << " paid nothing";
    if (i < 2) Run(62.0);
  }
  const std::string entry = "content/MiddleContent/adSlot/AdItem/";
  EXPECT_EQ(DiamondPopUpText(entry + "AdImage/AdNum"), "0/3");
  EXPECT_EQ(DiamondPopUpText(entry + "adBtn/priceText"), Marovia::HudText::Get("Shop_des_sellout"));
  EXPECT_FALSE(Marovia::HudText::Get("Shop_des_sellout").empty());
  EXPECT_EQ(DiamondPopUpText(entry + "adBtn/payTextObj/payText"), "") << "the price still shows";
  Run(62.0);
  const size_t shown = ShortPopAdvertsShown();
  Tap("AdItem/adBtn");
  Run(2.0);
  EXPECT_EQ(ShortPopAdvertsShown(), shown) << "an advert past the day's cap";
  EXPECT_EQ(Save().GetDiamond(), 25);

  TapWhenShown("NotEnoughDiamondPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("TimeLimitatedGiftPanel"); }, 5.0)) << "closing did not offer the pack";
  EXPECT_FALSE(PanelOpen("NotEnoughDiamondPanel"));
  Run(1.0);
  EXPECT_EQ(TextOf("titleImage/titleText"), Marovia::HudText::Get("Gift_title_timelimited"));

  // The offer opened in play: among the others on the unfolded bar, its button counts down and
  // opens the pack again.
  Back();
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("TimeLimitatedGiftPanel"); }, 5.0));
  if (PanelOpen("ShopPanel")) Back();
  ASSERT_TRUE(RunUntil([this] { return PanelsToClose().empty(); }, 5.0)) << ::testing::PrintToString(PanelsToClose());
  TapWhenShown("giftBtnsCon/animaBtn");
  const std::string btn = "DiamondTineLimitedBtn/DiamondTineLimitedBtn";
  ASSERT_TRUE(RunUntil([&] { return Shown(btn); }, 3.0)) << "the unfolded bar has no button for the running offer";
  const std::string left = TextOf(btn + "/Time");
  Run(2.0);
  EXPECT_NE(TextOf(btn + "/Time"), left) << "the button's time stands still";
  EXPECT_NE(TextOf(btn + "/Time"), "");
  TapWhenShown(btn);
  EXPECT_TRUE(RunUntil([this] { return PanelOpen("TimeLimitatedGiftPanel"); }, 5.0)) << "the HUD button is dead";
}

}  // namespace
}  // namespace play
