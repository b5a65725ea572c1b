// Tester snapshots on a local server that plays the repository contents API.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "common/utils/Utils.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "online/cloudsave/CloudHttpsServer.h"
#include "online/cloudsave/CloudSaveTestScope.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace cloudtest {
namespace {

using Marovia::InternalGameSavingFileInfo;
using Marovia::InternalGameSavingManager;
using Marovia::InternalGameSavingResult;

// Files by repository path, each with its Base64 content and a sha that changes on every write.
class SnapshotRepo {
 public:
  // Requests come in with this prefix, while files are kept under the remainder, such as
  // "Saved/level one.json".
  static constexpr const char* Prefix = "/api/v5/repos/team/saves/contents/";

  // Answers like the real API, where an edit has to name the sha of the content it replaces. The
  // lock covers the whole request, because the test body reads the same files through the helpers
  // below.
  void Handle(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Cuts by length without comparing, so only requests under the prefix may reach this handler.
    // The path is already decoded here, with a plain space in it.
    const std::string path = req.path.substr(std::string(Prefix).size());
    // Checked before anything else, so a refused method changes no file.
    if (!refuse.empty() && req.method == refuse) {
      res.status = 422;
      res.set_content(R"({"messages":["refused","try later"]})", "application/json");
      return;
    }
    auto it = files_.find(path);
    // Reads have no body. An empty object stands in, so the lookups below fall back to their
    // defaults.
    const sys::Json body = req.body.empty() ? sys::Json::object() : sys::Json::parse(req.body);
    if (req.method == "GET") {
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(sys::Json({{"content", it->second.content}, {"sha", it->second.sha}}).dump(), "application/json");
    } else if (req.method == "POST") {
      // POST only creates: an existing path, or a sha sent along, means the caller chose the wrong
      // method.
      if (it != files_.end() || body.contains("sha")) {
        res.status = 400;
        return;
      }
      files_[path] = {body.value("content", ""), NextSha()};
      res.status = 201;
    } else if (req.method == "PUT") {
      // A missing sha reads as "", which never equals a stored one, so leaving it out is refused
      // just like an outdated one.
      if (it == files_.end() || body.value("sha", "") != it->second.sha) {
        res.status = 409;
        res.set_content(R"({"messages":["sha mismatch"]})", "application/json");
        return;
      }
      it->second = {body.value("content", ""), NextSha()};
      res.status = 200;
    } else if (req.method == "DELETE") {
      if (it == files_.end() || body.value("sha", "") != it->second.sha) {
        res.status = 404;
        // A single "message" text here, unlike the "messages" list of the other refusals.
        res.set_content(R"({"message":"gone"})", "application/json");
        return;
      }
      files_.erase(it);
      res.status = 200;
    }
  }
  bool Has(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return files_.count(path) != 0;
  }
  // Throws if the path is not stored, so a test expecting a file fails at once.
  std::string Text(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return Marovia::Utils::Base64ToString(files_.at(path).content);
  }
  std::string Sha(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return files_.at(path).sha;
  }
  // Writes past the sha check, as a change made by someone else would.
  void Put(const std::string& path, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    files_[path] = {Marovia::Utils::StringToBase64(text), NextSha()};
  }
  std::string refuse;  // a method answered with 422

 private:
  struct File {
    std::string content;
    std::string sha;
  };
  // The counter only grows, so a sha never returns, even when the same text is written again.
  std::string NextSha() { return "sha" + std::to_string(++shas_); }
  std::map<std::string, File> files_;
  int shas_ = 0;
  std::mutex mutex_;
};

class SnapshotStoreTest : public CloudSaveTest {
 protected:
  void SetUp() override {
    CloudSaveTest::SetUp();
    server = std::make_unique<CloudHttpsServer>(TempDir());
    server->UseForRepository();
    server->SetHandler([this](const httplib::Request& req, httplib::Response& res) { repo.Handle(req, res); });
    Boot();
  }
  // The scope is shut down first, while the server can still answer, and the server goes before
  // the base class cleans up.
  void TearDown() override {
    Shutdown();
    server.reset();
    CloudSaveTest::TearDown();
  }
  InternalGameSavingManager& Store() { return *scope->Get<InternalGameSavingManager>(false); }
  // Plays the frames a request needs: each round waits for the transfers, then steps the engine so
  // that the task can continue. The default of 400 frames of 0.02 is 8 seconds of engine time. A
  // task that does not finish fails the test and yields an empty result, so the caller can go on.
  static InternalGameSavingResult Await(const engine::Task<InternalGameSavingResult>& task, int maxFrames = 400) {
    for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) {
      engine::WebRequest::WaitForTransfers();
      engine::Engine::Step(0.02f);
    }
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    return task.IsCompletedSuccessfully() ? task.Result() : InternalGameSavingResult{};
  }
  // Lists requests as method and path in the order they arrived, so tests can check the sequence
  // as well as the calls.
  std::vector<std::string> Methods() {
    std::vector<std::string> m;
    for (const auto& r : server->Seen()) m.push_back(r.method + " " + r.path.substr(std::string(SnapshotRepo::Prefix).size()));
    return m;
  }
  sys::Json Index() { return sys::Json::parse(repo.Text("FileNames.json")); }

