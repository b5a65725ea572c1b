#pragma once
// An HTTPS server on 127.0.0.1 for the cloud save's tests (a certificate the test makes, trusted
// through the snapshot store's CA setting). It keeps every request and answers through `handle`,
// which the test sets; it plays the account library's file host and the repository contents API.
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/time/TestCertificate.h"
#include "engine/web/WebRequest.h"
#include "online/cloudsave/InternalGameSavingManager.h"

namespace cloudtest {

struct CloudSeenRequest {
  std::string method;
  std::string path;
  std::string authorization;
  std::string body;
};

class CloudHttpsServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit CloudHttpsServer(const std::filesystem::path& folder) {
    cert_ = testsupport::MakeTestCertificate(folder);
    server_ = std::make_unique<httplib::SSLServer>(cert_.certFile.c_str(), cert_.keyFile.c_str());
    auto h = [this](const httplib::Request& req, httplib::Response& res) {
      Handler handler;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.push_back({req.method, req.path, req.get_header_value("Authorization"), req.body});
        handler = handle;
      }
      if (handler) handler(req, res);
    };
    server_->Get(".*", h);
    server_->Post(".*", h);
    server_->Put(".*", h);
    server_->Delete(".*", h);
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~CloudHttpsServer() {
    engine::WebRequest::WaitForTransfers();
    server_->stop();
    thread_.join();
  }

  std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }
  // Points the snapshot store (and with it the cloud download's fetch) at this server.
  void UseForRepository(const std::string& token = "secret-token") const {
    Marovia::InternalGameSavingSettings s;
    s.ReposApiBaseUrl = BaseUrl();
    s.ReposOwner = "team";
    s.ReposName = "saves";
    s.AccessToken = token;
    s.caFile = cert_.certFile.string();
    Marovia::InternalGameSavingSettings::Override(s);
  }
  std::vector<CloudSeenRequest> Seen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }
  void Forget() {
    std::lock_guard<std::mutex> lock(mutex_);
    seen_.clear();
  }
  void SetHandler(Handler h) {
    std::lock_guard<std::mutex> lock(mutex_);
    handle = std::move(h);
  }

 private:
  testsupport::TestCertificate cert_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<CloudSeenRequest> seen_;
  Handler handle;
};

}  // namespace cloudtest
