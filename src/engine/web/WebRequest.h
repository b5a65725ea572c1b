#pragma once
// The engine's web request over libcurl. A request is set up on the main thread (method, URL,
// headers, raw upload body, download handler, time-out, redirect limit, 100-continue switch), then
// SendWebRequest starts the transfer on a worker thread; its result, status and downloaded bytes
// are published on the main thread in the Messages phase of a later frame, when the returned
// operation completes. Nothing throws: a failed transfer ends with a result kind and an error text.
//
//   auto req = engine::WebRequest::Create("https://host/path", "GET");
//   req->SetDownloadBuffer();
//   req->SendWebRequest()->OnCompleted([req](engine::AsyncOperation&) { use(req->text()); });
//
// Only http and https are spoken. Redirects are followed here, hop by hop, and refused (a
// connection error) when they would weaken the request: an https request moves only to https, and
// a request that carries headers of its own or a body (a token, a secret, an account's data)
// moves only within its own origin (scheme, host and port). No request waits for ever: each has a
// connect and a total time-out, the defaults unless set. Tests call WaitForTransfers() to let
// every worker end before stepping the frame that delivers the results.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine/AsyncOperation.h"

namespace engine {

class Texture2D;
class WebRequest;

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

enum class DownloadHandlerKind { None, Buffer, Texture };

// The send operation of one request; completes on the main thread.
class WebRequestAsyncOperation : public AsyncOperation {
 public:
  explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : webRequest(std::move(request)) {}
  ~WebRequestAsyncOperation() override;
  std::shared_ptr<WebRequest> webRequest;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  static constexpr int32_t DefaultRedirectLimit = 32;
  // Whole seconds, for requests that set none. Tests narrow them with SetDefaultTimeouts; the
  // static-state reset puts these back.
  static constexpr int32_t DefaultConnectTimeout = 10;
  static constexpr int32_t DefaultTimeout = 180;
  static void SetDefaultTimeouts(int32_t connectSeconds, int32_t totalSeconds);

  static std::shared_ptr<WebRequest> Create(std::string url, std::string method);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }

  // A header of the same name (ASCII case ignored) is replaced in its place; otherwise appended.
  void SetRequestHeader(const std::string& name, const std::string& value);
  std::optional<std::string> GetRequestHeader(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return headers_; }

  // Raw upload body (sent as is, also when empty for POST and PUT).
  void SetUploadData(std::vector<uint8_t> data) { upload_ = std::move(data); }
  const std::optional<std::vector<uint8_t>>& uploadData() const { return upload_; }

  // Download handlers: keep the answer in memory, or decode it as a picture (PNG or JPEG).
  void SetDownloadBuffer() { download_ = DownloadHandlerKind::Buffer; }
  void SetDownloadTexture(bool nonReadable) {
    download_ = DownloadHandlerKind::Texture;
    nonReadable_ = nonReadable;
  }
  DownloadHandlerKind downloadHandler() const { return download_; }
  bool textureNonReadable() const { return nonReadable_; }

  // Whole seconds for the whole transfer, redirects included; 0 (or less) takes the default, so
  // nothing waits for ever.
  int32_t timeout() const { return timeout_; }
  void SetTimeout(int32_t seconds) { timeout_ = seconds < 0 ? 0 : seconds; }
  // Whole seconds to reach the peer (name, connection and TLS handshake); 0 takes the default.
  // Never longer than the total time-out.
  int32_t connectTimeout() const { return connectTimeout_; }
  void SetConnectTimeout(int32_t seconds) { connectTimeout_ = seconds < 0 ? 0 : seconds; }
  // Whole seconds a transfer may go without a byte before it fails; 0: no such check. Long
  // downloads set it with a total time-out to match their size.
  int32_t stallTimeout() const { return stallTimeout_; }
  void SetStallTimeout(int32_t seconds) { stallTimeout_ = seconds < 0 ? 0 : seconds; }
  // Redirects followed; 0 follows none.
  int32_t redirectLimit() const { return redirectLimit_; }
  void SetRedirectLimit(int32_t limit) { redirectLimit_ = limit < 0 ? 0 : limit; }
  bool useHttpContinue() const { return useHttpContinue_; }
  void SetUseHttpContinue(bool value) { useHttpContinue_ = value; }
  // Handler disposal flags: kept as set (the handlers here are owned by the request).
  bool disposeCertificateHandlerOnDispose = true;
  bool disposeDownloadHandlerOnDispose = true;
  bool disposeUploadHandlerOnDispose = true;

  // Certificate authorities for https; empty: the system's.
  void SetCaFile(std::string path) { caFile_ = std::move(path); }

  // Starts the transfer (once; a second call returns the same operation while it is kept).
  std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
  // Stops a running transfer: it ends as a connection error "Request aborted". Nothing once done.
  void Abort();

  // Main-thread views of the outcome, valid once isDone().
  bool isDone() const { return done_; }
  WebRequestResult result() const { return result_; }
  int64_t responseCode() const { return responseCode_; }
  const std::string& error() const { return error_; }
  // The answer's bytes as text; absent without a download handler.
  std::optional<std::string> text() const;
  const std::vector<uint8_t>& downloadedData() const { return downloaded_; }
  // The decoded picture of a texture handler; null otherwise or when decoding failed.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  // The response headers (names as sent), of the last answer.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;

  // Transfer progress, 0 to 1 (readable any time on the main thread).
  float uploadProgress() const;
  float downloadProgress() const;
  uint64_t uploadedBytes() const { return uploaded_.load(); }

  // Percent-encodes everything but letters, digits and "-_.~" (UTF-8 bytes, upper-case hex).
  static std::string EscapeURL(std::string_view text);

  // Blocks until no transfer runs on a worker (tests, before stepping the delivering frame).
  static void WaitForTransfers();

 private:
  struct Outcome;
  WebRequest(std::string url, std::string method);
  static void Run(std::shared_ptr<WebRequest> self, std::shared_ptr<WebRequestAsyncOperation> op);
  Outcome Transfer();
  void Deliver(Outcome outcome);

  std::string url_;
  std::string method_;
  std::vector<std::pair<std::string, std::string>> headers_;
  std::optional<std::vector<uint8_t>> upload_;
  DownloadHandlerKind download_ = DownloadHandlerKind::None;
  bool nonReadable_ = false;
  int32_t timeout_ = 0;
  int32_t connectTimeout_ = 0;
  int32_t stallTimeout_ = 0;
  int32_t sentTimeout_ = DefaultTimeout;  // the time-outs in force, fixed when sent
  int32_t sentConnectTimeout_ = DefaultConnectTimeout;
  int32_t redirectLimit_ = DefaultRedirectLimit;
  bool useHttpContinue_ = true;
  std::string caFile_;

  // The operation is owned by whoever sent the request (it owns the request in turn).
  std::weak_ptr<WebRequestAsyncOperation> op_;
  bool sent_ = false;
  bool done_ = false;
  WebRequestResult result_ = WebRequestResult::InProgress;
  int64_t responseCode_ = 0;
  std::string error_;
  std::vector<uint8_t> downloaded_;
  std::vector<std::pair<std::string, std::string>> responseHeaders_;
  std::shared_ptr<Texture2D> texture_;

  std::atomic<bool> abort_{false};
  std::atomic<uint64_t> uploaded_{0}, uploadTotal_{0}, downloadedNow_{0}, downloadTotal_{0};
};

}  // namespace engine
