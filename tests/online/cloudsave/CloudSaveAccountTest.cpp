// Upload, download, delete and login of the cloud save on the account library's simulator, whose
// files a local HTTPS server hands out.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "common/bridges/BriselLogin.h"
#include "common/events/LNotificationCenter.h"
#include "common/timers/LTimer.h"
#include "common/utils/Utils.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "online/cloudsave/CloudHttpsServer.h"
#include "online/cloudsave/CloudSaveTestScope.h"
#include "platform/sim/BriselLoginSim.h"
#include "platform/sim/SimRuntime.h"

namespace cloudtest {
namespace {

using Marovia::RemoteGameSavingManager;
using Marovia::RemoteGameSavingState;

// These tests run the cloud save's account operations from end to end against the login simulator,
// with a local HTTPS server handing out the files of its records. A test boots, logs in, places
// copies in the simulator or scripts a failure, then starts an operation and steps frames until
// its callback answers. The server's handler reads from the same simulator state, so a download
// receives exactly the bytes that AddCopy or an upload stored. The server has to outlive the
// booted game, because a transfer may still be using it during shutdown.
class CloudSaveAccountTest : public CloudSaveTest {
 protected:
  void SetUp() override {
    CloudSaveTest::SetUp();
    server = std::make_unique<CloudHttpsServer>(TempDir());
    // Besides the repository address, this installs the test certificate as the accepted CA, which
    // the download's fetch needs before it can talk to this server.
    server->UseForRepository();
    server->SetHandler([](const httplib::Request& req, httplib::Response& res) {
      // "/files/<record>/<file>"
      const std::string rest = req.path.substr(std::string("/files/").size());
      // For "/files/newest/GameData" the rest is "newest/GameData", which splits at the slash into
      // the record "newest" and the file "GameData".
      const auto slash = rest.find('/');
      auto bytes = platform::BriselLoginSim::Get().FileBytes(rest.substr(0, slash), rest.substr(slash + 1));
      // No bytes are taken as no such file, so an unknown record or file name is answered with
      // 404.
      if (bytes.empty()) {
        res.status = 404;
        return;
      }
      res.set_content(std::string(bytes.begin(), bytes.end()), "application/json");
    });
    Sim().script.loginSucceeds = true;
    // The suffix must match the "/files/" prefix that the handler cuts off by length.
    Sim().script.fileBaseUrl = server->BaseUrl() + "/files";
    Marovia::LTimer::Instance().Launch();
  }
  void TearDown() override {
    // The order matters: the simulator's threads end first, then the game shuts down, and only
    // then does the server go, whose destructor waits for open transfers before it stops
    // listening.
    platform::SimRuntime::I().JoinThreads();
    Shutdown();
    server.reset();
    CloudSaveTest::TearDown();
  }
  // Returns the simulator's live state by reference, so a change to the script or the records
  // applies without another boot.
  static platform::LoginState& Sim() { return platform::BriselLoginSim::Get().Data(); }

  static void Frames(int n, float dt = 1.0f / 30.0f) {
    for (int i = 0; i < n; ++i) {
      // Waiting for open transfers before each step keeps the number of frames an operation needs
      // independent of how fast the real HTTPS exchange runs.
      engine::WebRequest::WaitForTransfers();
      engine::Engine::Step(dt);
    }
  }
  // Gives up quietly after maxFrames, ten seconds of engine time by default, so callers must check
  // their result afterwards.
  template <class P>
  static void Until(P done, int maxFrames = 300) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
  }

  // The assertion leaves only this helper when it fails; the calling test carries on.
  void LogIn() {
    std::optional<bool> ok;
    Cloud().ShowBsLogin([&](bool success) { ok = success; });
    Until([&] { return ok.has_value(); });
    ASSERT_EQ(ok, true);
  }
  // Returns an empty optional if no answer comes within the frame limit, which compares unequal to
  // every state and so fails the caller's check.
  std::optional<RemoteGameSavingState> Upload() {
    std::optional<RemoteGameSavingState> state;
    Cloud().SyncDataToRemote([&](RemoteGameSavingState s, float) { state = s; });
    Until([&] { return state.has_value(); });
    return state;
  }
  std::optional<RemoteGameSavingState> Download() {
    std::optional<RemoteGameSavingState> state;
    Cloud().SyncDataToLocal([&](RemoteGameSavingState s, float) { state = s; });
    Until([&] { return state.has_value(); });
    return state;
  }
  // An empty string stands for an account record that has no cloud copy's id.
  std::string StoredId() { return Cloud().UserInfo()->BsFileId.value_or(""); }
  void AddCopy(const std::string& id, const std::string& body, int64_t time) {
    platform::CloudRecord r;
    r.id = id;
    r.lastUpdated = time;
    r.files["GameData"] = std::vector<uint8_t>(body.begin(), body.end());
    // The file is named in fileOrder as well as stored in the map, so the record's list and its
    // contents agree.
    r.fileOrder = {"GameData"};
    Sim().records.push_back(r);
  }

