/*
 * Asks a time source for the current time on worker threads, either with an SNTP exchange over UDP
 * or by reading the Date header of an HTTPS response. A start call launches a worker, which runs
 * the blocking exchange and hands its answer to engine::Engine::Post; with no server configured, a
 * failure answer is posted directly. The worker list is guarded by the mutex, while a shared
 * cancel flag is polled inside both exchanges. Once that flag is set, a worker ends without
 * posting. The packet, header and date readers do no I/O.
 */
#include "common/time/NetworkTimeClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>
#include <utility>

#include "engine/core/Engine.h"

namespace Marovia {

namespace {

// Waits for the socket in short slices so that a cancel is seen quickly; the slices add up to
// the time-out (poll measures them, no clock is read).
bool WaitReady(int fd, short events, int32_t timeoutMs, const std::atomic<bool>& cancel) {
  // With a time-out of 120 ms the slices are 50, 50 and 20. A time-out of zero or less returns
  // false without polling.
  constexpr int kSliceMs = 50;
  for (int32_t left = timeoutMs; left > 0 && !cancel.load(); left -= kSliceMs) {
    pollfd p{fd, events, 0};
    int r = ::poll(&p, 1, left < kSliceMs ? left : kSliceMs);
    // Error and hang-up events also count as ready, so the send or recv that follows picks up the
    // actual error.
    if (r > 0) return true;
    // An interrupted poll is retried, but still uses up its whole slice.
    if (r < 0 && errno != EINTR) return false;
  }
  return false;
}

// Owns a descriptor, so that each early return of an exchange closes it. A copy would close the
// same descriptor twice.
struct Socket {
  int fd = -1;
  ~Socket() {
    if (fd >= 0) ::close(fd);
  }
};

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State shared with the curl callbacks during one transfer; it has to outlive curl_easy_perform.
struct HttpCapture {
  const std::atomic<bool>* cancel = nullptr;
  std::string date;
  bool hasDate = false;
};

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* capture = static_cast<HttpCapture*>(user);
  const size_t n = size * count;
  NetworkTimeClient::ReadHeaderLine(std::string_view(data, n), capture->date, capture->hasDate);
  // Any count other than n would make curl abort the transfer.
  return n;
}

size_t OnBody(char*, size_t size, size_t count, void*) { return size * count; }  // the body is not needed

// A nonzero result makes curl abort, so curl_easy_perform returns an error after a cancel.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<HttpCapture*>(user)->cancel->load() ? 1 : 0;
}

}  // namespace

NetworkTimeClient::~NetworkTimeClient() {
  // The flag is set before joining so that running exchanges stop early. An answer that was
  // already posted is not withdrawn, so onAnswer may not rely on this client still existing.
  cancel_->store(true);
  std::vector<Worker> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    workers.swap(workers_);
  }
  for (auto& w : workers) {
    if (w.thread.joinable()) w.thread.join();
  }
}

// Reaps workers whose work is over. They are moved out under the lock and joined after it is
// released; as done is a worker's last step, these joins are short.
void NetworkTimeClient::JoinFinished() {
  std::vector<Worker> finished;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
      if (it->done->load()) {
        finished.push_back(std::move(*it));
        it = workers_.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto& w : finished) w.thread.join();
}

// Finished threads stay in the list until the next launch, WaitIdle or the destructor joins them,
// because destroying a joinable std::thread terminates the process.
void NetworkTimeClient::Launch(std::function<void()> work) {
  JoinFinished();
  // Shared by the thread and its list entry, so a worker that finishes before it is listed is
  // still recognised later.
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread t([work = std::move(work), done] {
    work();
    done->store(true);
  });
  std::lock_guard<std::mutex> lock(mutex_);
  workers_.push_back(Worker{std::move(t), done});
}

// Waits without cancelling, so exchanges run to their normal end. On return their answers have
// been posted, but not necessarily delivered.
void NetworkTimeClient::WaitIdle() {
  std::vector<Worker> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    workers.swap(workers_);
  }
  for (auto& w : workers) w.thread.join();
}

