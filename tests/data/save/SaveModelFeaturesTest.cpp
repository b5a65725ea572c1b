// The feature operations of the save model: packs, areas and port buildings; the daily advert
// counters and their day change; the speed-up; visitor ids (activities in
// SaveModelActivitiesTest.cpp, the merge boards in SaveModelMergeBoardsTest.cpp). Neighbours are
// the real stand-ins where they keep what a test reads, else recording doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/records/CounterRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFeaturesWorld.h"
#include "platform/android/Permission.h"
#include "platform/sim/NotificationsSim.h"

namespace savetest {
namespace {

// The advert-reset reminders handed to the notification library.
size_t AdReminderCount() {
  size_t n = 0;
  // Notes with other tags are left out, so a reminder of another kind scheduled in the same run
  // does not change the tally.
  for (const auto& note : platform::NotificationsSim::Get().Data().scheduled) n += note.tag == "adCount" ? 1 : 0;
  return n;
}
void AllowNotifications() { platform::Permission::SetGranted(platform::Permission::PostNotifications, true); }

// Each part makes the same call twice: the first call must leave one entry and a stored record,
// the second must leave the list or dictionary as it was.
TEST_F(FeaturesTest, PacksAreasAndKeysAreRecordedOnceAndWrittenOnlyWhenNew) {
  auto& model = Boot();
  model.AddGiftID("gift_a");
  ASSERT_TRUE(Saved(StoreIAPData::SaveKey));
  // With the first write forgotten, the later check can only be answered by a second write.
  Forget(StoreIAPData::SaveKey);
  model.AddGiftID("gift_a");
  EXPECT_EQ(model.StoreIAPData->GiftIDs, std::vector<std::string>{"gift_a"});
  EXPECT_FALSE(Saved(StoreIAPData::SaveKey));
  EXPECT_TRUE(model.HadGiftID("gift_a"));
  EXPECT_FALSE(model.HadGiftID("gift_b"));

  // Area 0 counts as unlocked with nothing listed, while any other area must be in the list first,
  // as 7 shows.
  EXPECT_TRUE(model.IsAreaUnlock(0));
  EXPECT_FALSE(model.IsAreaUnlock(7));
  model.SetLockRubbishAreaId(7);
  model.SetLockRubbishAreaId(7);
  model.SetLockRubbishAreaId(0);  // area 0 is never locked, so it is not listed
  EXPECT_EQ(model.GetAreaList(), std::vector<int32_t>{7});
  EXPECT_NE(SavedText(LockRubbishAreaData::SaveKey).find("\"_areaList\":[7]"), std::string::npos);

  model.AddAdjustUserKey("first_pay");
  model.AddAdjustUserKey("first_pay");
  EXPECT_EQ(model.AdjustUserKeySaveData->KeyDic.Count(), 1u);
  // The dictionary serves as a set of keys: the value stored beside the key is 0 even after the
  // second add.
  EXPECT_NE(SavedText(AdjustUserKeySaveData::SaveKey).find("{\"first_pay\":0}"), std::string::npos);
}

TEST_F(FeaturesTest, PortBuildingsRaiseThePortLevelOncePerNewBuilding) {
  auto& model = Boot();
  Forget(PortBuildingData::SaveKey);
  model.SavePortBuildingData(PortType::Miami, 1);  // the list starts with 1: nothing new
  EXPECT_EQ(model.PortBuildingData->UnLockPortLevelDic.At(PortType::Miami), std::vector<int32_t>{1});
  // The port double notes the port type of each level raise, so an empty list means the known
  // building never got as far as the port manager.
  EXPECT_TRUE(ports->ups.empty());
  EXPECT_FALSE(Saved(PortBuildingData::SaveKey));

  model.SavePortBuildingData(PortType::Miami, 2);
  EXPECT_EQ(model.PortBuildingData->UnLockPortLevelDic.At(PortType::Miami), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(ports->ups, std::vector<PortType>{PortType::Miami});
  EXPECT_EQ(model.PortBuildingData->PortLevelDic.At(PortType::Miami), 2);
  EXPECT_TRUE(Saved(PortBuildingData::SaveKey));
  model.SavePortBuildingData(PortType::Miami, 2);
  // The repeated building 2 adds no second raise; otherwise saving a building again would lift the
  // port for free.
  EXPECT_EQ(ports->ups.size(), 1u);

  EXPECT_TRUE(model.IsPortBuildingDataContainsKey(PortType::Miami, 2));
  EXPECT_FALSE(model.IsPortBuildingDataContainsKey(PortType::Miami, 3));
  EXPECT_FALSE(model.IsPortBuildingDataContainsKey(PortType::Boston, 1));  // no list at all
}

// A watcher of one record looks again only after that record's write: each save moves its own
// record type's count and no other type's.
TEST_F(FeaturesTest, EachSaveMovesTheWriteCountOfItsRecordTypeAlone) {
  auto& model = Boot();
  auto counts = [&model] {
    // Case::moves indexes this order: 0 is the port record, 1 the lock areas, 2 the speed-up. Put
    // a new type at the end, or renumber the cases.
    return std::vector<uint64_t>{model.WritesOf<PortBuildingData>(), model.WritesOf<LockRubbishAreaData>(),
                                 model.WritesOf<SpeedUpSaveData>()};
  };
  struct Case {
    const char* what;
    std::function<void()> save;
    size_t moves;  // the index in counts() of the type it writes
  };
  const std::vector<Case> cases = {
      {"a port build", [&model] { model.SavePortBuildingData(PortType::Miami, 2); }, 0},
      {"a lock area cleared", [&model] { model.SetLockRubbishAreaId(77); }, 1},
      {"the speed-up ended", [&model] { model.EndSpeeding(); }, 2},
  };
  for (const Case& c : cases) {
    const std::vector<uint64_t> before = counts();
    c.save();
    const std::vector<uint64_t> after = counts();
    for (size_t i = 0; i < after.size(); ++i) {
      // Greater is enough here, because one operation may write its record more than once; the
      // other types must match exactly.
      if (i == c.moves) EXPECT_GT(after[i], before[i]) << c.what;
      else EXPECT_EQ(after[i], before[i]) << c.what << ", type " << i;
    }
  }
  // Nothing new to write: no count moves.
  const std::vector<uint64_t> before = counts();
  // Area 77 was already listed by the second case above, so this call depends on the cases having
  // run first and finds nothing to add.
  model.SetLockRubbishAreaId(77);
  EXPECT_EQ(counts(), before);
}

TEST_F(FeaturesTest, PortLevelsStopAtFive) {
  auto& model = Boot();
  // Ids 2 to 8 are seven new buildings, more than the levels available, so the last ones must
  // leave the level at its cap.
  for (int32_t id = 2; id <= 8; ++id) model.SavePortBuildingData(PortType::Venice, id);
  EXPECT_EQ(model.PortBuildingData->PortLevelDic.At(PortType::Venice), PortBuildingManager::MaxPortLevel);
}

// ---- daily advert counters ----

struct AdCounterCase {
  const char* name;
  // Pointers to members let one test body drive every counter; the object is supplied at the call,
  // as in (model.*c.get)().
  int32_t ShopAdData::*count;
  int32_t OnlineParamManager::Limits::*limit;
  int32_t (MaroviaSaveModel::*get)() const;
  bool (MaroviaSaveModel::*canWatch)() const;
  void (MaroviaSaveModel::*add)(int32_t);
  // Whether reaching the limit schedules a reminder for the next morning.
  bool reminds;
};

// A row must keep one kind throughout: the field, its limit and the three methods that work on it.
// Mixing kinds would check one counter against another's limit. The certificate row is the one
// that expects no reminder.
const AdCounterCase kAdCounters[] = {
    {"coin", &ShopAdData::CoinAdCount, &OnlineParamManager::Limits::coin, &MaroviaSaveModel::GetCoinAdCount,
     &MaroviaSaveModel::CanWatchCoinAd, &MaroviaSaveModel::ADDCoinAdCount, true},
    {"fuel", &ShopAdData::StaminaAdCount, &OnlineParamManager::Limits::stamina, &MaroviaSaveModel::GetStaminaAdCount,
     &MaroviaSaveModel::CanWatchadStaminaAd, &MaroviaSaveModel::ADDStaminaAdCount, true},
    {"diamond", &ShopAdData::DiamondAdCount, &OnlineParamManager::Limits::diamond, &MaroviaSaveModel::GetDiamondAdCount,
     &MaroviaSaveModel::CanWatchDiamondAd, &MaroviaSaveModel::ADDDiamondAdCount, true},
    {"certificate", &ShopAdData::EmpCerFreeCount, &OnlineParamManager::Limits::staff,
     &MaroviaSaveModel::GetEmpCerFreeCount, &MaroviaSaveModel::CanWatchadEmpCerFree,
     &MaroviaSaveModel::AddEmpCerFreeCount, false},
};

TEST_F(FeaturesTest, AdCountersStopAtTheirLimit) {
  for (const auto& c : kAdCounters) {
    SCOPED_TRACE(c.name);
    // The fixture's registration callback reads this member when it runs, so the fresh manager has
    // to be in place before Boot. Without it a case would start with the reminder date left by the
    // one before.
    notifications = std::make_shared<NotificationManager>();
    // The simulated notification library is shared by all the cases, so reminders from the
    // previous counter would be counted again.
    platform::NotificationsSim::Get().Data().scheduled.clear();
    AllowNotifications();
    Boot();
    // Each counter starts on a morning whose reminder is not yet taken (one per morning in all).
    notifications->Data()->AdCountDT = std::make_shared<Vosk::DateTimeEx>(sys::DateTime::MinValue());
    sys::Singleton<OnlineParamManager::Limits>::I().*c.limit = 5;
    (*Model().ShopAdData).*c.count = 4;
    Forget(ShopAdData::SaveKey);
    EXPECT_TRUE((Model().*c.canWatch)());
    (Model().*c.add)(3);
    // Four watched plus three more would be 7; the count is cut to the limit of 5.
    EXPECT_EQ((Model().*c.get)(), 5);
    EXPECT_FALSE((Model().*c.canWatch)());
    EXPECT_TRUE(Saved(ShopAdData::SaveKey));
    ASSERT_EQ(AdReminderCount(), c.reminds ? 1u : 0u);
    if (c.reminds) {
      // Date() drops the time of day, so a limit reached at 15:40 on the 3rd gives 07:00 on the
      // 4th, local time.
      const sys::DateTime tomorrowAtSeven = TimeSystem::GetLocalTime().Date().AddDays(1).AddHours(7);
      EXPECT_EQ(notifications->Data()->AdCountDT->DateTime(), tomorrowAtSeven);
    }
    (Model().*c.add)(1);  // at the limit still; one reminder per date
    EXPECT_EQ((Model().*c.get)(), 5);
    // At most one suits both kinds of row: still one for the counters that remind, still none for
    // the certificate.
    EXPECT_LE(AdReminderCount(), 1u);
  }
}

TEST_F(FeaturesTest, ALimitOfZeroOffersNoAdvertOfItsKind) {
  auto& model = Boot();
  for (const auto& c : kAdCounters) {
    // With a count of 0 and a limit of 0 the offer must be refused, so the count has to be
    // strictly below the limit. An at-or-below test would offer one advert.
    sys::Singleton<OnlineParamManager::Limits>::I().*c.limit = 0;
    (*model.ShopAdData).*c.count = 0;
    EXPECT_FALSE((model.*c.canWatch)()) << c.name;
  }
}

TEST_F(FeaturesTest, PurchasesAreCountedAndSaved) {
  auto& model = Boot();
  model.ShopPayCount();
  model.ShopPayCount();
  EXPECT_EQ(model.ShopAdData->PayCount, 2);
  EXPECT_NE(SavedText(ShopAdData::SaveKey).find("\"PayCount\":2"), std::string::npos);
}

TEST_F(FeaturesTest, TheDayChangeStartsTheCountersAndTheBoardsAgain) {
  auto& model = Boot();
  const sys::DateTime today = TimeSystem::GetLocalTime();
  auto board = Board(101, mc::BuildingMergeState::Unlock);
  // Every counter gets a value other than zero, so a reset shows; it is run again before the
  // second day change because the first one clears them all.
  auto fill = [&] {
    model.ShopAdData->CoinAdCount = model.ShopAdData->StaminaAdCount = 2;
    model.ShopAdData->DiamondAdCount = model.ShopAdData->EmpCerFreeCount = 2;
    board->mergeAdCount = board->boxOutputCount = 3;
  };
  fill();
  EXPECT_FALSE(model.ShopADTimeStamp(Vosk::DateTimeEx(today)));
  EXPECT_EQ(model.ShopAdData->CoinAdCount, 2);

  // True means a new day was taken. The given time also becomes the record's day, which is why the
  // call an hour later answers false.
  EXPECT_TRUE(model.ShopADTimeStamp(Vosk::DateTimeEx(today.AddDays(1))));
  EXPECT_FALSE(model.ShopADTimeStamp(Vosk::DateTimeEx(today.AddDays(1).AddHours(1))));
  const ShopAdData& ad = *model.ShopAdData;
  EXPECT_EQ(ad.CoinAdCount + ad.StaminaAdCount + ad.DiamondAdCount + ad.EmpCerFreeCount, 0);
  EXPECT_EQ(board->mergeAdCount + board->boxOutputCount, 0);
  // Three calls have been made by now and one of them found a new day, so the store tags are
  // refreshed once.
  EXPECT_EQ(hud->Count(MainPanelMsg::RefreshStoreTagTigs), 1);
  EXPECT_EQ(ad.dateTimeEx->DateTime().Date(), today.AddDays(1).Date());

  // Stored 5 March, given 10 February: the month test passes, the day test fails: a new day.
  model.ShopAdData->dateTimeEx = std::make_shared<Vosk::DateTimeEx>(sys::DateTime(2026, 3, 5, 9, 0, 0));
  fill();
  // The given date lies before the stored one and still starts a new day, so the comparison is not
  // a plain later-than.
  EXPECT_TRUE(model.ShopADTimeStamp(Vosk::DateTimeEx(sys::DateTime(2026, 2, 10, 9, 0, 0))));
  EXPECT_EQ(model.ShopAdData->CoinAdCount, 0);
}

TEST_F(FeaturesTest, AnOldRecordWithoutADayGetsOneOnce) {
  auto& model = Boot();
  model.ShopAdData->CoinAdCount = model.ShopAdData->StaminaAdCount = 2;
  model.SetADTime();  // has a day: nothing
  EXPECT_EQ(model.ShopAdData->CoinAdCount, 2);
  EXPECT_EQ(hud->Count(MainPanelMsg::RefreshStoreTagTigs), 0);

  // Dropping the pointer imitates a record saved without a day.
  model.ShopAdData->dateTimeEx.reset();
  model.SetADTime();
  ASSERT_TRUE(model.ShopAdData->dateTimeEx);
  // This path clears the coin counter but not the fuel counter, unlike the day change, which
  // clears all four.
  EXPECT_EQ(model.ShopAdData->CoinAdCount, 0);
  EXPECT_EQ(model.ShopAdData->StaminaAdCount, 2);  // left as it was
  EXPECT_EQ(hud->Count(MainPanelMsg::RefreshStoreTagTigs), 1);
}

// ---- game speed-up ----

TEST_F(FeaturesTest, ASpeedUpReplacesTheRestAndCountsAdverts) {
  AllowNotifications();
  auto& model = Boot();
  model.SailingSaveData->SailCount = 9;
  // 100 seconds are still left, so 600 afterwards shows that the new speed-up replaces the rest;
  // adding would give 700.
  model.SpeedUpSaveData->Timer = 100.0f;
  model.BuySpeedUp(false);
  EXPECT_FLOAT_EQ(model.SpeedUpSaveData->Timer, 600.0f);
  // The false argument means no advert was watched: the purchase counts as a speed-up but uses up
  // none of the day's adverts.
  EXPECT_EQ(model.SpeedUpSaveData->ADCount, 0);
  EXPECT_EQ(model.SpeedUpSaveData->SpeedUpCount, 1);
  // The voyage count is copied from the sailing record at the moment of purchase.
  EXPECT_EQ(model.SpeedUpSaveData->SailCount, 9);
  EXPECT_EQ(tracks->calls, Calls{"SpeedUpCounting"});

  // Each pass raises both counts, so the adverts reach 3 while the speed-ups reach 4, the first
  // one having been bought without an advert.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(model.CanWatchSpeedUpAD());
    model.BuySpeedUp(true);
  }
  EXPECT_EQ(model.SpeedUpSaveData->ADCount, 3);
  EXPECT_FALSE(model.CanWatchSpeedUpAD());
  EXPECT_EQ(AdReminderCount(), 1u);  // at the limit of 3
  EXPECT_NE(SavedText(SpeedUpSaveData::SaveKey).find("\"SpeedUpCount\":4"), std::string::npos);
}

TEST_F(FeaturesTest, SpeedUpAdvertsStartAgainOnALaterDate) {
  const struct {
    const char* name;
    double hoursFromToday;  // the advert day, from 00:00 of today
    bool resets;
  } cases[] = {
      {"an hour before today's midnight", -1.0, true},
      {"today at midnight", 0.0, false},
      {"later today", 0.5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& model = Boot();
    model.SpeedUpSaveData->ADCount = 2;
    // Date() is 00:00 of today, so -1.0 gives 23:00 yesterday and 0.5 gives 00:30 today. The
    // calendar date decides, not the hours passed: one hour before midnight resets even when the
    // test runs at 00:10.
    model.SpeedUpSaveData->ADDateTime =
        std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().Date().AddHours(c.hoursFromToday));
    model.ResetADSpeedUp();
    EXPECT_EQ(model.SpeedUpSaveData->ADCount, c.resets ? 0 : 2);
  }
}

TEST_F(FeaturesTest, ASpeedUpRunsOnlyAtSea) {
  auto& model = Boot();
  // Without time on the timer the answer is false and nothing runs.
  EXPECT_FALSE(model.JudgeSpeeding());
  EXPECT_FALSE(model.SpeedUpSaveData->IsSpeeding);

  model.SpeedUpSaveData->Timer = 5.0f;
  model.SailingSaveData->IsAtWharf = true;
  model.SailingSaveData->SailMark = false;
  // The return value tells that time is left, while IsSpeeding tells whether the speed-up is in
  // effect. At the wharf the two differ: 5 seconds remain but are not running.
  EXPECT_TRUE(model.JudgeSpeeding());
  EXPECT_FALSE(model.SpeedUpSaveData->IsSpeeding);
  // This is the single change between the two calls, so being at the wharf is what held the
  // speed-up back.
  model.SailingSaveData->IsAtWharf = false;
  EXPECT_TRUE(model.JudgeSpeeding());
  EXPECT_TRUE(model.SpeedUpSaveData->IsSpeeding);

  model.EndSpeeding();
  EXPECT_FLOAT_EQ(model.SpeedUpSaveData->Timer, 0.0f);
  EXPECT_FALSE(model.SpeedUpSaveData->IsSpeeding);
  EXPECT_NE(SavedText(SpeedUpSaveData::SaveKey).find("\"IsSpeeding\":false"), std::string::npos);
}

// ---- visitor ids ----

TEST_F(FeaturesTest, VisitorIdsSkipLiveVisitorsAndWrapToOne) {
  auto& model = Boot();
  // Null visitors will do, since it is the keys of AllVisitors that mark ids as taken.
  VisitorManager::I().AllVisitors.Set(1, engine::Ref<Visitor>());
  VisitorManager::I().AllVisitors.Set(2, engine::Ref<Visitor>());
  EXPECT_EQ(model.CreateNewVisitorId(), 3);
  // The id just given is stored at once, so a restart goes on after it.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(MaroviaSaveModel::VisitorIdKey, 0), 3);

  // The stored value is the last id given, so one below the maximum leaves exactly one id before
  // the wrap. It is set before Boot so that the new model starts from it.
  engine::PlayerPrefs::SetInt(MaroviaSaveModel::VisitorIdKey, std::numeric_limits<int32_t>::max() - 1);
  auto& again = Boot();
  EXPECT_EQ(again.CreateNewVisitorId(), std::numeric_limits<int32_t>::max());
  // Past the maximum the search restarts at 1 and skips 1 and 2. Id 3 was given out earlier, but
  // no such visitor is on board, so it may be used again.
  EXPECT_EQ(again.CreateNewVisitorId(), 3);  // 1 and 2 are on board; never 0
  // The visitor manager outlives each Boot; with its keys still present the next check would give
  // 3, not 1.
  VisitorManager::I().AllVisitors.Clear();

  // A counter stored at the largest id goes on at 1.
  engine::PlayerPrefs::SetInt(MaroviaSaveModel::VisitorIdKey, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Boot().CreateNewVisitorId(), 1);
}

}  // namespace
}  // namespace savetest
