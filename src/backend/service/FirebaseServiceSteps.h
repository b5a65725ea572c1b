#pragma once
// Steps the service's operations share (not for callers of the service): the base URL, the
// parameters or their preset, the account and token checks, signing a request and sending it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/core/FirebaseAccountInfo.h"
#include "backend/service/FirebaseService.h"
#include "engine/web/WebRequest.h"

namespace FirebaseExt::Service::detail {

std::string Escape(std::string_view text);
// FirebaseCore's base URL.
std::string Base();
const WebRequestParams& Or(const FirebaseService::Params& given, const std::shared_ptr<WebRequestParams>& preset);
// A request with an in-memory download handler.
std::shared_ptr<engine::WebRequest> JsonRequest(const std::string& url, const std::string& method);
std::vector<uint8_t> Utf8(const std::string& text);
// The signed-in account; NotLoginException without one.
std::shared_ptr<FirebaseAccountInfo> RequireAccount();
// The id token; NullTokenException when none comes.
engine::Task<std::string> RequireToken();
// The parameters, then the token and, for a JSON body, its media type.
void SignRequest(engine::WebRequest& request, const WebRequestParams& params, const std::string& token, bool json);

template <class T>
engine::Task<ResponseResult<T>> Send(std::shared_ptr<engine::WebRequest> request) {
  auto waiter = std::make_shared<JsonAuthWebRequest<T>>(std::move(request));
  co_return co_await waiter->Task();
}

// A signed-in request without a multipart body: base + prefix + uid + suffix.
template <class T>
engine::Task<ResponseResult<T>> SignedIn(std::string method, std::string prefix, std::string suffix,
                                         std::optional<std::string> jsonBody, FirebaseService::Params params,
                                         std::shared_ptr<WebRequestParams> preset) {
  auto account = RequireAccount();
  const std::string token = co_await RequireToken();
  auto request = JsonRequest(Base() + prefix + Escape(account->Uid.value_or("")) + suffix, method);
  if (jsonBody) request->SetUploadData(Utf8(*jsonBody));
  SignRequest(*request, Or(params, preset), token, jsonBody.has_value());
  co_return co_await Send<T>(std::move(request));
}

template <class T>
// A request without sign-in, read by a JsonWebRequest.
std::shared_ptr<JsonWebRequest<T>> Anonymous(const std::string& url, const std::string& method,
                                             const FirebaseService::Params& params,
                                             const std::shared_ptr<WebRequestParams>& preset) {
  auto request = JsonRequest(url, method);
  Or(params, preset).SetParamsToWebRequest(*request);
  return std::make_shared<JsonWebRequest<T>>(std::move(request));
}

}  // namespace FirebaseExt::Service::detail
