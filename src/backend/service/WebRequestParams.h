#pragma once
// Per-request settings: headers, time-out, the 100-continue switch, the handler-disposal flags and
// the redirect limit, with three shared presets. A change to a preset affects every later request
// that uses it; the presets are reset with the static state.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/collections/Dictionary.h"

namespace engine {
class WebRequest;
}

namespace FirebaseExt::Service {

class WebRequestParams {
 public:
  WebRequestParams() = default;
  explicit WebRequestParams(int32_t timeout) : Timeout(timeout) {}

  sys::Dictionary<std::string, std::string> Headers;
  int32_t Timeout = 180;  // seconds
  bool UseHttpContinue = true;
  std::optional<bool> DisposeCertificateHandlerOnDispose;
  std::optional<bool> DisposeDownloadHandlerOnDispose;
  std::optional<bool> DisposeUploadHandlerOnDispose;
  std::optional<int32_t> RedirectLimit;

  // Time-out, continue flag, every header in map order, then whichever optional values are set.
  void SetParamsToWebRequest(engine::WebRequest& request) const;

  static const std::shared_ptr<WebRequestParams>& DefaultAssets();   // 180 s: the book upload
  static const std::shared_ptr<WebRequestParams>& Default();         // 30 s
  static const std::shared_ptr<WebRequestParams>& DefaultTexture();  // 60 s: avatar and profile upload
};

}  // namespace FirebaseExt::Service
