#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/BackendServerTest.h"
#include "backend/core/FirebaseCore.h"
#include "backend/core/FirebaseExceptions.h"
#include "backend/entity/UserProfile.h"
#include "backend/service/Extensions.h"
#include "backend/service/JsonAuthWebRequest.h"
#include "backend/service/JsonWebRequest.h"
#include "backend/service/ResponseResult.h"
#include "backend/service/TextWebRequestAsyncOperationWaiter.h"
#include "backend/service/TextureWebRequestAsyncOperationWaiter.h"
#include "backend/service/WebRequestParams.h"
#include "backend/service/WebRequestRoutine.h"
#include "engine/core/Engine.h"
#include "engine/web/WebRequest.h"
#include "runtime/core/NotSupportedException.h"
#include "runtime/json/JsonError.h"
#include "runtime/text/FormatError.h"

namespace {

using namespace FirebaseExt;
using namespace FirebaseExt::Service;
using backendtest::Answer;

// The error a task failed with, rethrown as T (null when it failed otherwise or did not fail).
template <class E, class T>
std::unique_ptr<E> FailureOf(const engine::Task<T>& task) {
  if (!task.IsFaulted()) return nullptr;
  try {
    std::rethrow_exception(task.Exception());
  } catch (const E& e) {
    return std::make_unique<E>(e);
  } catch (...) {
  }
  return nullptr;
}

template <class E>
bool InnerIs(const FirebaseError& e) {
  if (!e.InnerException()) return false;
  try {
    std::rethrow_exception(e.InnerException());
  } catch (const E&) {
    return true;
  } catch (...) {
  }
  return false;
}

class WebRequestLayerTest : public backendtest::BackendServerTest {
 protected:
  std::shared_ptr<engine::WebRequest> Get(const std::string& path = "/thing") {
    auto request = Extensions::NewWebRequest(BaseUrl() + path, "GET");
    request->SetDownloadBuffer();
    return request;
  }
};

TEST_F(WebRequestLayerTest, PresetsAreSharedObjectsWithTheirTimeOuts) {
  EXPECT_EQ(WebRequestParams::DefaultAssets()->Timeout, 180);
  EXPECT_EQ(WebRequestParams::Default()->Timeout, 30);
  EXPECT_EQ(WebRequestParams::DefaultTexture()->Timeout, 60);
  EXPECT_TRUE(WebRequestParams::Default()->UseHttpContinue);
  EXPECT_EQ(WebRequestParams().Timeout, 180);
  WebRequestParams::Default()->Headers.Set("X-Shared", "1");
  EXPECT_EQ(WebRequestParams::Default()->Headers.Count(), 1u);
}

TEST_F(WebRequestLayerTest, ParametersApplyInOrderAndOptionalValuesOnlyWhenSet) {
  auto request = engine::WebRequest::Create("https://127.0.0.1/x", "GET");
  request->SetRequestHeader("x-token", "from-before");
  WebRequestParams params(12);
  params.UseHttpContinue = false;
  params.Headers.Set("B", "2");
  params.Headers.Set("X-Token", "from-params");
  params.Headers.Set("A", "1");
  params.SetParamsToWebRequest(*request);
  EXPECT_EQ(request->timeout(), 12);
  EXPECT_FALSE(request->useHttpContinue());
  const std::vector<std::pair<std::string, std::string>> expected = {{"x-token", "from-params"}, {"B", "2"}, {"A", "1"}};
  EXPECT_EQ(request->requestHeaders(), expected);
  EXPECT_EQ(request->redirectLimit(), engine::WebRequest::DefaultRedirectLimit);
  EXPECT_TRUE(request->disposeDownloadHandlerOnDispose);
  params.RedirectLimit = 0;
  params.DisposeDownloadHandlerOnDispose = false;
  params.SetParamsToWebRequest(*request);
  EXPECT_EQ(request->redirectLimit(), 0);
  EXPECT_FALSE(request->disposeDownloadHandlerOnDispose);
  EXPECT_TRUE(request->disposeUploadHandlerOnDispose);
}

TEST_F(WebRequestLayerTest, TextJsonAndEnvelopeAnswersAreRead) {
  SetAnswer({200, R"({"result":{"uid":"u1","extId":"e1","name":"N","state":2,"bio":null,"createdAt":7},"code":200,"message":"ok"})"});
  auto json = std::make_shared<JsonAuthWebRequest<Entity::UserProfile>>(Get());
  auto text = std::make_shared<TextWebRequestAsyncOperationWaiter>(Get());
  auto task = json->Task();
  Await(task);
  Await(text->Task());
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  const auto& envelope = task.Result();
  EXPECT_TRUE(envelope.Success());
  EXPECT_EQ(envelope.Message, "ok");
  ASSERT_TRUE(envelope.Result);
  EXPECT_EQ(envelope.Result->ExtId, "e1");
  EXPECT_EQ(envelope.Result->Bio, std::nullopt);
  EXPECT_EQ(text->Task().Result().substr(0, 10), R"({"result":)");
  EXPECT_EQ(text->Status(), engine::TaskStatus::Succeeded);
}

TEST_F(WebRequestLayerTest, FailuresArriveAsNetworkExceptions) {
  struct Row {
    const char* what;
    Answer answer;
    bool envelope;  // JsonAuthWebRequest, else JsonWebRequest of an envelope
    int64_t code;
    std::string response;
    std::string messageFragment;
    enum { None, Json, Reader } inner;
  };
  const Row rows[] = {
      {"404 with a one-letter body", {404, "x", "text/plain"}, true, 404, "x", ", Response: x.", Row::None},
      {"empty 200 body", {200, "", "text/plain"}, false, 200, "", "Json string is bad. ", Row::Json},
      {"JSON null body", {200, "null"}, true, 200, "", "Json string is bad. null", Row::Json},
      {"envelope without code", {200, R"({"result":true,"message":""})"}, true, 200, "", "code", Row::Reader},
      {"malformed JSON", {200, "{\"code\":"}, true, 200, "", "", Row::Reader},
      {"wrong result type", {200, R"({"result":"yes","code":200})"}, true, 200, "", "result", Row::Reader},
  };
  for (const auto& r : rows) {
    SetAnswer(r.answer);
    engine::Task<ResponseResult<bool>> task = r.envelope ? std::make_shared<JsonAuthWebRequest<bool>>(Get())->Task()
                                                         : std::make_shared<JsonWebRequest<ResponseResult<bool>>>(Get())->Task();
    Await(task);
    auto e = FailureOf<NetworkException>(task);
    ASSERT_NE(e, nullptr) << r.what;
    EXPECT_EQ(e->ResponseCode, r.code) << r.what;
    EXPECT_EQ(e->ResponseMessage, r.response) << r.what;
    const std::string message = e->what();
    EXPECT_EQ(message.rfind("Origin: ", 0), 0u) << r.what << ": " << message;
    EXPECT_NE(message.find(r.messageFragment), std::string::npos) << r.what << ": " << message;
    if (r.inner == Row::None) {
      EXPECT_FALSE(e->InnerException()) << r.what;
    } else if (r.inner == Row::Json) {
      EXPECT_TRUE(InnerIs<JsonException>(*e)) << r.what;
    } else {
      EXPECT_TRUE(InnerIs<sys::JsonError>(*e)) << r.what;
    }
  }
}

TEST_F(WebRequestLayerTest, Code401InTheEnvelopeEmptiesTheTokenCacheButHttp401DoesNot) {
  FirebaseCore::SetCurrentIdTokenCache("kept");
  SetAnswer({401, R"({"result":null,"code":401,"message":"expired"})"});
  auto http401 = std::make_shared<JsonAuthWebRequest<bool>>(Get())->Task();
  Await(http401);
  auto e = FailureOf<NetworkException>(http401);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ResponseCode, 401);
  EXPECT_EQ(FirebaseCore::CurrentIdTokenCache(), "kept");

