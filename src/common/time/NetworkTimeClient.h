#pragma once
// The two network-time exchanges: SNTP over UDP and the Date header of an HTTPS GET. Each runs on
// a worker thread (the blocking calls are bounded by the time-outs) and its answer is handed to
// the main thread through the engine's message queue. Dropping the client cancels running
// exchanges and joins their workers, so no worker outlives the state it reports to.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Marovia {

struct NetworkTimeSettings {
  std::string OnlineTime_Address2;  // SNTP server host name; empty: no SNTP exchange
  std::string OnlineTime_Address;   // HTTPS address whose Date header is read; empty: none
  uint16_t SntpPort = 123;
  std::string CaFile;               // certificate authorities for HTTPS; empty: the system's
  int32_t TimeoutMs = 3000;         // SNTP send and receive each, and the whole HTTPS request
};

struct SntpAnswer {
  enum class Kind { Time, NotConnected, Failed };
  Kind kind = Kind::Failed;
  uint64_t msSince1900 = 0;  // transmit time stamp (Kind::Time)
  std::string error;         // Kind::Failed
};

struct HttpTimeAnswer {
  bool failed = false;  // lookup, connection, time-out or transfer error
  std::string error;
  int64_t status = 0;
  bool hasDate = false;
  int64_t unixMs = 0;   // the Date header's time
};

class NetworkTimeClient {
 public:
  NetworkTimeClient() = default;
  NetworkTimeClient(const NetworkTimeClient&) = delete;
  NetworkTimeClient& operator=(const NetworkTimeClient&) = delete;
  ~NetworkTimeClient();

  // `onAnswer` runs on the main thread, from the engine's message queue.
  void StartSntp(const NetworkTimeSettings& settings, std::function<void(const SntpAnswer&)> onAnswer);
  void StartHttp(const NetworkTimeSettings& settings, std::function<void(const HttpTimeAnswer&)> onAnswer);

  // Blocks until every running exchange has ended and posted its answer (tests, shutdown).
  void WaitIdle();

  // The exchanges themselves, blocking (run on the workers).
  static SntpAnswer ExchangeSntp(const NetworkTimeSettings& settings, const std::atomic<bool>& cancel);
  static HttpTimeAnswer ExchangeHttp(const NetworkTimeSettings& settings, const std::atomic<bool>& cancel);

  // The readers of what a server sent. A packet of fewer than 48 bytes is a failed answer.
  static SntpAnswer ReadSntpPacket(std::string_view packet);
  // One header line: a "Date" line gives the date text, a status line drops an earlier one.
  static void ReadHeaderLine(std::string_view line, std::string& date, bool& hasDate);
  // The Date header's time in milliseconds since 1970; false when the text is no date.
  static bool ReadDate(const std::string& date, int64_t& unixMs);

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  void Launch(std::function<void()> work);
  void JoinFinished();

  std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
  std::mutex mutex_;
  std::vector<Worker> workers_;
};

}  // namespace Marovia