void NetworkTimeClient::StartSntp(const NetworkTimeSettings& settings, std::function<void(const SntpAnswer&)> onAnswer) {
  if (settings.OnlineTime_Address2.empty()) {
    // Nothing to ask: the failure arrives like any other answer, without a worker.
    SntpAnswer answer;
    answer.error = "no SNTP server is configured";
    engine::Engine::Post([onAnswer = std::move(onAnswer), answer] { onAnswer(answer); });
    return;
  }
  // The settings and the cancel flag's shared pointer are captured by value, so the worker does
  // not touch the client object.
  Launch([settings, onAnswer = std::move(onAnswer), cancel = cancel_] {
    SntpAnswer answer = ExchangeSntp(settings, *cancel);
    if (cancel->load()) return;
    engine::Engine::Post([onAnswer, answer] { onAnswer(answer); });
  });
}

void NetworkTimeClient::StartHttp(const NetworkTimeSettings& settings,
                                  std::function<void(const HttpTimeAnswer&)> onAnswer) {
  if (settings.OnlineTime_Address.empty()) {
    HttpTimeAnswer answer;
    answer.failed = true;
    answer.error = "no time address is configured";
    engine::Engine::Post([onAnswer = std::move(onAnswer), answer] { onAnswer(answer); });
    return;
  }
  // Runs on the calling thread, so curl's global set-up is complete before the worker uses it.
  InitCurlOnce();
  Launch([settings, onAnswer = std::move(onAnswer), cancel = cancel_] {
    HttpTimeAnswer answer = ExchangeHttp(settings, *cancel);
    if (cancel->load()) return;
    engine::Engine::Post([onAnswer, answer] { onAnswer(answer); });
  });
}

SntpAnswer NetworkTimeClient::ExchangeSntp(const NetworkTimeSettings& settings, const std::atomic<bool>& cancel) {
  SntpAnswer answer;
  if (settings.OnlineTime_Address2.empty()) {
    answer.error = "no SNTP server is configured";
    return answer;
  }
  addrinfo hints{};
  // IPv4 only, which is what makes the copy into a sockaddr_in below valid.
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(settings.SntpPort);
  if (int rc = ::getaddrinfo(settings.OnlineTime_Address2.c_str(), port.c_str(), &hints, &found); rc != 0 || !found) {
    answer.error = std::string("name lookup failed: ") + ::gai_strerror(rc);
    return answer;
  }
  sockaddr_in address{};
  std::memcpy(&address, found->ai_addr, sizeof(address));  // the first address of the answer
  ::freeaddrinfo(found);

  Socket s;
  s.fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  // Connecting a UDP socket sends nothing; it fixes the peer, so send needs no address and recv
  // takes datagrams from that peer only.
  if (s.fd < 0 || ::connect(s.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    answer.kind = SntpAnswer::Kind::NotConnected;
    return answer;
  }
  std::array<uint8_t, 48> buffer{};
  buffer[0] = 0x1B;  // leap indicator 0, version 3, client mode
  if (!WaitReady(s.fd, POLLOUT, settings.TimeoutMs, cancel) ||
      ::send(s.fd, buffer.data(), buffer.size(), 0) != static_cast<ssize_t>(buffer.size())) {
    answer.error = cancel.load() ? "cancelled" : std::string("send failed: ") + std::strerror(errno);
    return answer;
  }
  // The time-out starts afresh here, so sending and receiving together may take up to twice
  // TimeoutMs.
  if (!WaitReady(s.fd, POLLIN, settings.TimeoutMs, cancel)) {
    answer.error = cancel.load() ? "cancelled" : "receive timed out";
    return answer;
  }
  const ssize_t got = ::recv(s.fd, buffer.data(), buffer.size(), 0);
  if (got < 0) {
    answer.error = std::string("receive failed: ") + std::strerror(errno);
    return answer;
  }
  // The buffer still holds the request beyond the received bytes, so the length passed on is the
  // received count.
  return ReadSntpPacket(std::string_view(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(got)));
}

SntpAnswer NetworkTimeClient::ReadSntpPacket(std::string_view packet) {
  SntpAnswer answer;
  if (packet.size() < 48) {
    // A short answer carries no transmit time stamp to trust.
    answer.error = "short answer of " + std::to_string(packet.size()) + " bytes";
    return answer;
  }
  // Reads a big-endian 32-bit number. The uint8_t casts keep bytes of 0x80 and above from being
  // sign-extended where char is signed.
  auto be32 = [&](size_t at) {
    return (uint64_t(uint8_t(packet[at])) << 24) | (uint64_t(uint8_t(packet[at + 1])) << 16) |
           (uint64_t(uint8_t(packet[at + 2])) << 8) | uint64_t(uint8_t(packet[at + 3]));
  };
  // The transmit time stamp: whole seconds since 1900 at byte 40, then the fraction in units of
  // 1/2^32 second at byte 44.
  uint64_t seconds = be32(40);
  const uint64_t fraction = be32(44);
  // The 32-bit seconds roll over on 2036-02-07: a value below 2^31 belongs to the next era
  // (until 2104). An all-zero stamp is an unsynchronised server and stays early.
  if (seconds < 0x80000000ull && (seconds | fraction) != 0) seconds += 0x100000000ull;
  answer.kind = SntpAnswer::Kind::Time;
  // A fraction of 0x80000000 gives 500 ms. The product stays below 2^42, so it cannot overflow.
  answer.msSince1900 = seconds * 1000 + (fraction * 1000) / 0x100000000ull;
  return answer;
}

void NetworkTimeClient::ReadHeaderLine(std::string_view line, std::string& date, bool& hasDate) {
  // A new status line starts a new header block.
  if (line.rfind("HTTP/", 0) == 0) hasDate = false;
  // The first colon ends the name, so the colons within the time of day stay in the value. Status
  // lines and the blank end line have none and stop here.
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return;
  std::string name(line.substr(0, colon));
  // Header names are case-insensitive, and HTTP/2 sends them in lower case.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name != "date") return;
  std::string_view value = line.substr(colon + 1);
  while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) value.remove_suffix(1);
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  date = std::string(value);
  hasDate = true;
}