  // Declared before the server, so it is destroyed after it: the handler keeps using this object
  // as long as the server exists.
  SnapshotRepo repo;
  std::unique_ptr<CloudHttpsServer> server;
};

TEST_F(SnapshotStoreTest, FirstUploadIntoAnEmptyRepository) {
  const auto r = Await(Store().CreateOrUpdateSaveFile("level one"));
  EXPECT_TRUE(r.Result) << r.ErrMessage;
  // The upload reads the file's path first to learn whether it exists. That decides between POST
  // and PUT, and nothing exists yet, so both writes are POSTs. The index is written last, so it
  // never names a snapshot that has not been uploaded.
  EXPECT_EQ(Methods(), (std::vector<std::string>{"GET FileNames.json", "GET Saved/level one.json",
                                                 "POST Saved/level one.json", "GET FileNames.json",
                                                 "POST FileNames.json"}));
  EXPECT_EQ(repo.Text("Saved/level one.json"), Cloud().GetInternalDataJson());
  // Fixes the index format: the snapshot's name is the key, with the player's level and the lock
  // flag beside it.
  EXPECT_EQ(Index().dump(), R"({"level one":{"Name":"level one","Lv":1,"IsLocked":false}})");
  EXPECT_EQ(Store().CurSavedFileName(), "level one");
  // The token goes as a bearer header on reads and in the body of edits, never elsewhere.
  for (const auto& seen : server->Seen()) {
    if (seen.method == "GET") {
      EXPECT_EQ(seen.authorization, "Bearer secret-token");
    } else {
      EXPECT_EQ(seen.authorization, "");
      EXPECT_EQ(sys::Json::parse(seen.body).value("access_token", ""), "secret-token");
    }
  }
  // The captured log has to stay free of the token as well.
  EXPECT_FALSE(engine::Debug::CapturedContains("secret-token"));
}

TEST_F(SnapshotStoreTest, AnUnlockedNameIsReplacedWithItsSha) {
  ASSERT_TRUE(Await(Store().CreateOrUpdateSaveFile("s")).Result);
  const std::string sha = repo.Sha("Saved/s.json");
  // A different level makes the second upload visible in the index.
  Model().PropertySaveData->Lv = 4;
  server->Forget();
  ASSERT_TRUE(Await(Store().CreateOrUpdateSaveFile("s")).Result);
  const auto seen = server->Seen();
  ASSERT_GE(seen.size(), 2u);
  // The second request is already the write, whereas the first upload into an empty repository
  // sent two reads before its POST.
  EXPECT_EQ(seen[1].method, "PUT");
  EXPECT_EQ(sys::Json::parse(seen[1].body).value("sha", ""), sha);
  EXPECT_EQ(Index()["s"]["Lv"], 4);
  EXPECT_EQ(Index()["s"]["IsLocked"], false);
}

TEST_F(SnapshotStoreTest, ALockedNameIsRefusedWithoutARequest) {
  ASSERT_TRUE(Await(Store().CreateOrUpdateSaveFile("keep")).Result);
  // The entry comes from the unlocked list. After locking it is found in the other list, which is
  // why the delete below asks for true.
  auto entry = Store().GetFileNames(false).at(0);
  ASSERT_TRUE(Await(Store().SetLockFile(entry)).Result);
  EXPECT_TRUE(Index()["keep"]["IsLocked"]);
  server->Forget();
  const auto upload = Await(Store().CreateOrUpdateSaveFile("keep"));
  const auto del = Await(Store().DeleteSaveFile(Store().GetFileNames(true).at(0)));
  EXPECT_FALSE(upload.Result);
  EXPECT_FALSE(del.Result);
  // ShowMsg puts a failure prefix in front of the message, while ErrMessage is the bare text.
  EXPECT_EQ(upload.ShowMsg(), "失败:该文件已被锁定");
  EXPECT_EQ(del.ErrMessage, "该文件已被锁定");
  // Both refusals are decided from the local index alone.
  EXPECT_TRUE(server->Seen().empty());
}

