/*
 * Sends HTTP requests with libcurl, each on its own detached thread. SendWebRequest registers the
 * request and starts Run; Run calls Transfer, which fills an Outcome without touching the result
 * fields, and posts it to Deliver, which stores it and completes the operation. While the worker
 * runs, it shares only atomics with the callers: the abort flag and the progress counters. A
 * registry counts workers and numbers worlds, so that a static-state reset can abort the
 * transfers, wait for them and drop late results.
 */
#include "engine/web/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/web/Texture2D.h"
#include "runtime/core/StaticState.h"

namespace engine {

// Carries a finished transfer from the worker to Deliver. It starts as ConnectionError, so an
// early return from Transfer counts as a failure.
struct WebRequest::Outcome {
  WebRequestResult result = WebRequestResult::ConnectionError;
  int64_t code = 0;
  std::string error;
  std::vector<uint8_t> body;
  std::vector<std::pair<std::string, std::string>> headers;
  std::shared_ptr<Texture2D> texture;
};

namespace {

// Folds ASCII letters only, so the result does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Workers in flight. A reset aborts them, waits for them, and moves to a new generation so that
// nothing a worker of an earlier world posts reaches the next one.
struct Transfers {
  std::mutex mutex;
  // Notified by each worker as it ends; a waiter checks that running is 0.
  std::condition_variable idle;
  // Changed under the mutex; atomic so that a frame's wait reads it without taking the lock.
  std::atomic<int> running{0};
  uint64_t generation = 0;
  // Weak, so the table keeps no request alive. Deliver removes the entry of a finished one.
  std::vector<std::weak_ptr<WebRequest>> live;
};

// Never destroyed: a run that ends while a transfer is in flight resets the world's transfers
// from the static destructors, in an order the first request decides, and detached workers may
// still be unwinding then.
Transfers& Registry() {
  static Transfers* t = new Transfers;
  return *t;
}

struct DefaultTimeouts {
  std::atomic<int32_t> connect{WebRequest::DefaultConnectTimeout};
  std::atomic<int32_t> total{WebRequest::DefaultTimeout};
};

DefaultTimeouts& Defaults() { return sys::Singleton<DefaultTimeouts>::I(); }

void ResetTransfers() {
  auto& t = Registry();
  std::vector<std::shared_ptr<WebRequest>> alive;
  {
    std::lock_guard<std::mutex> lock(t.mutex);
    // Raised under the mutex that Run holds while it compares and posts, so a result is either
    // posted before this point or compared with the new number.
    ++t.generation;
    for (auto& w : t.live)
      if (auto r = w.lock()) alive.push_back(std::move(r));
    t.live.clear();
  }
  // Only raises a flag; the progress callback makes curl stop, which lets the wait below end.
  for (auto& r : alive) r->Abort();
  // The reset gives up its own references before it waits, so it keeps no request alive past its
  // worker.
  alive.clear();
  std::unique_lock<std::mutex> lock(t.mutex);
  t.idle.wait(lock, [&] { return t.running == 0; });
}

// Transfers belong to the world that sent them: the static-state reset drops this, and every
// transfer of that world is aborted and waited for. The table itself stays (workers still
// unwinding touch it, and generations keep counting across worlds).
struct WorldTransfers {
  ~WorldTransfers() { ResetTransfers(); }
};

// Creating the WorldTransfers singleton is what makes the next static-state reset run
// ResetTransfers.
void EnsureRegistered() {
  Registry();
  sys::Singleton<WorldTransfers>::I();
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// Scheme, host and port (the scheme's default when none is written); empty when unreadable.
std::string OriginOf(const std::string& url) {
  CURLU* u = curl_url();
  if (!u) return {};
  std::string origin;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char *scheme = nullptr, *host = nullptr, *port = nullptr;
    if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
      origin = std::string(scheme) + "://" + host + ":" + port;
      for (char& c : origin)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    // The pointers start as null, so this also holds when only some of the parts could be read.
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
  }
  curl_url_cleanup(u);
  return origin;
}

bool IsRedirectStatus(long code) { return code == 301 || code == 302 || code == 303 || code == 307 || code == 308; }

// Called before a worker starts, so that no two threads set up curl at once.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the curl callbacks write to. The pointers lead into the Outcome and the request, both of
// which outlive the transfer.
struct Capture {
  std::vector<uint8_t>* body;
  std::vector<std::pair<std::string, std::string>>* headers;
  std::string statusLine;
  std::atomic<bool>* abort;
  std::atomic<uint64_t>* ulNow;
  std::atomic<uint64_t>* ulTotal;
  std::atomic<uint64_t>* dlNow;
  std::atomic<uint64_t>* dlTotal;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* c = static_cast<Capture*>(user);
  c->body->insert(c->body->end(), reinterpret_cast<uint8_t*>(data), reinterpret_cast<uint8_t*>(data) + size * count);
  // Any other count would make curl fail the transfer with a write error. A body may arrive in
  // many calls, hence the append.
  return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* c = static_cast<Capture*>(user);
  // curl passes one header line at a time, without a terminating null.
  std::string line(data, size * count);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  if (line.rfind("HTTP/", 0) == 0) {
    // A new answer (after a redirect or a 100 Continue): its headers replace the earlier ones.
    c->headers->clear();
    c->statusLine = line;
  } else if (auto colon = line.find(':'); colon != std::string::npos) {
    std::string value = line.substr(colon + 1);
    size_t start = value.find_first_not_of(" \t");
    // "Name:  value" is stored as "value" and a blank value as an empty string. Lines without a
    // colon, such as the empty one that ends the headers, are skipped.
    c->headers->emplace_back(line.substr(0, colon), start == std::string::npos ? "" : value.substr(start));
  }
  return size * count;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
  auto* c = static_cast<Capture*>(user);
  c->dlTotal->store(static_cast<uint64_t>(dlTotal));
  c->dlNow->store(static_cast<uint64_t>(dlNow));
  c->ulTotal->store(static_cast<uint64_t>(ulTotal));
  c->ulNow->store(static_cast<uint64_t>(ulNow));
  // Nonzero makes curl_easy_perform return CURLE_ABORTED_BY_CALLBACK; this is how Abort reaches a
  // running transfer.
  return c->abort->load() ? 1 : 0;
}

// "HTTP/1.1 404 Not Found" from the status line, or a plain one when the line had none.
std::string ProtocolErrorText(const std::string& statusLine, int64_t code) {
  if (!statusLine.empty()) return statusLine;
  return "HTTP/1.1 " + std::to_string(code);
}

}  // namespace

WebRequestAsyncOperation::~WebRequestAsyncOperation() = default;

WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::string method) {
  // SendWebRequest calls shared_from_this, which needs an owner that is a shared_ptr.
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::move(method)));
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  for (auto& h : headers_) {
    if (EqualsIgnoreCase(h.first, name)) {
      // Setting "content-type" after "Content-Type" changes the value and keeps the first
      // spelling, so one name is not sent twice.
      h.second = value;
      return;
    }
  }
  headers_.emplace_back(name, value);
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
  for (const auto& h : headers_)
    if (EqualsIgnoreCase(h.first, name)) return h.second;
  return std::nullopt;
}

