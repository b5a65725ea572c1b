/*
 * Runs RemoteAssetPackMgr's HTTP downloads against a local HTTPS server, from request through
 * unpacking to the saved record. SetUp starts the server first, because the pack addresses contain
 * its port, and then builds the scope with the manager. A test puts archive bytes on the server
 * with Serve, asks the manager for a pack and steps engine frames with Settle or Await until the
 * work ends. Server threads and the test thread share the served files, the drop list and the
 * request log, all under one mutex.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <zip.h>

#include <sys/stat.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/time/TestCertificate.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/files/FileTree.h"
#include "engine/web/WebRequest.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"
#include "support/ContentPacks.h"

namespace packshttptest {
namespace {

using Marovia::AssetDeliveryType;
using Marovia::AssetDownloadStatus;
using Marovia::RemoteAssetPackMgr;
using Marovia::RemoteAssetType;
using FS = engine::FileSystem;

// One archive entry. A name ending in a slash becomes a folder and its content is ignored; with
// link set, the content is the target of a symbolic link.
struct PacksZipEntry {
  std::string name;
  std::string content;
  bool link = false;
};

// A zip archive in memory.
std::string PacksZip(const std::vector<PacksZipEntry>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* sink = zip_source_buffer_create(nullptr, 0, 0, &error);
  // zip_close gives up the archive's reference to this source. The extra reference taken here
  // keeps the buffer alive so the finished bytes can be read back.
  zip_source_keep(sink);
  zip_t* zip = zip_open_from_source(sink, ZIP_TRUNCATE, &error);
  for (const auto& e : entries) {
    if (!e.name.empty() && e.name.back() == '/') {
      zip_dir_add(zip, e.name.c_str(), ZIP_FL_ENC_UTF_8);
      continue;
    }
    // The final 0 tells libzip not to free the data. It reads the bytes as late as zip_close, so
    // the entries must outlive that call.
    zip_source_t* src = zip_source_buffer(zip, e.content.data(), e.content.size(), 0);
    const zip_int64_t index = zip_file_add(zip, e.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    // For Unix entries the file mode sits in the upper 16 bits of the external attributes, hence
    // the shift. S_IFLNK there marks the entry as a symbolic link.
    if (e.link)
      zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
  }
  zip_close(zip);
  std::string out;
  // The archive is complete once zip_close has run. Its size is found by seeking to the end, then
  // the read starts again from the beginning.
  zip_source_open(sink);
  zip_source_seek(sink, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(sink);
  zip_source_seek(sink, 0, SEEK_SET);
  out.resize(static_cast<size_t>(size));
  zip_source_read(sink, out.data(), static_cast<zip_uint64_t>(size));
  zip_source_close(sink);
  // Releases the reference taken by zip_source_keep, and the buffer with it.
  zip_source_free(sink);
  return out;
}

std::string PacksContentDir() { return FS::Combine(engine::Application::persistentDataPath(), "RemoteAsset"); }

// An HTTPS file store on 127.0.0.1 that serves what a test puts at each path; a path answered
// with `drop` sends half of its body and closes the connection.
class PacksHttpTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    cert_ = testsupport::MakeTestCertificate(TempDir());
    server_ = std::make_unique<httplib::SSLServer>(cert_.certFile.c_str(), cert_.keyFile.c_str());
    // Runs on the server's threads, so it holds the mutex while it reads the files and the drop
    // list and writes the log.
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      // Logged before the lookup, so requests that end in 404 are recorded too.
      seen_.push_back(req.method + " " + req.target);
      // Matched as sent: the archive names keep their "%2F".
      const std::string path = req.target.substr(0, req.target.find('?'));
      auto it = files_.find(path);
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      if (drop_.count(path)) {
        // A copy, because the provider below runs after this handler has returned and released the
        // lock.
        const std::string body = it->second;
        // The full size is announced, but the first call sends half of it. The second call comes
        // with an offset above 0 and returns false, which closes the connection early. A 200 KB
        // body would stop after 100 KB.
        res.set_content_provider(body.size(), "application/zip", [body](size_t offset, size_t, httplib::DataSink& sink) {
          if (offset > 0) return false;  // the link drops
          sink.write(body.data(), body.size() / 2);
          return true;
        });
        return;
      }
      res.set_content(it->second, "application/octet-stream");
    };
    // httplib also sends HEAD requests through the Get handlers, so this one route serves the
    // address check as well as downloads.
    server_->Get(".*", handler);
    // Binding happens before the thread starts, so the port is known when the addresses are built
    // below.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits up to about five seconds for the accept loop; a request sent earlier could find nobody
    // answering.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(server_->is_running());
    std::map<std::string, std::string> urls;
    for (const char* pack : {"Remote_Floor2", "Remote_Floor3", "Remote_Port"})
      urls[pack] = Base() + "/v0/b/marovia/o/packs%2F" + pack + ".zip?alt=media";
    testsupport::SetContentPacks(RemoteAssetType::FireBase,
                                 {{"Remote_Floor2", {"b1", "b2"}}, {"Remote_Floor3", {"c1"}}, {"Remote_Port", {"p1"}}}, false,
                                 urls);
    // Starts from the current configuration so that its other values stay, and adds the test
    // certificate as the authority the client accepts.
    Marovia::RemoteAssetPackConfig config = Marovia::RemoteAssetPackModel::Config();
    config.caFile = cert_.certFile.string();
    Marovia::RemoteAssetPackModel::Override(config);
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Main", [this](vosktest::RootScope& sc) {
      sc.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      sc.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem, Vosk::IFixedUpdate>();
      mgr = std::make_shared<RemoteAssetPackMgr>();
      sc.Register(mgr).As<Vosk::IExecutor, Vosk::IUpdate>();
    });
  }
  void TearDown() override {
    // The scope goes first, while the server can still answer. Then stop makes listen_after_bind
    // return, without which join would wait for ever, and the thread must be joined before its
    // object is destroyed.
    scope->Dispose();
    scope.reset();
    sys::StaticState::ResetAll();
    server_->stop();
    thread_.join();
    WorldTest::TearDown();
  }
  std::string Base() const { return "https://127.0.0.1:" + std::to_string(port_); }
  // Passing drop as false does not take a path off the drop list; a test that reuses the path
  // clears the list itself.
  void Serve(const std::string& path, std::string body, bool drop = false) {
    std::lock_guard<std::mutex> lock(mutex_);
    files_[path] = std::move(body);
    if (drop) drop_.insert(path);
  }
  static std::string ArchivePath(const std::string& pack) { return "/v0/b/marovia/o/packs%2F" + pack + ".zip"; }
  // Frames until the pack's transfer ends (transfers and writes finish before each frame).
  // Frames until the download ends: at least `maxFrames` of them, and under load as many more as
  // 10 s of real time allow, since the transfer and the unpacking run on other threads.
  void Settle(AssetDeliveryType type, int maxFrames = 200) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The test for i == 0 forces one frame even when the download has already ended, so callbacks
    // waiting for a frame still run.
    for (int i = 0; i == 0 || mgr->IsDownloading(type).first; ++i) {
      // The deadline counts from the first frame but is not looked at until maxFrames have passed.
      // From then on a 5 ms sleep gives the worker threads time.
      if (i >= maxFrames) {
        if (std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      engine::WebRequest::WaitForTransfers();
      engine::WaitForFileWrites();
      engine::Engine::Step(0.02f);
    }
  }
  template <class T>
  void Await(const engine::Task<T>& task) {
    // Gives up quietly after 200 frames, so the caller's own checks have to notice an unfinished
    // task.
    for (int i = 0; i < 200 && !task.IsCompleted(); ++i) {
      engine::WebRequest::WaitForTransfers();
      engine::Engine::Step(0.02f);
    }
  }
  std::vector<std::string> Seen() {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }
  // True when neither the archive in Temp nor the folder of the same name beside it remains.
  static bool NothingLeftOver(const std::string& pack) {
    const std::string temp = FS::Combine(engine::Application::persistentDataPath(), "Temp");
    return !FS::FileExists(FS::Combine(temp, pack + ".zip")) && !FS::DirectoryExists(FS::Combine(temp, pack));
  }

  testsupport::TestCertificate cert_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  // Guards files_, drop_ and seen_, which the handler uses on other threads.
  std::mutex mutex_;
  std::map<std::string, std::string> files_;
  std::set<std::string> drop_;
  // Method and target of each request as sent, with the query, for example "HEAD /path".
  std::vector<std::string> seen_;
  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<RemoteAssetPackMgr> mgr;
};

TEST_F(PacksHttpTest, AnArchiveIsUnpackedIntoTheAndroidFolderAndItsWorkFilesGo) {
  // Entries under asset/ are expected in the Android folder without that prefix and with their
  // subfolders kept. The readme lies outside asset/ and must not arrive.
  Serve(ArchivePath("Remote_Floor2"),
        PacksZip({{"asset/", ""}, {"asset/b1.bundle", "one"}, {"asset/sub/b2.bundle", "two"}, {"readme.txt", "x"}}));
  std::vector<AssetDownloadStatus> heard;
  std::vector<bool> results;
  mgr->ListenDownloadResult(AssetDeliveryType::Remote_Floor2, [&](AssetDownloadStatus s) { heard.push_back(s); });
  // The store is requested here, yet SetUp configured FireBase, and the configured source wins.
  mgr->DownloadAsset(AssetDeliveryType::Remote_Floor2, RemoteAssetType::Gp, false, nullptr,
                     [&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(mgr->IsDownloading(AssetDeliveryType::Remote_Floor2), std::make_pair(true, RemoteAssetType::FireBase))
      << "the settings force HTTP";
  Settle(AssetDeliveryType::Remote_Floor2);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(heard, (std::vector<AssetDownloadStatus>{AssetDownloadStatus::Downloading, AssetDownloadStatus::Complete}));
  const std::string android = FS::Combine(PacksContentDir(), "Remote_Floor2/100/aa/Android");
  EXPECT_EQ(FS::ReadAllText(FS::Combine(android, "b1.bundle")).value_or(""), "one");
  EXPECT_EQ(FS::ReadAllText(FS::Combine(android, "sub/b2.bundle")).value_or(""), "two");
  EXPECT_FALSE(FS::Exists(FS::Combine(android, "readme.txt")));
  EXPECT_TRUE(NothingLeftOver("Remote_Floor2"));
  const Marovia::AssetDeliveryCacheInfo* info = mgr->GetAssetDeliveryCacheInfo(AssetDeliveryType::Remote_Floor2);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Source, RemoteAssetType::FireBase);
  // These are the hashes SetUp listed for the pack, so the record matches the build and no update
  // is due.
  EXPECT_EQ(info->FileHashList, (std::vector<std::string>{"b1", "b2"}));
  EXPECT_TRUE(mgr->IsDownload(AssetDeliveryType::Remote_Floor2));
  EXPECT_FALSE(mgr->IsPackNeedUpdate("Remote_Floor2"));
}

TEST_F(PacksHttpTest, AFailedOrUnsafeArchiveRecordsNothing) {
  // With serve false the path stays unknown and answers 404; with drop true half of the body is
  // sent.
  struct Case {
    const char* name;
    std::string body;
    bool serve;
    bool drop;
  };
  const Case cases[] = {
      {"404", "", false, false},
      {"dropped link", PacksZip({{"asset/c1.bundle", std::string(200000, 'c')}}), true, true},
      {"damaged archive", "PK\x03\x04 not really", true, false},
      {"no asset folder", PacksZip({{"other/c1.bundle", "c"}}), true, false},
      {"parent segment", PacksZip({{"asset/c1.bundle", "c"}, {"asset/../../../../evil.txt", "evil"}}), true, false},
      {"absolute path", PacksZip({{"asset/c1.bundle", "c"}, {"/tmp/evil.txt", "evil"}}), true, false},
      {"link", PacksZip({{"asset/c1.bundle", "c"}, {"asset/up", "../../..", true}}), true, false},
      // 20 MiB of zeros in a 20 KiB archive: unpacked it would fill a phone's disk.
      {"a thousandfold expansion", PacksZip({{"asset/c1.bundle", "c"}, {"asset/zeros", std::string(20 << 20, '\0')}}),
       true, false},
  };
  // All cases share one manager and one pack, so each round also shows that the failure before it
  // left the pack free to be requested again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // Both are emptied because the dropped case would otherwise make the later archives arrive
      // cut in half.
      std::lock_guard<std::mutex> lock(mutex_);
      files_.clear();
      drop_.clear();
    }
    if (c.serve) Serve(ArchivePath("Remote_Floor3"), c.body, c.drop);
    std::vector<AssetDownloadStatus> heard;
    std::vector<bool> results;
    mgr->ListenDownloadResult(AssetDeliveryType::Remote_Floor3, [&](AssetDownloadStatus s) { heard.push_back(s); });
    mgr->DownloadAsset(AssetDeliveryType::Remote_Floor3, RemoteAssetType::FireBase, false, nullptr,
                       [&](bool ok) { results.push_back(ok); });
    Settle(AssetDeliveryType::Remote_Floor3);
    EXPECT_EQ(results, std::vector<bool>{false});
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), AssetDownloadStatus::NotStarted);
    EXPECT_EQ(mgr->GetAssetDeliveryCacheInfo(AssetDeliveryType::Remote_Floor3), nullptr);
    EXPECT_FALSE(FS::Exists(FS::Combine(PacksContentDir(), "Remote_Floor3")));
    EXPECT_FALSE(FS::Exists(FS::Combine(engine::Application::persistentDataPath(), "evil.txt")));
    EXPECT_TRUE(NothingLeftOver("Remote_Floor3"));
    // The value is the same after every round: a failure of a kind already recorded adds nothing.
    EXPECT_EQ(mgr->Cache().AssetPackTrack, static_cast<int32_t>(Marovia::AssetPackTrack::FcmFail));
  }
}

TEST_F(PacksHttpTest, AFullDiskDuringTheUnpackFailsTheDownload) {
  Serve(ArchivePath("Remote_Floor3"), PacksZip({{"asset/c1.bundle", "c"}}));
  // Returning true makes the operation fail. The trailing slash limits this to files inside the
  // unpack folder, so the archive Temp/Remote_Floor3.zip is still written and the failure comes
  // during unpacking.
  FS::SetFaultHook([](engine::FileOp op, const std::string& path) {
    return op == engine::FileOp::Write && path.find("/Temp/Remote_Floor3/") != std::string::npos;
  });
  std::vector<bool> results;
  mgr->DownloadAsset(AssetDeliveryType::Remote_Floor3, RemoteAssetType::FireBase, false, nullptr,
                     [&](bool ok) { results.push_back(ok); });
  Settle(AssetDeliveryType::Remote_Floor3);
  // The hook is static state of the file system and would outlast this test if left in place.
  FS::SetFaultHook(nullptr);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(mgr->IsDownloading(AssetDeliveryType::Remote_Floor3).first);
  EXPECT_TRUE(NothingLeftOver("Remote_Floor3"));
}

TEST_F(PacksHttpTest, TheUrlCheckAndTheRemoteBundleList) {
  // The body is no real archive, and need not be: the check asks whether the address answers and
  // does not unpack anything.
  Serve(ArchivePath("Remote_Port"), "zip");
  Serve("/v0/b/marovia/o/packs%2FAssetBundlesData_Android.json", R"({"Remote_Port":["p1"],"Remote_Floor2":["b1","b2"]})");
  auto port = mgr->CheckUrlConfigAsync(AssetDeliveryType::Remote_Port);
  // Remote_Floor2 has an address but nothing is served there, while Remote_Activity has no address
  // in SetUp. Both come out false.
  auto floor = mgr->CheckUrlConfigAsync(AssetDeliveryType::Remote_Floor2);
  auto none = mgr->CheckUrlConfigAsync(AssetDeliveryType::Remote_Activity);
  auto list = mgr->GetRemoteAssetBundlesData();
  // All four calls are already under way, so the frames stepped for one task move the others along
  // too.
  Await(port);
  Await(floor);
  Await(list);
  EXPECT_EQ(port.Result(), std::make_pair(AssetDeliveryType::Remote_Port, true));
  EXPECT_EQ(floor.Result(), std::make_pair(AssetDeliveryType::Remote_Floor2, false));
  EXPECT_EQ(none.Result(), std::make_pair(AssetDeliveryType::Remote_Activity, false));
  ASSERT_NE(list.Result(), nullptr);
  EXPECT_EQ(list.Result()->at("Remote_Floor2"), (std::vector<std::string>{"b1", "b2"}));
  const auto seen = Seen();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "HEAD " + ArchivePath("Remote_Port")), seen.end()) << "without ?alt=media";
  EXPECT_NE(std::find(seen.begin(), seen.end(), "GET /v0/b/marovia/o/packs%2FAssetBundlesData_Android.json?alt=media"),
            seen.end());

  {
    // With nothing served, the list request gets a 404, and the result must be null rather than an
    // empty list.
    std::lock_guard<std::mutex> lock(mutex_);
    files_.clear();
  }
  auto missing = mgr->GetRemoteAssetBundlesData();
  Await(missing);
  EXPECT_EQ(missing.Result(), nullptr);
}

}  // namespace
}  // namespace packshttptest
