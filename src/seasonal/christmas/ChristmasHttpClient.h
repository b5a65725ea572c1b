#pragma once
// The contest's HTTP client, over the engine's web request: one time-out for every request,
// answers delivered on the main thread, and every request still running aborted (its answer
// dropped) when the client goes, so no answer reaches an owner that is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class WebRequest;
}

namespace Marovia {

class ChristmasHttpClient {
 public:
  // `reached` is false for a time-out, a refused connection or any other transfer failure; with
  // it true, `status` and `body` are the service's answer.
  struct Answer {
    bool reached = false;
    int64_t status = 0;
    std::string body;
  };
  using Callback = std::function<void(const Answer&)>;

  explicit ChristmasHttpClient(int32_t timeoutSeconds);
  ~ChristmasHttpClient();
  ChristmasHttpClient(const ChristmasHttpClient&) = delete;
  ChristmasHttpClient& operator=(const ChristmasHttpClient&) = delete;

  void Get(const std::string& url, Callback done);
  // The body is sent as is with the content type "application/json".
  void PostJson(const std::string& url, const std::string& body, Callback done);
  // Aborts every running request; their callbacks never run.
  void CancelAll();
  int32_t Timeout() const { return timeout_; }
  // Certificate authorities for https (empty: the system's).
  void SetCaFile(std::string path) { caFile_ = std::move(path); }

 private:
  void Send(const std::shared_ptr<engine::WebRequest>& request, Callback done);

  int32_t timeout_;
  std::string caFile_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::vector<std::weak_ptr<engine::WebRequest>> running_;
};

}  // namespace Marovia