// When the server repeats a header, the first one is returned.
std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  for (const auto& h : responseHeaders_)
    if (EqualsIgnoreCase(h.first, name)) return h.second;
  return std::nullopt;
}

std::optional<std::string> WebRequest::text() const {
  // No value means that nothing was to be kept; an empty body with a handler gives an empty
  // string.
  if (download_ == DownloadHandlerKind::None) return std::nullopt;
  return std::string(downloaded_.begin(), downloaded_.end());
}

float WebRequest::uploadProgress() const {
  // A failed request reports 1 too: this means finished, not successful.
  if (done_) return 1.0f;
  const uint64_t total = uploadTotal_.load();
  // The total is 0 until curl knows the size, which also guards the division.
  return total == 0 ? 0.0f : static_cast<float>(static_cast<double>(uploaded_.load()) / static_cast<double>(total));
}

float WebRequest::downloadProgress() const {
  if (done_) return 1.0f;
  const uint64_t total = downloadTotal_.load();
  return total == 0 ? 0.0f : static_cast<float>(static_cast<double>(downloadedNow_.load()) / static_cast<double>(total));
}

std::string WebRequest::EscapeURL(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Works on bytes, so a space becomes %20 and a two-byte UTF-8 letter C3 A9 becomes %C3%A9.
  // Unsigned, since a negative char would give an index outside kHex.
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
  // A request goes out once. A later call gets the same operation while it lives, or else a new
  // one, completed at once when the answer is already in.
  if (sent_) {
    if (auto op = op_.lock()) return op;
    auto fresh = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
    op_ = fresh;
    if (done_) fresh->Complete();
    return fresh;
  }
  sent_ = true;
  auto op = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
  op_ = op;
  EnsureRegistered();
  GlobalInit();
  // The defaults are read here, on the main thread, where the static-state reset also runs.
  sentTimeout_ = timeout_ > 0 ? timeout_ : Defaults().total.load();
  sentConnectTimeout_ = connectTimeout_ > 0 ? connectTimeout_ : Defaults().connect.load();
  auto& t = Registry();
  {
    std::lock_guard<std::mutex> lock(t.mutex);
    // Counted before the thread exists, so a wait that follows at once cannot miss it.
    ++t.running;
    t.live.push_back(weak_from_this());
  }
  // The transfer keeps the operation until it is delivered, so its handlers run even when the
  // sender dropped it.
  std::thread(&WebRequest::Run, shared_from_this(), op).detach();
  return op;
}

