// The feature operations of the save model: packs, areas and port buildings; the daily advert
// counters and their day change; the speed-up; visitor ids; activity rounds and props; the merge
// boards. Neighbours are the real stand-ins where they keep what a test reads, else recording
// doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "common/time/TimeSystem.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "online/notification/NotificationManager.h"
#include "online/OnlineParamManager.h"
#include "online/track/TrackManager.h"
#include "people/VisitorManager.h"
#include "runtime/core/EnumNames.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/ports/PortBuildingManager.h"
#include "voyage/sailing/SailingManager.h"

namespace savetest {
namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;
using Calls = std::vector<std::string>;

class HudWithArgs : public MainUIExecutor {
  SYS_TYPE(HudWithArgs, "Test.HudWithArgs", MainUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override { messages.push_back({msgID, args}); }
  int32_t Count(MainPanelMsg msg) const {
    int32_t n = 0;
    for (const auto& m : messages) n += m.first == static_cast<int32_t>(msg);
    return n;
  }
  std::vector<std::pair<int32_t, sys::Args>> messages;
};

class RecordingPortBuildings : public PortBuildingManager {
  SYS_TYPE(RecordingPortBuildings, "Test.RecordingPortBuildings", PortBuildingManager)
 public:
  void PortUpLevel(PortType portType) override {
    ups.push_back(portType);
    PortBuildingManager::PortUpLevel(portType);
  }
  std::vector<PortType> ups;
};

class RecordingEntries : public MainPanelManager {
  SYS_TYPE(RecordingEntries, "Test.RecordingEntries", MainPanelManager)
 public:
  void RefreshActivityEntryPropNum(mc::ActivityId id) override { refreshed.push_back(id); }
  std::vector<mc::ActivityId> refreshed;
};

class RecordingRotation : public ActivityCarouselManager {
  SYS_TYPE(RecordingRotation, "Test.RecordingRotation", ActivityCarouselManager)
 public:
  void AddJigsawPuzzleFragment(const std::vector<int32_t>& f) override { fragments.push_back(f); }
  std::vector<std::vector<int32_t>> fragments;
};

class RecordingTracks : public TrackManager {
  SYS_TYPE(RecordingTracks, "Test.RecordingTracks", TrackManager)
 public:
  void SpeedUpCounting() override { calls.push_back("SpeedUpCounting"); }
  void JigsawPuzzlePassTheLevelTrack(int32_t round) override { calls.push_back("Jigsaw " + std::to_string(round)); }
  void OpenMergeTrack(int32_t id, const std::string& k, const std::string& v) override {
    calls.push_back("OpenMerge " + std::to_string(id) + " " + k + " " + v);
  }
  Calls calls;
};

// The building manager is a singleton: this one answers the buildings a test places.
class PlacedBuildings : public BuildingManager {
 public:
  Building* GetBuilding(mc::BuildingType, int32_t id, bool) const override {
    for (Building* b : placed)
      if (b->bId == id) return b;
    return nullptr;
  }
  void RefreshAllMergeDisplayItem() override { ++mergeRefreshes; }
  std::vector<Building*> placed;
  int32_t mergeRefreshes = 0;
};

class FeaturesTest : public SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    auto buildings = std::make_shared<PlacedBuildings>();
    buildings_ = buildings.get();
    sys::Singleton<BuildingManager>::Replace(buildings);
    moreServices = [this](SaveScope& s) {
      s.Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
      s.Register<PortBuildingManager>(ports).As<Vosk::IExecutor>();
      s.Register<NotificationManager>(notifications).As<Vosk::IExecutor>();
      s.Register<MainPanelManager>(entries).As<Vosk::IExecutor>();
      s.Register<ActivityCarouselManager>(rotation).As<Vosk::IExecutor>();
      s.Register<TrackManager>(tracks).As<Vosk::IExecutor>();
      s.Register(sailing).As<Vosk::IExecutor>();
    };
  }

