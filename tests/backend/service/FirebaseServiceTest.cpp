#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/BackendServerTest.h"
#include "backend/service/TaskFailures.h"
#include "backend/core/FirebaseAccountInfo.h"
#include "backend/core/FirebaseCore.h"
#include "backend/core/FirebaseExceptions.h"
#include "backend/core/FirebaseSettings.h"
#include "backend/core/IFakeFirebase.h"
#include "backend/core/MonoFirebase.h"
#include "backend/service/Extensions.h"
#include "backend/service/FirebaseService.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "runtime/text/Base64.h"

namespace {

using namespace FirebaseExt;
using namespace FirebaseExt::Service;
using backendtest::Answer;
using backendtest::FailureMessage;

// A token whose payload is `payload` (the signature is never looked at).
std::string Jwt(const std::string& payload) {
  std::string p = sys::Base64Encode(payload);
  for (char& c : p) c = c == '+' ? '-' : (c == '/' ? '_' : c);
  while (!p.empty() && p.back() == '=') p.pop_back();
  return "eyJhbGciOiJub25lIn0." + p + ".c2ln";
}

std::string TokenWithSecondsLeft(int64_t seconds) {
  return Jwt(R"({"sub":"u","exp":)" + std::to_string(Extensions::Timestamp() / 1000 + seconds) + "}");
}

template <class T>
engine::Task<void> Ignore(engine::Task<T> task) {
  co_await task;
}

// A provider that counts refresh requests and can answer one with a token.
class CountingProvider : public IFakeFirebase {
 public:
  void OnRefreshIdToken() override {
    ++refreshes;
    if (answer) FirebaseCore::CurrentMono()->PostAccountToken(*answer);
  }
  int refreshes = 0;
  std::optional<std::string> answer;
};

class FirebaseServiceTest : public backendtest::BackendServerTest {
 protected:
  void SetUp() override {
    BackendServerTest::SetUp();
    provider_ = std::make_shared<CountingProvider>();
    FirebaseCore::SetFake(provider_);
    FirebaseCore::SetCurrentAccountInfoCache(
        std::make_shared<FirebaseAccountInfo>("u 1/\xC3\xA9", "U", std::string(), std::string()));
    FirebaseCore::SetCurrentIdTokenCache(TokenWithSecondsLeft(3600));
    // Each preset marks its requests, so the server sees which one was applied.
    WebRequestParams::Default()->Headers.Set("X-Preset", "default");
    WebRequestParams::DefaultAssets()->Headers.Set("X-Preset", "assets");
    WebRequestParams::DefaultTexture()->Headers.Set("X-Preset", "texture");
  }
  static constexpr const char* kUid = "u%201%2F%C3%A9";
  std::shared_ptr<CountingProvider> provider_;
};

TEST_F(FirebaseServiceTest, EveryOperationAsTheServerSeesIt) {
  Entity::UpdateUserBookCommand named;
  named.Name = "n";
  Entity::UpdateUserProfile profile;
  profile.Name = "me";
  const std::string suffix = FirebaseSettings::Current().defaultBucketSuffix;
  struct Row {
    const char* what;
    std::function<engine::Task<void>()> start;
    std::string method, path, query;
    bool signedIn;
    std::string preset, contentType, body;
  };
  const std::string uid = kUid;
  const std::vector<Row> rows = {
      {"books", [] { return Ignore(FirebaseService::GetBooksAsync()); }, "GET", "/api/library/" + uid + "/books", "", true,
       "default", "", ""},
      {"create", [] { return Ignore(FirebaseService::CreateBookAsync("n", std::nullopt, "x", 2)); }, "PUT",
       "/api/library/" + uid + "/book", "", true, "default", "application/json", R"({"name":"n","version":2,"extends":"x"})"},
      {"create unnamed", [] { return Ignore(FirebaseService::CreateBookAsync(std::nullopt, "d", std::nullopt, 0)); },
       "PUT", "/api/library/" + uid + "/book", "", true, "default", "application/json",
       R"({"name":null,"version":0,"description":"d"})"},
      {"post book", [named] { return Ignore(FirebaseService::PostBookAsync("b/1", named, std::nullopt)); }, "POST",
       "/api/library/" + uid + "/book/b%2F1", "", true, "assets", "multipart/form-data", ""},
      {"delete book", [] { return Ignore(FirebaseService::DeleteBookAsync("b 2")); }, "DELETE",
       "/api/library/" + uid + "/book/b%202", "", true, "default", "", ""},
      {"post profile", [profile] { return Ignore(FirebaseService::PostUserProfilesAsync(profile)); }, "POST",
       "/api/users/" + uid, "", true, "texture", "multipart/form-data", ""},
      {"open info", [] { return Ignore(FirebaseService::PostUserOpenInfoAsync(R"({"a":1})")); }, "POST",
       "/api/users/open-info/" + uid, "", true, "default", "application/json", R"({"a":1})"},
      {"delete user", [] { return Ignore(FirebaseService::DeleteUserAsync()); }, "DELETE", "/api/users/delete-user/" + uid,
       "", true, "default", "", ""},
      {"profile", [] { return Ignore(FirebaseService::GetUserProfileAsync("x/y")); }, "GET", "/api/users/x%2Fy", "", false,
       "default", "", ""},
      {"profile by ext id", [] { return Ignore(FirebaseService::GetUserProfileFromExtAsync("e 1")); }, "GET",
       "/api/users/ext-id/e%201", "", false, "default", "", ""},
      {"profiles by ext ids", [] { return Ignore(FirebaseService::GetUserProfilesFromExtAsync({"a", "b&c"})); }, "GET",
       "/api/users/ext-ids", "ids=a&ids=b%26c", false, "default", "", ""},
      {"profiles by one ext id", [] { return Ignore(FirebaseService::GetUserProfilesFromExtAsync({"a"})); }, "GET",
       "/api/users/ext-ids", "ids=a", false, "default", "", ""},
      {"notify", [] { return Ignore(FirebaseService::PostNotifyAsync("f/1", "power", 3, "zh-CN", "t&k")); }, "POST",
       "/api/anonymous/ext-id/notify", "fcm=f%2F1&tk=t%26k&type=power&offset=3&language=zh-CN", false, "default", "", ""},
      {"open info file", [] { return Ignore(FirebaseService::GetUserOpenInfoAsync("u1")); }, "GET",
       "/v0/b/project-id" + suffix + "/o/users%2Finfos%2Fu1", "alt=media", false, "default", "", ""},
      {"avatar", [] { return Ignore(FirebaseService::RequestUserAvatarAsync("u1", true)); }, "GET",
       "/v0/b/project-id" + suffix + "/o/users%2Fphotos%2Fu1", "alt=media", false, "texture", "", ""},
  };
  const std::string token = *FirebaseCore::CurrentIdTokenCache();
  for (const auto& r : rows) {
    const size_t before = Seen().size();
    auto task = r.start();
    Await(task);
    const auto seen = Seen();
    ASSERT_EQ(seen.size(), before + 1) << r.what;
    const auto& s = seen.back();
    EXPECT_EQ(s.method, r.method) << r.what;
    EXPECT_EQ(s.path, r.path) << r.what;
    EXPECT_EQ(s.query, r.query) << r.what;
    EXPECT_EQ(s.Header("x-token"), r.signedIn ? token : "") << r.what;
    EXPECT_EQ(s.Header("X-Preset"), r.preset) << r.what;
    EXPECT_EQ(s.Header("Content-Type").substr(0, r.contentType.size()), r.contentType) << r.what;
    if (r.contentType.empty()) {
      EXPECT_FALSE(s.HasHeader("Content-Type")) << r.what;
    }
    if (!r.body.empty() || r.contentType.empty()) {
      EXPECT_EQ(s.body, r.body) << r.what;
    }
  }
  EXPECT_EQ(provider_->refreshes, 0);
  const auto seen = Seen();
  EXPECT_EQ(seen[3].files.find("command")->second.content, R"({"name":"n"})");
  EXPECT_EQ(seen[5].files.find("name")->second.content, "me");
}

TEST_F(FirebaseServiceTest, AnswersAreReadIntoTheirRecords) {
  SetAnswer({200, R"({"result":[{"id":"b1","name":"N","version":1,"files":[{"name":"f","length":3}]}],"code":200,"message":""})"});
  auto books = FirebaseService::GetBooksAsync();
  Await(books);
  ASSERT_TRUE(books.IsCompletedSuccessfully());
  ASSERT_EQ(books.Result().Result->size(), 1u);
  EXPECT_EQ(books.Result().Result->at(0).Files.at(0).Length, 3);

  SetAnswer({200, R"({"result":{"e1":{"uid":"u1","extId":"e1"},"e2":{"uid":"u2","extId":"e2"}},"code":200})"});
  auto profiles = FirebaseService::GetUserProfilesFromExtAsync({"e1", "e2"});
  Await(profiles);
  ASSERT_TRUE(profiles.IsCompletedSuccessfully());
  EXPECT_EQ(profiles.Result().Result->Count(), 2u);
  EXPECT_EQ(profiles.Result().Result->At(std::string("e2")).Uid, "u2");

  SetAnswer({200, "plain text", "text/plain"});
  auto info = FirebaseService::GetUserOpenInfoAsync("u1");
  Await(info);
  EXPECT_EQ(info.Result(), "plain text");

  SetAnswer({500, "down", "text/plain"});
  auto failed = FirebaseService::DeleteUserAsync();
  Await(failed);
  EXPECT_EQ(FailureMessage<NetworkException>(failed).substr(0, 8), "Origin: ");
}

TEST_F(FirebaseServiceTest, AFreshTokenIsReusedAndAStaleOneRefreshed) {
  auto fresh = FirebaseService::RequestUserIdToken();
  ASSERT_TRUE(fresh.IsCompletedSuccessfully());
  EXPECT_EQ(fresh.Result(), FirebaseCore::CurrentIdTokenCache());
  EXPECT_EQ(provider_->refreshes, 0);

  // 599 s left: a refresh is asked for, and the same token, still cached after the first wait, is
  // what comes back.
  const std::string stale = TokenWithSecondsLeft(599);
  FirebaseCore::SetCurrentIdTokenCache(stale);
  auto refreshed = FirebaseService::RequestUserIdToken();
  EXPECT_EQ(provider_->refreshes, 1);
  for (int i = 0; i < 3; ++i) engine::Engine::Step(0.25f);
  EXPECT_FALSE(refreshed.IsCompleted());
  engine::Engine::Step(0.25f);
  engine::Engine::Step(0.25f);
  ASSERT_TRUE(refreshed.IsCompletedSuccessfully());
  EXPECT_EQ(refreshed.Result(), stale);

  // A provider that answers at once: the new token is used by the operation.
  FirebaseCore::SetCurrentIdTokenCache(std::nullopt);
  const std::string issued = TokenWithSecondsLeft(3600);
  provider_->answer = issued;
  auto books = FirebaseService::GetBooksAsync();
  Await(books, 0.25f);
  EXPECT_EQ(LastSeen().Header("x-token"), issued);
}

TEST_F(FirebaseServiceTest, WithoutAnyTokenSignedInOperationsFailAfterFiveWaits) {
  FirebaseCore::SetFake(std::make_shared<NullFakeFirebase>());
  FirebaseCore::SetCurrentIdTokenCache(std::nullopt);
  auto books = FirebaseService::GetBooksAsync();
  auto token = FirebaseService::RequestUserIdToken();
  for (int i = 0; i < 19; ++i) engine::Engine::Step(0.25f);  // 4.75 s
  EXPECT_FALSE(books.IsCompleted());
  for (int i = 0; i < 2; ++i) engine::Engine::Step(0.25f);
  ASSERT_TRUE(books.IsFaulted());
  EXPECT_EQ(FailureMessage<NullTokenException>(books), "Require user id token failed.");
  ASSERT_TRUE(token.IsCompletedSuccessfully());
  EXPECT_EQ(token.Result(), std::nullopt);
  EXPECT_TRUE(Seen().empty());
}

TEST_F(FirebaseServiceTest, NothingToSendCompletesAtOnceWithoutAToken) {
  FirebaseCore::SetFake(std::make_shared<NullFakeFirebase>());
  FirebaseCore::SetCurrentIdTokenCache(std::nullopt);
  auto book = FirebaseService::PostBookAsync("b", Entity::UpdateUserBookCommand(), std::vector<Entity::PaperFile>{});
  auto profile = FirebaseService::PostUserProfilesAsync(Entity::UpdateUserProfile());
  for (const auto* task : {&book, &profile}) {
    ASSERT_TRUE(task->IsCompletedSuccessfully());
    EXPECT_TRUE(task->Result().Success());
    EXPECT_EQ(task->Result().Code, 200);
    EXPECT_EQ(task->Result().Result, true);
    EXPECT_EQ(task->Result().Message, "");
  }
  Settle();
  EXPECT_TRUE(Seen().empty());
}

TEST_F(FirebaseServiceTest, VerifyJwtTreatsMalformedAndShortLivedTokensAsStale) {
  const struct {
    std::optional<std::string> token;
    bool fresh;
  } rows[] = {
      {std::nullopt, false},
      {"a.b", false},
      {"a.%%%.c", false},
      {"a." + sys::Base64Encode(std::string("not json")) + ".c", false},
      {Jwt(R"({"sub":"u"})"), false},
      {Jwt(R"({"exp":"soon"})"), false},
      {Jwt("null"), false},
      {TokenWithSecondsLeft(599), false},
      {TokenWithSecondsLeft(600), true},
      {TokenWithSecondsLeft(100000), true},
      {TokenWithSecondsLeft(600) + ".extra", true},
  };
  for (const auto& r : rows) EXPECT_EQ(FirebaseService::VerifyJwt(r.token), r.fresh) << r.token.value_or("(absent)");
}

TEST_F(FirebaseServiceTest, BadNotifyArgumentsAreRefusedInOrderBeforeAnyRequest) {
  const struct {
    std::optional<std::string> fcm;
    const char* type;
    int32_t offset;
    const char* message;
  } rows[] = {
      {"", "Power", 0, "Bad type: Power."},
      {"", "gift", 1, "Bad type: gift."},
      {"", "power", 0, "Bad offset: 0."},
      {"", "reward", -5, "Bad offset: -5."},
      {"", "recall", 1, "Bad fcm token."},
      {std::nullopt, "recall", 1, "Bad fcm token."},
  };
  for (const auto& r : rows) {
    try {
      (void)FirebaseService::PostNotify(r.fcm, r.type, r.offset, "en", "t");
      ADD_FAILURE() << "no error for " << r.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), r.message);
    }
    EXPECT_THROW((void)FirebaseService::PostNotifyAsync(r.fcm, r.type, r.offset, "en", "t"), std::invalid_argument);
  }
  try {
    (void)FirebaseService::GetUserProfilesFromExt({});
    ADD_FAILURE() << "no error for no ids";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Ext ids is empty.");
  }
  Settle();
  EXPECT_TRUE(Seen().empty());
}

