#pragma once
// The runner plays offline: its simulated libraries stand in for the maker's, and this page on
// 127.0.0.1 stands in for the public page the purchase flow fetches to tell that the device is
// online. Serve() starts it once and points the start-up settings at it (again after each reset of
// the settings); a test can make it answer with another status.
#include <atomic>
#include <memory>
#include <string>

namespace runner {

class ProbePage {
 public:
  ProbePage();
  ~ProbePage();
  ProbePage(const ProbePage&) = delete;
  ProbePage& operator=(const ProbePage&) = delete;

  // Points the settings at the page; false when it could not be served (the probe then fails).
  bool Serve();
  std::string Url() const;
  // The status the page answers with (200 at first).
  std::atomic<int> status{200};

 private:
  struct Server;
  std::unique_ptr<Server> server_;
};

}  // namespace runner