void WebRequest::SetDefaultTimeouts(int32_t connectSeconds, int32_t totalSeconds) {
  // Zero or less brings back the built-in default.
  Defaults().connect = connectSeconds > 0 ? connectSeconds : DefaultConnectTimeout;
  Defaults().total = totalSeconds > 0 ? totalSeconds : DefaultTimeout;
}

void WebRequest::Run(std::shared_ptr<WebRequest> self, std::shared_ptr<WebRequestAsyncOperation> op) {
  uint64_t generation = 0;
  auto& t = Registry();
  {
    std::lock_guard<std::mutex> lock(t.mutex);
    generation = t.generation;
  }
  Outcome out = self->Transfer();
  {
    std::lock_guard<std::mutex> lock(t.mutex);
    // A reset since this worker read the number means that its world is gone, and the result is
    // dropped.
    if (t.generation == generation) {
      Engine::Post([self, op, o = std::move(out)]() mutable {
        self->Deliver(std::move(o));
        (void)op;  // kept alive until delivered
      });
    }
  }
  // Let go before saying so: once nothing runs, a reset (or the end of the run) may free what the
  // request and its operation point at.
  op.reset();
  self.reset();
  std::lock_guard<std::mutex> lock(t.mutex);
  --t.running;
  t.idle.notify_all();
}

void WebRequest::Abort() {
  if (done_) return;
  // The request is not done yet: the worker notices the flag, and the outcome "Request aborted"
  // arrives through Deliver.
  abort_ = true;
}

