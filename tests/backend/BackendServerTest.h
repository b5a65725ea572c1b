#pragma once
// Fixture of the backend client's tests: a fresh world, the receiver created as at start-up, and
// an HTTPS server on 127.0.0.1 (a certificate made by the test, trusted through the client's CA
// setting) that plays the user and file service. It records every request and answers with
// `answer` (status 200 and an empty success envelope unless a test sets it).
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/time/TestCertificate.h"
#include "engine/routine/Task.h"
#include "support/WorldTest.h"

namespace backendtest {

struct SeenRequest {
  std::string method;
  std::string path;   // as sent, percent-encoding kept
  std::string query;  // the raw query, without "?"
  httplib::Headers headers;
  std::string body;
  httplib::MultipartFormDataMap files;  // the server's own reading of a multipart body
  std::string Header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
  }
  bool HasHeader(const std::string& name) const { return headers.find(name) != headers.end(); }
};

struct Answer {
  int status = 200;
  std::string body = R"({"result":true,"code":200,"message":""})";
  std::string contentType = "application/json";
};

class BackendServerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }
  void SetAnswer(Answer a);
  std::vector<SeenRequest> Seen() const;
  SeenRequest LastSeen() const;

  // Steps frames of `frame` seconds, letting transfers end before each, until the task has ended
  // (at most `maxFrames`).
  template <class T>
  void Await(const engine::Task<T>& task, float frame = 0.02f, int maxFrames = 500) {
    for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) Settle(frame);
  }
  // One frame after every running transfer has ended.
  static void Settle(float frame = 0.02f);

  // Handlers that block until Release() (a request that stays in flight while frames step).
  void HoldAnswers();
  void Release();

  testsupport::TestCertificate cert_;
  std::unique_ptr<httplib::SSLServer> server_;

 private:
  void Handle(const httplib::Request& req, httplib::Response& res);

  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<SeenRequest> seen_;
  Answer answer_;
  bool hold_ = false;
  std::condition_variable released_;
};

}  // namespace backendtest
