// The start-up load on the bundled data: what it queues for a new and a returning game, the
// progress the loading screen follows, and the stop on a required asset that does not load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/audio/AudioManager.h"
#include "common/module/CommonModuleManager.h"
#include "data/assets/AssetsManager.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/app/Application.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/templates/Template.h"
#include "framework/res/ResSubSystem.h"
#include "framework/res/ResSystem.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "seasonal/halloween/HalloweenSysManager.h"
#include "seasonal/pass/EdPassCardModelManager.h"
#include "seasonal/pass/TimePassCardSysManager.h"
#include "support/WorldTest.h"
#include "voyage/sailing/SailingManager.h"

namespace {

using Marovia::AssetsManager;
using Marovia::MaroviaSaveModel;
using MaroviaCommon::MaroviaSkinType;
using MaroviaCommon::RoleType;
using Log = std::vector<std::string>;

// The three pass services, recording when they read their tables.
class PassModel : public Marovia::EdPassCardModelManager {
 public:
  explicit PassModel(Log& log) : log_(&log) {}
  void InitData() override { log_->push_back("EdPassCardModelManager.InitData"); }
  Log* log_;
};
class HalloweenSys : public Marovia::HalloweenSysManager {
 public:
  explicit HalloweenSys(Log& log) : log_(&log) {}
  void InitModelData() override { log_->push_back("HalloweenSysManager.InitModelData"); }
  Log* log_;
};
class TimePassSys : public Marovia::TimePassCardSysManager {
 public:
  explicit TimePassSys(Log& log) : log_(&log) {}
  void InitPassCardSys() override { log_->push_back("TimePassCardSysManager.InitPassCardSys"); }
  Log* log_;
};

// "Main" with the resource system, and a game scope with what the load talks to.
class StartupLoadTest : public testsupport::WorldTest {
 protected:
  // New game, bundled data: 10 distinct building templates (the defaults, and the restaurant the
  // guide builds first; the first order row names the foredeck again), the start port's level 1,
  // the film.
  static constexpr int32_t kNewGameBuildings = 10;

  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    engine::Addressables::SetLoadFrames(2);
  }
  void TearDown() override {
    Shutdown();
    WorldTest::TearDown();
  }

  void Boot() {
    Shutdown();
    main = vosktest::Build<vosktest::RootScope>(nullptr, "Main", [this](vosktest::RootScope& s) {
      resSystem = std::make_shared<Vosk::ResSystem>();
      s.Register(resSystem).As<Vosk::ISystem>();
    });
    game = vosktest::Build<vosktest::MidScope>(main.get(), "Marovia", [this](vosktest::MidScope& s) {
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      res = std::make_shared<Vosk::ResSubSystem>("UIPanels_Marovia");
      s.Register(res).As<Vosk::ISystem>();
      s.Register(std::make_shared<Marovia::AudioManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<Marovia::SailingManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<Marovia::CommonModuleManager>()).As<Vosk::IExecutor>();
      s.Register<Marovia::HalloweenSysManager>(std::make_shared<HalloweenSys>(log)).As<Vosk::ISystem>();
      s.Register<Marovia::EdPassCardModelManager>(std::make_shared<PassModel>(log)).As<Vosk::IExecutor>();
      s.Register<Marovia::TimePassCardSysManager>(std::make_shared<TimePassSys>(log)).As<Vosk::ISystem>();
      save = std::make_shared<MaroviaSaveModel>();
      s.Register(save).As<Vosk::IModel>();
      s.Register(std::make_shared<Marovia::MaroviaGlobalSettingsModel>()).As<Vosk::IModel>();
      assets = std::make_shared<AssetsManager>();
      s.Register(assets).As<Vosk::ISystem>();
    });
  }
  void Shutdown() {
    if (game) game->Dispose();
    if (main) main->Dispose();
    game.reset();
    main.reset();
  }

  // Runs the load to its end as the loading screen does: once the pass has ended (2) the kept
  // callbacks run. Every progress value is recorded with the loads still running then.
  void LoadAll(bool withAction = true) {
    progress.clear();
    auto token = resSystem->Process().Register([this](float v) {
      progress.push_back({v, engine::Addressables::RunningOperationCount(), actions});
    });
    if (withAction) {
      assets->LoadAllAssets([this] {
        log.push_back("action");
        ++actions;
      });
    } else {
      assets->LoadAllAssets(nullptr);
    }
    for (int i = 0; i < 2000 && resSystem->Process().Value() < 2.0f; ++i) engine::Engine::Step(0.02f);
    EXPECT_EQ(resSystem->Process().Value(), 2.0f);
    EXPECT_TRUE(log.empty()) << "nothing runs before the loading screen has finished";
    resSystem->UILoadFinish();
    token.UnRegister();
  }

  struct Progress {
    float value;
    size_t running;
    int actions;
  };