  Building* Place(int32_t bId, int32_t earning = 0) {
    // Buildings are found by their table row.
    if (!scope->assets->BuildingInfoDic.ContainsKey(bId)) {
      BuildingConfig row;
      row.Id = bId;
      scope->assets->BuildingInfoDic.Add(bId, std::make_shared<const BuildingConfig>(row));
    }
    buildings_->Init(nullptr, scope.get(), nullptr);
    auto* b = engine::GameObject::Create("Building" + std::to_string(bId))->AddComponent<Building>();
    b->bId = bId;
    b->Data = std::make_shared<BuildingSaveData>();
    b->Data->Id = bId;
    b->Data->Buff().Earning = earning;
    buildings_->placed.push_back(b);
    return b;
  }
  std::shared_ptr<BuildingMergeInfo> Board(int32_t bId, mc::BuildingMergeState state, int32_t round = 1) {
    auto board = std::make_shared<BuildingMergeInfo>();
    board->BuildingMergeState = state;
    board->mergeRound = round;
    Model().BuildingMergeData->BuildingMergeInfoDic.Set(bId, board);
    return board;
  }
  bool Saved(const std::string& key) const { return std::filesystem::exists(FileOf(key)); }
  void Forget(const std::string& key) const { std::filesystem::remove(FileOf(key)); }
  std::string SavedText(const std::string& key) const { return ReadText(FileOf(key)); }

  PlacedBuildings* buildings_ = nullptr;
  std::shared_ptr<HudWithArgs> hud = std::make_shared<HudWithArgs>();
  std::shared_ptr<RecordingPortBuildings> ports = std::make_shared<RecordingPortBuildings>();
  std::shared_ptr<NotificationManager> notifications = std::make_shared<NotificationManager>();
  std::shared_ptr<RecordingEntries> entries = std::make_shared<RecordingEntries>();
  std::shared_ptr<RecordingRotation> rotation = std::make_shared<RecordingRotation>();
  std::shared_ptr<RecordingTracks> tracks = std::make_shared<RecordingTracks>();
  std::shared_ptr<SailingManager> sailing = std::make_shared<SailingManager>();
};

// ---- packs, areas, attribution keys, port buildings ----

TEST_F(FeaturesTest, PacksAreasAndKeysAreRecordedOnceAndWrittenOnlyWhenNew) {
  auto& model = Boot();
  model.AddGiftID("gift_a");
  ASSERT_TRUE(Saved(StoreIAPData::SaveKey));
  Forget(StoreIAPData::SaveKey);
  model.AddGiftID("gift_a");
  EXPECT_EQ(model.StoreIAPData->GiftIDs, std::vector<std::string>{"gift_a"});
  EXPECT_FALSE(Saved(StoreIAPData::SaveKey));
  EXPECT_TRUE(model.HadGiftID("gift_a"));
  EXPECT_FALSE(model.HadGiftID("gift_b"));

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
  EXPECT_NE(SavedText(AdjustUserKeySaveData::SaveKey).find("{\"first_pay\":0}"), std::string::npos);
}

