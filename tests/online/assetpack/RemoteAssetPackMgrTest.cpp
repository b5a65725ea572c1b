#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "online/assetpack/AssetPackSource.h"
#include "online/assetpack/RemoteAssetPackMgr.h"

namespace assetpacktest {
namespace {

using Marovia::AssetPackSettings;
using Marovia::AssetPackSource;
using Marovia::RemoteAssetPackMgr;

class RemoteAssetPackMgrTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    AssetPackSettings s;
    s.remoteContentEnabled = true;
    s.secondsPerPack = 1.0;
    s.packs = {{"Remote_Port", {"a"}}, {"Remote_Floor2", {"b", "c"}}, {"Remote_Floor3", {"d"}}};
    AssetPackSettings::Override(s);
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Main", [this](vosktest::RootScope& sc) {
      sc.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      sc.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem, Vosk::IFixedUpdate>();
      mgr = std::make_shared<RemoteAssetPackMgr>();
      sc.Register(mgr).As<Vosk::IExecutor, Vosk::IUpdate>();
    });
  }
  void TearDown() override {
    scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  static std::string SaveFile(const std::string& key) {
    return engine::FileSystem::Combine(engine::FileSystem::Combine(engine::Application::persistentDataPath(), "SaveData"),
                                       key + ".json");
  }
  static void Write(const std::string& path, const std::string& text) {
    ASSERT_TRUE(engine::FileSystem::CreateDirectory(path.substr(0, path.find_last_of('/'))));
    ASSERT_TRUE(engine::FileSystem::WriteAllText(path, text));
  }
  static void Returning() { Write(SaveFile("UserDataPath"), "{}"); }
  static void Present(const std::string& pack, const std::string& hashes) {
    Write(engine::FileSystem::Combine(RemoteAssetPackMgr::PackFolder(pack), RemoteAssetPackMgr::BundlesFileName), hashes);
  }
  static void Frames(int n, float dt = 0.25f) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
  }
  // Starts a download that records what it reports.
  void Download() {
    mgr->OldUserBeginDownload([this](float p) { progress.push_back(p); }, [this](bool ok) { results.push_back(ok); });
  }

  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<RemoteAssetPackMgr> mgr;
  std::vector<float> progress;
  std::vector<bool> results;
};

struct NeedCase {
  const char* name;
  bool enabled;
  bool profile;
  bool restored;
  const char* portHashes;  // bundles.json of the first pack; null: absent
  bool allOthersPresent;
  bool need;
};

class NeedDownloadTest : public RemoteAssetPackMgrTest, public ::testing::WithParamInterface<NeedCase> {};

TEST_P(NeedDownloadTest, OnlyReturningPlayersMissingPacksWithRemoteContentOn) {
  const NeedCase& c = GetParam();
  auto s = AssetPackSettings::Current();
  s.remoteContentEnabled = c.enabled;
  AssetPackSettings::Override(s);
  if (c.profile) Returning();
  if (c.restored) Write(SaveFile("RestoreSaveDataPath"), R"({"IsRestore":true})");
  if (c.portHashes) Present("Remote_Port", c.portHashes);
  if (c.allOthersPresent) {
    Present("Remote_Floor2", R"(["b","c"])");
    Present("Remote_Floor3", R"(["d"])");
  }
  EXPECT_EQ(mgr->IsOldUserNeedDownload(), c.need);
}

