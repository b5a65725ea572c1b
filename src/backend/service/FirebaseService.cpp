#include "backend/service/FirebaseService.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "backend/core/FirebaseCore.h"
#include "backend/core/FirebaseExceptions.h"
#include "backend/core/FirebaseSettings.h"
#include "backend/service/Extensions.h"
#include "backend/service/FirebaseServiceSteps.h"
#include "runtime/json/JsonConvert.h"

namespace FirebaseExt::Service {

namespace detail {

std::string Escape(std::string_view text) { return engine::WebRequest::EscapeURL(text); }

std::string Base() { return FirebaseCore::BaseUrlForApi(); }

const WebRequestParams& Or(const FirebaseService::Params& given, const std::shared_ptr<WebRequestParams>& preset) {
  return given ? *given : *preset;
}

std::shared_ptr<engine::WebRequest> JsonRequest(const std::string& url, const std::string& method) {
  auto request = Extensions::NewWebRequest(url, method);
  request->SetDownloadBuffer();
  return request;
}

std::vector<uint8_t> Utf8(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

std::shared_ptr<FirebaseAccountInfo> RequireAccount() {
  auto account = FirebaseCore::CurrentAccountUseCache();
  if (!account) throw NotLoginException();
  return account;
}

engine::Task<std::string> RequireToken() {
  std::optional<std::string> token = co_await FirebaseService::RequestUserIdToken();
  if (!token) throw NullTokenException();
  co_return *token;
}

void SignRequest(engine::WebRequest& request, const WebRequestParams& params, const std::string& token, bool json) {
  params.SetParamsToWebRequest(request);
  request.SetRequestHeader(FirebaseService::TokenKey, token);
  if (json) request.SetRequestHeader("Content-Type", "application/json");
}

}  // namespace detail

using namespace detail;

std::string FirebaseService::GetUserAvatarUrl(const std::string& uid) { return MergeStorageUrl({"users", "photos", uid}); }

std::string FirebaseService::GetUserOpenInfoUrl(const std::string& uid) { return MergeStorageUrl({"users", "infos", uid}); }

std::string FirebaseService::MergeStorageUrl(const std::vector<std::string>& segments) {
  const auto& settings = FirebaseSettings::Current();
  std::string url = settings.storageDownloadEndpoint;
  const std::string& project = FirebaseCore::ProjectId();
  if (project == settings.makerProjectId) {
    url += settings.makerBucket + "/o/";
  } else {
    url += project + settings.defaultBucketSuffix + "/o/";
  }
  for (size_t i = 0; i < segments.size(); ++i) {
    if (i > 0) url += "%2F";
    url += Escape(segments[i]);
  }
  return url + "?alt=media";
}

void FirebaseService::MargeUrlParams(std::string& builder, size_t initialLength, std::string_view key,
                                     std::string_view value) {
  if (builder.size() > initialLength) builder += "&";
  builder.append(key);
  builder += "=";
  builder += Escape(value);
}

void FirebaseService::MargeUrlParams(std::string& builder, size_t initialLength, std::string_view key,
                                     const std::vector<std::string>& values) {
  for (const auto& v : values) MargeUrlParams(builder, initialLength, key, std::string_view(v));
}

engine::Task<std::optional<std::string>> FirebaseService::RequestUserIdToken() {
  if (VerifyJwt(FirebaseCore::CurrentIdTokenCache())) co_return FirebaseCore::CurrentIdTokenCache();
  FirebaseCore::RefreshIdToken();
  for (int i = 0; i < 5; ++i) {
    co_await engine::WaitForSecondsRealtime{1.0f};
    if (FirebaseCore::CurrentIdTokenCache()) co_return FirebaseCore::CurrentIdTokenCache();
  }
  co_return FirebaseCore::CurrentIdTokenCache();
}

bool FirebaseService::VerifyJwt(const std::optional<std::string>& token) {
  if (!token) return false;
  std::vector<std::string_view> pieces;
  std::string_view rest = *token;
  for (;;) {
    const size_t dot = rest.find('.');
    pieces.push_back(rest.substr(0, dot));
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  if (pieces.size() < 3) return false;
  try {
    const std::vector<uint8_t> payload = Extensions::DecodeBase64Url(pieces[1]);
    const sys::Json json = sys::ParseJson(std::string(payload.begin(), payload.end()));
    if (!json.is_object()) return false;
    auto exp = json.find("exp");
    if (exp == json.end()) return false;
    const int64_t seconds = sys::FromJson<int64_t>(*exp);
    return seconds >= Extensions::Timestamp() / 1000 + 600;
  } catch (const std::exception&) {
    return false;  // not Base64url, not JSON, or "exp" not a whole number
  }
}

engine::Task<ResponseResult<std::string>> FirebaseService::CreateBookAsync(std::optional<std::string> name,
                                                                          std::optional<std::string> description,
                                                                          std::optional<std::string> extends,
                                                                          int32_t version, Params requestParams) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["name"] = name ? nlohmann::ordered_json(*name) : nlohmann::ordered_json(nullptr);
  body["version"] = version;
  if (description) body["description"] = *description;
  if (extends) body["extends"] = *extends;
  return SignedIn<std::string>("PUT", "/library/", "/book", sys::DumpJson(body), std::move(requestParams),
                               WebRequestParams::Default());
}

}  // namespace FirebaseExt::Service