  std::unique_ptr<CloudHttpsServer> server;
};

TEST_F(CloudSaveAccountTest, UploadWritesANewCopyAndKeepsItsId) {
  Boot();
  LogIn();
  // This copy exists in the cloud, but its id is not the stored one, so the upload must leave it
  // alone and add a second record.
  AddCopy("old", "{}", 5);
  EXPECT_EQ(Upload(), RemoteGameSavingState::Success);
  const std::string id = StoredId();
  ASSERT_FALSE(id.empty());
  EXPECT_NE(id, "old");
  EXPECT_EQ(Sim().records.size(), 2u);
  // The stored id is written over on the next upload.
  EXPECT_EQ(Upload(), RemoteGameSavingState::Success);
  EXPECT_EQ(StoredId(), id);
  EXPECT_EQ(Sim().records.size(), 2u);
  // The account record holds the id.
  EXPECT_NE(ReadText(FileOf("FirebaseUserInfoPath")).find(id), std::string::npos);
}

TEST_F(CloudSaveAccountTest, UploadWithAnUnlistedIdWritesANewCopy) {
  Boot();
  LogIn();
  EXPECT_EQ(Upload(), RemoteGameSavingState::Success);
  const std::string first = StoredId();
  // The account record still holds the first id while the cloud no longer lists it, so the next
  // upload cannot write over that copy.
  Sim().records.clear();
  EXPECT_EQ(Upload(), RemoteGameSavingState::Success);
  EXPECT_NE(StoredId(), first);
  ASSERT_EQ(Sim().records.size(), 1u);
  EXPECT_EQ(Sim().records[0].id, StoredId());
}

TEST_F(CloudSaveAccountTest, RefusedUploadFailsAndKeepsTheIdAndASecondUploadIsDropped) {
  Boot();
  LogIn();
  EXPECT_EQ(Upload(), RemoteGameSavingState::Success);
  const std::string id = StoredId();
  Sim().script.saveFails = true;
  EXPECT_EQ(Upload(), RemoteGameSavingState::Failed);
  // A refused upload must not lose the id, or the next successful one would leave a duplicate copy
  // in the cloud.
  EXPECT_EQ(StoredId(), id);

  Sim().script.saveFails = false;
  int first = 0, second = 0;
  Cloud().SyncDataToRemote([&](RemoteGameSavingState, float) { ++first; });
  // No frame runs between the two calls, so the second arrives while the first is still busy. It
  // is dropped without any answer, not queued and not reported as failed.
  Cloud().SyncDataToRemote([&](RemoteGameSavingState, float) { ++second; });
  Until([&] { return first > 0; });
  // A few more frames give a late second callback the chance to show itself before the counts are
  // checked.
  Frames(5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(CloudSaveAccountTest, DownloadAppliesTheNewestCopy) {
  Boot();
  LogIn();
  Model().PropertySaveData->Diamond = 777;
  Model().SaveProperty();
  // The map is taken while Diamond is 777, and the local value is then saved as 5. Finding 777 at
  // the end therefore proves that the downloaded map was applied.
  const std::string map = Cloud().GetInternalDataJson();
  Model().PropertySaveData->Diamond = 5;
  Model().SaveProperty();
  AddCopy("older", "{\"PropertyPath\":\"{\\\"Diamond\\\":1}\"}", 3);
  AddCopy("newest", map, 9);
  // The newest copy, with time 9, sits between the other two, so neither the first nor the last
  // record listed is the right choice.
  AddCopy("negative", "{}", -1);

  EXPECT_EQ(Download(), RemoteGameSavingState::Success);
  EXPECT_EQ(StoredId(), "newest");
  EXPECT_EQ(Model().PropertySaveData->Diamond, 777);
  // After a successful download the writers stay held and the game stays paused under the sync's
  // own id, so the old state in memory cannot overwrite the new records.
  EXPECT_TRUE(Cloud().InLogout);
  EXPECT_EQ(Marovia::MaroviaManager::I().PauseOwner(), RemoteGameSavingManager::DataSyncPauseId);
}

TEST_F(CloudSaveAccountTest, FailedDownloadsChangeNoRecord) {
  struct Row {
    const char* what;
    const char* body;  // null: no copy listed
    int status;
  };
  const Row rows[] = {
      {"no cloud copy", nullptr, 200},
      {"an empty object", "{}", 200},
      {"not an object", "[1]", 200},
      {"fetch error", "{\"PropertyPath\":\"{}\"}", 500},
      {"a bad map", "{\"PropertyPath\":\"{\"}", 200},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Sim().records.clear();
    // Every row boots and logs in again, so a row does not start from the state an earlier one
    // left in the game.
    Boot();
    LogIn();
    // The record's text is read after the login and just before the download, so any difference
    // later comes from the download alone.
    const std::string property = ReadText(FileOf("PropertyPath"));
    if (row.body) AddCopy("copy", row.body, 1);
    if (row.status != 200)
      server->SetHandler([&](const httplib::Request&, httplib::Response& res) { res.status = row.status; });
    EXPECT_EQ(Download(), RemoteGameSavingState::Failed);
    EXPECT_EQ(ReadText(FileOf("PropertyPath")), property);
    // A failure must not leave the per-frame writers held, since the game goes on with its local
    // data.
    EXPECT_FALSE(Cloud().InLogout);
  }
}

TEST_F(CloudSaveAccountTest, OnlyHttpsAddressesAreFetched) {
  Boot();
  LogIn();
  Sim().script.fileBaseUrl = "http://127.0.0.1:1/files";
  AddCopy("copy", "{\"PropertyPath\":\"{}\"}", 1);
  server->Forget();
  EXPECT_EQ(Download(), RemoteGameSavingState::Failed);
  EXPECT_TRUE(server->Seen().empty());
  // The id of the chosen copy is not stored when its file could not be fetched.
  EXPECT_EQ(StoredId(), "");
}

TEST_F(CloudSaveAccountTest, DeleteWithoutCopiesDeletesTheLocalDataAndAnswersAfterHalfASecond) {
  Boot();
  LogIn();
  engine::PlayerPrefs::SetString(Marovia::InternalGameSavingManager::CurInternalGameSavingNameKey, "s1");
  engine::PlayerPrefs::SetString("ModifierInfoDataPath", "{}");
  Cloud().ResetManualUploadDT();
  // The account record must exist beforehand, or finding no saved keys at the end would prove
  // nothing.
  ASSERT_TRUE(std::filesystem::exists(FileOf("FirebaseUserInfoPath")));
  std::optional<bool> result;
  Cloud().DeleteAllData([&](bool ok) { result = ok; });
  // Six frames of 0.05 make 0.3 seconds, short of the half second; the next twenty bring the total
  // to 1.3 seconds.
  Frames(6, 0.05f);
  EXPECT_FALSE(result.has_value());
  Frames(20, 0.05f);
  EXPECT_EQ(result, true);
  EXPECT_TRUE(SavedKeys().empty());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("ModifierInfoDataPath"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(Marovia::InternalGameSavingManager::CurInternalGameSavingNameKey));
  // Deleting the data also signs the player out of the account library.
  EXPECT_FALSE(platform::BriselLoginSim::Get().Data().loggedIn);
}

TEST_F(CloudSaveAccountTest, DeleteRemovesEveryCopyAndFailsCleanly) {
  Boot();
  LogIn();
  AddCopy("a", "{}", 1);
  AddCopy("b", "{}", 2);
  Sim().script.deleteFails = true;
  std::optional<bool> result;
  Cloud().DeleteAllData([&](bool ok) { result = ok; });
  Until([&] { return result.has_value(); });
  EXPECT_EQ(result, false);
  // The local data survives when the cloud refuses the deletion, so the player loses nothing and
  // can try again.
  EXPECT_FALSE(SavedKeys().empty());

  Sim().script.deleteFails = false;
  // Without the reset, Until would see the earlier false and return before the second deletion had
  // answered.
  result.reset();
  Cloud().DeleteAllData([&](bool ok) { result = ok; });
  Until([&] { return result.has_value(); });
  EXPECT_EQ(result, true);
  EXPECT_TRUE(Sim().records.empty());
}

TEST_F(CloudSaveAccountTest, LoginAnnouncesItselfAndSavesTheAccount) {
  Boot();
  int announced = 0;
  Marovia::LNotificationCenter::I().Add(RemoteGameSavingManager::LoginSuccessEvent,
                                        std::function<void(const sys::Args&)>([&](const sys::Args&) { ++announced; }));
  LogIn();
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(std::filesystem::exists(FileOf("FirebaseUserInfoPath")));
  EXPECT_TRUE(Cloud().IsLogin());

  Sim().script.loginSucceeds = false;
  // Signing out first makes the next attempt a real login, which the script now refuses.
  Cloud().LogOut();
  std::optional<bool> ok;
  Cloud().ShowBsLogin([&](bool success) { ok = success; });
  Until([&] { return ok.has_value(); });
  EXPECT_EQ(ok, false);
  // The event belongs to successful logins only, so the refused one leaves the count at 1.
  EXPECT_EQ(announced, 1);
}

// Analytics read the account's id and e-mail from the account record: a sign-out clears them, and
// keeps the save's own marks for the next sign-in.
TEST_F(CloudSaveAccountTest, SigningOutClearsTheAccountsIdAndEmail) {
  Boot();
  LogIn();
  Cloud().UserInfo()->UserId = "u-17";
  Cloud().UserInfo()->Email = "sailor@example.com";
  Cloud().UserInfo()->BsFileId = "file-3";
  Cloud().LogOut();
  EXPECT_EQ(Cloud().GetUid(), "");
  EXPECT_EQ(Cloud().GetEmail(), "");
  // The file id has to survive the sign-out, because the next upload uses it to find the copy it
  // should write over.
  EXPECT_EQ(Cloud().UserInfo()->BsFileId, "file-3");
}

}  // namespace
}  // namespace cloudtest
