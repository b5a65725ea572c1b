// What the save model asks of its neighbours, and when: every call goes to a recording double of
// the neighbour, in one log, so a test sees the order of the calls among the model's own steps
// (what the real stand-ins do: SaveModelNeighbourDefaultsTest.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "common/time/TimeSystem.h"
#include "data/assets/GeneralTables.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "online/track/TrackManager.h"
#include "progression/missions/MissionManager.h"
#include "runtime/core/EnumNames.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/levelup/LevelUpdateUIExecutor.h"
#include "voyage/ports/PortCollectionManager.h"

namespace savetest {
namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;
using Calls = std::vector<std::string>;

std::string Text(int32_t v) { return std::to_string(v); }
template <class E>
std::string Name(E e) {
  return sys::EnumToString(e);
}

class RecordingTrack : public TrackManager {
  SYS_TYPE(RecordingTrack, "Test.RecordingTrack", TrackManager)
 public:
  explicit RecordingTrack(Calls& calls) : calls_(calls) {}
  void ResGet(mc::PropertyType t, mc::AddPropertyType r, int32_t v, const std::string& id) override {
    calls_.push_back("ResGet " + Name(t) + " " + Name(r) + " " + Text(v) + " '" + id + "'");
  }
  void ResGet(mc::PropertyType t, mc::AddPropertyType r, int32_t v, int32_t buildID) override {
    calls_.push_back("ResGet " + Name(t) + " " + Name(r) + " " + Text(v) + " building " + Text(buildID));
  }
  void AdjustEvent(const std::string&) override { calls_.push_back("AdjustEvent"); }
  void AdjustUserEvent(const std::string&) override { calls_.push_back("AdjustUserEvent"); }
  void MaroviaLevelUp() override { calls_.push_back("MaroviaLevelUp"); }
  void Guide(mc::TutMode mode) override { calls_.push_back("Guide " + Name(mode)); }

 private:
  Calls& calls_;
};

class RecordingMissions : public MissionManager {
  SYS_TYPE(RecordingMissions, "Test.RecordingMissions", MissionManager)
 public:
  explicit RecordingMissions(Calls& calls) : calls_(calls) {}
  void NotifiRefreshUI() override { calls_.push_back("NotifiRefreshUI"); }

 private:
  Calls& calls_;
};

class RecordingCarousel : public ActivityCarouselManager {
  SYS_TYPE(RecordingCarousel, "Test.RecordingCarousel", ActivityCarouselManager)
 public:
  explicit RecordingCarousel(Calls& calls) : calls_(calls) {}
  void FirstActivityOpen(bool isLaunch) override { calls_.push_back(std::string("FirstActivityOpen ") + (isLaunch ? "true" : "false")); }

 private:
  Calls& calls_;
};

class RecordingPorts : public PortCollectionManager {
  SYS_TYPE(RecordingPorts, "Test.RecordingPorts", PortCollectionManager)
 public:
  explicit RecordingPorts(Calls& calls) : calls_(calls) {}
  void AddPort() override { calls_.push_back("AddPort"); }

 private:
  Calls& calls_;
};

class RecordingLeaderboard : public LeaderboardSimulateManager {
  SYS_TYPE(RecordingLeaderboard, "Test.RecordingLeaderboard", LeaderboardSimulateManager)
 public:
  explicit RecordingLeaderboard(Calls& calls) : calls_(calls) {}
  void AddLeaderboardSpendDiamonds(int32_t diamond) override { calls_.push_back("AddLeaderboardSpendDiamonds " + Text(diamond)); }

 private:
  Calls& calls_;
};

class RecordingPacks : public RemoteAssetPackMgr {
  SYS_TYPE(RecordingPacks, "Test.RecordingPacks", RemoteAssetPackMgr)
 public:
  explicit RecordingPacks(Calls& calls) : calls_(calls) {}
  void CheckPreDownload(int32_t lv) override { calls_.push_back("CheckPreDownload " + Text(lv)); }

 private:
  Calls& calls_;
};

// Counts the shows the pop-up queue gives the level-up panel.
class RecordingLevelUp : public LevelUpdateUIExecutor {
  SYS_TYPE(RecordingLevelUp, "Test.RecordingLevelUp", LevelUpdateUIExecutor)
 public:
  void Show(const sys::Args&) override { ++shows; }
  int32_t shows = 0;
};

// Records the texts the toast is shown with.
class RecordingToast : public ToastUIExecutor {
  SYS_TYPE(RecordingToast, "Test.RecordingToast", ToastUIExecutor)
 public:
  void Show(const sys::Args& args) override { texts.push_back(sys::ArgAt<std::string>(args, 0)); }
  std::vector<std::string> texts;
};

class RecordingHudLog : public MainUIExecutor {
  SYS_TYPE(RecordingHudLog, "Test.RecordingHudLog", MainUIExecutor)
 public:
  explicit RecordingHudLog(Calls& calls) : calls_(calls) {}
  void Invoke(int32_t msgID, const sys::Args&) override {
    calls_.push_back("HUD " + Name(static_cast<MainPanelMsg>(msgID)));
  }