  std::shared_ptr<vosktest::RootScope> main;
  std::shared_ptr<vosktest::MidScope> game;
  std::shared_ptr<Vosk::ResSystem> resSystem;
  std::shared_ptr<Vosk::ResSubSystem> res;
  std::shared_ptr<MaroviaSaveModel> save;
  std::shared_ptr<AssetsManager> assets;
  std::vector<Progress> progress;
  Log log;
  int actions = 0;
};

TEST_F(StartupLoadTest, NewGameQueuesTheCoreSetTheDefaultsThePortAndTheFilm) {
  Boot();
  LoadAll();
  // 94 + R (no saved visitors) + B + P (level 1 of the start port) + F (the film).
  EXPECT_EQ(assets->StartupLoadCount(), 94 + 0 + kNewGameBuildings + 1 + 1);
  EXPECT_TRUE(assets->StartupFailures().empty());
  EXPECT_EQ(log, (Log{"EdPassCardModelManager.InitData", "HalloweenSysManager.InitModelData",
                      "TimePassCardSysManager.InitPassCardSys", "action"}));

  // Steps 1 to 5 ran: settings kept, the save gave the new game its start port.
  ASSERT_NE(assets->GlobalSettings, nullptr);
  EXPECT_EQ(save->SailingSaveData->StartPort, Marovia::PortType::Miami);
  // The port set: level 1 in memory only, its building and the port scene template.
  EXPECT_EQ(save->PortBuildingData->UnLockPortLevelDic.At(Marovia::PortType::Miami), std::vector<int32_t>{1});
  ASSERT_TRUE(assets->_PortBuildingDic.ContainsKey(Marovia::PortType::Miami));
  EXPECT_TRUE(assets->_PortBuildingDic.At(Marovia::PortType::Miami).ContainsKey("Miami_Building_1"));
  EXPECT_TRUE(assets->_portPrefab.ContainsKey(Marovia::PortType::Miami));

  // The templates and groups the scene is built from.
  EXPECT_TRUE(assets->_plotPrefab);
  EXPECT_TRUE(assets->MaroviaShipPrefab);
  EXPECT_TRUE(assets->MaroviaBodyPrefab);
  EXPECT_TRUE(assets->_maroviaSkinPrefabDic.ContainsKey(MaroviaSkinType::Original));
  EXPECT_FALSE(assets->allSprcialSceneryPair.Empty());
  EXPECT_FALSE(assets->allViewPrefabPair.Empty());
  EXPECT_FALSE(assets->allPersonPrefabPair.Empty());
  EXPECT_NE(res->GetTemplateWithPair("MainPanel"), nullptr);
  EXPECT_TRUE(assets->_visitorSkDataDic.Empty());
  // Every building template chosen at start arrived under its own name.
  EXPECT_EQ(assets->_allBuildingPrefabPair.Count(), static_cast<size_t>(kNewGameBuildings));
  for (const char* name : {"Foredeck", "InformationDesk", "Toilet", "Restaurant", "ServiceCenter", "ServiceCenter_3F",
                           "ObservationDeck", "LH_WaterRoom", "LH_PowerRoom", "LH_DynamicRoom"}) {
    EXPECT_TRUE(assets->_allBuildingPrefabPair.ContainsKey(name)) << name;
  }
}

