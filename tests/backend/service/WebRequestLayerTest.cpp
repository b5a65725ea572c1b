/*
 * Checks the rules between a raw web request and the typed result a caller sees. Parameter objects
 * are applied to a request first; a waiter then turns the server's answer into a task that
 * succeeds, fails with a NetworkException or is cancelled. The envelope inside a body has its own
 * code, which is judged separately from the HTTP status and can empty the shared token cache. Most
 * tests set the server's answer before creating the waiter and await the task before looking at
 * its outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/BackendServerTest.h"
#include "backend/service/TaskFailures.h"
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
#include "runtime/json/JsonConvert.h"
#include "runtime/json/JsonError.h"
#include "runtime/text/FormatError.h"

namespace {

using namespace FirebaseExt;
using namespace FirebaseExt::Service;
using backendtest::Answer;
using backendtest::FailureOf;
using backendtest::InnerIs;

class WebRequestLayerTest : public backendtest::BackendServerTest {
 protected:
  std::shared_ptr<engine::WebRequest> Get(const std::string& path = "/thing") {
    auto request = Extensions::NewWebRequest(BaseUrl() + path, "GET");
    request->SetDownloadBuffer();
    return request;
  }
};

// Default() hands out the same object each time: the header set through one call is counted
// through the next. Changing a preset therefore changes it for later callers too.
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
  // Header names are compared without regard to case. The later "X-Token" replaces the value, but
  // the entry keeps its first spelling and its place at the front.
  request->SetRequestHeader("x-token", "from-before");
  WebRequestParams params(12);
  params.UseHttpContinue = false;
  params.Headers.Set("B", "2");
  params.Headers.Set("X-Token", "from-params");
  params.Headers.Set("A", "1");
  params.SetParamsToWebRequest(*request);
  EXPECT_EQ(request->timeout(), 12);
  EXPECT_FALSE(request->useHttpContinue());
  // New headers follow in the order they were set, "B" before "A", not sorted.
  const std::vector<std::pair<std::string, std::string>> expected = {{"x-token", "from-params"}, {"B", "2"}, {"A", "1"}};
  EXPECT_EQ(request->requestHeaders(), expected);
  // An optional parameter that was never set leaves the request's own value alone.
  EXPECT_EQ(request->redirectLimit(), engine::WebRequest::DefaultRedirectLimit);
  EXPECT_TRUE(request->disposeDownloadHandlerOnDispose);
  // Zero counts as a set value and must reach the request, unlike an absent one.
  params.RedirectLimit = 0;
  params.DisposeDownloadHandlerOnDispose = false;
  params.SetParamsToWebRequest(*request);
  EXPECT_EQ(request->redirectLimit(), 0);
  EXPECT_FALSE(request->disposeDownloadHandlerOnDispose);
  // Still true, because the upload option was not set in either round.
  EXPECT_TRUE(request->disposeUploadHandlerOnDispose);
}

// Whatever goes wrong, the caller gets a NetworkException with the HTTP status, and the inner
// error tells the cause apart. An HTTP error has none, because the failure comes from the status.
// A blank or null body gives a JsonException, and JSON that can't be read into the envelope gives
// the reader's own error.
TEST_F(WebRequestLayerTest, FailuresArriveAsNetworkExceptions) {
  struct Row {
    const char* what;
    Answer answer;
    bool envelope;  // JsonAuthWebRequest, else JsonWebRequest of an envelope
    int64_t code;
    std::string response;
    // Searched for anywhere in the message; the "Origin: " start is checked separately.
    std::string messageFragment;
    enum { None, Json, Reader } inner;
  };
  const Row rows[] = {
      {"404 with a one-letter body", {404, "x", "text/plain"}, true, 404, "x", ", Response: x.", Row::None},
      {"empty 200 body", {200, "", "text/plain"}, false, 200, "", "Json string is bad. ", Row::Json},
      {"JSON null body", {200, "null"}, true, 200, "", "Json string is bad. null", Row::Json},
      {"blank body", {200, " \r\n"}, true, 200, "", "Json string is bad. ", Row::Json},
      {"envelope without code", {200, R"({"result":true,"message":""})"}, true, 200, "", "code", Row::Reader},
      {"malformed JSON", {200, "{\"code\":"}, true, 200, "", "", Row::Reader},
      {"wrong result type", {200, R"({"result":"yes","code":200})"}, true, 200, "", "result", Row::Reader},
  };
  for (const auto& r : rows) {
    SetAnswer(r.answer);
    // Both request classes lead to the same task type here, one adding the envelope itself and the
    // other being given it as the result type.
    engine::Task<ResponseResult<bool>> task = r.envelope ? std::make_shared<JsonAuthWebRequest<bool>>(Get())->Task()
                                                         : std::make_shared<JsonWebRequest<ResponseResult<bool>>>(Get())->Task();
    Await(task);
    auto e = FailureOf<NetworkException>(task);
    // FailureOf gives null for success as well as for another exception type, so this must stop
    // the test before e is used.
    ASSERT_NE(e, nullptr) << r.what;
    EXPECT_EQ(e->ResponseCode, r.code) << r.what;
    EXPECT_EQ(e->ResponseMessage, r.response) << r.what;
    const std::string message = e->what();
    // rfind with position 0 looks at the start only, so this is a "starts with" check.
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

// The same body is sent twice and just the HTTP status differs, which shows which of the two codes
// the cache reacts to.
TEST_F(WebRequestLayerTest, Code401InTheEnvelopeEmptiesTheTokenCacheButHttp401DoesNot) {
  FirebaseCore::SetCurrentIdTokenCache("kept");
  SetAnswer({401, R"({"result":null,"code":401,"message":"expired"})"});
  auto http401 = std::make_shared<JsonAuthWebRequest<bool>>(Get())->Task();
  Await(http401);
  auto e = FailureOf<NetworkException>(http401);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ResponseCode, 401);
  // With HTTP 401 the request fails and the cached token stays, although the body also says 401.
  EXPECT_EQ(FirebaseCore::CurrentIdTokenCache(), "kept");

  SetAnswer({200, R"({"result":null,"code":401,"message":"expired"})"});
  auto envelope401 = std::make_shared<JsonAuthWebRequest<bool>>(Get())->Task();
  Await(envelope401);
  // With HTTP 200 the task succeeds even though the envelope reports 401. Callers must therefore
  // check Success() as well as the task.
  ASSERT_TRUE(envelope401.IsCompletedSuccessfully());
  EXPECT_FALSE(envelope401.Result().Success());
  EXPECT_EQ(envelope401.Result().Result, std::nullopt);
  EXPECT_EQ(envelope401.Result().Message, "expired");
  // The cache becomes absent, so the next reader finds no token at all.
  EXPECT_EQ(FirebaseCore::CurrentIdTokenCache(), std::nullopt);
}

TEST_F(WebRequestLayerTest, SuccessIsTheTwoHundredRange) {
  // Both edges of the range are covered: 199 and 300 are outside, 200 and 299 inside.
  for (auto [code, success] : {std::pair{199, false}, {200, true}, {299, true}, {300, false}, {401, false}}) {
    EXPECT_EQ(ResponseResult<bool>(true, code).Success(), success) << code;
  }
  EXPECT_EQ(ResponseResult<bool>(true, 200, "m").ToString(), "Result: True, Code: 200, Message: m");
  // A default envelope has code 0, which is outside the success range.
  EXPECT_EQ(ResponseResult<std::string>().ToString(), "Result: , Code: 0, Message: ");
}

TEST_F(WebRequestLayerTest, CancelBeforeTheAnswerCancelsAndAfterItChangesNothing) {
  HoldAnswers();
  auto waiter = std::make_shared<JsonAuthWebRequest<bool>>(Get());
  auto task = waiter->Task();
  // One short step with the answer held back leaves the request under way when it is cancelled.
  engine::Engine::Step(0.02f);
  waiter->Cancel();
  // Cancelling takes effect at once, without another engine step.
  EXPECT_TRUE(task.IsCanceled());
  Release();
  Settle();
  Settle();
  // The answer released afterwards must not turn the cancelled task into a finished one.
  EXPECT_TRUE(task.IsCanceled());
  // The abandoned request itself ends as a connection error.
  EXPECT_EQ(waiter->Request()->result(), engine::WebRequestResult::ConnectionError);

  auto done = std::make_shared<JsonAuthWebRequest<bool>>(Get());
  Await(done->Task());
  ASSERT_TRUE(done->Task().IsCompletedSuccessfully());
  // Once the result is there, Cancel is a no-op and the result stays readable.
  done->Cancel();
  EXPECT_TRUE(done->Task().IsCompletedSuccessfully());
  EXPECT_TRUE(done->Task().Result().Result.value_or(false));
}

}  // namespace
