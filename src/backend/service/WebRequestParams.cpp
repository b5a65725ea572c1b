#include "backend/service/WebRequestParams.h"

#include "engine/web/WebRequest.h"
#include "runtime/core/StaticState.h"

namespace FirebaseExt::Service {

namespace {

struct Presets {
  std::shared_ptr<WebRequestParams> assets = std::make_shared<WebRequestParams>(180);
  std::shared_ptr<WebRequestParams> standard = std::make_shared<WebRequestParams>(30);
  std::shared_ptr<WebRequestParams> texture = std::make_shared<WebRequestParams>(60);
};

Presets& Shared() { return sys::Singleton<Presets>::I(); }

}  // namespace

void WebRequestParams::SetParamsToWebRequest(engine::WebRequest& request) const {
  request.SetTimeout(Timeout);
  request.SetUseHttpContinue(UseHttpContinue);
  for (const auto& [name, value] : Headers) request.SetRequestHeader(name, value);
  if (DisposeCertificateHandlerOnDispose) request.disposeCertificateHandlerOnDispose = *DisposeCertificateHandlerOnDispose;
  if (DisposeDownloadHandlerOnDispose) request.disposeDownloadHandlerOnDispose = *DisposeDownloadHandlerOnDispose;
  if (DisposeUploadHandlerOnDispose) request.disposeUploadHandlerOnDispose = *DisposeUploadHandlerOnDispose;
  if (RedirectLimit) request.SetRedirectLimit(*RedirectLimit);
}

const std::shared_ptr<WebRequestParams>& WebRequestParams::DefaultAssets() { return Shared().assets; }
const std::shared_ptr<WebRequestParams>& WebRequestParams::Default() { return Shared().standard; }
const std::shared_ptr<WebRequestParams>& WebRequestParams::DefaultTexture() { return Shared().texture; }

}  // namespace FirebaseExt::Service