// Runs on the worker thread. Redirects are followed here, one curl transfer per hop, so that each
// target is checked before anything is sent to it.
WebRequest::Outcome WebRequest::Transfer() {
  Outcome out;
  Capture capture{&out.body, &out.headers, {}, &abort_, &uploaded_, &uploadTotal_, &downloadedNow_, &downloadTotal_};
  CURL* curl = curl_easy_init();
  if (!curl) {
    out.error = "Cannot create a transfer";
    return out;
  }
  char errbuf[CURL_ERROR_SIZE] = {0};
  curl_slist* list = nullptr;
  bool hasContentType = false;
  for (const auto& h : headers_) {
    if (EqualsIgnoreCase(h.first, "Content-Type")) hasContentType = true;
    // "Name;" sends a header with an empty value; "Name:" would remove it.
    std::string line = h.second.empty() ? h.first + ";" : h.first + ": " + h.second;
    // curl copies the line, so the local string may go.
    list = curl_slist_append(list, line.c_str());
  }
  if (!hasContentType) list = curl_slist_append(list, "Content-Type:");  // no default form type
  // A name with nothing after the colon removes the header curl would add by itself, here the wait
  // for 100 Continue before a body.
  if (!useHttpContinue_) list = curl_slist_append(list, "Expect:");

  const bool secure = StartsWithNoCase(url_, "https://");
  // Headers of the caller's own (a token, a signature) or a body go nowhere the caller did not name.
  const bool ownOriginOnly = !headers_.empty() || upload_.has_value();
  const std::string origin = OriginOf(url_);
  const int64_t totalMs = int64_t{sentTimeout_} * 1000;
  // Connecting may not outlast the whole: 30 s to connect and 10 s in total give 10000 ms.
  const int64_t connectMs = std::min<int64_t>(int64_t{sentConnectTimeout_} * 1000, totalMs);
  int64_t spentMs = 0;
  std::string url = url_;
  std::string method = method_;
  // POST and PUT send a body even when there is none to upload; it then has length 0.
  bool sendBody = upload_.has_value() || method_ == "POST" || method_ == "PUT";
  CURLcode rc = CURLE_OK;
  long code = 0;
  std::string refused;
  for (int32_t hops = 0;; ++hops) {
    // Clears the options of the previous hop but keeps open connections, so everything below has
    // to be set again each time.
    curl_easy_reset(curl);
    out.body.clear();
    out.headers.clear();
    capture.statusLine.clear();
    errbuf[0] = 0;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);  // followed below, after the checks
    // Keeps curl from using signals for timeouts, which are not fit for a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    // All hops share one budget: with 10000 ms in total and 2500 spent, 7500 remain. At least 1,
    // because 0 would switch the timeout off.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<int64_t>(totalMs - spentMs, 1)));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max<int64_t>(std::min(connectMs, totalMs - spentMs), 1)));
    if (stallTimeout_ > 0) {
      // Gives up when less than one byte per second arrives for stallTimeout_ seconds.
      curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stallTimeout_));
    }
    if (!caFile_.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile_.c_str());
    if (method == "HEAD") {
      curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (method == "GET" && !sendBody) {
      curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
      if (sendBody) {
        static const char kEmpty[] = "";
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload_ ? upload_->size() : 0));
        // curl does not copy the body, so upload_ must stay unchanged until the transfer ends. A
        // null pointer would make curl ask a read callback for the data, hence kEmpty.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, upload_ && !upload_->empty() ? reinterpret_cast<const char*>(upload_->data()) : kEmpty);
      }
      // Only the verb changes: a PUT is set up as a POST above and renamed here.
      if (method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &capture);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &capture);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &capture);

    rc = abort_ ? CURLE_ABORTED_BY_CALLBACK : curl_easy_perform(curl);
    code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    char* location = nullptr;
    // With a limit of 0, or without a target address, the redirect answer itself is the final one
    // and is judged by its code below.
    if (rc != CURLE_OK || abort_ || redirectLimit_ == 0 || !IsRedirectStatus(code) ||
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location) {
      break;
    }
    // Copied, because the text belongs to the curl handle and goes with the next transfer.
    const std::string next = location;
    // With a limit of 2, hops 0 and 1 are followed and a third redirect is refused.
    if (hops >= redirectLimit_) {
      refused = "Redirect limit of " + std::to_string(redirectLimit_) + " reached";
    } else if (!StartsWithNoCase(next, "https://") && !StartsWithNoCase(next, "http://")) {
      refused = "Redirect refused: only http and https are followed";
    } else if (secure && !StartsWithNoCase(next, "https://")) {
      refused = "Redirect refused: a secure request is not moved to plain http";
    } else if (ownOriginOnly && OriginOf(next) != origin) {
      refused = "Redirect refused: a request with its own headers or a body stays at its origin";
    }
    if (!refused.empty()) break;
    curl_off_t hopUs = 0;
    curl_easy_getinfo(curl, CURLINFO_TOTAL_TIME_T, &hopUs);
    // From microseconds, rounded down: 2500999 adds 2500.
    spentMs += static_cast<int64_t>(hopUs / 1000);
    if (spentMs >= totalMs) {
      rc = CURLE_OPERATION_TIMEDOUT;
      std::snprintf(errbuf, sizeof(errbuf), "Operation timed out after %lld milliseconds", static_cast<long long>(spentMs));
      break;
    }
    url = next;
    // As browsers do: a see-other answer, or a moved one to a form post, is fetched with GET.
    if ((code == 303 && method != "HEAD") || ((code == 301 || code == 302) && method == "POST")) {
      // Other cases keep their verb and body, such as 307 and 308, or a PUT answered with 301.
      method = "GET";
      sendBody = false;
    }
  }
  out.code = code;
  // The order matters: an abort also shows up as a curl error, and a refused redirect has rc OK
  // and a code below 400, which would pass for success further down.
  if (abort_) {
    out.result = WebRequestResult::ConnectionError;
    out.error = "Request aborted";
  } else if (!refused.empty()) {
    out.result = WebRequestResult::ConnectionError;
    out.error = refused;
    out.body.clear();
  } else if (rc != CURLE_OK) {
    out.result = WebRequestResult::ConnectionError;
    out.error = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc));
  } else if (code >= 400) {
    // The body and headers stay, so the caller can read the server's explanation.
    out.result = WebRequestResult::ProtocolError;
    out.error = ProtocolErrorText(capture.statusLine, code);
  } else if (download_ == DownloadHandlerKind::Texture) {
    out.texture = Texture2D::FromEncoded(out.body, !nonReadable_);
    if (out.texture) {
      out.result = WebRequestResult::Success;
    } else {
      out.result = WebRequestResult::DataProcessingError;
      out.error = "Failed to process the downloaded data: not a PNG or JPEG picture";
    }
  } else {
    out.result = WebRequestResult::Success;
  }
  // curl only points at the list, so it is freed after the last hop.
  curl_slist_free_all(list);
  curl_easy_cleanup(curl);
  return out;
}

