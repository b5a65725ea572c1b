#include "ProbePage.h"

#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/core/Debug.h"
#include "framework/startup/StartupSettings.h"

namespace runner {

struct ProbePage::Server {
  httplib::Server http;
  std::thread thread;
  int port = -1;
};

ProbePage::ProbePage() = default;

ProbePage::~ProbePage() {
  if (!server_) return;
  server_->http.stop();
  if (server_->thread.joinable()) server_->thread.join();
}

bool ProbePage::Serve() {
  if (!server_) {
    server_ = std::make_unique<Server>();
    server_->http.Get("/", [this](const httplib::Request&, httplib::Response& res) {
      res.status = status.load();
      res.set_content("online", "text/plain");
    });
    server_->port = server_->http.bind_to_any_port("127.0.0.1");
    if (server_->port > 0) {
      server_->thread = std::thread([s = server_.get()] { s->http.listen_after_bind(); });
      for (int i = 0; i < 200 && !server_->http.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  if (server_->port <= 0) {
    engine::Debug::LogWarning("runner: the connectivity page could not be served");
    return false;
  }
  Marovia::StartupSettings settings = Marovia::StartupSettings::Current();
  settings.probeUrl = Url();
  // The page answers from this process, so only a starved thread could make it late: a loaded
  // machine must not turn a purchase into an offline one. Offline is played with a status.
  settings.probeTimeoutSeconds = 60;
  Marovia::StartupSettings::Override(settings);
  return true;
}

std::string ProbePage::Url() const {
  return server_ && server_->port > 0 ? "http://127.0.0.1:" + std::to_string(server_->port) + "/" : std::string();
}

}  // namespace runner
