#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/web/Texture2D.h"
#include "engine/web/WebRequest.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace {

using engine::WebRequest;
using engine::WebRequestResult;

// The length comes from the string and not from a terminator, so zero bytes inside picture data
// survive.
std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

class WebRequestTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    // The error answer carries a body too, to show that its text still reaches the caller.
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("m", "text/plain");
    });
    server_.Get("/hop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    // Holds the answer until Release or for ten seconds, well beyond the time-out of 1 that a test
    // sets against it.
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock<std::mutex> lock(mutex_);
      released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
      res.set_content("late", "text/plain");
    });
    // Answers with what arrived, as in "POST abc", and keeps the whole request so that a test can
    // look at its headers. The lock is needed because this runs on a server thread.
    auto echo = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      last_ = req;
      res.set_content(req.method + " " + req.body, "text/plain");
    };
    server_.Post("/echo", echo);
    server_.Put("/echo", echo);
    server_.Delete("/echo", echo);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 5000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A fatal failure here skips the test body, so no test runs against a server that never came
    // up.
    ASSERT_TRUE(server_.is_running());
  }
  // Release comes first, or a handler still waiting in "/slow" could hold up the shutdown for its
  // full ten seconds. The join comes after stop, which is what ends the listen loop.
  void TearDown() override {
    Release();
    sys::StaticState::ResetAll();
    server_.stop();
    thread_.join();
    WorldTest::TearDown();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Sends and steps until the request is done.
  static void Finish(const std::shared_ptr<WebRequest>& request) {
    auto op = request->SendWebRequest();
    for (int i = 0; i < 100 && !op->isDone(); ++i) {
      WebRequest::WaitForTransfers();
      engine::Engine::Step(0.02f);
    }
  }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  // The latest request to reach "/echo"; read and written under mutex_.
  httplib::Request last_;
};

TEST_F(WebRequestTest, CompletesOnTheMainThreadInALaterFrame) {
  auto request = WebRequest::Create(Url("/hello"), "GET");
  request->SetDownloadBuffer();
  auto op = request->SendWebRequest();
  bool handled = false;
  op->OnCompleted([&](engine::AsyncOperation&) { handled = engine::Engine::IsMainThread(); });
  // Once this returns the transfer is over, so the check below shows that completion waits for the
  // frame and not for the network.
  WebRequest::WaitForTransfers();
  EXPECT_FALSE(op->isDone());  // published only by the frame loop
  engine::Engine::Step(0.02f);
  ASSERT_TRUE(op->isDone());
  EXPECT_TRUE(handled);
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), "hi");
  // The lower-case name shows that the lookup ignores the case of header names.
  EXPECT_EQ(request->GetResponseHeader("content-type"), "text/plain");
  EXPECT_EQ(request->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, OutcomesByKind) {
  const struct {
    const char* what;
    std::string url;
    // With a limit of 0 the redirect itself is the answer and counts as a success with status 302.
    // This differs from running out of hops on a positive limit, which is an error.
    int32_t redirectLimit;
    WebRequestResult result;
    // Stays 0 when no HTTP answer was received at all.
    int64_t code;
    const char* text;
  } rows[] = {
      {"http error", Url("/missing"), 32, WebRequestResult::ProtocolError, 404, "m"},
      {"redirect followed", Url("/hop"), 32, WebRequestResult::Success, 200, "hi"},
      {"redirect not followed", Url("/hop"), 0, WebRequestResult::Success, 302, ""},
      {"nobody listens", "http://127.0.0.1:1/x", 32, WebRequestResult::ConnectionError, 0, ""},
      {"another scheme", "file:///etc/hostname", 32, WebRequestResult::ConnectionError, 0, ""},
  };
  for (const auto& r : rows) {
    auto request = WebRequest::Create(r.url, "GET");
    request->SetDownloadBuffer();
    request->SetRedirectLimit(r.redirectLimit);
    Finish(request);
    ASSERT_TRUE(request->isDone()) << r.what;
    EXPECT_EQ(request->result(), r.result) << r.what;
    EXPECT_EQ(request->responseCode(), r.code) << r.what;
    EXPECT_EQ(request->text(), r.text) << r.what;
    // The error text is empty exactly when the request succeeded.
    EXPECT_EQ(request->error().empty(), r.result == WebRequestResult::Success) << r.what << ": " << request->error();
  }
  auto protocol = WebRequest::Create(Url("/missing"), "GET");
  Finish(protocol);
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // error begins with the status line.
  EXPECT_EQ(protocol->error().rfind("HTTP/1.1 404", 0), 0u) << protocol->error();
  EXPECT_EQ(protocol->text(), std::nullopt);  // no download handler
}