  SetAnswer({200, R"({"result":null,"code":401,"message":"expired"})"});
  auto envelope401 = std::make_shared<JsonAuthWebRequest<bool>>(Get())->Task();
  Await(envelope401);
  ASSERT_TRUE(envelope401.IsCompletedSuccessfully());
  EXPECT_FALSE(envelope401.Result().Success());
  EXPECT_EQ(envelope401.Result().Result, std::nullopt);
  EXPECT_EQ(envelope401.Result().Message, "expired");
  EXPECT_EQ(FirebaseCore::CurrentIdTokenCache(), std::nullopt);
}

TEST_F(WebRequestLayerTest, SuccessIsTheTwoHundredRange) {
  for (auto [code, success] : {std::pair{199, false}, {200, true}, {299, true}, {300, false}, {401, false}}) {
    EXPECT_EQ(ResponseResult<bool>(true, code).Success(), success) << code;
  }
  EXPECT_EQ(ResponseResult<bool>(true, 200, "m").ToString(), "Result: True, Code: 200, Message: m");
  EXPECT_EQ(ResponseResult<std::string>().ToString(), "Result: , Code: 0, Message: ");
}

TEST_F(WebRequestLayerTest, CancelBeforeTheAnswerCancelsAndAfterItChangesNothing) {
  HoldAnswers();
  auto waiter = std::make_shared<JsonAuthWebRequest<bool>>(Get());
  auto task = waiter->Task();
  engine::Engine::Step(0.02f);
  waiter->Cancel();
  EXPECT_TRUE(task.IsCanceled());
  Release();
  Settle();
  Settle();
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_EQ(waiter->Request()->result(), engine::WebRequestResult::ConnectionError);

  auto done = std::make_shared<JsonAuthWebRequest<bool>>(Get());
  Await(done->Task());
  ASSERT_TRUE(done->Task().IsCompletedSuccessfully());
  done->Cancel();
  EXPECT_TRUE(done->Task().IsCompletedSuccessfully());
  EXPECT_TRUE(done->Task().Result().Result.value_or(false));
}