 private:
  Calls& calls_;
};

// The building manager is a process-wide singleton: its double takes its place in the registry.
class RecordingBuildings : public BuildingManager {
 public:
  explicit RecordingBuildings(Calls& calls) : calls_(calls) {}
  bool IsBuildEnengineerMax() const override { return engineersAtMax; }
  Building* GetBuilding(mc::BuildingType type, int32_t id, bool ignoreBuilding) const override {
    calls_.push_back("GetBuilding " + Name(type) + " " + Text(id) + (ignoreBuilding ? " sites too" : ""));
    return building;
  }
  void RefreshEmployeeManagementInfo(bool isOpenUI) override {
    calls_.push_back(std::string("RefreshEmployeeManagementInfo ") + (isOpenUI ? "true" : "false"));
  }
  bool engineersAtMax = false;
  Building* building = nullptr;

 private:
  Calls& calls_;
};

class NeighbourCallsTest : public SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    auto buildings = std::make_shared<RecordingBuildings>(calls);
    buildings_ = buildings.get();
    sys::Singleton<BuildingManager>::Replace(buildings);
    moreServices = [this](SaveScope& s) {
      s.Register<TrackManager>(std::make_shared<RecordingTrack>(calls)).As<Vosk::IExecutor>();
      s.Register<MissionManager>(std::make_shared<RecordingMissions>(calls)).As<Vosk::IExecutor>();
      s.Register<ActivityCarouselManager>(std::make_shared<RecordingCarousel>(calls)).As<Vosk::IExecutor>();
      s.Register<PortCollectionManager>(std::make_shared<RecordingPorts>(calls)).As<Vosk::IExecutor>();
      s.Register<LeaderboardSimulateManager>(std::make_shared<RecordingLeaderboard>(calls)).As<Vosk::IExecutor>();
      s.Register<RemoteAssetPackMgr>(std::make_shared<RecordingPacks>(calls)).As<Vosk::IExecutor>();
      s.Register<MainUIExecutor>(std::make_shared<RecordingHudLog>(calls)).As<Vosk::IExecutor>();
      s.Register<LevelUpdateUIExecutor>(levelUpPanel).As<Vosk::IExecutor>();
      s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
    };
  }
  Calls calls;
  RecordingBuildings* buildings_ = nullptr;
  std::shared_ptr<RecordingLevelUp> levelUpPanel = std::make_shared<RecordingLevelUp>();
  std::shared_ptr<RecordingToast> toast = std::make_shared<RecordingToast>();
};

TEST_F(NeighbourCallsTest, FirstRunReportsTheStartingCertificates) {
  Boot();
  EXPECT_EQ(calls, (Calls{"ResGet EmployeeCertificate Init_certificate 6 ''"}));
  calls.clear();
  Boot();  // a start that finds its record reports nothing
  EXPECT_EQ(calls, Calls{});
}

TEST_F(NeighbourCallsTest, DiamondOperations) {
  auto& model = Boot();
  calls.clear();
  model.AddDiamond(5, mc::AddPropertyType::Task, 101001);
  model.ReduceDiamond(3);
  model.ReduceDiamond(2);
  EXPECT_EQ(calls, (Calls{"ResGet Diamond Task 5 building 101001", "AdjustEvent", "AdjustEvent",
                          "AddLeaderboardSpendDiamonds 3", "AdjustEvent", "AddLeaderboardSpendDiamonds 2"}));
}