TEST_F(FeaturesTest, PortBuildingsRaiseThePortLevelOncePerNewBuilding) {
  auto& model = Boot();
  Forget(PortBuildingData::SaveKey);
  model.SavePortBuildingData(PortType::Miami, 1);  // the list starts with 1: nothing new
  EXPECT_EQ(model.PortBuildingData->UnLockPortLevelDic.At(PortType::Miami), std::vector<int32_t>{1});
  EXPECT_TRUE(ports->ups.empty());
  EXPECT_FALSE(Saved(PortBuildingData::SaveKey));

  model.SavePortBuildingData(PortType::Miami, 2);
  EXPECT_EQ(model.PortBuildingData->UnLockPortLevelDic.At(PortType::Miami), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(ports->ups, std::vector<PortType>{PortType::Miami});
  EXPECT_EQ(model.PortBuildingData->PortLevelDic.At(PortType::Miami), 2);
  EXPECT_TRUE(Saved(PortBuildingData::SaveKey));
  model.SavePortBuildingData(PortType::Miami, 2);
  EXPECT_EQ(ports->ups.size(), 1u);

  EXPECT_TRUE(model.IsPortBuildingDataContainsKey(PortType::Miami, 2));
  EXPECT_FALSE(model.IsPortBuildingDataContainsKey(PortType::Miami, 3));
  EXPECT_FALSE(model.IsPortBuildingDataContainsKey(PortType::Boston, 1));  // no list at all
}

TEST_F(FeaturesTest, PortLevelsStopAtFive) {
  auto& model = Boot();
  for (int32_t id = 2; id <= 8; ++id) model.SavePortBuildingData(PortType::Venice, id);
  EXPECT_EQ(model.PortBuildingData->PortLevelDic.At(PortType::Venice), PortBuildingManager::MaxPortLevel);
}

// ---- daily advert counters ----

struct AdCounterCase {
  const char* name;
  int32_t ShopAdData::*count;
  int32_t OnlineParamManager::Limits::*limit;
  int32_t (MaroviaSaveModel::*get)() const;
  bool (MaroviaSaveModel::*canWatch)() const;
  void (MaroviaSaveModel::*add)(int32_t);
  bool reminds;
};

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
    notifications = std::make_shared<NotificationManager>();
    Boot();
    sys::Singleton<OnlineParamManager::Limits>::I().*c.limit = 5;
    (*Model().ShopAdData).*c.count = 4;
    Forget(ShopAdData::SaveKey);
    EXPECT_TRUE((Model().*c.canWatch)());
    (Model().*c.add)(3);
    EXPECT_EQ((Model().*c.get)(), 5);
    EXPECT_FALSE((Model().*c.canWatch)());
    EXPECT_TRUE(Saved(ShopAdData::SaveKey));
    ASSERT_EQ(notifications->AdReminders().size(), c.reminds ? 1u : 0u);
    if (c.reminds) {
      const sys::DateTime tomorrowAtSeven = TimeSystem::GetLocalTime().Date().AddDays(1).AddHours(7);
      EXPECT_EQ(notifications->AdReminders()[0], tomorrowAtSeven);
    }
    (Model().*c.add)(1);  // at the limit still; one reminder per date
    EXPECT_EQ((Model().*c.get)(), 5);
    EXPECT_LE(notifications->AdReminders().size(), 1u);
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
  auto fill = [&] {
    model.ShopAdData->CoinAdCount = model.ShopAdData->StaminaAdCount = 2;
    model.ShopAdData->DiamondAdCount = model.ShopAdData->EmpCerFreeCount = 2;
    board->mergeAdCount = board->boxOutputCount = 3;
  };
  fill();
  EXPECT_FALSE(model.ShopADTimeStamp(Vosk::DateTimeEx(today)));
  EXPECT_EQ(model.ShopAdData->CoinAdCount, 2);

  EXPECT_TRUE(model.ShopADTimeStamp(Vosk::DateTimeEx(today.AddDays(1))));
  EXPECT_FALSE(model.ShopADTimeStamp(Vosk::DateTimeEx(today.AddDays(1).AddHours(1))));
  const ShopAdData& ad = *model.ShopAdData;
  EXPECT_EQ(ad.CoinAdCount + ad.StaminaAdCount + ad.DiamondAdCount + ad.EmpCerFreeCount, 0);
  EXPECT_EQ(board->mergeAdCount + board->boxOutputCount, 0);
  EXPECT_EQ(hud->Count(MainPanelMsg::RefreshStoreTagTigs), 1);
  EXPECT_EQ(ad.dateTimeEx->DateTime().Date(), today.AddDays(1).Date());

  // Stored 5 March, given 10 February: the month test passes, the day test fails: a new day.
  model.ShopAdData->dateTimeEx = std::make_shared<Vosk::DateTimeEx>(sys::DateTime(2026, 3, 5, 9, 0, 0));
  fill();
  EXPECT_TRUE(model.ShopADTimeStamp(Vosk::DateTimeEx(sys::DateTime(2026, 2, 10, 9, 0, 0))));
  EXPECT_EQ(model.ShopAdData->CoinAdCount, 0);
}