TEST_F(StartupLoadTest, ReturningGameCountsItsRolesBuildingsPortLevelsAndNoFilm) {
  // A first run leaves a save; the player then played on.
  Boot();
  save->Init(Marovia::MaroviaSaveModel::StartupLoad{});
  save->TutorialData->Plot = true;
  save->SaveTutorialData();
  save->MaroviaSkinSaveData->CurSkin = MaroviaSkinType::Lock;
  save->SaveMaroviaSkinData();
  // Two buildings placed beyond the new game's: a restaurant and a flipped guest room.
  save->BuildingListSaveData->AllBuildingDic[MaroviaCommon::BuildingType::Restaurant].push_back(102001);
  save->BuildingListSaveData->AllBuildingDic[MaroviaCommon::BuildingType::GuestRoomLv1].push_back(101003);
  // The water room is placed and has two staff.
  save->BuildingListSaveData->AllBuildingDic[MaroviaCommon::BuildingType::LH_WaterRoom].push_back(102012);
  save->SaveBuildingListData();
  auto staff = std::make_shared<Marovia::BuildingEmployeeSaveData>(102012);
  staff->EmployeeDatas.Add(300101, std::make_shared<Marovia::EmployeeSaveData>(Marovia::EmployeeType{}, 300101));
  staff->EmployeeDatas.Add(300102, std::make_shared<Marovia::EmployeeSaveData>(Marovia::EmployeeType{}, 300102));
  save->SaveBuildingEmployeeData(staff);
  // Three visitors of two roles, and an id whose record is gone.
  const std::pair<int32_t, RoleType> visitors[] = {{1, RoleType::Normal1}, {2, RoleType::Normal1}, {3, RoleType::Normal2}};
  for (const auto& [id, role] : visitors) {
    auto info = std::make_shared<Marovia::VisitorInfo>();
    info->Id = id;
    info->RoleType = role;
    save->SaveVisitorInfo(info);
    save->VisitorIdSaveData->AllIds.push_back(id);
  }
  save->VisitorIdSaveData->AllIds.push_back(4);
  save->SaveVisitorIdData();
  // Bound for Miami, whose first two levels are unlocked.
  save->SailingSaveData->IsAtWharf = false;
  save->SailingSaveData->EndPort = Marovia::PortType::Miami;
  save->SaveSailingData();
  save->PortBuildingData->UnLockPortLevelDic.Set(Marovia::PortType::Miami, std::vector<int32_t>{1, 2});
  save->SavePortBuildingData();

  int staffWrites = 0;
  engine::FileSystem::SetFaultHook([&staffWrites](engine::FileOp op, const std::string& path) {
    if (op == engine::FileOp::Write && path.find("BuildingEmployeeDataPath_102012") != std::string::npos) ++staffWrites;
    return false;
  });
  Boot();
  LoadAll();
  engine::FileSystem::SetFaultHook(nullptr);

  // R 2, B 10 + 1 (the restaurant's template is among the defaults), P 2, no film.
  EXPECT_EQ(assets->StartupLoadCount(), 94 + 2 + kNewGameBuildings + 1 + 2 + 0);
  EXPECT_TRUE(assets->StartupFailures().empty());
  EXPECT_FALSE(assets->_plotPrefab);
  EXPECT_TRUE(assets->_allBuildingPrefabPair.ContainsKey("Restaurant"));
  EXPECT_TRUE(assets->_allBuildingPrefabPair.ContainsKey("GuestRoomLv1_F"));
  EXPECT_EQ(assets->_PortBuildingDic.At(Marovia::PortType::Miami).Count(), 2u);
  EXPECT_TRUE(assets->_loadedRoleSkDatas.Contains(RoleType::Normal1));
  EXPECT_TRUE(assets->_loadedRoleSkDatas.Contains(RoleType::Normal2));
  // The locked skin falls back to the original one, in memory only.
  EXPECT_EQ(save->MaroviaSkinSaveData->CurSkin, MaroviaSkinType::Original);
  EXPECT_TRUE(assets->_maroviaSkinPrefabDic.ContainsKey(MaroviaSkinType::Original));
  EXPECT_NE(engine::FileSystem::ReadAllText(engine::Application::persistentDataPath() +
                                            "/SaveData/MaroviaSkinSaveDataPath.json")
                ->find("\"CurSkin\":-1"),
            std::string::npos);
  // The lower-hold staff got a level from 1 to their highest each, one save per entry.
  EXPECT_EQ(staffWrites, 2);
  auto reread = save->LoadBuildingEmployeeData(102012);
  ASSERT_NE(reread, nullptr);
  for (const auto& [eId, entry] : reread->EmployeeDatas) {
    EXPECT_GE(entry->Lv, 1) << eId;
    EXPECT_LE(entry->Lv, 5) << eId;
  }
}

TEST_F(StartupLoadTest, ProgressReachesOneOnlyWhenEveryLoadIsDoneAndTwoAtTheEnd) {
  Boot();
  resSystem->LoadTaskCount = 4;
  LoadAll();
  ASSERT_GE(progress.size(), 3u);
  EXPECT_EQ(progress.back().value, 2.0f);
  float last = 0.0f;
  bool reachedOne = false;
  for (size_t i = 0; i + 1 < progress.size(); ++i) {
    const Progress& p = progress[i];
    EXPECT_LE(p.value, 1.0f) << i;
    EXPECT_GE(p.value, last) << i;
    if (p.value >= 1.0f) {
      EXPECT_EQ(p.running, 0u) << "progress 1 with loads still running, at " << i;
      reachedOne = true;
    }
    EXPECT_EQ(p.actions, 0) << i;
    last = p.value;
  }
  EXPECT_TRUE(reachedOne);
  EXPECT_EQ(actions, 1);
}

TEST_F(StartupLoadTest, WithoutAnActionThePassServicesStillRead) {
  Boot();
  LoadAll(false);
  EXPECT_EQ(log, (Log{"EdPassCardModelManager.InitData", "HalloweenSysManager.InitModelData",
                      "TimePassCardSysManager.InitPassCardSys"}));
  EXPECT_TRUE(assets->StartupDone());
}

