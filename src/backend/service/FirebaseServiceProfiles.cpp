#include "backend/service/FirebaseService.h"

#include <stdexcept>
#include <utility>

#include "backend/service/FirebaseServiceSteps.h"

namespace FirebaseExt::Service {

using namespace detail;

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

}  // namespace FirebaseExt::Service