INSTANTIATE_TEST_SUITE_P(
    AssetPacks, NeedDownloadTest,
    ::testing::Values(NeedCase{"RemoteContentOff", false, true, false, nullptr, false, false},
                      NeedCase{"NewPlayer", true, false, false, nullptr, false, false},
                      NeedCase{"ReturningMissing", true, true, false, nullptr, true, true},
                      NeedCase{"RestoredMissing", true, false, true, nullptr, true, true},
                      NeedCase{"ReturningAllPresent", true, true, false, R"(["a"])", true, false},
                      NeedCase{"ReturningOutOfDate", true, true, false, R"(["old"])", true, true},
                      NeedCase{"ReturningBrokenList", true, true, false, "not json", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteAssetPackMgrTest, DownloadsEachMissingPackInTurnWithOverallProgress) {
  Present("Remote_Floor2", R"(["b","c"])");
  EXPECT_EQ(mgr->MissingPacks(), (std::vector<std::string>{"Remote_Port", "Remote_Floor3"}));
  Download();
  Frames(2);  // half of the first of two packs
  ASSERT_EQ(progress.size(), 2u);
  EXPECT_FLOAT_EQ(progress.back(), 0.25f);
  Frames(2);
  EXPECT_FLOAT_EQ(progress.back(), 0.5f);
  EXPECT_TRUE(results.empty());
  Frames(4);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(mgr->MissingPacks().empty());
  EXPECT_FALSE(mgr->IsDownloading());
}

TEST_F(RemoteAssetPackMgrTest, DecksNeedTheirPacksAndEachCompletedPackIsToldOnceItCounts) {
  std::vector<std::string> told;
  mgr->ListenAssetTypeComplete({this, "test"}, [&](Marovia::AssetDeliveryType t) {
    told.push_back(sys::EnumToString(t) + (mgr->IsDownload(t) ? " present" : " missing"));
  });
  for (int32_t floor : {1, -10, 2, 3}) EXPECT_EQ(mgr->IsDownloadByFloorId(floor), floor == 1 || floor == -10) << floor;
  Present("Remote_Port", R"(["a"])");
  Download();
  Frames(8);
  EXPECT_EQ(told, (std::vector<std::string>{"Remote_Floor2 present", "Remote_Floor3 present"}));
  EXPECT_TRUE(mgr->IsDownloadByFloorId(2));
  EXPECT_TRUE(mgr->IsDownloadByFloorId(3));
}

TEST_F(RemoteAssetPackMgrTest, FirstFailureStopsAndASecondCallStartsOverWithWhatIsStillMissing) {
  AssetPackSource::I().script().failNext = 1;
  Returning();
  Download();
  Frames(8);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(AssetPackSource::I().Started(), 1);  // the other packs were not tried
  EXPECT_EQ(mgr->MissingPacks().size(), 3u);
  EXPECT_TRUE(engine::Debug::CapturedContains("Remote_Port failed", engine::LogType::Warning));

  results.clear();
  progress.clear();
  Download();
  Frames(4);  // the first pack
  EXPECT_NEAR(progress.back(), 1.0f / 3.0f, 1e-6);
  Frames(8);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(mgr->IsOldUserNeedDownload());
}

TEST_F(RemoteAssetPackMgrTest, NothingMissingSucceedsAtOnce) {
  Present("Remote_Port", R"(["a"])");
  Present("Remote_Floor2", R"(["b","c"])");
  Present("Remote_Floor3", R"(["d"])");
  Download();
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(RemoteAssetPackMgrTest, AStoreFailureIsReportedAsAFailedDownload) {
  engine::FileSystem::SetFaultHook([](engine::FileOp op, const std::string& path) {
    return op == engine::FileOp::Write && path.find("bundles.json") != std::string::npos;
  });
  Download();
  Frames(4);
  engine::FileSystem::SetFaultHook(nullptr);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(mgr->MissingPacks().size(), 3u);
}

struct SettingsCase {
  const char* name;
  const char* text;
  bool ok;
  bool enabled;
  size_t packs;
};

class AssetPackSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(AssetPackSettingsTest, ParseGivesTheDefaultsOnBadInput) {
  const SettingsCase& c = GetParam();
  std::string error;
  AssetPackSettings s = AssetPackSettings::Parse(c.text, error);
  EXPECT_EQ(error.empty(), c.ok) << error;
  EXPECT_EQ(s.remoteContentEnabled, c.enabled);
  EXPECT_EQ(s.packs.size(), c.packs);
}

INSTANTIATE_TEST_SUITE_P(
    AssetPacks, AssetPackSettingsTest,
    ::testing::Values(
        SettingsCase{"Valid", R"({"remoteContentEnabled":true,"packs":[{"name":"P","bundleHashes":["x"]}]})", true, true, 1},
        SettingsCase{"Empty", "{}", true, false, 0}, SettingsCase{"NotJson", "{", false, false, 0},
        SettingsCase{"WrongFlag", R"({"remoteContentEnabled":"yes"})", false, false, 0},
        SettingsCase{"PathName", R"({"remoteContentEnabled":true,"packs":[{"name":"../x"}]})", false, false, 0},
        SettingsCase{"NegativeSeconds", R"({"secondsPerPack":-1})", false, false, 0},
        SettingsCase{"EndlessSeconds", R"({"remoteContentEnabled":true,"secondsPerPack":"Infinity"})", false, false, 0},
        SettingsCase{"BadHash", R"({"remoteContentEnabled":true,"packs":[{"name":"P","bundleHashes":[7]}]})", false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteAssetPackMgrTest, BundledSettingsKeepRemoteContentOff) {
  std::string error;
  auto text = engine::FileSystem::ReadAllText(
      engine::FileSystem::Combine(engine::Application::streamingAssetsPath(), AssetPackSettings::RelativePath));
  ASSERT_TRUE(text);
  AssetPackSettings s = AssetPackSettings::Parse(*text, error);
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_FALSE(s.remoteContentEnabled);
  EXPECT_FALSE(s.packs.empty());
}

}  // namespace
}  // namespace assetpacktest