TEST_F(FirebaseServiceTest, StorageAddressesNameTheProjectsBucket) {
  const auto& s = FirebaseSettings::Current();
  const std::string endpoint = s.storageDownloadEndpoint;
  EXPECT_EQ(FirebaseService::GetUserAvatarUrl("u1"),
            endpoint + "project-id" + s.defaultBucketSuffix + "/o/users%2Fphotos%2Fu1?alt=media");
  EXPECT_EQ(FirebaseService::GetUserOpenInfoUrl("a/b c"),
            endpoint + "project-id" + s.defaultBucketSuffix + "/o/users%2Finfos%2Fa%2Fb%20c?alt=media");
  FirebaseCore::SetProjectId(s.makerProjectId);
  EXPECT_EQ(FirebaseService::GetUserAvatarUrl("u1"), endpoint + s.makerBucket + "/o/users%2Fphotos%2Fu1?alt=media");
  std::string query = "?";
  FirebaseService::MargeUrlParams(query, 1, "n", int64_t{7});
  FirebaseService::MargeUrlParams(query, 1, "v", std::vector<int32_t>{1, 2});
  EXPECT_EQ(query, "?n=7&v=1&v=2");
}

TEST_F(FirebaseServiceTest, BookUploadSendsTheCommandThenEachFileWithProgress) {
  Entity::UpdateUserBookCommand command;
  command.Version = 4;
  const std::vector<uint8_t> png = {137, 80, 78, 71, 13, 10, 26, 10, 0};
  const std::vector<Entity::PaperFile> files = {Entity::PaperFile::CreateFromData("save.json", {'{', '}'}),
                                                Entity::PaperFile::CreateFromData("shot.png", png)};
  int calls = 0;
  bool lastSawDone = false;
  auto task = FirebaseService::PostBookAsync("b1", command, files, [&](WebRequestRoutine<bool>& r) {
    ++calls;
    lastSawDone = r.Async->Request()->isDone();
  });
  EXPECT_EQ(calls, 1);
  Settle(0.25f);
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(calls, 1);
  Settle(0.25f);  // half a second after the start: the last report
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(lastSawDone);
  const auto seen = LastSeen();
  ASSERT_EQ(seen.files.size(), 3u);
  EXPECT_EQ(seen.files.find("command")->second.content, R"({"version":4})");
  const auto& save = seen.files.find("sync-save")->second;
  EXPECT_EQ(save.filename, "save.json");
  EXPECT_EQ(save.content_type, "application/json");
  EXPECT_EQ(save.content, "{}");
  const auto& shot = seen.files.find("sync-shot")->second;
  EXPECT_EQ(shot.filename, "shot.png");
  EXPECT_EQ(shot.content_type, "image/png");
  EXPECT_EQ(shot.content, std::string(png.begin(), png.end()));
}

