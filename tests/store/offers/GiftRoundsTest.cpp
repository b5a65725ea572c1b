// The timed rounds (piggy bank, sailing star, endless, daily) and the resource-offer ladders.
#include <gtest/gtest.h>

#include "data/records/ProfileRecords.h"
#include "runtime/core/Clock.h"
#include "store/offers/OffersWorld.h"

namespace offerstest {
namespace {

using M = MainPanelMsg;

// ---- rounds ----

// An end that passed while the game was closed ends the round at start-up, and the cool-down
// counts from that start-up.
TEST_F(OffersTest, ARoundThatEndedWhileClosedEndsAtStartUpAndCoolsDownFromThen) {
  // The open function starts a round, cooling tells whether it has moved to its cool-down, and
  // cdEnd gives the date the cool-down runs out. The piggy bank keeps its state in another enum
  // and has no under-way entry to check here, while the other two must also have closed theirs.
  struct Case {
    const char* offer;
    std::function<void(GiftManager&)> open;
    std::function<bool(GiftManager&)> cooling;
    std::function<sys::DateTime(GiftManager&)> cdEnd;
  };
  const Case cases[] = {
      {"piggy bank", [](GiftManager& g) { g.InitSavingGift(); },
       [](GiftManager& g) { return g.giftSaveData->giftState == ExternalGiftState::CD; },
       [](GiftManager& g) { return g.giftSaveData->CDTimeEx->DateTime(); }},
      {"sailing star", [](GiftManager& g) { g.InitSailingStarGift(); },
       [](GiftManager& g) { return g.SailingStarData->giftState == InsideGiftState::CD && !g.IsUnlockGift(GiftType::Gift_Limitedtime); },
       [](GiftManager& g) { return g.SailingStarData->CDTimeEx->DateTime(); }},
      {"endless", [](GiftManager& g) { g.InitEndlessGift(); },
       [](GiftManager& g) { return g.EndlessGiftData->giftState == InsideGiftState::CD && !g.IsUnlockGift(GiftType::gift_Endless); },
       [](GiftManager& g) { return g.EndlessGiftData->CDTimeEx->DateTime(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offer);
    std::filesystem::remove_all(SaveFolder());
    c.open(Start());
    Wait(300);  // the 100 s round ended 200 s ago
    // Nothing is ticked or queried after this, so the start-up step alone has to end the round.
    GiftManager& g = Start();
    ASSERT_TRUE(c.cooling(g));
    // Counted from the round's own end, the 50 s cool-down would have run out 150 s ago. Counted
    // from this start-up it lies 50 s ahead.
    EXPECT_NEAR((c.cdEnd(g) - Now()).TotalSeconds(), 50.0, 1.0);
  }
}

// A device clock seconds before the last date there is: each round still opens, its end held at
// that last date rather than throwing out of the HUD's start, and the daily offer's midnight is it.
TEST_F(OffersTest, RoundsOpenWhenTheClockStandsAtTheLastDate) {
  struct Case {
    const char* offer;
    std::function<void(GiftManager&)> open;
    std::function<sys::DateTime(GiftManager&)> end;
  };
  const Case cases[] = {
      {"piggy bank", [](GiftManager& g) { g.InitSavingGift(); },
       [](GiftManager& g) { return g.giftSaveData->EndDateTimeEx->DateTime(); }},
      {"sailing star", [](GiftManager& g) { g.InitSailingStarGift(); },
       [](GiftManager& g) { return g.SailingStarData->dateTimeEx->DateTime(); }},
      {"endless", [](GiftManager& g) { g.InitEndlessGift(); },
       [](GiftManager& g) { return g.EndlessGiftData->dateTimeEx->DateTime(); }},
  };
  const int64_t last = sys::DateTime::MaxTicks;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offer);
    std::filesystem::remove_all(SaveFolder());
    // The clock is put 10 s before the last date before each start. A 100 s round would end 90 s
    // beyond that date, which a DateTime cannot hold, so the end must be cut to the last tick
    // exactly.
    sys::Clock::UseSimulated(last - 10 * sys::Clock::TicksPerSecond, 0, 3600 * sys::Clock::TicksPerSecond);
    GiftManager& g = Start();
    ASSERT_NO_THROW(c.open(g));
    EXPECT_EQ(c.end(g).Ticks(), last);
  }
  // The clock still stands where the last case left it. The coming midnight lies past the last
  // date, so the time left is the 10 s up to that date.
  EXPECT_NEAR(GiftManager::GetTimeToMidnight(Now()).TotalSeconds(), 10.0, 0.01);
}

TEST_F(OffersTest, ThePiggyQueryEndsOnlyBelowZeroWhileStartUpEndsAtZero) {
  GiftManager& g = Start();
  g.InitSavingGift();
  // The end is set to this very moment, so the query sees 0 s left and lets the round run. After
  // 1.5 s more it sees less than zero and ends it.
  g.giftSaveData->EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(Now());
  EXPECT_EQ(g.SetSavingTime(), "00m00s");
  EXPECT_TRUE(g.IsShowSavingBtn()) << "0 s left is not over yet";
  Wait(1.5);
  g.SetSavingTime();
  EXPECT_EQ(g.giftSaveData->giftState, ExternalGiftState::CD);
  EXPECT_EQ(g.giftSaveData->time, 0);

  std::filesystem::remove_all(SaveFolder());
  Start().InitSavingGift();
  // Half a second is left, which start-up takes as 0 whole seconds. The field was changed
  // directly, so the record has to be saved by hand for the next Start to read it.
  Gifts().giftSaveData->EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(Now().AddSeconds(0.5));
  Gifts().SaveSavingGiftData();
  EXPECT_EQ(Start().giftSaveData->giftState, ExternalGiftState::CD) << "the start-up step ends it at 0";
}

TEST_F(OffersTest, DepositsRoundHalvesToEvenAndStopAtTheCap) {
  struct Case {
    float proportion;
    int32_t cap, saved, fuel;
    int32_t deposit, pot;
  };
  // Halves go to the even neighbour: 0.5 x 1 = 0.5 gives 0, 0.5 x 3 = 1.5 gives 2, and 0.5 x 5 =
  // 2.5 gives 2 again. At the cap, 990 + 30 would be 1020, so the pot stops at 1000 while the
  // deposit still reads 30. A pot already full takes nothing and the deposit reads 0.
  const Case cases[] = {
      {0.5f, 1000, 0, 1, 0, 0},  {0.5f, 1000, 0, 3, 2, 2},       {0.5f, 1000, 0, 5, 2, 2},
      {1.0f, 1000, 990, 30, 30, 1000}, {1.0f, 1000, 1000, 30, 0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.proportion << " x " << c.fuel << " onto " << c.saved);
    std::filesystem::remove_all(SaveFolder());
    SetPiggy(c.proportion, c.cap);
    GiftManager& g = Start();
    g.InitSavingGift();
    g.giftSaveData->SavingGiftDiamond = c.saved;
    g.SavingGiftAddDiamond(c.fuel);
    // The manager's SavingGiftDiamond is the latest deposit; the field of the same name in the
    // record is the whole pot. The restart below reads the pot from disk.
    EXPECT_EQ(g.SavingGiftDiamond, c.deposit);
    EXPECT_EQ(Start().giftSaveData->SavingGiftDiamond, c.pot) << "saved";
  }
}

TEST_F(OffersTest, NothingGoesIntoThePiggyBankDuringItsCoolDownAndTheNextRoundStartsEmpty) {
  GiftManager& g = Start();
  g.InitSavingGift();
  g.SavingGiftAddDiamond(10);
  // Counts a full purchase and ends the round at once, well before its time is up.
  g.SavingPayMaxCount();
  EXPECT_EQ(g.giftSaveData->giftState, ExternalGiftState::CD);
  EXPECT_EQ(g.giftSaveData->PayMaxCount, 1);
  // During the cool-down the deposit reads 0 and the pot keeps the earlier 10, which is cleared
  // only when the next round opens.
  g.SavingGiftAddDiamond(10);
  EXPECT_EQ(g.SavingGiftDiamond, 0);
  EXPECT_EQ(g.giftSaveData->SavingGiftDiamond, 10);
  EXPECT_EQ(TakePanels(), (PanelCalls{{"SavingGiftExecutor", 0, ""}}));
  // The cool-down over, the next round opens by itself with an empty pot.
  Tick(51.0);
  EXPECT_TRUE(g.IsShowSavingBtn());
  EXPECT_EQ(g.giftSaveData->RoundCount, 2);
  EXPECT_EQ(g.giftSaveData->SavingGiftDiamond, 0);
  EXPECT_EQ(g.giftSaveData->PayMaxCount, 0);
}

TEST_F(OffersTest, TakingTheLastEndlessItemEndsTheRoundAtOnce) {
  // Three items make the round, with the advert in the middle, so the tip tag must be on just
  // while item 2 is the next to take.
  for (int32_t id : {1, 2, 3}) {
    EndlessGiftConfig row;
    row.Id = id;
    row.CostType = id == 2 ? MaroviaCommon::CostType::Ad : MaroviaCommon::CostType::InApp;
    endless.push_back(row);
  }
  GiftManager& g = Start();
  g.InitEndlessGift();
  g.AddEndPayId(1);
  EXPECT_TRUE(g.IsEndlessShowTipTag()) << "the next item is an advert";
  // Taking item 1 twice must count once. Counted twice, 1, 1 and 2 would already make three takes
  // for three items and end the round early.
  g.AddEndPayId(1);
  g.AddEndPayId(2);
  EXPECT_FALSE(g.IsEndlessShowTipTag());
  EXPECT_FALSE(g.HideEndlessPanel());
  EXPECT_TRUE(g.IsStartEndlessGift());
  g.AddEndPayId(3);
  EXPECT_TRUE(g.HideEndlessPanel());
  EXPECT_EQ(g.EndlessGiftData->giftState, InsideGiftState::CD);
  EXPECT_FALSE(g.IsUnlockGift(GiftType::gift_Endless));
  EXPECT_EQ(g.EndlessGiftData->RoundCount, 1);
}

TEST_F(OffersTest, TheDailyListsResetOnceAfterMidnight) {
  GiftManager& g = Start();
  const sys::DateTime now = Now();
  // Today's date plus one day is the coming midnight; less ten seconds, that leaves the offer to
  // open on the eve of a reset.
  Wait((now.Date().AddDays(1) - now).TotalSeconds() - 10);  // ten seconds to midnight
  g.InitDailyGift();
  g.AddDailyPayId("day_1");
  g.AddDailyCountId(2);
  g.ADDExpDemand();
  EXPECT_EQ(g.SetDailyMaxTime(), "00m10s");
  EXPECT_TRUE(g.IsDailyPayId("day_1"));
  Wait(15);
  TakeHud();
  // The query both gives the text and does the reset. It is now 5 s after midnight, so 23:59:55
  // remains and reads as 23h59m with the seconds dropped.
  EXPECT_EQ(g.SetDailyMaxTime(), "23h59m");
  EXPECT_FALSE(g.IsDailyPayId("day_1"));
  EXPECT_FALSE(g.IsDailyCountId(2));
  EXPECT_EQ(g.GetExpDemand(), 0);
  g.AddDailyPayId("day_2");
  g.SetDailyMaxTime();
  EXPECT_TRUE(g.IsDailyPayId("day_2")) << "once a day";
  // A second opening is a no-op: it would skip the reset of the day under way.
  g.DailyGiftData->RefreshTimeEx = std::make_shared<Vosk::DateTimeEx>(Now().AddDays(-1));
  g.InitDailyGift();
  g.SetDailyMaxTime();
  // The stored date is still a day old, because InitDailyGift left it alone, so this query sees a
  // new day and clears the list.
  EXPECT_FALSE(g.IsDailyPayId("day_2"));
}

TEST_F(OffersTest, AReopenedSailingStarForgetsItsCountsAndAZeroCoolDownReopensWithinASecond) {
  SetTime(GiftType::Gift_Limitedtime, 2, 0);
  GiftManager& g = Start();
  g.InitSailingStarGift();
  g.AddSalingStarPayCount("star_1");
  g.AddSelectGoods(1, 0, 2);
  ASSERT_NE(g.GetSelectGoodsList(1), nullptr);
  // The round lasted 2 s, so it is 1.5 s past its end. A shorter wait might leave 0 whole seconds,
  // which the query does not take as over.
  Wait(3.5);  // a whole second past the end
  g.SetSailingTime();
  EXPECT_EQ(g.SailingStarData->giftState, InsideGiftState::CD);
  // With no cool-down to wait out, the next beat opens round 2, and the purchase counts and chosen
  // goods from round 1 must be gone.
  Tick(1.0);
  EXPECT_TRUE(g.IsStartSalingStarGift());
  EXPECT_EQ(g.SailingStarData->RoundCount, 2);
  EXPECT_EQ(g.GetSalingStarPayCount("star_1"), 0);
  EXPECT_EQ(g.GetSelectGoodsList(1), nullptr);
  EXPECT_TRUE(g.IsUnlockGift(GiftType::Gift_Limitedtime));
}

// Asked again after the end, the countdown queries change nothing and close the asking panel.
TEST_F(OffersTest, AQueryAfterTheEndClosesItsPanelAndKeepsTheRecord) {
  SetLimitation(GiftType::gift_DiamondTimelimited, 0, 0, {{1, "", "dia_1", 1, 30}, {2, "", "dia_2", 1, 30}});
  GiftManager& g = Start();
  g.InitSailingStarGift();
  g.InitEndlessGift();
  g.InitSavingGift();
  g.StartResGiftLimitedData(GiftType::gift_DiamondTimelimited);
  // All four offers are ended directly, and the closing calls this sends are taken away, so what
  // is recorded later comes from the queries.
  g.EndSailingStarGift();
  g.EndlessEnterCd();
  g.EndSavingGift();
  g.EndTimeLimitedGift(GiftType::gift_DiamondTimelimited);  // bought
  TakePanels();
  // The cool-down ends are kept as text. Had a later query ended the round again, it would have
  // written a date 5 s further on and the comparison would fail.
  const std::string star = g.SailingStarData->CDTimeEx->str.value_or("");
  const std::string endlessCd = g.EndlessGiftData->CDTimeEx->str.value_or("");
  const std::string piggyCd = g.giftSaveData->CDTimeEx->str.value_or("");
  Wait(5);
  g.SetSailingTime();
  g.SetEndlessTime();
  g.SetSavingTime();
  g.GetTimeLimitedTimeStr(GiftType::gift_DiamondTimelimited);
  EXPECT_EQ(g.SailingStarData->CDTimeEx->str.value_or(""), star);
  EXPECT_EQ(g.EndlessGiftData->CDTimeEx->str.value_or(""), endlessCd);
  EXPECT_EQ(g.giftSaveData->CDTimeEx->str.value_or(""), piggyCd);
  // An end without a purchase would have moved the index from 1 to 2.
  EXPECT_EQ(g.ResGiftLimitationData->LimitatedInfos.At(GiftType::gift_DiamondTimelimited)->GiftIndex, 1)
      << "a bought tier stays";
  EXPECT_EQ(TakePanels(), (PanelCalls{{"SailingStarGiftExecutor", 0, ""},
                                      {"EndlessGiftExecutor", 0, ""},
                                      {"SavingGiftExecutor", 0, ""},
                                      {"TimeLimitatedGiftExecutor", 0, "true"}}));
}

TEST_F(OffersTest, TheSailingStarRedDotCountsPurchasesByTheTableKey) {
  SelectableConfig ad;
  ad.Id = 1;
  ad.InappId = "star_ad";
  ad.ChinaInappId = "star_ad_cn";
  ad.CostType = MaroviaCommon::CostType::Ad;
  // This is the number of purchases that puts the dot out: it stays lit at 0 and 1 and goes dark
  // at 2. The counts are entered under ChinaInappId, the key by which this row is looked up here.
  ad.Homebu = 2;
  stars = {ad};
  GiftManager& g = Start();
  g.InitSailingStarGift();
  EXPECT_TRUE(g.RefreshSailingStarRedDot());
  g.AddSalingStarPayCount("star_ad_cn");
  EXPECT_TRUE(g.RefreshSailingStarRedDot());
  g.AddSalingStarPayCount("star_ad_cn");
  EXPECT_FALSE(g.RefreshSailingStarRedDot());
}

// ---- resource offers ----

TEST_F(OffersTest, TheLimitationRowAdmitsByLevelAndMission) {
  struct Case {
    const char* what;
    int32_t rowLevel, task, playerLevel;
    bool taskDone, admitted;
  };
  // The level bound is inclusive, so 10 admits at 10 but not at 9. A mission of 0 asks for
  // nothing, and where a row names both conditions, both must hold.
  const Case cases[] = {
      {"level 10 at 10", 10, 0, 10, false, true},   {"level 10 at 9", 10, 0, 9, false, false},
      {"no condition", 0, 0, 1, false, true},       {"mission not done", 0, 900001, 20, false, false},
      {"mission done", 0, 900001, 20, true, true},  {"mission done, level short", 5, 900001, 4, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An offer opened by an earlier case would leave its record and interval behind, so each case
    // starts from an empty folder.
    std::filesystem::remove_all(SaveFolder());
    SetLimitation(GiftType::gift_EmpTimelimited, c.rowLevel, c.task, {{1, "", "emp_1", 30, 10}});
    SetLevel(c.playerLevel);
    Start();
    if (c.taskDone) Model().MissionSaveData->CompleteIds.Set(c.task, 1);
    // This is more than a question: when the row admits, the call also opens the offer, which is
    // why the under-way entry checked next exists.
    EXPECT_EQ(limitation->GetGiftLimitationConform(GiftType::gift_EmpTimelimited), c.admitted);
    EXPECT_EQ(Gifts().IsUnlockGift(GiftType::gift_EmpTimelimited), c.admitted);
  }
  EXPECT_FALSE(limitation->GetGiftLimitationConform(GiftType::Gift_Sailing)) << "no row";
}

// The ladder: an expired or declined tier moves up, a bought one stays, the last one repeats, and
// the interval keeps the offer closed.
TEST_F(OffersTest, TheLadderMovesOnAnUnboughtEndAndWaitsOutTheInterval) {
  // Each tier runs for 10 minutes and then keeps the offer closed for 30. The record holds the
  // interval in seconds, so 30 becomes 1800.
  const std::vector<GiftLimitationInfo> tiers = {{1, "", "t_1", 10, 30}, {2, "", "t_2", 10, 30}, {3, "", "t_3", 10, 30}};
  SetLimitation(GiftType::gift_DiamondTimelimited, 0, 0, tiers);
  SetLimitation(GiftType::gift_CoinDisposable, 0, 0, tiers);
  GiftManager& g = Start();
  // The entry is looked up again on each use, since it does not exist until the first opening.
  auto timed = [&] { return g.ResGiftLimitationData->LimitatedInfos.At(GiftType::gift_DiamondTimelimited); };
  auto once = [&] { return g.ResGiftLimitationData->DisposableInfos.At(GiftType::gift_CoinDisposable); };
  auto admit = [&](GiftType t) { return limitation->GetGiftLimitationConform(t); };

  ASSERT_TRUE(admit(GiftType::gift_DiamondTimelimited));
  EXPECT_EQ(timed()->GiftLimitationId, "t_1") << "first opening: tier 1";
  EXPECT_EQ(timed()->Interval, 30 * 60);
  EXPECT_TRUE(HudGot(M::InitDiamondTimeLimitedBtn));
  Wait(10 * 60 + 1);
  // The query notices the end, closes the offer and moves the index to 2. The new tier is not open
  // yet; it comes with the next admission after the interval.
  EXPECT_EQ(g.GetTimeLimitedTimeStr(GiftType::gift_DiamondTimelimited), "0m:0s");
  EXPECT_FALSE(g.IsStartResTimeLimitatedData(GiftType::gift_DiamondTimelimited));
  EXPECT_EQ(timed()->GiftIndex, 2);
  Wait(29 * 60);
  EXPECT_FALSE(admit(GiftType::gift_DiamondTimelimited)) << "29 minutes into the 30-minute interval";
  // The last minute makes 30 since the query that closed the offer, and that is enough to open it
  // again.
  Wait(60);
  ASSERT_TRUE(admit(GiftType::gift_DiamondTimelimited));
  EXPECT_EQ(timed()->GiftLimitationId, "t_2");
  g.EndTimeLimitedGift(GiftType::gift_DiamondTimelimited);  // bought
  Wait(30 * 60);
  ASSERT_TRUE(admit(GiftType::gift_DiamondTimelimited));
  EXPECT_EQ(timed()->GiftLimitationId, "t_2") << "a bought tier stays";
  // The index is set to the last tier by hand instead of climbing there. The unbought end that
  // follows would move it to 4, which has no row, so it must stay at 3.
  timed()->GiftIndex = 3;
  Wait(10 * 60 + 1);
  g.GetTimeLimitedTimeStr(GiftType::gift_DiamondTimelimited);
  Wait(30 * 60);
  ASSERT_TRUE(admit(GiftType::gift_DiamondTimelimited));
  EXPECT_EQ(timed()->GiftLimitationId, "t_3") << "the last tier repeats";

  ASSERT_TRUE(admit(GiftType::gift_CoinDisposable));
  EXPECT_FALSE(g.IsUnlockGift(GiftType::gift_CoinDisposable)) << "no entrance for the one-time offer";
  // The second argument says whether the tier was bought: false moves the index up, true leaves
  // it. Either way the offer closes and waits out its interval.
  g.EndDisposableGift(GiftType::gift_CoinDisposable, false);
  EXPECT_EQ(once()->GiftIndex, 2) << "declined";
  Wait(30 * 60);
  ASSERT_TRUE(admit(GiftType::gift_CoinDisposable));
  g.EndDisposableGift(GiftType::gift_CoinDisposable, true);
  g.EndDisposableGift(GiftType::gift_CoinDisposable, false);  // no longer running: nothing
  EXPECT_EQ(once()->GiftIndex, 2) << "bought";
}

TEST_F(OffersTest, TheLeaveTipShowsOnlyWhileAOneTimeOfferWaits) {
  GiftManager& g = Start();
  // The first call finds IsShowPanelTip off and shows nothing; the second finds it on. The count
  // of 1 covers both calls.
  g.ShowDisposableTip();
  g.IsShowPanelTip = true;
  g.ShowDisposableTip();
  EXPECT_EQ(tip->ShowCount(), 1);
}

}  // namespace
}  // namespace offerstest
