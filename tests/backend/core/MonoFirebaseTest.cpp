#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/core/FirebaseCore.h"
#include "backend/core/FirebaseMessage.h"
#include "backend/core/MonoFirebase.h"
#include "backend/core/RecordingCallback.h"
#include "engine/app/RuntimeInitialize.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace {

using FirebaseExt::FirebaseAccount;
using FirebaseExt::FirebaseCore;
using FirebaseExt::FirebaseMessage;
using FirebaseExt::MonoFirebase;

class MonoFirebaseTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::RuntimeInitialize::RunBeforeSceneLoad();
    callback_ = std::make_shared<backendtest::RecordingCallback>();
  }
  static void Send(const std::string& method, const std::string& text) {
    engine::Engine::SendMessage(FirebaseCore::Name, method, text);
    engine::Engine::Step(0.02f);
  }
  std::shared_ptr<backendtest::RecordingCallback> callback_;
};

TEST_F(MonoFirebaseTest, TheStartUpHookMakesOneReceiverKeptAcrossScenes) {
  const auto names = engine::RuntimeInitialize::BeforeSceneLoadNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "MonoFirebaseInit"), 1);
  MonoFirebase* mono = FirebaseCore::CurrentMono();
  engine::GameObject* go = engine::GameObject::Find(FirebaseCore::Name);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetComponent<MonoFirebase>(), mono);
  MonoFirebase::Init();  // a second start-up keeps the one receiver
  EXPECT_EQ(FirebaseCore::CurrentMono(), mono);
  engine::Scene::UnloadAll();
  engine::Engine::Step(0.02f);
  EXPECT_EQ(FirebaseCore::CurrentMono(), mono);
  EXPECT_EQ(engine::GameObject::Find(FirebaseCore::Name), go);
}

TEST_F(MonoFirebaseTest, NativeHandlersReachTheCallbackThroughEngineMessages) {
  const struct {
    const char* method;
    const char* text;
    std::vector<std::string> calls;
  } rows[] = {
      {"OnLoginFailed", "no network", {"LoginFailed no network"}},
      {"OnLoginCancel", "closed", {"LoginCancel closed"}},
      {"OnLoginSuccessful", "google.com", {"LoginSuccessful Google"}},
      {"OnLoginSuccessful", "facebook.com", {"LoginSuccessful Facebook"}},
      {"OnLoginSuccessful", "apple.com", {"LoginSuccessful Apple"}},
      {"OnLoginSuccessful", "Apple.com", {"LoginSuccessful Unknown"}},
      {"OnLoginSuccessful", "", {"LoginSuccessful Unknown"}},
      {"OnAccountToken", "t.o.k", {"AccountToken t.o.k"}},
      {"OnMessage", "{}", {"Message"}},
      {"OnMessage", "null", {}},
  };
  FirebaseCore::SetCallback(callback_);
  for (const auto& r : rows) {
    callback_->calls.clear();
    Send(r.method, r.text);
    EXPECT_EQ(callback_->calls, r.calls) << r.method << " " << r.text;
  }
  EXPECT_EQ(FirebaseCore::CurrentIdTokenCache(), "t.o.k");
  ASSERT_EQ(callback_->messages.size(), 1u);
  const FirebaseMessage& empty = *callback_->messages[0];
  EXPECT_EQ(empty.Data.Count(), 0u);
  EXPECT_EQ(empty.MessageId, std::nullopt);
  EXPECT_EQ(empty.To, std::nullopt);
  EXPECT_EQ(empty.Ttl, 0);
  EXPECT_EQ(empty.SentTime, 0);
}

TEST_F(MonoFirebaseTest, TokenIsCachedWithoutACallback) {
  FirebaseCore::SetCurrentIdTokenCache("old");
  Send("OnAccountToken", "new");
  EXPECT_EQ(FirebaseCore::CurrentIdTokenCache(), "new");
}

TEST_F(MonoFirebaseTest, MalformedMessageIsLoggedAndTheReceiverGoesOn) {
  FirebaseCore::SetCallback(callback_);
  engine::Debug::ClearCaptured();
  Send("OnMessage", "{\"message_id\":");
  EXPECT_TRUE(callback_->calls.empty());
  EXPECT_FALSE(engine::Debug::Captured().empty());
  Send("OnMessage", R"({"message_id":"m1","ttl":5,"sent_time":1700000000123,"data":{"k":"v"},"extra":1})");
  ASSERT_EQ(callback_->messages.size(), 1u);
  EXPECT_EQ(callback_->messages[0]->MessageId, "m1");
  EXPECT_EQ(callback_->messages[0]->SentTime, 1700000000123);
  EXPECT_EQ(callback_->messages[0]->Data.Count(), 1u);
}

TEST_F(MonoFirebaseTest, PostMessageDeliversAnEqualDistinctRecord) {
  FirebaseCore::SetCallback(callback_);
  FirebaseMessage posted("id", "type", "sender", "/topics/all", std::nullopt, 60, 42);
  posted.Data.Add("a", "1");
  posted.Data.Add("b", "2");
  FirebaseCore::CurrentMono()->PostMessage(posted);
  ASSERT_EQ(callback_->messages.size(), 1u);
  const auto& got = callback_->messages[0];
  EXPECT_NE(got.get(), &posted);
  EXPECT_EQ(sys::ToJsonString(*got), sys::ToJsonString(posted));
  EXPECT_EQ(got->Data["b"], "2");
  EXPECT_EQ(got->ToString(),
            "MessageId: id, MessageType: type, SenderId: sender, From: /topics/all, To: , "
            "Data: {\"a\":\"1\",\"b\":\"2\"}, Ttl: 60, SentTime: 42");
}

TEST_F(MonoFirebaseTest, LoginSuccessfulMapsThroughProviderIds) {
  FirebaseCore::SetCallback(callback_);
  MonoFirebase* mono = FirebaseCore::CurrentMono();
  mono->LoginSuccessful(FirebaseAccount::Unknown);
  mono->LoginSuccessful(FirebaseAccount::Apple);
  mono->PostLoginFailed("f");
  mono->PostLoginCancel("c");
  mono->PostAccountToken("tok");
  EXPECT_EQ(callback_->calls, (std::vector<std::string>{"LoginSuccessful Unknown", "LoginSuccessful Apple", "LoginFailed f",
                                                         "LoginCancel c", "AccountToken tok"}));
  callback_->calls.clear();
  try {
    mono->LoginSuccessful(static_cast<FirebaseAccount>(4));
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("'account'"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find('4'), std::string::npos) << e.what();
  }
  EXPECT_THROW(mono->LoginSuccessful(static_cast<FirebaseAccount>(-1)), std::out_of_range);
  EXPECT_TRUE(callback_->calls.empty());
}

}  // namespace