TEST_F(FirebaseServiceTest, BookFilesAreReadFromTheirPathsAndReadFailuresFailTheUpload) {
  const std::string path = TempDir().string() + "/notes.txt";
  ASSERT_TRUE(engine::FileSystem::WriteAllText(path, "hello"));
  auto sent = FirebaseService::PostBookAsync("b1", Entity::UpdateUserBookCommand(),
                                             std::vector<Entity::PaperFile>{Entity::PaperFile::CreateFromFile(path)});
  Await(sent);
  ASSERT_TRUE(sent.IsCompletedSuccessfully());
  EXPECT_EQ(LastSeen().files.find("command")->second.content, "{}");
  EXPECT_EQ(LastSeen().files.find("sync-notes")->second.content, "hello");
  const size_t requests = Seen().size();

  auto missing = FirebaseService::PostBookAsync(
      "b1", Entity::UpdateUserBookCommand(),
      std::vector<Entity::PaperFile>{Entity::PaperFile::CreateFromFile(TempDir().string() + "/gone.bin")});
  auto nothing = FirebaseService::PostBookAsync(
      "b1", Entity::UpdateUserBookCommand(),
      std::vector<Entity::PaperFile>{Entity::PaperFile("x.bin", std::nullopt, std::nullopt, std::nullopt)});
  Settle();
  EXPECT_TRUE(missing.IsFaulted());
  EXPECT_EQ(FailureMessage<RequestStateException>(nothing), "File read error: ");
  EXPECT_EQ(Seen().size(), requests);
}

TEST_F(FirebaseServiceTest, AProfilePhotoThatCannotBeReadFailsTheUpdate) {
  Entity::UpdateUserProfile update;
  update.Name = "n";
  update.AvatarFilePath = TempDir().string() + "/none.png";
  auto task = FirebaseService::PostUserProfilesAsync(update);
  Settle();
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_TRUE(Seen().empty());
}

}  // namespace