TEST_F(WebRequestTest, MethodsHeadersAndBodiesAreSentAsSet) {
  const struct {
    const char* method;
    // Without a value SetUploadData is never called; the server must then see an empty body, hence
    // the trailing space in "POST ".
    std::optional<std::string> body;
    std::string answer;
  } rows[] = {
      {"POST", std::string("abc"), "POST abc"},
      {"POST", std::nullopt, "POST "},
      {"PUT", std::string("{}"), "PUT {}"},
      {"DELETE", std::nullopt, "DELETE "},
  };
  for (const auto& r : rows) {
    auto request = WebRequest::Create(Url("/echo"), r.method);
    request->SetDownloadBuffer();
    request->SetRequestHeader("X-One", "1");
    request->SetRequestHeader("x-one", "2");  // replaces, whatever the case
    if (r.body) request->SetUploadData(Bytes(*r.body));
    Finish(request);
    EXPECT_EQ(request->text(), r.answer) << r.method;
    std::lock_guard<std::mutex> lock(mutex_);
    EXPECT_EQ(last_.get_header_value("X-One"), "2") << r.method;
    // The server's header map can hold a name several times, so a count of 1 proves that the
    // second value replaced the first and was not added to it.
    EXPECT_EQ(last_.headers.count("X-One"), 1u) << r.method;
    // The caller set no Content-Type, and none may be added on its behalf, with or without a body.
    EXPECT_FALSE(last_.has_header("Content-Type")) << r.method;
  }
  ASSERT_EQ(WebRequest::Create(Url("/echo"), "POST")->requestHeaders().size(), 0u);
}

TEST_F(WebRequestTest, LargeUploadsSkipTheContinueHandshakeWhenAsked) {
  for (bool useContinue : {true, false}) {
    auto request = WebRequest::Create(Url("/echo"), "POST");
    request->SetUseHttpContinue(useContinue);
    request->SetUploadData(std::vector<uint8_t>(2 * 1024 * 1024, 'x'));
    Finish(request);
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->uploadedBytes(), 2u * 1024 * 1024);
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the switched-off case is fixed: no Expect header may arrive. With the handshake
    // allowed, either outcome passes.
    if (!useContinue) {
      EXPECT_FALSE(last_.has_header("Expect"));
    }
  }
}

TEST_F(WebRequestTest, AbortAndTimeOutEndAsConnectionErrors) {
  auto aborted = WebRequest::Create(Url("/slow"), "GET");
  auto op = aborted->SendWebRequest();
  engine::Engine::Step(0.02f);
  aborted->Abort();
  // Finish calls SendWebRequest again on a request that was already sent and aborted; the outcome
  // must still be the abort.
  Finish(aborted);
  EXPECT_EQ(aborted->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(aborted->error(), "Request aborted");

  auto timed = WebRequest::Create(Url("/slow"), "GET");
  timed->SetTimeout(1);
  Finish(timed);
  EXPECT_EQ(timed->result(), WebRequestResult::ConnectionError);
  // A time-out has the same result kind as an abort, so the error text is what tells them apart.
  EXPECT_NE(timed->error(), "Request aborted");
  Release();
}

TEST_F(WebRequestTest, EscapeUrlKeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(WebRequest::EscapeURL("aZ09-_.~"), "aZ09-_.~");
  // A space becomes %20 and not a plus sign, and a plus sign is itself escaped.
  EXPECT_EQ(WebRequest::EscapeURL("a b/c?d=e&f+%"), "a%20b%2Fc%3Fd%3De%26f%2B%25");
  // One character of two UTF-8 bytes gives two escapes, because escaping works byte by byte.
  EXPECT_EQ(WebRequest::EscapeURL("\xC3\xA9"), "%C3%A9");
}

TEST_F(WebRequestTest, PicturesAreSizedFromPngAndJpegHeaders) {
  // The explicit length is needed because the literal contains zero bytes. The last eight bytes
  // are width and height, four each with the highest first: 0x100 is 256 and 0x40 is 64.
  const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\0\x40", 24);
  // SOI, an APP0 segment, then a baseline frame header of 64 lines by 48 samples.
  const std::string jpeg = std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x0B\x08\x00\x40\x00\x30\x01\x01\x11\x00", 21);
  // Cutting the PNG at 20 bytes keeps its width but loses its height, so it must be refused and
  // not reported with half a size.
  const struct {
    const char* what;
    std::string bytes;
    bool picture;
    int32_t width, height;
  } rows[] = {
      {"png", png, true, 256, 64},
      {"jpeg", jpeg, true, 48, 64},
      {"png cut short", png.substr(0, 20), false, 0, 0},
      {"jpeg without a frame", std::string("\xFF\xD8\xFF\xD9", 4), false, 0, 0},
      {"text", "hello, not a picture", false, 0, 0},
      {"empty", "", false, 0, 0},
  };
  for (const auto& r : rows) {
    auto picture = engine::Texture2D::FromEncoded(Bytes(r.bytes), true);
    ASSERT_EQ(picture != nullptr, r.picture) << r.what;
    if (!picture) continue;
    EXPECT_EQ(picture->width(), r.width) << r.what;
    EXPECT_EQ(picture->height(), r.height) << r.what;
    EXPECT_EQ(picture->encoded().size(), r.bytes.size()) << r.what;
  }
  // Passing false still yields a picture but drops the encoded bytes.
  EXPECT_TRUE(engine::Texture2D::FromEncoded(Bytes(png), false)->encoded().empty());
}

}  // namespace