TEST_F(WebRequestLayerTest, ProgressIsReportedAtOnceEveryHalfSecondAndAtTheEnd) {
  HoldAnswers();
  int calls = 0;
  bool sawDone = false;
  auto waiter = std::make_shared<JsonAuthWebRequest<bool>>(Get());
  auto routine = std::make_shared<WebRequestRoutine<bool>>(waiter, [&](WebRequestRoutine<bool>& r) {
    ++calls;
    sawDone = r.Async->Request()->isDone();
  });
  routine->StartRoutine();
  EXPECT_EQ(calls, 1);
  for (int i = 0; i < 4; ++i) engine::Engine::Step(0.25f);  // 0.5 s and 1.0 s
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(sawDone);
  Release();
  Settle(0.25f);  // 1.25 s: the answer arrives
  Settle(0.25f);  // 1.5 s: the last report
  EXPECT_EQ(calls, 4);
  EXPECT_TRUE(sawDone);
  for (int i = 0; i < 4; ++i) engine::Engine::Step(0.25f);
  EXPECT_EQ(calls, 4);
  EXPECT_FALSE(routine->RoutineEnumerator.IsRunning());

  int late = 0;
  auto finished = std::make_shared<WebRequestRoutine<bool>>(waiter, [&](WebRequestRoutine<bool>&) { ++late; });
  finished->StartRoutine();
  for (int i = 0; i < 4; ++i) engine::Engine::Step(0.25f);
  EXPECT_EQ(late, 1);
}

TEST_F(WebRequestLayerTest, RoutinesNeedTheReceiver) {
  auto waiter = std::make_shared<JsonAuthWebRequest<bool>>(Get());
  auto routine = std::make_shared<WebRequestRoutine<bool>>(waiter, nullptr);
  FirebaseCore::SetCurrentMono(nullptr);
  EXPECT_THROW(routine->StartRoutine(), sys::NotSupportedException);
  EXPECT_THROW(routine->StopRoutine(), sys::NotSupportedException);
  Await(waiter->Task());
}

TEST_F(WebRequestLayerTest, PicturesAreSizedFromTheirHeadersAndOtherBytesFail) {
  std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                    std::string("\0\0\0\x03\0\0\0\x02", 8) + "rest";
  SetAnswer({200, png, "image/png"});
  auto request = Extensions::NewWebRequest(BaseUrl() + "/avatar", "GET");
  request->SetDownloadTexture(false);
  auto picture = std::make_shared<TextureWebRequestAsyncOperationWaiter>(request)->Task();
  Await(picture);
  ASSERT_TRUE(picture.IsCompletedSuccessfully());
  ASSERT_TRUE(picture.Result());
  EXPECT_EQ(picture.Result()->width(), 3);
  EXPECT_EQ(picture.Result()->height(), 2);

  SetAnswer({200, "not a picture", "image/png"});
  auto bad = Extensions::NewWebRequest(BaseUrl() + "/avatar", "GET");
  bad->SetDownloadTexture(true);
  auto failed = std::make_shared<TextureWebRequestAsyncOperationWaiter>(bad)->Task();
  Await(failed);
  auto e = FailureOf<NetworkException>(failed);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(bad->result(), engine::WebRequestResult::DataProcessingError);
  EXPECT_EQ(e->ResponseCode, 200);
}

TEST_F(WebRequestLayerTest, DecodeBase64UrlMapsTheAlphabetAndPads) {
  const struct {
    const char* text;
    std::vector<uint8_t> bytes;
  } rows[] = {
      {"-_8", {0xFB, 0xFF}},
      {"AQ", {0x01}},
      {"AQI", {0x01, 0x02}},
      {"AQID", {0x01, 0x02, 0x03}},
      {"", {}},
  };
  for (const auto& r : rows) EXPECT_EQ(Extensions::DecodeBase64Url(r.text), r.bytes) << r.text;
  for (const char* bad : {"abcde", "A", "a*cd", "ab cd", "ab=c"}) {
    EXPECT_THROW(Extensions::DecodeBase64Url(bad), sys::FormatError) << bad;
  }
}

TEST_F(WebRequestLayerTest, TimestampIsUnixMillisecondsOfTheClock) {
  // The fixture's clock stands at 2026-03-14T09:26:53Z.
  EXPECT_EQ(Extensions::Timestamp(), int64_t{1773480413} * 1000);
}

}  // namespace
