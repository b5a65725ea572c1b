// The offer manager: its records, its frame, the offers without rounds and the countdown text.
#include <gtest/gtest.h>

#include <functional>

#include "data/records/ProfileRecords.h"
#include "store/offers/OffersWorld.h"

namespace offerstest {
namespace {

using S = MaroviaCommon::MaroviaSkinType;
using M = MainPanelMsg;

// TakeHud hands messages back as int32_t, so the enum values are converted for comparing and
// printing.
int32_t Id(M m) { return static_cast<int32_t>(m); }

TEST_F(OffersTest, AFirstStartBuildsEveryRecordWithItsDefaults) {
  GiftManager& g = Start();
  EXPECT_TRUE(g.UnderWayGiftData->UnderWayGift.Empty());
  EXPECT_EQ(g.giftSaveData->giftState, ExternalGiftState::None);
  EXPECT_EQ(g.SailingStarData->giftState, InsideGiftState::None);
  EXPECT_TRUE(g.ProgressGiftData->PayProgressId.Empty());
  EXPECT_TRUE(g.ShopDoubleDiamondData->DoubleDiamondId.empty());
  EXPECT_FALSE(g.FirstGiftData->IsShowBtn);
  EXPECT_EQ(g.EndlessGiftData->giftState, InsideGiftState::None);
  EXPECT_TRUE(g.ExternalGiftData->ExternalGift.Empty());
  EXPECT_EQ(g.ShinMergeGiftData->ActivityTime, 0);
  EXPECT_TRUE(g.InterstitialGiftData->InterstitialPayID.empty());
  EXPECT_TRUE(g.ResGiftLimitationData->LimitatedInfos.Empty());
  const DailyGiftData& daily = *g.DailyGiftData;
  EXPECT_TRUE(daily.IsShowTip);
  EXPECT_TRUE(daily.IsShowBtn);
  EXPECT_EQ(daily.giftState, InsideGiftState::None);
  ASSERT_TRUE(daily.RefreshTimeEx);
  // The record took its time during Start and Now is read later, hence a tolerance instead of
  // equality.
  EXPECT_LT(std::abs((daily.RefreshTimeEx->DateTime() - Now()).TotalSeconds()), 1.0) << "the time of the first start";
}

// Each record survives a restart under its key; an unreadable file reads as the defaults.
TEST_F(OffersTest, EveryRecordReadsBackUnderItsKey) {
  // The change opens or alters one record and kept asks for the result. The same kept must be true
  // after a restart and false once the file is broken, so it has to test something the defaults do
  // not satisfy.
  struct Case {
    const char* key;
    std::function<void(GiftManager&)> change;
    std::function<bool(GiftManager&)> kept;
  };
  // Some changes need two calls. A progress pack enters at 0 on its first call and takes its count
  // on the second, so 2 shows up only after both. AddExternlGift writes two records, the state and
  // the activity time, and each has its own case so that breaking one file is judged by what that
  // file holds.
  const Case cases[] = {
      {GiftManager::UnderWayGiftSaveData, [](GiftManager& g) { g.AddGift(GiftType::gift_Pass); },
       [](GiftManager& g) { return g.IsUnlockGift(GiftType::gift_Pass); }},
      {GiftManager::SavingGiftStartData, [](GiftManager& g) { g.InitSavingGift(); g.SavingGiftAddDiamond(7); },
       [](GiftManager& g) { return g.IsShowSavingBtn() && g.giftSaveData->SavingGiftDiamond == 7; }},
      {GiftManager::SailingStarGiftData, [](GiftManager& g) { g.InitSailingStarGift(); g.AddSalingStarPayCount("star"); },
       [](GiftManager& g) { return g.IsStartSalingStarGift() && g.GetSalingStarPayCount("star") == 1; }},
      {GiftManager::ProgressGiftSaveData, [](GiftManager& g) { g.AddProgressGiftId("p", 0); g.AddProgressGiftId("p", 2); },
       [](GiftManager& g) { return g.GetProgressGiftIdCount("p") == 2; }},
      {GiftManager::ShopDoubleDiamondSaveData, [](GiftManager& g) { g.AddShopDoubleDiamondId("d"); },
       [](GiftManager& g) { return g.IsShopDoubleDiamond("d"); }},
      {GiftManager::FirstGiftSaveData, [](GiftManager& g) { g.AddFirstGiftGoodsId("first"); },
       [](GiftManager& g) { return g.FirstGiftIsTopUp() && g.FirstGiftIsShowTip(); }},
      {GiftManager::EndlessGiftSaveData, [](GiftManager& g) { g.InitEndlessGift(); g.AddEndPayId(7); },
       [](GiftManager& g) { return g.IsStartEndlessGift() && g.IsEndPayId(7); }},
      {GiftManager::DailyGiftSaveData, [](GiftManager& g) { g.InitDailyGift(); g.AddDailyPayId("day"); },
       [](GiftManager& g) { return g.IsStartDailyGift() && g.IsDailyPayId("day"); }},
      {GiftManager::ExternalGiftSaveData, [](GiftManager& g) { g.AddExternlGift(GiftType::ShinMergeGift); },
       [](GiftManager& g) { return g.IsUnlockExternalGift(GiftType::ShinMergeGift) == ExternalGiftState::Start; }},
      {GiftManager::ShinMergeGiftSaveData, [](GiftManager& g) { g.AddExternlGift(GiftType::ShinMergeGift); },
       [](GiftManager& g) { return g.ShinMergeGiftData->ActivityTime > 90 && g.ShinMergeGiftData->ActivityEndTime; }},
      {GiftManager::InterstitialGiftSaveData, [](GiftManager& g) { g.SetInterstitialGiftShowBtn("noad"); },
       [](GiftManager& g) { return g.InterstitialGiftIsTopUp("noad"); }},
      {GiftManager::ResGiftLimitationSaveData, [](GiftManager& g) { g.StartDisposableData(GiftType::gift_CoinDisposable); },
       [](GiftManager& g) { return g.IsStartResDisposableData(GiftType::gift_CoinDisposable); }},
  };
  // The one-time coin offer opens from a limitation row, so its case needs one in place before the
  // manager starts.
  SetLimitation(GiftType::gift_CoinDisposable, 0, 0, {{1, "", "coin_1", 0, 5}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // An empty folder for each case keeps a file written by an earlier one from passing the
    // existence check below.
    std::filesystem::remove_all(SaveFolder());
    c.change(Start());
    // The file must be there straight after the change, without a shutdown or a separate save
    // call.
    ASSERT_TRUE(FileExists(c.key));
    EXPECT_TRUE(c.kept(Start())) << "after a restart";
    WriteText(c.key, "{not json");
    EXPECT_FALSE(c.kept(Start())) << "a broken file reads as the defaults";
  }
}

TEST_F(OffersTest, NothingIsWrittenWhileSavingIsStopped) {
  GiftManager& g = Start();
  // Saving is stopped after Start, so the records are built as usual and just the later writes are
  // held back. The three calls below touch three different records.
  scope->storage->StopSaving = true;
  g.AddGift(GiftType::Gift_Recharge);
  g.InitSavingGift();
  g.AddProgressGiftId("p", 0);
  EXPECT_FALSE(FileExists(GiftManager::UnderWayGiftSaveData));
  EXPECT_FALSE(FileExists(GiftManager::SavingGiftStartData));
  EXPECT_FALSE(FileExists(GiftManager::ProgressGiftSaveData));
  EXPECT_TRUE(g.IsUnlockGift(GiftType::Gift_Recharge)) << "the change is kept in memory";
}

TEST(GiftRemainingTimeStr, ReadsMinutesAndSecondsUnderAnHourElseHoursAndMinutes) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Hours do not wrap into days and leftover seconds are dropped: 26 h 3 min 30 s is 93810 s,
  // which gives 26 hours, 3 minutes and a lost 30 s. Exactly 3600 s already takes the hour form.
  // Negative time reads as zero, and half a second is cut, not rounded up.
  for (const Case& c : {Case{0, "00m00s"}, Case{-5, "00m00s"}, Case{59, "00m59s"}, Case{3600, "01h00m"},
                        Case{100 * 3600, "100h00m"}, Case{26 * 3600 + 3 * 60 + 30, "26h03m"}, Case{4 * 60 + 9, "04m09s"},
                        Case{0.5, "00m00s"}})
    EXPECT_EQ(GiftManager::GiftRemainingTimeStr(sys::TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
}

// The tick is idle before the game is load-ready and during a cloud logout; then every running
// countdown tells its HUD button and its panel once a second, rewrites its record, and ends nothing.
TEST_F(OffersTest, TheTickCountsEveryRunningOfferDownOnceASecond) {
  // The arguments are the length and the cool-down in seconds. A length of 1000 keeps every round
  // far from its end during the few seconds ticked here. The sailing star takes its times from the
  // Gift_Limitedtime row.
  SetTime(GiftType::gift_Saving, 1000, 50);
  SetTime(GiftType::Gift_Limitedtime, 1000, 50);
  SetTime(GiftType::gift_Endless, 1000, 50);
  SetTime(GiftType::ShinMergeGift, 1000, 50);
  SetLimitation(GiftType::gift_DiamondTimelimited, 0, 0, {{1, "", "dia_1", 30, 5}});
  SetLimitation(GiftType::gift_EmpTimelimited, 0, 0, {{1, "", "emp_1", 30, 5}});
  GiftManager& g = Start();
  g.InitSavingGift();
  g.InitSailingStarGift();
  g.InitEndlessGift();
  g.InitDailyGift();
  g.AddExternlGift(GiftType::ShinMergeGift);
  g.StartResGiftLimitedData(GiftType::gift_DiamondTimelimited);
  g.StartResGiftLimitedData(GiftType::gift_EmpTimelimited);
  // Opening the offers has sent messages of its own. Taking them now leaves the counts below to
  // the ticks alone.
  TakeHud();
  TakePanels();

  // The two gates are tried one at a time: first not load-ready without a logout, then a logout
  // while load-ready. Were both closed together, one that failed to hold the tick back would go
  // unnoticed.
  MaroviaManager::I().LoadReady = false;
  Tick(3.0);
  cloud->InLogout = true;
  MaroviaManager::I().LoadReady = true;
  Tick(3.0);
  EXPECT_TRUE(TakeHud().empty()) << "idle before load-ready and while logging out";
  EXPECT_EQ(g.SailingStarData->time, 1000);
  cloud->InLogout = false;

  // With the folder emptied, a file found afterwards must have been written by these two seconds
  // of ticking.
  std::filesystem::remove_all(SaveFolder());
  Tick(2.0);
  const std::vector<int32_t> hud = TakeHud();
  for (M m : {M::RefreshSailingStarBtnTime, M::RefreshEndlessBtnTime, M::RefreshDailyBtnTime, M::RefreshSkinMergeGiftTime,
              M::RefreshSavingDiamondTime, M::RefreshDiamondTimeLimitedBtnTime, M::RefreshEmpTimeLimitedBtnTime})
    EXPECT_EQ(std::count(hud.begin(), hud.end(), Id(m)), 2) << "message " << Id(m);
  const PanelCalls calls = TakePanels();
  for (const char* panel : {"SailingStarGiftExecutor", "EndlessGiftExecutor", "DailyGiftExecutor", "SkinMergeGiftExecutor",
                            "SavingGiftExecutor"})
    EXPECT_EQ(std::count(calls.begin(), calls.end(), PanelCall{panel, 1, ""}), 2) << panel;
  // The diamond and the Emp offer share this panel, so two offers over two seconds make four
  // calls. The two calls below come once a second, hence two each.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), PanelCall{"TimeLimitatedGiftExecutor", 1, ""}), 4);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), PanelCall{"NotEnoughDiamondExecutor", 3, ""}), 2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), PanelCall{"AllNotEnoughUIExecutor", 9, ""}), 2);
  // The counter drops by one for each counted second. The six idle seconds before are not made up
  // for, so it stands at 998 and not at 992.
  EXPECT_EQ(g.SailingStarData->time, 1000 - 2);
  EXPECT_EQ(g.EndlessGiftData->time, 1000 - 2);
  for (const char* key : {GiftManager::SailingStarGiftData, GiftManager::EndlessGiftSaveData, GiftManager::SavingGiftStartData,
                          GiftManager::ShinMergeGiftSaveData})
    EXPECT_TRUE(FileExists(key)) << key << " rewritten";
  EXPECT_FALSE(FileExists(GiftManager::DailyGiftSaveData)) << "the daily tick saves nothing";
  EXPECT_TRUE(g.IsStartSalingStarGift() && g.IsStartEndlessGift() && g.IsShowSavingBtn());
}

// A countdown that has reached 0 while its end date is a fraction of a second away still ends.
TEST_F(OffersTest, ACountdownAtZeroEndsOnceItsEndDateHasPassed) {
  SetTime(GiftType::Gift_Limitedtime, 3, 50);
  SetTime(GiftType::gift_Endless, 3, 50);
  GiftManager& g = Start();
  Wait(0.6);  // the rounds open off the frame's beat
  g.InitSailingStarGift();
  g.InitEndlessGift();
  // Five seconds leave beats after the end of the 3 s rounds yet stay far short of the 50 s
  // cool-down, so CD is the state to find.
  Tick(5.0);
  EXPECT_EQ(g.SailingStarData->giftState, InsideGiftState::CD);
  EXPECT_EQ(g.EndlessGiftData->giftState, InsideGiftState::CD);
  EXPECT_FALSE(g.IsUnlockGift(GiftType::Gift_Limitedtime));
}

// ---- offers without rounds ----

TEST_F(OffersTest, ASkinPackKeepsItsClosedEntryUntilAddGiftShowsItAgain) {
  GiftManager& g = Start();
  // The first call makes the entry, SetSkinGiftState turns it off, and the second call must leave
  // the entry it finds alone. None of the three may send the list refresh; AddGift both turns the
  // entry on again and sends it.
  g.AddSkinGift(GiftType::Frog_Skin);
  g.SetSkinGiftState(GiftType::Frog_Skin);
  g.AddSkinGift(GiftType::Frog_Skin);
  EXPECT_FALSE(g.IsUnlockGift(GiftType::Frog_Skin));
  EXPECT_FALSE(HudGot(M::RefreshGiftList));
  g.AddGift(GiftType::Frog_Skin);
  EXPECT_TRUE(g.IsUnlockGift(GiftType::Frog_Skin));
  EXPECT_TRUE(HudGot(M::RefreshGiftList));
  EXPECT_TRUE(Start().IsUnlockGift(GiftType::Frog_Skin));
}

TEST_F(OffersTest, OnlyTheFirstPurchaseIsRecordedAndAClaimedOfferStaysClosed) {
  GiftManager& g = Start();
  g.AddFirstGiftShowBtn();
  EXPECT_TRUE(g.FirstGiftIsShowBtn());
  g.AddFirstGiftGoodsId("diamond_1");
  // The first purchase raised the flag. It is lowered by hand so that a second purchase raising it
  // again would be seen.
  g.FirstGiftData->IsShowTip = false;
  g.AddFirstGiftGoodsId("diamond_2");
  EXPECT_EQ(g.FirstGiftData->FirstGiftId, std::vector<std::string>{"diamond_1"});
  EXPECT_FALSE(g.FirstGiftIsShowTip()) << "a second purchase leaves the flag";
  // This closes the offer as claimed. The call after it is the one that opened the button at the
  // top of the test, and now it must have no effect.
  g.SetFirstGiftShowBtn();
  g.AddFirstGiftShowBtn();
  EXPECT_FALSE(g.FirstGiftIsShowBtn());
  EXPECT_FALSE(g.IsUnlockGift(GiftType::Gift_Recharge));
}

TEST_F(OffersTest, ProgressPacksEnterAtZeroThenCountAndOldIdsMove) {
  // The saved file is in place before Start because the ids are moved at start-up. The sailing
  // count of 2 becomes 1, since an earlier pack counts as bought or not; the navigation 0 stays 0;
  // the luxurious 4 under the current id is not replaced by the 1 of the earlier id.
  WriteText(GiftManager::ProgressGiftSaveData,
            R"({"PayProgressId":{"gift_sailing_a":2,"gift_navigation_a":0,"gift_luxurious_a":1,"gift_luxurious_b_cn":4}})");
  GiftManager& g = Start();
  EXPECT_EQ(g.GetProgressGiftIdCount(GiftManager::gift_sailing_b), 1) << "a bought earlier pack counts once";
  // A pack carried over at 0 must still exist as an entry, so its presence is checked apart from
  // its count.
  EXPECT_TRUE(g.GetProgressGiftId(GiftManager::gift_navigation_b));
  EXPECT_EQ(g.GetProgressGiftIdCount(GiftManager::gift_navigation_b), 0);
  EXPECT_EQ(g.GetProgressGiftIdCount(GiftManager::gift_luxurious_b), 4) << "a current id is left alone";
  // The first call enters the pack at 0 and ignores the 5; the second brings the count to 5.
  g.AddProgressGiftId("new", 5);
  EXPECT_EQ(g.GetProgressGiftIdCount("new"), 0);
  g.AddProgressGiftId("new", 5);
  EXPECT_EQ(g.GetProgressGiftIdCount("new"), 5);
  EXPECT_EQ(g.GetTitleName(GiftManager::gift_navigation_b), "Gift_title_navigation");
  EXPECT_EQ(g.GetTitleName("other"), GiftManager::gift_sailing_b);
}

TEST_F(OffersTest, WithoutAdvertControlTheNoAdvertPackNeverOpensButItsPurchaseIsRecorded) {
  GiftManager& g = Start();
  g.AddInterstitialGiftShowBtn();
  // The kind must be missing from the list altogether. After the purchase the key is present with
  // its flag off, so ContainsKey and IsUnlockGift are both needed to tell the two states apart.
  EXPECT_FALSE(g.GetUnderWayGiftList().ContainsKey(GiftType::NoAD_Interstitial));
  g.SetInterstitialGiftShowBtn(GiftManager::gift_interstitial_a);
  EXPECT_TRUE(g.InterstitialGiftIsTopUp(GiftManager::gift_interstitial_a));
  EXPECT_TRUE(g.IsInterstitialCount());
  g.AddInterstitialGiftShowBtn();
  ASSERT_TRUE(g.GetUnderWayGiftList().ContainsKey(GiftType::NoAD_Interstitial));
  EXPECT_FALSE(g.IsUnlockGift(GiftType::NoAD_Interstitial));
}

TEST_F(OffersTest, TheSkinMergeOfferOpensOnceForAPlayerWithoutASeasonalSkin) {
  {
    SCOPED_TRACE("frog owned");
    Start();
    Own(S::Frog);
    Gifts().InitGiftActivity();
    EXPECT_EQ(Gifts().IsUnlockExternalGift(GiftType::ShinMergeGift), ExternalGiftState::None);
    EXPECT_EQ(Gifts().ShowSkinShopPanel(true), nullptr);
    EXPECT_EQ(skinList->ShowCount(), 1) << "the skin list instead";
  }
  // The second half starts over from an empty folder, with no seasonal skin owned and the player
  // at level 10.
  std::filesystem::remove_all(SaveFolder());
  SetLevel(10);
  GiftManager& g = Start();
  g.InitGiftActivity();
  EXPECT_EQ(g.IsUnlockExternalGift(GiftType::ShinMergeGift), ExternalGiftState::Start);
  for (GiftType pack : {GiftType::Hallowmas_Skin, GiftType::Christmas_Skin, GiftType::Frog_Skin})
    EXPECT_TRUE(g.IsUnlockGift(pack)) << static_cast<int32_t>(pack);
  EXPECT_FALSE(g.IsUnlockGift(GiftType::Aurora_Skin)) << "the skin shop opens that one";
  EXPECT_NE(g.ShowSkinShopPanel(false), nullptr);
  // Obtaining the Christmas skin ends it, and it never opens again.
  scope->Get<MaroviaSkinManager>(false)->AddSkin(S::Xmas, MaroviaCommon::PropertyType::Skin_gift_christmas_a,
                                                 MaroviaCommon::AddPropertyType::Store, true);
  EXPECT_EQ(g.IsUnlockExternalGift(GiftType::ShinMergeGift), ExternalGiftState::End);
  EXPECT_TRUE(HudGot(M::RefreshSkinMergeGiftBtn));
  // Clearing the map removes the End mark, which would also keep the offer shut. What refuses it
  // now can only be the owned Christmas skin.
  g.ExternalGiftData->ExternalGift.Clear();
  g.AddExternlGift(GiftType::ShinMergeGift);
  EXPECT_EQ(g.IsUnlockExternalGift(GiftType::ShinMergeGift), ExternalGiftState::None) << "an owned seasonal skin";
}

TEST_F(OffersTest, TheSkinMergeOfferEndsAtItsExpiryAndTellsItsPanel) {
  SetTime(GiftType::ShinMergeGift, 10, 0);
  GiftManager& g = Start();
  g.AddExternlGift(GiftType::ShinMergeGift);
  Wait(5);
  EXPECT_EQ(g.GetSkinMergeTime(), "00m05s");
  // Five and six seconds make 11, one past the 10 s activity. No tick runs in between, so it is
  // the time query itself that ends the offer and sends its panel the call with 0.
  Wait(6);
  EXPECT_EQ(g.GetSkinMergeTime(), "00m00s");
  EXPECT_EQ(g.IsUnlockExternalGift(GiftType::ShinMergeGift), ExternalGiftState::End);
  const PanelCalls calls = TakePanels();
  EXPECT_NE(std::find(calls.begin(), calls.end(), PanelCall{"SkinMergeGiftExecutor", 0, ""}), calls.end());
  // A running offer whose end passed while the game was closed ends at start-up.
  std::filesystem::remove_all(SaveFolder());
  // The offer is saved while running, its 10 s pass during the 20 s wait, and the next Start must
  // settle it without any query or tick.
  Start().AddExternlGift(GiftType::ShinMergeGift);
  Wait(20);
  EXPECT_EQ(Start().IsUnlockExternalGift(GiftType::ShinMergeGift), ExternalGiftState::End);
}

// A table row that went missing closes its offer, logged, a saved running one too.
TEST_F(OffersTest, AnOfferWhoseRowIsMissingStaysClosed) {
  GiftManager& g = Start();
  g.InitSailingStarGift();
  g.InitEndlessGift();
  g.InitSavingGift();
  // The rounds are saved as running before the tables are emptied, so the next Start reads open
  // rounds that have no row behind them.
  times.Clear();
  piggy.clear();
  GiftManager& again = Start();
  EXPECT_FALSE(again.IsStartSalingStarGift());
  EXPECT_FALSE(again.IsStartEndlessGift());
  EXPECT_FALSE(again.IsShowSavingBtn());
  EXPECT_FALSE(again.IsUnlockGift(GiftType::Gift_Limitedtime));
  // The state goes back to None by hand, as on a first start, so that the missing row and not an
  // earlier state is what keeps the round closed.
  again.SailingStarData->giftState = InsideGiftState::None;
  again.InitSailingStarGift();
  again.AddExternlGift(GiftType::ShinMergeGift);
  EXPECT_FALSE(again.IsStartSalingStarGift());
  EXPECT_EQ(again.IsUnlockExternalGift(GiftType::ShinMergeGift), ExternalGiftState::None);
}

// The collaborators are held weakly: once the game scope is gone nothing is sent or written.
TEST_F(OffersTest, AGoneScopeLeavesTheManagerHarmless) {
  // The reference is used after Shutdown on purpose: the manager lives on while what it worked
  // with is gone. A change of its own list still holds, but opening a round needs a table row it
  // can no longer reach.
  GiftManager& g = Start();
  Shutdown();
  g.AddGift(GiftType::Gift_Recharge);
  g.InitSavingGift();
  Tick(2.0);
  EXPECT_TRUE(g.IsUnlockGift(GiftType::Gift_Recharge));
  EXPECT_FALSE(g.IsShowSavingBtn()) << "no table to open it with";
}

}  // namespace
}  // namespace offerstest
