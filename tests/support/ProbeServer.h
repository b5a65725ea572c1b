#pragma once
// The public page of the purchases' connectivity probe, on 127.0.0.1: each GET is answered with
// `status`, after `delayMs` (a delay past the probe's time-out plays a silent network). The
// start-up settings point the probe at it; Close() stops it, so the next probe is refused.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "framework/startup/StartupSettings.h"

namespace testsupport {

class ProbeServer {
 public:
  ProbeServer() {
    http_.Get("/", [this](const httplib::Request&, httplib::Response& res) {
      for (int waited = 0; waited < delayMs.load() && !closing_; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.status = status.load();
      res.set_content("online", "text/plain");
    });
    port_ = http_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    for (int i = 0; i < 200 && !http_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    PointSettingsHere();
  }
  ~ProbeServer() { Close(); }
  ProbeServer(const ProbeServer&) = delete;
  ProbeServer& operator=(const ProbeServer&) = delete;

  // The settings are reset with the world: point them here again after a reset.
  void PointSettingsHere() const {
    Marovia::StartupSettings settings = Marovia::StartupSettings::Current();
    settings.probeUrl = "http://127.0.0.1:" + std::to_string(port_) + "/";
    Marovia::StartupSettings::Override(settings);
  }
  void Close() {
    if (!thread_.joinable()) return;
    closing_ = true;
    http_.stop();
    thread_.join();
  }

  std::atomic<int> status{200};
  std::atomic<int> delayMs{0};

 private:
  httplib::Server http_;
  std::thread thread_;
  int port_ = -1;
  std::atomic<bool> closing_{false};
};

}  // namespace testsupport