TEST_F(SnapshotStoreTest, DeleteUploadsTheIndexThenDeletesTheFile) {
  ASSERT_TRUE(Await(Store().CreateOrUpdateSaveFile("a")).Result);
  ASSERT_TRUE(Await(Store().CreateOrUpdateSaveFile("b")).Result);
  server->Forget();
  auto a = Store().LocalIndex().At("a");
  ASSERT_TRUE(Await(Store().DeleteSaveFile(a)).Result);
  // The index loses the name before the file goes. If the second half fails, a file may be left
  // unlisted, but the index does not point at a missing file. The read in between fetches the sha
  // that DELETE needs.
  EXPECT_EQ(Methods(), (std::vector<std::string>{"GET FileNames.json", "PUT FileNames.json", "GET Saved/a.json",
                                                 "DELETE Saved/a.json"}));
  EXPECT_FALSE(repo.Has("Saved/a.json"));
  EXPECT_FALSE(Index().contains("a"));
  EXPECT_FALSE(Store().LocalIndex().ContainsKey("a"));
}

// Breaks the delete at a different step in each row. Whatever the step, the name must still be in
// the local index afterwards.
TEST_F(SnapshotStoreTest, AnyDeleteFailureRestoresTheLocalEntry) {
  struct Row {
    const char* what;
    const char* refuse;
    bool fileGone;
  };
  const Row rows[] = {
      {"index upload refused", "PUT", false},
      {"file already gone: the DELETE goes without sha and is refused", "", true},
      {"delete refused", "DELETE", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Cleared so that the preparing upload succeeds; the previous row may have left a method
    // refused.
    repo.refuse = "";
    ASSERT_TRUE(Await(Store().CreateOrUpdateSaveFile("x")).Result);
    if (row.fileGone) {
      // Gone from the repository behind the store's back.
      repo.Put("Saved/x.json", "");
      // Only the read of this file answers 404, and everything else goes to the repository. The
      // store therefore finds no sha and sends its DELETE without one, which the repository
      // refuses because the file is still there.
      server->SetHandler([this](const httplib::Request& req, httplib::Response& res) {
        if (req.method == "GET" && req.path.find("Saved/x.json") != std::string::npos) {
          res.status = 404;
          return;
        }
        repo.Handle(req, res);
      });
    }
    // Set only after the upload, which needs the same methods.
    repo.refuse = row.refuse;
    server->Forget();
    const auto r = Await(Store().DeleteSaveFile(Store().LocalIndex().At("x")));
    EXPECT_FALSE(r.Result);
    EXPECT_TRUE(Store().LocalIndex().ContainsKey("x"));
    if (row.fileGone) {
      const auto seen = server->Seen();
      ASSERT_FALSE(seen.empty());
      // The delete was still attempted although the read found nothing, and it was the last
      // request.
      EXPECT_EQ(seen.back().method, "DELETE");
      // An unknown sha is left out of the body altogether, not sent as an empty text.
      EXPECT_FALSE(sys::Json::parse(seen.back().body).contains("sha"));
      EXPECT_FALSE(sys::Json::parse(seen.back().body).contains("content"));
    }
    // Puts the plain handler back for the next row.
    server->SetHandler([this](const httplib::Request& req, httplib::Response& res) { repo.Handle(req, res); });
  }
}

TEST_F(SnapshotStoreTest, AFailedLockRestoresTheFlag) {
  ASSERT_TRUE(Await(Store().CreateOrUpdateSaveFile("x")).Result);
  // The upload has already created the index, so storing the lock is a PUT and this refusal hits
  // it.
  repo.refuse = "PUT";
  auto entry = Store().LocalIndex().At("x");
  const auto r = Await(Store().SetLockFile(entry));
  EXPECT_FALSE(r.Result);
  // The two texts of the server's "messages" list, joined with a comma.
  EXPECT_EQ(r.ErrMessage, "refused, try later");
  // Both the entry the caller holds and the one in the index must be unlocked again.
  EXPECT_FALSE(entry->IsLocked);
  EXPECT_FALSE(Store().LocalIndex().At("x")->IsLocked);
}

TEST_F(SnapshotStoreTest, FileNamesAreSplitByLockAndSortedByLevel) {
  // The entries are in no useful order, so neither file order nor name order gives the result:
  // unlocked are b (1) and c (9), locked are d (2) and a (3).
  repo.Put("FileNames.json", R"({"c":{"Name":"c","Lv":9,"IsLocked":false},"a":{"Name":"a","Lv":3,"IsLocked":true},)"
                             R"("b":{"Name":"b","Lv":1,"IsLocked":false},"d":{"Name":"d","Lv":2,"IsLocked":true}})");
  ASSERT_TRUE(Await(Store().ReqFileNames()).Result);
  EXPECT_TRUE(Store().IsDownloadFileNames);
  auto names = [](const std::vector<std::shared_ptr<InternalGameSavingFileInfo>>& list) {
    std::vector<std::string> n;
    for (const auto& e : list) n.push_back(e->Name);
    return n;
  };
  EXPECT_EQ(names(Store().GetFileNames(false)), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(names(Store().GetFileNames(true)), (std::vector<std::string>{"d", "a"}));
}

TEST_F(SnapshotStoreTest, ErrorTextsAndDownloads) {
  repo.refuse = "GET";
  auto r = Await(Store().ReqFileNames());
  EXPECT_FALSE(r.Result);
  EXPECT_EQ(r.ShowMsg(), "失败:refused, try later");
  // A failed read must not count as having the list.
  EXPECT_FALSE(Store().IsDownloadFileNames);
  // Only a "messages" list gives a text. A single "message", or a body that is not JSON, gives an
  // empty one and does not throw.
  EXPECT_EQ(InternalGameSavingManager::ParsingErrMsg(R"({"message":"x"})"), "");
  EXPECT_EQ(InternalGameSavingManager::ParsingErrMsg("not json"), "");

  repo.refuse = "";
  repo.Put("Saved/snap.json", "{\"PropertyPath\":\"{}\"}");
  r = Await(Store().DownloadSaveFile("snap"));
  ASSERT_TRUE(r.Result);
  // The content stays in Base64 as the API sends it, so the caller has to decode it.
  EXPECT_EQ(Marovia::Utils::Base64ToString(r.Content().value_or("")), "{\"PropertyPath\":\"{}\"}");
  EXPECT_EQ(Store().CurSavedFileName(), "snap");
  r = Await(Store().DownloadSaveFile("missing"));
  // A missing file counts as an answered request: the result is true, with status 404 and no sha.
  // A caller that needs the file has to look at the status, and an upload can tell from this that
  // the file is new.
  EXPECT_TRUE(r.Result);
  EXPECT_EQ(r.StatusCode, 404);
  EXPECT_EQ(r.Sha(), "");
}

TEST_F(SnapshotStoreTest, NoAnswerWithinFifteenSecondsFails) {
  server->SetHandler([](const httplib::Request&, httplib::Response& res) {
    // One second past the limit. The late answer is a 200, so the failure can only come from the
    // waiting time.
    std::this_thread::sleep_for(std::chrono::seconds(16));
    res.status = 200;
  });
  // 2000 frames are 40 seconds of engine time, well beyond the limit, so the request gives up
  // before Await does.
  const auto r = Await(Store().GetFileContent(InternalGameSavingManager::FileNamesHttpUrl(), true), 2000);
  EXPECT_FALSE(r.Result);
  EXPECT_FALSE(r.ErrMessage.empty());
}

// The access token travels on the repository's address: a plain-http one in the settings file is
// refused by name, and the https default stays.
TEST(SnapshotSettingsTest, APlainRepositoryAddressIsRefusedByName) {
  // This test has no fixture, so it resets the shared state itself, before and after.
  testsupport::ResetWorld();
  // The process id keeps test processes running side by side out of each other's folder.
  const auto assets = std::filesystem::temp_directory_path() / ("marovia-snapshot-settings-" + std::to_string(::getpid()));
  const std::string file = (assets / Marovia::InternalGameSavingSettings::RelativePath).string();
  ASSERT_TRUE(engine::FileSystem::CreateDirectory(engine::FileSystem::GetDirectoryName(file)));
  // One bad field beside a good one: only the address may fall back to its default, and the owner
  // must still be taken from the file.
  ASSERT_TRUE(engine::FileSystem::WriteAllText(file, R"({"ReposApiBaseUrl":"http://repos.example/","ReposOwner":"crew"})"));
  // Has to come before Current, which finds the settings file below the assets path.
  engine::Application::SetAssetsPath(assets.string());
  const Marovia::InternalGameSavingSettings& s = Marovia::InternalGameSavingSettings::Current();
  EXPECT_EQ(s.ReposApiBaseUrl, Marovia::InternalGameSavingSettings{}.ReposApiBaseUrl);
  EXPECT_EQ(s.ReposOwner, "crew");
  EXPECT_TRUE(engine::Debug::CapturedContains("'ReposApiBaseUrl' is not an https address"));
  std::filesystem::remove_all(assets);
  testsupport::ResetWorld();
}

}  // namespace
}  // namespace cloudtest