TEST_F(FeaturesTest, AnOldRecordWithoutADayGetsOneOnce) {
  auto& model = Boot();
  model.ShopAdData->CoinAdCount = model.ShopAdData->StaminaAdCount = 2;
  model.SetADTime();  // has a day: nothing
  EXPECT_EQ(model.ShopAdData->CoinAdCount, 2);
  EXPECT_EQ(hud->Count(MainPanelMsg::RefreshStoreTagTigs), 0);

  model.ShopAdData->dateTimeEx.reset();
  model.SetADTime();
  ASSERT_TRUE(model.ShopAdData->dateTimeEx);
  EXPECT_EQ(model.ShopAdData->CoinAdCount, 0);
  EXPECT_EQ(model.ShopAdData->StaminaAdCount, 2);  // left as it was
  EXPECT_EQ(hud->Count(MainPanelMsg::RefreshStoreTagTigs), 1);
}

// ---- game speed-up ----

TEST_F(FeaturesTest, ASpeedUpReplacesTheRestAndCountsAdverts) {
  auto& model = Boot();
  model.SailingSaveData->SailCount = 9;
  model.SpeedUpSaveData->Timer = 100.0f;
  model.BuySpeedUp(false);
  EXPECT_FLOAT_EQ(model.SpeedUpSaveData->Timer, 600.0f);
  EXPECT_EQ(model.SpeedUpSaveData->ADCount, 0);
  EXPECT_EQ(model.SpeedUpSaveData->SpeedUpCount, 1);
  EXPECT_EQ(model.SpeedUpSaveData->SailCount, 9);
  EXPECT_EQ(tracks->calls, Calls{"SpeedUpCounting"});

  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(model.CanWatchSpeedUpAD());
    model.BuySpeedUp(true);
  }
  EXPECT_EQ(model.SpeedUpSaveData->ADCount, 3);
  EXPECT_FALSE(model.CanWatchSpeedUpAD());
  EXPECT_EQ(notifications->AdReminders().size(), 1u);  // at the limit of 3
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
    model.SpeedUpSaveData->ADDateTime =
        std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().Date().AddHours(c.hoursFromToday));
    model.ResetADSpeedUp();
    EXPECT_EQ(model.SpeedUpSaveData->ADCount, c.resets ? 0 : 2);
  }
}

