#include "backend/service/FirebaseService.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/core/FirebaseAccountInfo.h"
#include "backend/core/FirebaseCore.h"
#include "backend/core/FirebaseExceptions.h"
#include "backend/core/FirebaseSettings.h"
#include "backend/service/Extensions.h"
#include "backend/service/MultipartFormData.h"
#include "engine/files/FileSystem.h"
#include "engine/web/WebRequest.h"
#include "runtime/json/JsonConvert.h"

namespace FirebaseExt::Service {

namespace {

using engine::WebRequest;

std::string Escape(std::string_view text) { return WebRequest::EscapeURL(text); }

// base + "/" + … + escaped uid of the signed-in account.
std::string Base() { return FirebaseCore::BaseUrlForApi(); }

const WebRequestParams& Or(const FirebaseService::Params& given, const std::shared_ptr<WebRequestParams>& preset) {
  return given ? *given : *preset;
}

std::shared_ptr<WebRequest> JsonRequest(const std::string& url, const std::string& method) {
  auto request = Extensions::NewWebRequest(url, method);
  request->SetDownloadBuffer();
  return request;
}

std::vector<uint8_t> Utf8(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Steps 1 and 3 of a signed-in operation: the account (NotLoginException) and then the token
// (NullTokenException).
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

// Step 4's headers after the parameters: the token, and the JSON media type where asked.
void SignRequest(WebRequest& request, const WebRequestParams& params, const std::string& token, bool json) {
  params.SetParamsToWebRequest(request);
  request.SetRequestHeader(FirebaseService::TokenKey, token);
  if (json) request.SetRequestHeader("Content-Type", "application/json");
}

template <class T>
engine::Task<ResponseResult<T>> Send(std::shared_ptr<WebRequest> request) {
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

}  // namespace

engine::Task<ResponseResult<std::vector<Entity::Book>>> FirebaseService::GetBooksAsync(Params requestParams) {
  return SignedIn<std::vector<Entity::Book>>("GET", "/library/", "/books", std::nullopt, std::move(requestParams),
                                             WebRequestParams::Default());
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

engine::Task<ResponseResult<bool>> FirebaseService::PostBookAsync(std::string bookId, Entity::UpdateUserBookCommand command,
                                                                 std::optional<std::vector<Entity::PaperFile>> syncFilePaths,
                                                                 ProgressCallback progressCallback, Params requestParams) {
  auto account = RequireAccount();
  if (command.Nothing() && (!syncFilePaths || syncFilePaths->empty())) co_return ResponseResult<bool>(true, 200, "");
  const std::string token = co_await RequireToken();
  MultipartFormData form;
  form.AddJson(std::string("command"), sys::DumpJson(command.ToDictionary()));
  if (syncFilePaths) {
    for (const auto& paper : *syncFilePaths) {
      std::optional<std::vector<uint8_t>> content = paper.Data;
      if (!content && paper.FilePath) content = co_await Extensions::ReadAllBytesAsync(*paper.FilePath);
      if (!content) throw RequestStateException("File read error: " + paper.FilePath.value_or(""));
      form.AddBinaryData("sync-" + engine::FileSystem::GetFileNameWithoutExtension(paper.FileName), content,
                         paper.FileName, paper.ContentType);
    }
  }
  auto request = Extensions::CreatePostWebRequest(
      form, Base() + "/library/" + Escape(account->Uid.value_or("")) + "/book/" + Escape(bookId));
  SignRequest(*request, Or(requestParams, WebRequestParams::DefaultAssets()), token, false);
  auto waiter = std::make_shared<JsonAuthWebRequest<bool>>(std::move(request));
  if (progressCallback) {
    auto routine = std::make_shared<WebRequestRoutine<bool>>(waiter, std::move(progressCallback));
    routine->StartRoutine();
  }
  co_return co_await waiter->Task();
}

engine::Task<ResponseResult<bool>> FirebaseService::DeleteBookAsync(std::string bookId, Params requestParams) {
  return SignedIn<bool>("DELETE", "/library/", "/book/" + Escape(bookId), std::nullopt, std::move(requestParams),
                        WebRequestParams::Default());
}

engine::Task<ResponseResult<bool>> FirebaseService::PostUserProfilesAsync(Entity::UpdateUserProfile profile,
                                                                         Params requestParams) {
  auto account = RequireAccount();
  if (profile.Nothing()) co_return ResponseResult<bool>(true, 200, "");
  const std::string token = co_await RequireToken();
  MultipartFormData form;
  co_await profile.IntoForm(form);
  auto request = Extensions::CreatePostWebRequest(form, Base() + "/users/" + Escape(account->Uid.value_or("")));
  SignRequest(*request, Or(requestParams, WebRequestParams::DefaultTexture()), token, false);
  co_return co_await Send<bool>(std::move(request));
}

engine::Task<ResponseResult<bool>> FirebaseService::PostUserOpenInfoAsync(std::string postData, Params requestParams) {
  return SignedIn<bool>("POST", "/users/open-info/", "", std::move(postData), std::move(requestParams),
                        WebRequestParams::Default());
}

engine::Task<ResponseResult<bool>> FirebaseService::DeleteUserAsync(Params requestParams) {
  return SignedIn<bool>("DELETE", "/users/delete-user/", "", std::nullopt, std::move(requestParams),
                        WebRequestParams::Default());
}

namespace {

template <class T>
std::shared_ptr<JsonWebRequest<T>> Anonymous(const std::string& url, const std::string& method,
                                             const FirebaseService::Params& params,
                                             const std::shared_ptr<WebRequestParams>& preset) {
  auto request = JsonRequest(url, method);
  Or(params, preset).SetParamsToWebRequest(*request);
  return std::make_shared<JsonWebRequest<T>>(std::move(request));
}

}  // namespace

std::shared_ptr<JsonWebRequest<ResponseResult<Entity::UserProfile>>> FirebaseService::GetUserProfile(const std::string& uid,
                                                                                                   Params requestParams) {
  return Anonymous<ResponseResult<Entity::UserProfile>>(Base() + "/users/" + Escape(uid), "GET", requestParams,
                                                        WebRequestParams::Default());
}

engine::Task<ResponseResult<Entity::UserProfile>> FirebaseService::GetUserProfileAsync(const std::string& uid,
                                                                                     Params requestParams) {
  return GetUserProfile(uid, std::move(requestParams))->Task();
}

std::shared_ptr<JsonWebRequest<ResponseResult<Entity::UserProfile>>> FirebaseService::GetUserProfileFromExt(
    const std::string& extId, Params requestParams) {
  return Anonymous<ResponseResult<Entity::UserProfile>>(Base() + "/users/ext-id/" + Escape(extId), "GET", requestParams,
                                                        WebRequestParams::Default());
}

engine::Task<ResponseResult<Entity::UserProfile>> FirebaseService::GetUserProfileFromExtAsync(const std::string& extId,
                                                                                            Params requestParams) {
  return GetUserProfileFromExt(extId, std::move(requestParams))->Task();
}

std::shared_ptr<JsonWebRequest<ResponseResult<FirebaseService::ProfileMap>>> FirebaseService::GetUserProfilesFromExt(
    const std::vector<std::string>& extIds, Params requestParams) {
  if (extIds.empty()) throw std::invalid_argument("Ext ids is empty.");
  std::string url = Base() + "/users/ext-ids?";
  MargeUrlParams(url, url.size(), "ids", extIds);
  return Anonymous<ResponseResult<ProfileMap>>(url, "GET", requestParams, WebRequestParams::Default());
}

engine::Task<ResponseResult<FirebaseService::ProfileMap>> FirebaseService::GetUserProfilesFromExtAsync(
    const std::vector<std::string>& extIds, Params requestParams) {
  return GetUserProfilesFromExt(extIds, std::move(requestParams))->Task();
}

std::shared_ptr<JsonWebRequest<ResponseResult<bool>>> FirebaseService::PostNotify(const std::optional<std::string>& fcmToken,
                                                                                const std::string& type, int32_t offset,
                                                                                const std::string& language,
                                                                                const std::string& token,
                                                                                Params requestParams) {
  if (type != "power" && type != "reward" && type != "recall") throw std::invalid_argument("Bad type: " + type + ".");
  if (offset <= 0) throw std::invalid_argument("Bad offset: " + std::to_string(offset) + ".");
  if (!fcmToken || fcmToken->empty()) throw std::invalid_argument("Bad fcm token.");
  // The query carries the push token and the caller's token: this URL is never logged.
  const std::string url = Base() + "/anonymous/ext-id/notify?fcm=" + Escape(*fcmToken) + "&tk=" + Escape(token) +
                          "&type=" + Escape(type) + "&offset=" + std::to_string(offset) + "&language=" + Escape(language);
  return Anonymous<ResponseResult<bool>>(url, "POST", requestParams, WebRequestParams::Default());
}

engine::Task<ResponseResult<bool>> FirebaseService::PostNotifyAsync(const std::optional<std::string>& fcmToken,
                                                                   const std::string& type, int32_t offset,
                                                                   const std::string& language, const std::string& token,
                                                                   Params requestParams) {
  return PostNotify(fcmToken, type, offset, language, token, std::move(requestParams))->Task();
}

std::shared_ptr<TextureWebRequestAsyncOperationWaiter> FirebaseService::GetUserAvatar(const std::string& uid,
                                                                                    bool nonReadable,
                                                                                    Params requestParams) {
  auto request = Extensions::NewWebRequest(GetUserAvatarUrl(uid), "GET");
  request->SetDownloadTexture(nonReadable);
  Or(requestParams, WebRequestParams::DefaultTexture()).SetParamsToWebRequest(*request);
  return std::make_shared<TextureWebRequestAsyncOperationWaiter>(std::move(request));
}

engine::Task<std::shared_ptr<engine::Texture2D>> FirebaseService::RequestUserAvatarAsync(const std::string& uid,
                                                                                       bool nonReadable,
                                                                                       Params requestParams) {
  return GetUserAvatar(uid, nonReadable, std::move(requestParams))->Task();
}

std::shared_ptr<TextWebRequestAsyncOperationWaiter> FirebaseService::GetUserOpenInfo(const std::string& uid,
                                                                                   Params requestParams) {
  auto request = JsonRequest(GetUserOpenInfoUrl(uid), "GET");
  Or(requestParams, WebRequestParams::Default()).SetParamsToWebRequest(*request);
  return std::make_shared<TextWebRequestAsyncOperationWaiter>(std::move(request));
}

engine::Task<std::string> FirebaseService::GetUserOpenInfoAsync(const std::string& uid, Params requestParams) {
  return GetUserOpenInfo(uid, std::move(requestParams))->Task();
}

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

}  // namespace FirebaseExt::Service
