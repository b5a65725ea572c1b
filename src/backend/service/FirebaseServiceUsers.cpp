#include "backend/service/FirebaseService.h"

#include <stdexcept>
#include <utility>

#include "backend/service/FirebaseServiceSteps.h"

#include "backend/service/Extensions.h"
#include "backend/service/MultipartFormData.h"

namespace FirebaseExt::Service {

using namespace detail;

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

engine::Task<ResponseResult<bool>> FirebaseService::DeleteBookAsync(std::string bookId, Params requestParams) {
  return SignedIn<bool>("DELETE", "/library/", "/book/" + Escape(bookId), std::nullopt, std::move(requestParams),
                        WebRequestParams::Default());
}

}  // namespace FirebaseExt::Service