TEST_F(FeaturesTest, ASpeedUpRunsOnlyAtSea) {
  auto& model = Boot();
  EXPECT_FALSE(model.JudgeSpeeding());
  EXPECT_FALSE(model.SpeedUpSaveData->IsSpeeding);

  model.SpeedUpSaveData->Timer = 5.0f;
  model.SailingSaveData->IsAtWharf = true;
  model.SailingSaveData->SailMark = false;
  EXPECT_TRUE(model.JudgeSpeeding());
  EXPECT_FALSE(model.SpeedUpSaveData->IsSpeeding);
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
  VisitorManager::I().AllVisitors.Set(1, engine::Ref<Visitor>());
  VisitorManager::I().AllVisitors.Set(2, engine::Ref<Visitor>());
  EXPECT_EQ(model.CreateNewVisitorId(), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(MaroviaSaveModel::VisitorIdKey, 0), 3);

  engine::PlayerPrefs::SetInt(MaroviaSaveModel::VisitorIdKey, std::numeric_limits<int32_t>::max() - 1);
  auto& again = Boot();
  EXPECT_EQ(again.CreateNewVisitorId(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(again.CreateNewVisitorId(), 3);  // 1 and 2 are on board; never 0
  VisitorManager::I().AllVisitors.Clear();

  // A counter stored at the largest id goes on at 1.
  engine::PlayerPrefs::SetInt(MaroviaSaveModel::VisitorIdKey, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Boot().CreateNewVisitorId(), 1);
}

// ---- activities ----

TEST_F(FeaturesTest, ANewGridDigRoundStartsFromItsBeginProps) {
  auto& model = Boot();
  Building* foredeck = Place(MaroviaSaveModel::ForedeckId);
  foredeck->Data->MergePropNum = 7;
  foredeck->Data->MergeCompleteCount = 2;
  model.OpenGridActivityData->ShovelNum = 9;
  model.OpenGridActivityData->OpenBoxState.Set(0, BoxState::Claimed);
  model.TutorialData->ActivityOpenGrid = true;

  ActivityCarouselInfo info;
  info.BeginProps = 3;
  model.CreateNewActivityData(info, mc::ActivityId::GridBasedGame);

  const auto& grid = *model.OpenGridActivityData;
  EXPECT_EQ(grid.ShovelNum, 3);
  ASSERT_EQ(grid.OpenBoxState.Count(), 5u);
  for (const auto& [index, state] : grid.OpenBoxState) EXPECT_EQ(state, BoxState::none) << index;
  EXPECT_EQ(foredeck->Data->MergePropNum + foredeck->Data->MergeCompleteCount, 0);
  ASSERT_EQ(hud->Count(MainPanelMsg::RefreshActivityUI), 1);
  for (const auto& [id, args] : hud->messages)
    if (id == static_cast<int32_t>(MainPanelMsg::RefreshActivityUI)) {
      EXPECT_EQ(sys::ArgAt<int32_t>(args, 0), 0);
    }
  EXPECT_FALSE(model.TutorialData->ActivityOpenGrid);
  EXPECT_EQ(model.ActivityCarouselSaveData->GetRound(mc::ActivityId::GridBasedGame), 1);
  EXPECT_EQ(entries->refreshed, std::vector<mc::ActivityId>{mc::ActivityId::GridBasedGame});
  EXPECT_TRUE(Saved(MaroviaSaveModel::BuildingDataSaveKey(MaroviaSaveModel::ForedeckId)));
}

TEST_F(FeaturesTest, EachActivityStartsItsOwnRecordAndTutorial) {
  const struct {
    mc::ActivityId id;
    bool TutorialData::*flag;
  } cases[] = {
      {mc::ActivityId::PuzzleMatch, &TutorialData::ActivityPuzzleMatch},
      {mc::ActivityId::Leaderboard, &TutorialData::Leaderboard},
      {mc::ActivityId::JigsawPuzzle, &TutorialData::JigsawPuzzle},
      {mc::ActivityId::MergeActivity, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(sys::EnumToString(c.id));
    auto& model = Boot();
    model.TutorialData->ActivityPuzzleMatch = model.TutorialData->Leaderboard = model.TutorialData->JigsawPuzzle = true;
    model.PuzzleMatchData->BottleNum = 8;
    model.JigsawPuzzleSaveData->TakeId = 4;
    const auto puzzle = model.PuzzleMatchData;
    const auto jigsaw = model.JigsawPuzzleSaveData;
    const auto race = model.LeaderboardSaveData;
    ActivityCarouselInfo info;
    info.BeginProps = 2;
    model.CreateNewActivityData(info, c.id);

    EXPECT_EQ(model.PuzzleMatchData != puzzle, c.id == mc::ActivityId::PuzzleMatch);
    EXPECT_EQ(model.JigsawPuzzleSaveData != jigsaw, c.id == mc::ActivityId::JigsawPuzzle);
    EXPECT_EQ(model.LeaderboardSaveData != race, c.id == mc::ActivityId::Leaderboard);
    if (c.id == mc::ActivityId::PuzzleMatch) {
      EXPECT_EQ(model.PuzzleMatchData->BottleNum, 2);
    }
    if (c.id == mc::ActivityId::JigsawPuzzle) {
      EXPECT_EQ(model.JigsawPuzzleSaveData->TakeId, 1);
    }
    for (bool TutorialData::*flag : {&TutorialData::ActivityPuzzleMatch, &TutorialData::Leaderboard,
                                     &TutorialData::JigsawPuzzle})
      EXPECT_EQ((*model.TutorialData).*flag, flag != c.flag);
    EXPECT_EQ(model.ActivityCarouselSaveData->GetRound(c.id), 1);
  }
}

TEST_F(FeaturesTest, PropOperationsRefreshTheirEntryAndSave) {
  auto& model = Boot();
  model.AddShovel(5);
  model.ReduceShovel(2);
  EXPECT_EQ(model.OpenGridActivityData->ShovelNum, 3);
  EXPECT_EQ(model.OpenGridActivityData->UseShovelCount, 2);
  EXPECT_NE(SavedText(OpenGridActivityData::SaveKey).find("\"ShovelNum\":3"), std::string::npos);
  model.AddBottleNum(4);
  model.ReduceBottleNum(1);
  EXPECT_EQ(model.PuzzleMatchData->BottleNum, 3);
  EXPECT_NE(SavedText(PuzzleMatchData::SaveKey).find("\"BottleNum\":3"), std::string::npos);

  model.ClearActivityPropNum(mc::ActivityId::Leaderboard);  // no props: nothing
  model.ClearActivityPropNum(mc::ActivityId::GridBasedGame);
  model.ClearActivityPropNum(mc::ActivityId::PuzzleMatch);
  EXPECT_EQ(model.OpenGridActivityData->ShovelNum + model.PuzzleMatchData->BottleNum, 0);
  using A = mc::ActivityId;
  EXPECT_EQ(entries->refreshed, (std::vector<A>{A::GridBasedGame, A::GridBasedGame, A::PuzzleMatch, A::PuzzleMatch,
                                                A::GridBasedGame, A::PuzzleMatch}));

  model.ClearBuildingActivityPropData(123);  // no such building: nothing
  EXPECT_EQ(hud->Count(MainPanelMsg::RefreshActivityUI), 0);
  model.AddActivityShowVisitorId(5);
  model.AddActivityShowVisitorId(5);
  model.AddActivityShowVisitorId(6);
  model.RemoveActivityShowVisitorId(5);
  EXPECT_EQ(model.ActivityCarouselSaveData->ShowVisitorIds, std::vector<int32_t>{6});
}

TEST_F(FeaturesTest, JigsawRoundsAreTakenUpToTheTablesLastEntry) {
  auto& model = Boot();
  for (int32_t id = 1; id <= 2; ++id) {
    JigsawPuzzleEventConfig row;
    row.Id = id;
    for (int32_t n = 1; n <= 3; ++n) {
      JigsawPuzzleEventInfo info;
      info.Number = id * 10 + n;
      row.Infos.push_back(info);
    }
    scope->assets->JigsawPuzzleEventConfigDic.Add(id, std::make_shared<const JigsawPuzzleEventConfig>(row));
  }
  model.JigsawPuzzleSaveData->TakeId = 2;  // equal to the entry count: taken
  model.AddJigsawPuzzleTakeId();
  EXPECT_EQ(rotation->fragments, (std::vector<std::vector<int32_t>>{{21, 22, 23}}));
  EXPECT_EQ(tracks->calls, Calls{"Jigsaw 2"});
  EXPECT_EQ(model.JigsawPuzzleSaveData->TakeId, 3);
  EXPECT_NE(SavedText(JigsawPuzzleSaveData::SaveKey).find("\"TakeId\":3"), std::string::npos);

  model.AddJigsawPuzzleTakeId();  // one above: nothing
  EXPECT_EQ(rotation->fragments.size(), 1u);
  EXPECT_EQ(model.JigsawPuzzleSaveData->TakeId, 3);
}

// ---- merge boards ----

class MergeBoardsTest : public FeaturesTest {
 protected:
  // Boards open in the order 10, 20, 30.
  MaroviaSaveModel& BootWithOrder() {
    auto& model = Boot();
    scope->assets->MergeOpenOrderBuilds = {10, 20, 30};
    for (int32_t id : {10, 20, 30}) {
      MergeRewardConfig reward;
      reward.BuildId = id;
      reward.Infos.resize(4);
      scope->assets->MergeRewardConfigs.Add(id, std::make_shared<const MergeRewardConfig>(reward));
      MergeOpenOrder order;
      order.BuildId = id;
      order.DefaultUnlock = id == 10;
      scope->assets->MergeOpenOrderConfigs.Add(id, std::make_shared<const MergeOpenOrder>(order));
    }
    return model;
  }
};

TEST_F(MergeBoardsTest, ALockedBoardOpensOnceThoseBeforeItAreDoneWithTheirFirstRound) {
  using S = mc::BuildingMergeState;
  const struct {
    const char* name;
    S before;
    int32_t beforeRound;
    bool opens;
  } cases[] = {
      {"predecessor complete", S::Complete, 1, true},
      {"predecessor past its first round", S::Unlock, 2, true},
      {"predecessor in its first round", S::Unlock, 1, false},
      // The first board opens itself (nothing precedes it), then holds the second back.
      {"predecessor locked in its first round", S::Lock, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& model = BootWithOrder();
    tracks->calls.clear();
    Board(10, c.before, c.beforeRound);
    auto board = Board(20, S::Lock);
    model.InitMergeData();
    EXPECT_EQ(board->BuildingMergeState, c.opens ? S::Unlock : S::Lock);
    const bool reported = std::find(tracks->calls.begin(), tracks->calls.end(), "OpenMerge 20 order open_merge") !=
                          tracks->calls.end();
    EXPECT_EQ(reported, c.opens);
    EXPECT_GE(buildings_->mergeRefreshes, 1);
  }
}

TEST_F(MergeBoardsTest, StartUpSettlesEndedAndNewBoards) {
  using S = mc::BuildingMergeState;
  auto& model = BootWithOrder();
  auto ended = Board(10, S::Unlock);
  ended->isBuildingMergeEnd = true;
  auto fresh = Board(30, S::None);
  auto outside = Board(99, S::Lock);  // not in the order: nothing precedes it
  model.InitMergeData();
  EXPECT_EQ(ended->BuildingMergeState, S::Complete);
  EXPECT_EQ(ended->mergeRound, 2);  // a new round started
  EXPECT_EQ(ended->mergeRoundState, S::Lock);
  EXPECT_EQ(fresh->BuildingMergeState, S::Unlock);
  EXPECT_EQ(outside->BuildingMergeState, S::Unlock);
  EXPECT_TRUE(Saved(BuildingMergeData::SaveKey));
}

TEST_F(MergeBoardsTest, BoardsAreMadeOnlyForBuildingsWithRewards) {
  using S = mc::BuildingMergeState;
  auto& model = BootWithOrder();
  model.InitBuildingMergeData(55);  // no reward entry
  EXPECT_EQ(model.GetBuildingMergeInfo(55), nullptr);
  model.InitBuildingMergeData(10);
  model.InitBuildingMergeData(20);
  ASSERT_NE(model.GetBuildingMergeInfo(10), nullptr);
  EXPECT_EQ(model.GetBuildingMergeInfo(10)->BuildingMergeState, S::Unlock);  // opens by default
  EXPECT_EQ(model.GetBuildingMergeInfo(20)->BuildingMergeState, S::Lock);   // 10 is in round 1
  model.GetBuildingMergeInfo(20)->mergeNum = 1;
  model.InitBuildingMergeData(20);  // an existing board stays
  EXPECT_EQ(model.GetBuildingMergeNum(20), 1);
}

TEST_F(MergeBoardsTest, CountsChangeOnlyOnExistingBoards) {
  auto& model = BootWithOrder();
  Board(10, mc::BuildingMergeState::Unlock)->mergeNum = 5;
  model.AddMergeNum(10, 3);
  model.ReduceMergeNum(10, 1);
  model.AddBuildingMergeAdCount(10);
  EXPECT_EQ(model.GetBuildingMergeNum(10), 7);
  EXPECT_EQ(model.GetBuildingMergeInfo(10)->mergeAdCount, 1);

  Forget(BuildingMergeData::SaveKey);
  model.AddMergeNum(77, 3);
  model.ReduceMergeNum(77, 3);
  EXPECT_EQ(model.GetBuildingMergeNum(77), 0);
  EXPECT_EQ(model.GetBuildingMergeInfo(77), nullptr);
  EXPECT_FALSE(Saved(BuildingMergeData::SaveKey));
  EXPECT_TRUE(engine::Debug::CapturedContains("has no merge board"));
}

TEST_F(MergeBoardsTest, CollectBuffIsTheBoardsShareRoundedHalfToEven) {
  const struct {
    int32_t buff, earning, expected;
  } cases[] = {{25, 10, 2}, {25, 14, 4}, {0, 14, 0}, {100, 7, 7}};
  auto& model = BootWithOrder();
  auto board = Board(10, mc::BuildingMergeState::Unlock);
  for (const auto& c : cases) {
    board->CollectBuff = c.buff;
    Building* b = Place(10, c.earning);
    EXPECT_EQ(model.GetBuildingMergeCollectBuff(*b), c.expected) << c.buff << "% of " << c.earning;
    buildings_->placed.clear();
  }
  EXPECT_EQ(model.GetBuildingMergeCollectBuff(*Place(20, 14)), 0);  // no board
}

TEST_F(MergeBoardsTest, UnclaimedRewardsCountOnlyOnOpenBoards) {
  using S = mc::BuildingMergeState;
  auto& model = BootWithOrder();
  auto board = Board(10, S::Unlock);
  board->rewardDic.Set(0, mc::MergeRewardState::Claimable);
  board->rewardDic.Set(1, mc::MergeRewardState::UnClaimable);
  board->rewardDic.Set(2, mc::MergeRewardState::None);
  auto r = model.GetMergeUnClaimableData(10);
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.total, 4);
  EXPECT_TRUE(r.active);
  board->BuildingMergeState = S::Lock;
  r = model.GetMergeUnClaimableData(10);
  EXPECT_EQ(r.count, 0);
  EXPECT_FALSE(r.active);
  EXPECT_EQ(model.GetMergeUnClaimableData(20).total, 4);  // no board yet
  EXPECT_THROW(model.GetMergeUnClaimableData(55), std::out_of_range);
}

TEST_F(MergeBoardsTest, DailyAndContestClears) {
  auto& model = BootWithOrder();
  auto a = Board(10, mc::BuildingMergeState::Unlock);
  auto b = Board(20, mc::BuildingMergeState::Lock);
  for (auto& board : {a, b}) board->mergeAdCount = board->boxOutputCount = board->xmaxTimesCount = 4;
  model.BuildingMergeClear();
  EXPECT_EQ(a->mergeAdCount + a->boxOutputCount + b->mergeAdCount + b->boxOutputCount, 0);
  EXPECT_EQ(a->xmaxTimesCount, 4);
  model.ClearBuildingMergeXmaxData();
  EXPECT_EQ(a->xmaxTimesCount + b->xmaxTimesCount, 0);
}

}  // namespace
}  // namespace savetest