void WebRequest::Deliver(Outcome outcome) {
  if (done_) return;
  result_ = outcome.result;
  responseCode_ = outcome.code;
  error_ = std::move(outcome.error);
  if (download_ != DownloadHandlerKind::None) downloaded_ = std::move(outcome.body);
  responseHeaders_ = std::move(outcome.headers);
  texture_ = std::move(outcome.texture);
  // Set once all results are in place and before Complete, so handlers see a finished request.
  done_ = true;
  {
    auto& t = Registry();
    std::lock_guard<std::mutex> lock(t.mutex);
    // Expired entries go as well, which keeps the list from growing.
    std::erase_if(t.live, [this](const std::weak_ptr<WebRequest>& w) {
      auto r = w.lock();
      return !r || r.get() == this;
    });
  }
  if (auto op = op_.lock()) op->Complete();
}

// Once this returns, the counted workers have already posted their results; Deliver itself still
// runs through Engine::Post.
void WebRequest::WaitForTransfers() {
  auto& t = Registry();
  // Called every frame, and nearly always with nothing running.
  if (t.running.load(std::memory_order_acquire) == 0) return;
  std::unique_lock<std::mutex> lock(t.mutex);
  t.idle.wait(lock, [&] { return t.running == 0; });
}

}  // namespace engine