TEST_F(StartupLoadTest, ARequiredLoadThatFailsStopsTheStartByName) {
  struct Case {
    const char* file;     // the file that cannot be read
    const char* failure;  // the name reported
  };
  const Case cases[] = {
      {"MaroviaCore/Prefabs/Grid/MaroviaBody.prefab", "MaroviaCore/Prefabs/Grid/MaroviaBody.prefab"},
      {"MaroviaCore/Prefabs/Grid/MaroviaShip.prefab", "MaroviaCore/Prefabs/Grid/MaroviaShip.prefab"},
      {"MaroviaCore/Config/GoodsConfig.json", "MaroviaCore/Config/GoodsConfig.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    log.clear();
    actions = 0;
    std::string file = c.file;
    engine::FileSystem::SetFaultHook([file](engine::FileOp op, const std::string& path) {
      return op == engine::FileOp::Read && path.size() >= file.size() &&
             path.compare(path.size() - file.size(), file.size(), file) == 0;
    });
    Boot();
    std::vector<std::string> reported;
    auto token = assets->StartupFailed.Subscribe([&reported](const std::vector<std::string>& names) { reported = names; });
    LoadAll();
    engine::FileSystem::SetFaultHook(nullptr);
    EXPECT_EQ(reported, std::vector<std::string>{c.failure});
    EXPECT_EQ(assets->StartupFailures(), std::vector<std::string>{c.failure});
    EXPECT_FALSE(assets->StartupDone());
    // Neither the pass services nor the caller run: the scene is never built on a partial load.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(engine::Debug::CapturedContains(std::string("Not loaded: ") + c.failure, engine::LogType::Error));
    Shutdown();
    engine::Debug::ClearCaptured();
  }
}

struct UnreadableCase {
  const char* name;
  const char* file;  // below the assets folder
  const char* text;
  const char* failure;
};

class UnreadableTableTest : public StartupLoadTest, public ::testing::WithParamInterface<UnreadableCase> {};

// A table that is there but does not read as rows is not run on as an empty table (a level table
// read as empty would make every level the last one): the start stops as for a missing table.
TEST_P(UnreadableTableTest, StopsTheStartLikeAMissingTable) {
  const UnreadableCase& c = GetParam();
  const std::filesystem::path assetsDir = TempDir() / "assets";
  std::filesystem::copy(testsupport::BundledAssetsDir(), assetsDir, std::filesystem::copy_options::recursive);
  std::ofstream(assetsDir / c.file, std::ios::binary | std::ios::trunc) << c.text;
  engine::Application::SetAssetsPath(assetsDir.string());
  Boot();
  LoadAll();
  EXPECT_EQ(assets->StartupFailures(), std::vector<std::string>{c.failure});
  EXPECT_FALSE(assets->StartupDone());
  EXPECT_TRUE(log.empty()) << "neither the pass services nor the caller run";
}

INSTANTIATE_TEST_SUITE_P(
    Startup, UnreadableTableTest,
    ::testing::Values(
        UnreadableCase{"LevelTableNotJson", "addressables/MaroviaCore/Config/LevelExpConfig.json", "[{\"Lv\":1,",
                       "MaroviaCore/Config/LevelExpConfig.json (unreadable)"},
        UnreadableCase{"GoodsTableEmpty", "addressables/MaroviaCore/Config/GoodsConfig.json", "",
                       "MaroviaCore/Config/GoodsConfig.json (unreadable)"},
        UnreadableCase{"BuiltInTableNotAList", "resources/Config/BuildingConfig.json", "{\"rows\":[]}",
                       "Config/BuildingConfig (unreadable)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupLoadTest, AFailedOptionalLoadStillCountsAndTheStartGoesOn) {
  // The film is not required: its field stays empty and the game starts.
  engine::FileSystem::SetFaultHook([](engine::FileOp op, const std::string& path) {
    return op == engine::FileOp::Read && path.find("NightSceneFilm.prefab") != std::string::npos;
  });
  Boot();
  LoadAll();
  EXPECT_EQ(assets->StartupLoadCount(), 94 + kNewGameBuildings + 1 + 1);
  EXPECT_FALSE(assets->_plotPrefab);
  EXPECT_TRUE(assets->StartupFailures().empty());
  EXPECT_EQ(actions, 1);
}

TEST_F(StartupLoadTest, LowMemoryUnloadsUnusedAssets) {
  engine::Ref<engine::TextAsset> settings = engine::Resources::Load<engine::TextAsset>("Config/GlobalSettings");
  ASSERT_TRUE(settings);
  engine::Application::NotifyLowMemory();
  EXPECT_TRUE(settings) << "no handler before the load";
  Boot();
  LoadAll();
  settings = engine::Resources::Load<engine::TextAsset>("Config/GlobalSettings");
  ASSERT_TRUE(settings);
  engine::Application::NotifyLowMemory();
  EXPECT_FALSE(settings) << "the cached resource was unloaded";
}

}  // namespace