// Leaves unixMs untouched when it returns false.
bool NetworkTimeClient::ReadDate(const std::string& date, int64_t& unixMs) {
  const time_t t = curl_getdate(date.c_str(), nullptr);
  // curl_getdate reports failure as -1, so the second before the Unix epoch is also treated as no
  // date.
  if (t == static_cast<time_t>(-1)) return false;
  // A year far enough away has no count of milliseconds: no date either.
  constexpr int64_t kMaxSeconds = std::numeric_limits<int64_t>::max() / 1000;
  if (static_cast<int64_t>(t) > kMaxSeconds || static_cast<int64_t>(t) < -kMaxSeconds) return false;
  unixMs = static_cast<int64_t>(t) * 1000;
  return true;
}

HttpTimeAnswer NetworkTimeClient::ExchangeHttp(const NetworkTimeSettings& settings, const std::atomic<bool>& cancel) {
  HttpTimeAnswer answer;
  if (settings.OnlineTime_Address.empty()) {
    answer.failed = true;
    answer.error = "no time address is configured";
    return answer;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    answer.failed = true;
    answer.error = "the HTTP client could not be created";
    return answer;
  }
  HttpCapture capture;
  capture.cancel = &cancel;
  curl_easy_setopt(curl, CURLOPT_URL, settings.OnlineTime_Address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");  // only https, also for redirects
  // A redirect is not followed; its own status and Date header become the answer.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Bounded whatever the settings say: 0 would be no time-out at all.
  const long timeoutMs = settings.TimeoutMs > 0 ? settings.TimeoutMs : NetworkTimeSettings{}.TimeoutMs;
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Keeps curl from using signals for time-outs, which would not suit a multi-threaded process.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  if (!settings.CaFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.CaFile.c_str());
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &capture);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  // Progress reporting is off by default, and without it OnProgress would not be called and a
  // cancel would go unseen.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &capture);
  const CURLcode rc = curl_easy_perform(curl);
  if (rc != CURLE_OK) {
    answer.failed = true;
    answer.error = curl_easy_strerror(rc);
  } else {
    // A status such as 404 also lands here, as curl counts it as a completed transfer, and its
    // Date header is still used.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    answer.status = status;
    if (capture.hasDate) answer.hasDate = ReadDate(capture.date, answer.unixMs);
  }
  curl_easy_cleanup(curl);
  return answer;
}

}  // namespace Marovia
