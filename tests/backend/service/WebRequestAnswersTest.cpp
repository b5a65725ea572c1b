/*
 * Runs GET requests against the test server and checks what callers get from the answers: typed
 * envelopes, raw text, textures and progress reports. The fixture's helper prepares a request, a
 * waiter wraps it and exposes a task, and the test awaits that task before reading the result.
 * Progress tests hold the server's answer back and step the engine by hand, so reports can be
 * counted at known times. Two further tests check the Base64Url decoder and the timestamp helper
 * without a request.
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
#include "runtime/json/JsonError.h"
#include "runtime/text/FormatError.h"

namespace {

using namespace FirebaseExt;
using namespace FirebaseExt::Service;
using backendtest::Answer;
using backendtest::FailureOf;
using backendtest::InnerIs;

// Get sets a download buffer for text and JSON answers; the picture test builds its requests
// itself because it needs a texture download instead.
class WebRequestAnswersTest : public backendtest::BackendServerTest {
 protected:
  std::shared_ptr<engine::WebRequest> Get(const std::string& path = "/thing") {
    auto request = Extensions::NewWebRequest(BaseUrl() + path, "GET");
    request->SetDownloadBuffer();
    return request;
  }
};

TEST_F(WebRequestAnswersTest, TextJsonAndEnvelopeAnswersAreRead) {
  SetAnswer({200, R"({"result":{"uid":"u1","extId":"e1","name":"N","state":2,"bio":null,"createdAt":7},"code":200,"message":"ok"})"});
  auto json = std::make_shared<JsonAuthWebRequest<Entity::UserProfile>>(Get());
  auto text = std::make_shared<TextWebRequestAsyncOperationWaiter>(Get());
  auto task = json->Task();
  Await(task);
  // Task() may be called again later: the result is read below through a fresh call after this
  // wait.
  Await(text->Task());
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  const auto& envelope = task.Result();
  EXPECT_TRUE(envelope.Success());
  EXPECT_EQ(envelope.Message, "ok");
  // Asserted first, because the lines below dereference the optional result.
  ASSERT_TRUE(envelope.Result);
  EXPECT_EQ(envelope.Result->ExtId, "e1");
  EXPECT_EQ(envelope.Result->Bio, std::nullopt);
  // The text waiter hands over the body as received, so its first ten characters are the start of
  // the JSON.
  EXPECT_EQ(text->Task().Result().substr(0, 10), R"({"result":)");
  EXPECT_EQ(text->Status(), engine::TaskStatus::Succeeded);
}

TEST_F(WebRequestAnswersTest, ProgressIsReportedAtOnceEveryHalfSecondAndAtTheEnd) {
  HoldAnswers();
  int calls = 0;
  bool sawDone = false;
  auto waiter = std::make_shared<JsonAuthWebRequest<bool>>(Get());
  auto routine = std::make_shared<WebRequestRoutine<bool>>(waiter, [&](WebRequestRoutine<bool>& r) {
    ++calls;
    // Overwritten by each report, so it ends up holding what the last one saw.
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
  // Another full second adds no report, which shows that the routine ended itself after seeing the
  // finished request.
  EXPECT_EQ(calls, 4);
  EXPECT_FALSE(routine->RoutineEnumerator.IsRunning());

  int late = 0;
  // On a request that is already done, the report at the start is also the final one.
  auto finished = std::make_shared<WebRequestRoutine<bool>>(waiter, [&](WebRequestRoutine<bool>&) { ++late; });
  finished->StartRoutine();
  for (int i = 0; i < 4; ++i) engine::Engine::Step(0.25f);
  EXPECT_EQ(late, 1);
}

TEST_F(WebRequestAnswersTest, RoutinesNeedTheReceiver) {
  auto waiter = std::make_shared<JsonAuthWebRequest<bool>>(Get());
  auto routine = std::make_shared<WebRequestRoutine<bool>>(waiter, nullptr);
  // Starting and stopping both need the current receiver, so each throws once it is null. A null
  // callback is accepted by the constructor.
  FirebaseCore::SetCurrentMono(nullptr);
  EXPECT_THROW(routine->StartRoutine(), sys::NotSupportedException);
  EXPECT_THROW(routine->StopRoutine(), sys::NotSupportedException);
  // The request doesn't depend on the receiver and still finishes.
  Await(waiter->Task());
}

TEST_F(WebRequestAnswersTest, PicturesAreSizedFromTheirHeadersAndOtherBytesFail) {
  // Put together from pieces with explicit lengths because of the zero bytes. The size is read
  // from the big-endian header fields, 00 00 00 03 for the width and 00 00 00 02 for the height;
  // the "rest" behind them is no real image data.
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

  // Same status and content type as before, so the bytes alone decide the failure.
  SetAnswer({200, "not a picture", "image/png"});
  auto bad = Extensions::NewWebRequest(BaseUrl() + "/avatar", "GET");
  bad->SetDownloadTexture(true);
  auto failed = std::make_shared<TextureWebRequestAsyncOperationWaiter>(bad)->Task();
  Await(failed);
  auto e = FailureOf<NetworkException>(failed);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(bad->result(), engine::WebRequestResult::DataProcessingError);
  // The HTTP status stays 200, so callers can't recognise a bad picture by its response code.
  EXPECT_EQ(e->ResponseCode, 200);
}

// "-" and "_" stand for 62 and 63. In "-_8" the values 62, 63 and 60 give the bits 111110 111111
// 111100, which are FB FF and two spare zero bits. Missing padding is added before decoding.
TEST_F(WebRequestAnswersTest, DecodeBase64UrlMapsTheAlphabetAndPads) {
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
  // "abcde" and "A" leave one character over after groups of four, which no padding can complete.
  // The others have a foreign character, a blank, or padding in the middle.
  for (const char* bad : {"abcde", "A", "a*cd", "ab cd", "ab=c"}) {
    EXPECT_THROW(Extensions::DecodeBase64Url(bad), sys::FormatError) << bad;
  }
}

// The factor is applied in 64 bits, since 1773480413000 doesn't fit in 32.
TEST_F(WebRequestAnswersTest, TimestampIsUnixMillisecondsOfTheClock) {
  // The fixture's clock stands at 2026-03-14T09:26:53Z.
  EXPECT_EQ(Extensions::Timestamp(), int64_t{1773480413} * 1000);
}

}  // namespace
