/*
 * Tests RemoteAssetPackMgr with a simulated store: cache records, presence of packs, the loading
 * panel's download, single transfers, the background chain and the move to HTTP. A test usually
 * places packs or a cache file on the device, calls Start to build the scope, then requests
 * downloads and steps frames with Frames. AssetPackDelivery's script decides how the simulated
 * store behaves, and the listeners log what the manager reports. Frames last 0.1 s by default, so
 * frame counts stand for simulated seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/events/LNotificationCenter.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/web/WebRequest.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "platform/sim/AssetPackDeliverySim.h"
#include "platform/sim/StagioSdkSim.h"
#include "runtime/json/JsonConvert.h"
#include "support/ContentPacks.h"

namespace assetpacktest {
namespace {

using Marovia::AssetDeliveryCache;
using Marovia::AssetDeliveryType;
using Marovia::AssetDownloadStatus;
using Marovia::RemoteAssetPackMgr;
using Marovia::RemoteAssetPackModel;
using Marovia::RemoteAssetType;
using platform::AssetPackDelivery;
using FS = engine::FileSystem;

// The hashes the build expects for each pack. A pack placed with the same hashes is current; one
// with other hashes is due for an update.
const Marovia::PackLists kPacksBundles = {{"Remote_Floor1", {"f1"}},    {"Remote_Port", {"p1", "p2"}},
                                          {"Remote_Activity", {"a1"}},  {"Remote_LowerHold", {"l1"}},
                                          {"Remote_Floor2", {"b1", "b2"}}, {"Remote_Floor3", {"c1"}}};

std::string PacksContent() { return FS::Combine(engine::Application::persistentDataPath(), "RemoteAsset"); }
std::string PacksCacheFile() { return FS::Combine(PacksContent(), "AssetDeliveryCachePath.json"); }

// A "Main" scope with the storage service and the content-pack manager, built on demand so a test
// can lay out the device first.
class PacksTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    testsupport::SetContentPacks(RemoteAssetType::Gp, kPacksBundles);
    // At 0.1 s a frame, a transfer takes about five frames, so the ten or more that tests step
    // leave room to spare.
    AssetPackDelivery::script().seconds = 0.5;
  }
  void TearDown() override {
    if (scope) scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  // Replaces the scope without disposing the old one, so a test that starts twice must dispose it
  // first.
  RemoteAssetPackMgr* Start() {
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Main", [this](vosktest::RootScope& sc) {
      sc.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      sc.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem, Vosk::IFixedUpdate>();
      mgr = std::make_shared<RemoteAssetPackMgr>();
      sc.Register(mgr).As<Vosk::IExecutor, Vosk::IUpdate>();
    });
    return mgr.get();
  }
  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
  }
  // Saves may still be queued, so they are flushed before the file is read; otherwise the text
  // could be older than the manager's state.
  static sys::Json SavedCache() {
    Vosk::StorageSystem::FlushAllWrites();
    return sys::TryParseJson(FS::ReadAllText(PacksCacheFile()).value_or(""));
  }
  // Writes a user save, which makes the player count as a returning one. The manager looks for it
  // when asked, so this also works after Start.
  static void Returning() {
    const std::string saves = FS::Combine(engine::Application::persistentDataPath(), "SaveData");
    ASSERT_TRUE(FS::CreateDirectory(saves));
    ASSERT_TRUE(FS::WriteAllText(FS::Combine(saves, "UserDataPath.json"), R"({"FirstVersion":"0.9.0"})"));
  }
  // Installs each pack not named in the list with the build's own hashes, so the named ones are
  // what is left to download.
  static void PlaceAllBut(const std::vector<std::string>& missing) {
    for (const auto& [name, hashes] : kPacksBundles) {
      if (std::find(missing.begin(), missing.end(), name) == missing.end()) {
        ASSERT_TRUE(testsupport::PlaceContentPack(name, hashes));
      }
    }
  }
  // Follows one pack through its result listener.
  std::vector<AssetDownloadStatus>& Follow(AssetDeliveryType type) {
    // The listener keeps a reference to this map entry. Adding other packs to a std::map does not
    // move it, but clearing the map ends it, so the map may be cleared only once the old manager
    // is gone.
    auto& log = heard[type];
    mgr->ListenDownloadResult(type, [&log](AssetDownloadStatus s) { log.push_back(s); });
    return log;
  }
  // The value last sent to the simulated SDK, or an empty string if none was sent since the
  // properties were last cleared.
  static std::string SubpkgStatus() {
    auto& props = platform::StagioSdkSim::Get().Data().userProperties;
    auto it = props.find("Qv/subpkg_status");
    return it == props.end() ? "" : it->second;
  }

  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<RemoteAssetPackMgr> mgr;
  std::map<AssetDeliveryType, std::vector<AssetDownloadStatus>> heard;
};

// ---- records ----

TEST_F(PacksTest, TheCacheRecordRoundTripsWithEnumerationsAsNumbersAndUnreadableIsEmpty) {
  AssetDeliveryCache cache;
  auto info = std::make_shared<Marovia::AssetDeliveryCacheInfo>();
  info->SetInfo("Remote_Port/100", {"p1", "p2"}, RemoteAssetType::FireBase);
  cache.AssetPackDic.Set("Remote_Port", info);
  cache.AssetPackTrack = 65;
  const std::string text = sys::ToJsonString(cache);
  EXPECT_EQ(text, R"({"AssetPackDic":{"Remote_Port":{"FileHashList":["p1","p2"],"AssetPackPath":"Remote_Port/100","Source":1}},"AssetPackTrack":65})");
  // Comparing the text after reading and writing again covers every field without needing an
  // equality operator on the records.
  EXPECT_EQ(sys::ToJsonString(sys::FromJsonString<AssetDeliveryCache>(text)), text);
  EXPECT_EQ(sys::ToJsonString(Marovia::AssetDeliveryCacheInfo{}), R"({"FileHashList":[],"AssetPackPath":null,"Source":0})");

  // Three kinds of damage: text that is no JSON, JSON of the wrong shape, and a valid outline with
  // text where the Source number belongs. Each must leave an empty cache and a working manager.
  for (const char* broken : {"not json", "[1,2]", R"({"AssetPackDic":{"Remote_Port":{"Source":"x"}}})"}) {
    SCOPED_TRACE(broken);
    if (scope) scope->Dispose();
    ASSERT_TRUE(FS::CreateDirectory(PacksContent()));
    ASSERT_TRUE(FS::WriteAllText(PacksCacheFile(), broken));
    Start();
    EXPECT_EQ(mgr->Cache().AssetPackDic.Count(), 0u);
    EXPECT_EQ(mgr->Cache().AssetPackTrack, 0);
    EXPECT_FALSE(mgr->IsDownload(AssetDeliveryType::Remote_Port));
  }
}

// Leaves out PacksTest's call to SetContentPacks, so the model answers from the bundled settings
// instead of the test's lists.
class PacksBundledTest : public testsupport::WorldTest {};

TEST_F(PacksBundledTest, TheBundledSettingsKeepPacksOffAndListEveryPackWithAUrlAndHashes) {
  const Marovia::RemoteAssetPackConfig& config = RemoteAssetPackModel::Config();
  EXPECT_TRUE(config.DisableRemoteAsset());
  EXPECT_FALSE(config.RemoteAssetPreDownloadInfos.empty());
  auto bundles = RemoteAssetPackModel::BuiltInBundles();
  auto urls = RemoteAssetPackModel::BuiltInUrls();
  ASSERT_TRUE(bundles && urls);
  for (AssetDeliveryType type : sys::EnumValues<AssetDeliveryType>()) {
    // None stands for "no pack" and has no entry in either list.
    if (type == AssetDeliveryType::None) continue;
    // The enumeration name is the key in both lists, so a type added or renamed without its
    // entries fails here.
    const std::string name = sys::EnumToString(type);
    // The count is tested first because at throws for a missing key.
    EXPECT_FALSE(bundles->count(name) == 0 || bundles->at(name).empty()) << name;
    EXPECT_EQ(urls->count(name), 1u) << name;
  }
}

// Archives are unpacked into the game's folders: a pack listed at a plain-http address is left
// without one, and named; the https ones stay.
TEST_F(PacksBundledTest, APackListedAtAPlainAddressIsDroppedByName) {
  const std::string assets = (TempDir() / "assets").string();
  ASSERT_TRUE(FS::CreateDirectory(assets + "/resources"));
  ASSERT_TRUE(FS::WriteAllText(assets + "/resources/" + RemoteAssetPackModel::PacksUrlName + ".json",
                               R"({"Remote_Port":"https://p.example/port.zip","Remote_Floor1":"http://p.example/floor.zip"})"));
  // Points resource loading at the temporary folder, so it must come before BuiltInUrls reads the
  // list.
  engine::Application::SetAssetsPath(assets);
  auto urls = RemoteAssetPackModel::BuiltInUrls();
  ASSERT_TRUE(urls);
  EXPECT_EQ(*urls, (std::map<std::string, std::string>{{"Remote_Port", "https://p.example/port.zip"}}));
  EXPECT_TRUE(engine::Debug::CapturedContains("the address of Remote_Floor1 in the list"));
}

// ---- presence ----

TEST_F(PacksTest, PresenceFollowsFloorsPortsAndTheSwitch) {
  Start();
  struct FloorCase {
    int32_t floor;
    AssetDeliveryType type;
    bool present;
  };
  // No pack is installed, so floors that belong to a pack are absent. Floors without a pack count
  // as present, even ids such as 77 or -10, because there is nothing to download for them.
  const FloorCase floors[] = {{-10, AssetDeliveryType::None, true},           {-1, AssetDeliveryType::Remote_LowerHold, false},
                              {0, AssetDeliveryType::None, true},             {1, AssetDeliveryType::None, true},
                              {2, AssetDeliveryType::Remote_Floor2, false},   {3, AssetDeliveryType::Remote_Floor3, false},
                              {77, AssetDeliveryType::None, true}};
  for (const auto& c : floors) {
    EXPECT_EQ(RemoteAssetPackMgr::QueryAssetDeliveryTypeByFloorId(c.floor), c.type) << c.floor;
    EXPECT_EQ(mgr->IsDownloadByFloorId(c.floor), c.present) << c.floor;
  }
  EXPECT_FALSE(mgr->IsRemotePort(static_cast<Marovia::PortType>(500005)));
  EXPECT_FALSE(mgr->IsRemotePort(static_cast<Marovia::PortType>(500006)));
  EXPECT_TRUE(mgr->IsRemotePort(static_cast<Marovia::PortType>(500001)));

  // The source changes after Start, so the manager must consult the settings at each question.
  // With None, each type is present although no folder exists.
  testsupport::SetContentPacks(RemoteAssetType::None, kPacksBundles);
  for (AssetDeliveryType type : sys::EnumValues<AssetDeliveryType>()) EXPECT_TRUE(mgr->IsDownload(type));
  for (int32_t floor : {-1, 2, 3}) EXPECT_TRUE(mgr->IsDownloadByFloorId(floor));
  EXPECT_FALSE(mgr->IsOldUserNeedDownload());
}

TEST_F(PacksTest, AStaleOrForeignEntryIsAbsentAndOnlyTheStaleOneIsDroppedAndSaved) {
  ASSERT_TRUE(testsupport::PlaceContentPack("Remote_Floor2", {"b1", "b2"}));
  ASSERT_TRUE(testsupport::PlaceContentPack("Remote_Floor3", {"c1"}));
  // Leaves the record of Remote_Floor3 in the cache without its folder, which makes it the stale
  // entry.
  ASSERT_TRUE(FS::DeleteDirectory(FS::Combine(PacksContent(), "Remote_Floor3")));
  // Entries that name folders the game never builds.
  const std::string outside = FS::Combine(engine::Application::persistentDataPath(), "Keep");
  ASSERT_TRUE(FS::CreateDirectory(outside));
  sys::Json cache = sys::TryParseJson(*FS::ReadAllText(PacksCacheFile()));
  // An accepted path has the form Remote_Floor2/100. These four leave the content folder, lack the
  // second part, have one part too many, and point into another pack's folder.
  const char* foreign[][2] = {{"Remote_Port", "../Keep"}, {"Remote_Activity", "Remote_Activity"},
                              {"Remote_LowerHold", "Remote_LowerHold/1/2"}, {"Remote_Floor1", "Remote_Floor2/100"}};
  for (const auto& f : foreign) cache["AssetPackDic"][f[0]] = {{"FileHashList", {"x"}}, {"AssetPackPath", f[1]}, {"Source", 2}};
  // Written before Start, so the manager meets these entries when it loads its cache.
  ASSERT_TRUE(FS::WriteAllText(PacksCacheFile(), sys::DumpJson(cache)));
  Start();

  EXPECT_TRUE(mgr->IsDownload(AssetDeliveryType::Remote_Floor2));
  EXPECT_EQ(mgr->GetAssetPackPath("Remote_Floor2"), FS::Combine(PacksContent(), "Remote_Floor2/100"));
  EXPECT_FALSE(mgr->IsDownload(AssetDeliveryType::Remote_Floor3));
  for (const auto& f : foreign) {
    EXPECT_EQ(mgr->GetAssetPackPath(f[0]), "") << f[0];
    EXPECT_FALSE(mgr->IsDownload(std::string(f[0]))) << f[0];
  }
  // Read after the lookups above, as the saved file has to show that the entry without a folder is
  // gone.
  const sys::Json saved = SavedCache();
  EXPECT_TRUE(saved["AssetPackDic"].contains("Remote_Floor2"));
  EXPECT_FALSE(saved["AssetPackDic"].contains("Remote_Floor3"));
  EXPECT_FALSE(saved["AssetPackDic"].contains("Remote_Port"));
  // The loading panel's download replaces old packs: nothing outside the pack folders goes.
  Returning();
  // Both callbacks are optional; the download starts without them.
  mgr->OldUserBeginDownload(nullptr, nullptr);
  EXPECT_TRUE(FS::DirectoryExists(outside));
  EXPECT_TRUE(FS::DirectoryExists(FS::Combine(PacksContent(), "Remote_Floor2/100")));
}

TEST_F(PacksTest, APackNeedsAnUpdateWhenItsHashesDifferFromTheBuild) {
  struct Case {
    const char* pack;
    std::vector<std::string> held;
    bool need;
  };
  // The order of hashes does not matter, so b2, b1 matches b1, b2. A missing hash, an extra one or
  // a different one each makes the pack outdated.
  const Case cases[] = {{"Remote_Floor2", {"b2", "b1"}, false},
                        {"Remote_Port", {"p1"}, true},
                        {"Remote_Floor3", {"c1", "c2"}, true},
                        {"Remote_LowerHold", {"x1"}, true}};
  for (const auto& c : cases) ASSERT_TRUE(testsupport::PlaceContentPack(c.pack, c.held));
  Start();
  for (const auto& c : cases) EXPECT_EQ(mgr->IsPackNeedUpdate(c.pack), c.need) << c.pack;
  // A pack that is not installed counts as needing an update too.
  EXPECT_TRUE(mgr->IsPackNeedUpdate("Remote_Activity")) << "absent";
  // The two packs that were not placed and the three outdated ones, in type order rather than in
  // the order they were placed. Remote_Floor2 is current and left out.
  EXPECT_EQ(mgr->FindNeedDownloadPackIds(),
            (std::vector<std::string>{"Remote_Floor1", "Remote_Port", "Remote_Activity", "Remote_LowerHold", "Remote_Floor3"}));
  // A new player never sees the loading-panel download; a returning or restored one does.
  EXPECT_FALSE(mgr->IsOldUserNeedDownload());
  Returning();
  EXPECT_TRUE(mgr->IsOldUserNeedDownload());
}

// The manager answers these two names on the notification center, so callers need no reference to
// it. An absent pack gives false and an empty folder.
TEST_F(PacksTest, TheEventBusAnswersPresenceAndFolder) {
  ASSERT_TRUE(testsupport::PlaceContentPack("Remote_Port", {"p1", "p2"}));
  Start();
  auto& bus = Marovia::LNotificationCenter::I();
  EXPECT_TRUE(bus.Call<bool>("IsAssetPackDownloaded", sys::MakeArgs(std::string("Remote_Port"))));
  EXPECT_FALSE(bus.Call<bool>("IsAssetPackDownloaded", sys::MakeArgs(std::string("Remote_Floor2"))));
  EXPECT_EQ(bus.Call<std::string>("GetAssetPackPath", sys::MakeArgs(std::string("Remote_Port"))),
            FS::Combine(PacksContent(), "Remote_Port/100"));
  EXPECT_EQ(bus.Call<std::string>("GetAssetPackPath", sys::MakeArgs(std::string("Remote_Floor2"))), "");
}

// ---- the loading panel's download ----

TEST_F(PacksTest, TheLoadingPanelDownloadReportsOverallProgressAndRetriesWhatIsLeft) {
  PlaceAllBut({"Remote_Port", "Remote_Floor2", "Remote_Floor3"});
  Returning();
  Start();
  // In manual mode a transfer moves only when the test calls SetProgress, Complete or Fail, which
  // makes the fractions below exact steps.
  AssetPackDelivery::script().manual = true;
  ASSERT_TRUE(mgr->IsOldUserNeedDownload());
  std::vector<float> progress;
  std::vector<bool> results;
  // Both runs append to the same lists, so the results at the end show the failure followed by the
  // success.
  auto begin = [&] {
    mgr->OldUserBeginDownload([&](float p) { progress.push_back(p); }, [&](bool ok) { results.push_back(ok); });
  };
  begin();
  EXPECT_EQ(AssetPackDelivery::Running(), std::vector<std::string>{"Remote_Port"});
  AssetPackDelivery::Complete();
  Frames(1);
  ASSERT_FALSE(progress.empty());
  // Three packs are due and one is finished, so the overall progress is 1/3.
  EXPECT_FLOAT_EQ(progress.back(), 1.0f / 3.0f);
  AssetPackDelivery::SetProgress(0.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(progress.back(), 0.5f) << "1/3 + half of the second's 1/3";
  AssetPackDelivery::Fail();
  Frames(1);
  EXPECT_EQ(results, std::vector<bool>{false}) << "a failure answers at once";
  EXPECT_TRUE(AssetPackDelivery::Running().empty()) << "the third pack was not tried";

  progress.clear();
  begin();
  // Remote_Port was recorded in the first run and is not fetched again. The total is counted
  // afresh: with two packs left, half of the first gives 0.5 / 2 = 0.25.
  EXPECT_EQ(AssetPackDelivery::Running(), std::vector<std::string>{"Remote_Floor2"});
  AssetPackDelivery::SetProgress(0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(progress.back(), 0.25f) << "two packs are left";
  AssetPackDelivery::Complete();
  // The manager needs this frame to take in Remote_Floor2 and start Remote_Floor3; the next
  // Complete then applies to that one.
  Frames(1);
  AssetPackDelivery::Complete();
  Frames(2);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_TRUE(mgr->FindNeedDownloadPackIds().empty());
  EXPECT_FALSE(mgr->IsOldUserNeedDownload());
}

// ---- the store ----

TEST_F(PacksTest, AStoreTransferReportsOnceCopiesIntoTheVersionFolderAndRemovesTheStoreCopy) {
  Start();
  AssetPackDelivery::script().manual = true;
  // Registers the first result listener for this pack. The one added further down for the same
  // pack is not called, so "ignored" must not show up in the order.
  auto& log = Follow(AssetDeliveryType::Remote_Floor2);
  std::vector<float> listened, requested;
  std::vector<std::string> order;
  mgr->ListenDownloadProgress(AssetDeliveryType::Remote_Floor2, [&](float p) { listened.push_back(p); });
  mgr->ListenAssetTypeComplete({this, "test"}, [&](AssetDeliveryType t) { order.push_back("complete " + sys::EnumToString(t)); });
  mgr->ListenDownloadResult(AssetDeliveryType::Remote_Floor2, [&](AssetDownloadStatus) { order.push_back("ignored"); });
  // Asks for FireBase while SetUp configured Gp; the status check below shows that the store is
  // used.
  mgr->DownloadAsset(AssetDeliveryType::Remote_Floor2, RemoteAssetType::FireBase, false,
                     [&](float p) { requested.push_back(p); }, [&](bool ok) { order.push_back(ok ? "true" : "false"); });
  EXPECT_EQ(mgr->QueryDownloadStatus(AssetDeliveryType::Remote_Floor2),
            std::make_pair(AssetDownloadStatus::Downloading, RemoteAssetType::Gp));
  // A second request joins the running transfer.
  mgr->DownloadAsset(AssetDeliveryType::Remote_Floor2, RemoteAssetType::Gp, false, nullptr, nullptr);
  // The count stays at one, so the second request did not start a transfer of its own.
  EXPECT_EQ(AssetPackDelivery::Started(), 1);
  for (float p : {0.25f, 0.75f}) {
    AssetPackDelivery::SetProgress(p);
    Frames(1);
  }
  EXPECT_EQ(log, std::vector<AssetDownloadStatus>{AssetDownloadStatus::Downloading});
  // Progress reaches the listener and the request's own callback with the same values. 0.25 and
  // 0.75 are exact as floats, so plain equality works here.
  EXPECT_EQ(listened, (std::vector<float>{0.25f, 0.75f}));
  EXPECT_EQ(requested, listened);
  AssetPackDelivery::Complete();
  Frames(1);
  EXPECT_EQ(log, (std::vector<AssetDownloadStatus>{AssetDownloadStatus::Downloading, AssetDownloadStatus::Complete}));
  // The completion listeners run before the request's own callback, so by the time the caller
  // hears true they have already been told.
  EXPECT_EQ(order, (std::vector<std::string>{"complete Remote_Floor2", "true"}));
  const std::string folder = FS::Combine(PacksContent(), "Remote_Floor2/100");
  EXPECT_TRUE(FS::FileExists(FS::Combine(folder, "pack.txt")));
  EXPECT_EQ(mgr->GetAssetPackPath("Remote_Floor2"), folder);
  EXPECT_FALSE(AssetPackDelivery::GetAssetPackPath("Remote_Floor2").has_value()) << "the store's copy is removed";
  const sys::Json saved = SavedCache();
  // 2 is the stored number of RemoteAssetType::Gp, the source that really delivered the pack, not
  // the one requested.
  EXPECT_EQ(saved["AssetPackDic"]["Remote_Floor2"]["Source"], 2);
  EXPECT_EQ(saved["AssetPackDic"]["Remote_Floor2"]["FileHashList"], sys::Json({"b1", "b2"}));
  EXPECT_TRUE(mgr->IsDownload(AssetDeliveryType::Remote_Floor2));
}

TEST_F(PacksTest, StoreFailuresEndAsNotStartedAndRecordNothing) {
  struct Case {
    const char* name;
    std::function<void()> script;
    bool background;
    int frames;
  };
  // The frame counts give each case its time: 20 frames are 2 s, 40 are 4 s, and 620 are 62 s,
  // just past the minute that a pending transfer is allowed.
  const Case cases[] = {
      {"failed", [] { AssetPackDelivery::script().failNext = 1; }, false, 20},
      {"cancelled by the store", [] { AssetPackDelivery::script().cancelNext = 1; }, false, 20},
      {"mobile data refused",
       [] {
         // The store stops to wait for Wi-Fi, and the player's answer to the mobile data question
         // is no.
         AssetPackDelivery::script().waitForWifi = true;
         AssetPackDelivery::script().allowMobileData = false;
       },
       false, 20},
      {"no delivered folder during play", [] { AssetPackDelivery::script().deliverFolder = false; }, true, 20},
      {"network lost in the foreground",
       [] {
         // A 10 s transfer cannot finish within the 4 s of this case, so the result must come from
         // the missing network.
         AssetPackDelivery::script().seconds = 10.0;
         platform::StagioSdkSim::Get().Data().script.networkAvailable = false;
       },
       false, 40},
      {"pending for a minute", [] { AssetPackDelivery::script().pending = true; }, false, 620},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (scope) scope->Dispose();
    // Writes still queued by the previous manager are finished first; one landing after the
    // deletion would bring the old cache back.
    Vosk::StorageSystem::FlushAllWrites();
    ASSERT_TRUE(FS::DeleteDirectory(PacksContent()));
    // Puts all script values back to their defaults, so no case inherits the failure set up by the
    // one before.
    AssetPackDelivery::script() = {};
    platform::StagioSdkSim::Get().Data().script.networkAvailable = true;
    Start();
    c.script();
    // The previous manager, whose listener refers into this map, was replaced by Start, so the
    // entries can go.
    heard.clear();
    auto& log = Follow(AssetDeliveryType::Remote_Floor3);
    int completions = 0;
    std::vector<bool> results;
    mgr->ListenAssetTypeComplete({this, "test"}, [&](AssetDeliveryType) { ++completions; });
    mgr->DownloadAsset(AssetDeliveryType::Remote_Floor3, RemoteAssetType::Gp, c.background, nullptr,
                       [&](bool ok) { results.push_back(ok); });
    Frames(c.frames);
    EXPECT_EQ(results, std::vector<bool>{false});
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), AssetDownloadStatus::NotStarted);
    // Completion listeners hear of successes only; a failure is told through the status and the
    // request's callback.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(mgr->IsDownload(AssetDeliveryType::Remote_Floor3));
    EXPECT_FALSE(mgr->IsDownloading(AssetDeliveryType::Remote_Floor3).first);
    EXPECT_FALSE(FS::DirectoryExists(FS::Combine(PacksContent(), "Remote_Floor3")));
    EXPECT_EQ(mgr->Cache().AssetPackTrack, static_cast<int32_t>(Marovia::AssetPackTrack::GpFail));
  }
}

TEST_F(PacksTest, MobileDataAllowedOrABackgroundTransferWithoutNetworkGoesOn) {
  AssetPackDelivery::script().waitForWifi = true;
  Start();
  std::vector<bool> results;
  mgr->DownloadAsset(AssetDeliveryType::Remote_Floor3, RemoteAssetType::Gp, false, nullptr, [&](bool ok) { results.push_back(ok); });
  Frames(20);
  // The player is asked once, and the transfer then goes on to its end.
  EXPECT_EQ(AssetPackDelivery::MobileDataQuestions(), 1);
  EXPECT_EQ(results, std::vector<bool>{true});

  // The network is gone before the request, and the true argument below makes it a background
  // transfer. A foreground transfer fails under the same condition.
  platform::StagioSdkSim::Get().Data().script.networkAvailable = false;
  mgr->DownloadAsset(AssetDeliveryType::Remote_Floor2, RemoteAssetType::Gp, true, nullptr, [&](bool ok) { results.push_back(ok); });
  AssetPackDelivery::script().seconds = 8.0;
  // 100 frames are 10 s, enough for the 8 s set above.
  Frames(100);
  EXPECT_EQ(results, (std::vector<bool>{true, true})) << "background transfers skip the network check";
}

TEST_F(PacksTest, TheStatusPropertyIsSentOncePerNewBit) {
  Start();
  // Ten frames are 1 s, twice the length of a scripted transfer, so each run has ended on return.
  auto run = [&](AssetDeliveryType type) {
    mgr->DownloadAsset(type, RemoteAssetType::Gp, false, nullptr, nullptr);
    Frames(10);
  };
  run(AssetDeliveryType::Remote_Floor2);
  EXPECT_EQ(SubpkgStatus(), "1");
  // Emptied so that sending the old value again would be visible as something other than an empty
  // string.
  platform::StagioSdkSim::Get().Data().userProperties.clear();
  run(AssetDeliveryType::Remote_Floor3);
  EXPECT_EQ(SubpkgStatus(), "") << "the second success sets no new bit";
  AssetPackDelivery::script().failNext = 1;
  run(AssetDeliveryType::Remote_Port);
  // The success set bit 1 and the failure adds bit 2: 1 | 2 = 3. Earlier bits are kept.
  EXPECT_EQ(SubpkgStatus(), "3");
  EXPECT_EQ(SavedCache()["AssetPackTrack"], 3);
}

TEST_F(PacksTest, TheBackgroundChainTakesPacksOneAtATimeInTypeOrderAndStopsAtAFailure) {
  PlaceAllBut({"Remote_Port", "Remote_Floor2", "Remote_Floor3"});
  Start();
  std::vector<std::string> arrived;
  mgr->ListenAssetTypeComplete({this, "test"}, [&](AssetDeliveryType t) { arrived.push_back(sys::EnumToString(t)); });
  mgr->StartDownloadBackground();
  EXPECT_EQ(AssetPackDelivery::Running(), std::vector<std::string>{"Remote_Port"});
  // Stops at the first arrival instead of running a fixed count, so that the next pack is still in
  // transfer when it is checked.
  for (int i = 0; i < 30 && arrived.empty(); ++i) Frames(1);
  EXPECT_EQ(arrived, std::vector<std::string>{"Remote_Port"});
  EXPECT_EQ(AssetPackDelivery::Running(), std::vector<std::string>{"Remote_Floor2"});
  // The store drops the second pack. Remote_Floor3 is still missing, so an empty running list
  // shows that the chain did not move on to it.
  AssetPackDelivery::CancelAssetPackDownload("Remote_Floor2");
  Frames(10);
  EXPECT_TRUE(AssetPackDelivery::Running().empty()) << "a failure ends the chain";
  // A new call resumes with what is missing: Remote_Port is already recorded, so Remote_Floor2
  // comes first. Two transfers of 0.5 s fit well into these 3 s.
  mgr->StartDownloadBackground();
  Frames(30);
  EXPECT_EQ(arrived, (std::vector<std::string>{"Remote_Port", "Remote_Floor2", "Remote_Floor3"}));
}

TEST_F(PacksTest, ALevelUpMovesAStoreTransferToHttp) {
  // An address nothing answers: the transfer fails rather than hangs.
  testsupport::SetContentPacks(RemoteAssetType::GpAndFireBase, kPacksBundles, false,
                               {{"Remote_Floor2", "https://127.0.0.1:1/packs%2FRemote_Floor2.zip"}});
  // This fresh configuration replaces the current one, so the source type has to be given again
  // along with the rule.
  Marovia::RemoteAssetPackConfig config;
  config.AndroidRemoteAssetType = RemoteAssetType::GpAndFireBase;
  Marovia::RemoteAssetPreDownloadInfo rule(AssetDeliveryType::Remote_Floor2);
  // The rule applies at exactly these levels.
  rule.Lvs = {8, 12};
  config.RemoteAssetPreDownloadInfos = {rule};
  RemoteAssetPackModel::Override(config);
  Start();
  AssetPackDelivery::script().manual = true;
  auto& log = Follow(AssetDeliveryType::Remote_Floor2);
  mgr->DownloadAsset(AssetDeliveryType::Remote_Floor2, RemoteAssetType::Gp, false, nullptr, nullptr);
  Frames(1);
  // Level 7 is not in the rule, so the store transfer carries on untouched.
  mgr->CheckPreDownload(7);
  EXPECT_EQ(mgr->IsDownloading(AssetDeliveryType::Remote_Floor2), std::make_pair(true, RemoteAssetType::Gp));
  // Level 8 matches. The store transfer is given up and its listener hears NotStarted, and the
  // HTTP transfer is running before the call returns; no frame is needed in between.
  mgr->CheckPreDownload(8);
  EXPECT_EQ(log.back(), AssetDownloadStatus::NotStarted);
  EXPECT_EQ(mgr->IsDownloading(AssetDeliveryType::Remote_Floor2), std::make_pair(true, RemoteAssetType::FireBase));
  // Level 12 matches as well, but the pack is already coming over HTTP and stays on that transfer.
  mgr->CheckPreDownload(12);
  EXPECT_EQ(mgr->IsDownloading(AssetDeliveryType::Remote_Floor2), std::make_pair(true, RemoteAssetType::FireBase))
      << "one transfer per pack";
  // Giving up the store transfer is recorded as a store failure, under the value used when both
  // sources are configured.
  EXPECT_EQ(mgr->Cache().AssetPackTrack, static_cast<int32_t>(Marovia::AssetPackTrack::MixGpFail));
  // Ends as soon as the refused connection is reported; the limit of 20 frames keeps a stuck
  // transfer from looping for ever.
  for (int i = 0; i < 20 && mgr->IsDownloading(AssetDeliveryType::Remote_Floor2).first; ++i) {
    engine::WebRequest::WaitForTransfers();
    Frames(1);
  }
  EXPECT_FALSE(mgr->IsDownloading(AssetDeliveryType::Remote_Floor2).first);
  // The HTTP failure adds its own bit and the earlier store failure stays, so the record tells
  // that both ways were tried.
  EXPECT_EQ(mgr->Cache().AssetPackTrack,
            static_cast<int32_t>(Marovia::AssetPackTrack::MixGpFail) | static_cast<int32_t>(Marovia::AssetPackTrack::MixFcmFail));
}

}  // namespace
}  // namespace assetpacktest