// Levels 1..3 need 100, 200, 300; level 4 is the top.
TEST_F(NeighbourCallsTest, LevelUpCallsEveryNeighbourInItsOrder) {
  auto& model = Boot();
  scope->assets->General().SigninUnlockLv = 2;
  scope->assets->General().TurntableUnlockLv = 3;
  int32_t shownAtTheLevelUpEvent = 0;
  model.ListenLevelUp({this, "queue"}, [&](int32_t lv) {
    shownAtTheLevelUpEvent = levelUpPanel->shows;
    calls.push_back("level-up event " + Text(lv));
  });
  calls.clear();
  ASSERT_TRUE(model.AddExp(100, true));
  // (The ship body refreshes its lock areas from its own level-up listener.)
  const Calls afterEvent = {"NotifiRefreshUI", "MaroviaLevelUp", "FirstActivityOpen false", "AddPort",
                            "HUD RefreshCapacity", "RefreshEmployeeManagementInfo false"};
  // The missions listen to the level-up first (they were made before this test's listener).
  Calls expected = {"NotifiRefreshUI", "level-up event 2"};
  expected.insert(expected.end(), afterEvent.begin(), afterEvent.end());
  expected.insert(expected.end(), {"Guide UnlockCheckin", "CheckPreDownload 2"});
  EXPECT_EQ(calls, expected);
  // The level-up panel went to the front of the pop-up queue, which showed it at once, before the
  // event was raised.
  EXPECT_EQ(shownAtTheLevelUpEvent, 1);
  EXPECT_EQ(levelUpPanel->shows, 1);
  EXPECT_TRUE(AutoPopLayerManger::I().IsPopingPanel());

  // Into the top level: the highest-level attribution hook comes first; no panel asked for.
  sys::Singleton<AutoPopLayerManger>::Replace(std::make_shared<AutoPopLayerManger>());
  model.PropertySaveData->Lv = 3;
  model.PropertySaveData->Exp = 0;
  calls.clear();
  ASSERT_TRUE(model.AddExp(300, false));
  expected = {"AdjustUserEvent", "NotifiRefreshUI", "level-up event 4"};
  expected.insert(expected.end(), afterEvent.begin(), afterEvent.end());
  expected.insert(expected.end(), {"CheckPreDownload 4"});
  EXPECT_EQ(calls, expected);
  EXPECT_TRUE(AutoPopLayerManger::I().PopDataList().empty());
  EXPECT_EQ(levelUpPanel->shows, 1);

  // At the wheel's unlock level the other tutorial step is reported.
  scope->assets->General().SigninUnlockLv = 0;
  model.PropertySaveData->Lv = 2;
  calls.clear();
  model.AddExp(200, false);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Guide Turntable"), calls.end());
}

// The level-up panel's executor listens for the pop-up while it lives: once disposed, a level-up
// that asks for the pop-up queues nothing.
TEST_F(NeighbourCallsTest, ADisposedLevelUpPanelIsNoLongerQueued) {
  auto& model = Boot();
  levelUpPanel->Dispose();
  ASSERT_TRUE(model.AddExp(100, true));
  EXPECT_EQ(levelUpPanel->shows, 0);
  EXPECT_TRUE(AutoPopLayerManger::I().PopDataList().empty());
  EXPECT_FALSE(AutoPopLayerManger::I().IsPopingPanel());
}

// The toast tells each change of the saving state while it lives, and nothing once disposed.
TEST_F(NeighbourCallsTest, TheToastTellsSavingFailuresWhileItLives) {
  auto& model = Boot();
  model.RaiseSavingWorks(false);
  model.RaiseSavingWorks(true);
  EXPECT_EQ(toast->texts, (std::vector<std::string>{HudText::Get("Save_des_failing"), HudText::Get("Save_des_resumed")}));
  toast->Dispose();
  model.RaiseSavingWorks(false);
  EXPECT_EQ(toast->texts.size(), 2u);
}

TEST_F(NeighbourCallsTest, BuildEngineersStopAtTheMaximum) {
  auto& model = Boot();
  buildings_->engineersAtMax = true;
  model.AddBuildEngineer();
  EXPECT_EQ(model.PropertySaveData->BuildEnengineer, 1);
  EXPECT_EQ(calls, Calls{"ResGet EmployeeCertificate Init_certificate 6 ''"});  // no HUD refresh

  // The manager's own answer: at most two engineers, however often one is granted.
  sys::Singleton<BuildingManager>::Replace(std::make_shared<BuildingManager>());
  BuildingManager::I().Init(nullptr, scope.get(), nullptr);
  for (int i = 0; i < 50; ++i) model.AddBuildEngineer();
  EXPECT_EQ(model.PropertySaveData->BuildEnengineer, 2);
}

TEST_F(NeighbourCallsTest, SavingWithSyncBindsTheRecordToItsBuildingAgain) {
  auto& model = Boot();
  auto* building = engine::GameObject::Create("Restaurant")->AddComponent<Building>();
  buildings_->building = building;
  auto record = std::make_shared<BuildingSaveData>(101001, mc::BuildingType::Restaurant);
  calls.clear();
  model.SaveBuildingData(record, false);
  EXPECT_EQ(calls, Calls{});
  EXPECT_EQ(building->Data, nullptr);
  model.SaveBuildingStoreCoin(record, 40);  // saves with sync
  EXPECT_EQ(calls, Calls{"GetBuilding Restaurant 101001 sites too"});
  EXPECT_EQ(building->Data, record);
  ASSERT_TRUE(model.LoadBuildingData(101001));
  EXPECT_EQ(model.LoadBuildingData(101001)->StoreCoin, BigNum(40));
}

}  // namespace
}  // namespace savetest
