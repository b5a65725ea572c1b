#pragma once
// REST operations of the maker's user and file service, and the download addresses of its file
// storage. Signed-in operations send the id token in "x-token"; a token is reused while it has at
// least 600 s left, else the provider is asked for a fresh one and the cache is looked at after
// each of up to five waits of 1 s (unscaled engine time). Their tasks fail with the client's own
// errors; argument errors are raised at the call. Ids and query values are percent-encoded. Tokens
// and the URLs that carry them are never logged.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/entity/Book.h"
#include "backend/entity/PaperFile.h"
#include "backend/entity/UpdateUserBookCommand.h"
#include "backend/entity/UpdateUserProfile.h"
#include "backend/entity/UserProfile.h"
#include "backend/service/JsonAuthWebRequest.h"
#include "backend/service/JsonWebRequest.h"
#include "backend/service/ResponseResult.h"
#include "backend/service/TextWebRequestAsyncOperationWaiter.h"
#include "backend/service/TextureWebRequestAsyncOperationWaiter.h"
#include "backend/service/ValueText.h"
#include "backend/service/WebRequestParams.h"
#include "backend/service/WebRequestRoutine.h"
#include "engine/routine/Task.h"
#include "runtime/collections/Dictionary.h"

namespace FirebaseExt::Service {

class FirebaseService {
 public:
  static constexpr const char* TokenKey = "x-token";

  using Params = std::shared_ptr<WebRequestParams>;
  using ProfileMap = sys::Dictionary<std::string, Entity::UserProfile>;
  using ProgressCallback = std::function<void(WebRequestRoutine<bool>&)>;

  // Signed-in operations.
  static engine::Task<ResponseResult<std::vector<Entity::Book>>> GetBooksAsync(Params requestParams = nullptr);
  static engine::Task<ResponseResult<std::string>> CreateBookAsync(std::optional<std::string> name,
                                                                   std::optional<std::string> description,
                                                                   std::optional<std::string> extends, int32_t version,
                                                                   Params requestParams = nullptr);
  static engine::Task<ResponseResult<bool>> PostBookAsync(std::string bookId, Entity::UpdateUserBookCommand command,
                                                          std::optional<std::vector<Entity::PaperFile>> syncFilePaths,
                                                          ProgressCallback progressCallback = nullptr,
                                                          Params requestParams = nullptr);
  static engine::Task<ResponseResult<bool>> DeleteBookAsync(std::string bookId, Params requestParams = nullptr);
  static engine::Task<ResponseResult<bool>> PostUserProfilesAsync(Entity::UpdateUserProfile profile,
                                                                  Params requestParams = nullptr);
  static engine::Task<ResponseResult<bool>> PostUserOpenInfoAsync(std::string postData, Params requestParams = nullptr);
  static engine::Task<ResponseResult<bool>> DeleteUserAsync(Params requestParams = nullptr);

  // Operations without sign-in: the waiter, and its task.
  static std::shared_ptr<JsonWebRequest<ResponseResult<Entity::UserProfile>>> GetUserProfile(const std::string& uid,
                                                                                            Params requestParams = nullptr);
  static engine::Task<ResponseResult<Entity::UserProfile>> GetUserProfileAsync(const std::string& uid,
                                                                              Params requestParams = nullptr);
  static std::shared_ptr<JsonWebRequest<ResponseResult<Entity::UserProfile>>> GetUserProfileFromExt(
      const std::string& extId, Params requestParams = nullptr);
  static engine::Task<ResponseResult<Entity::UserProfile>> GetUserProfileFromExtAsync(const std::string& extId,
                                                                                      Params requestParams = nullptr);
  // std::invalid_argument "Ext ids is empty." for no ids.
  static std::shared_ptr<JsonWebRequest<ResponseResult<ProfileMap>>> GetUserProfilesFromExt(
      const std::vector<std::string>& extIds, Params requestParams = nullptr);
  static engine::Task<ResponseResult<ProfileMap>> GetUserProfilesFromExtAsync(const std::vector<std::string>& extIds,
                                                                             Params requestParams = nullptr);
  // std::invalid_argument "Bad type: <type>." (not exactly "power", "reward" or "recall"),
  // "Bad offset: <offset>." (not above 0), "Bad fcm token." (absent or empty), tested in that order.
  static std::shared_ptr<JsonWebRequest<ResponseResult<bool>>> PostNotify(const std::optional<std::string>& fcmToken,
                                                                          const std::string& type, int32_t offset,
                                                                          const std::string& language,
                                                                          const std::string& token,
                                                                          Params requestParams = nullptr);
  static engine::Task<ResponseResult<bool>> PostNotifyAsync(const std::optional<std::string>& fcmToken,
                                                           const std::string& type, int32_t offset,
                                                           const std::string& language, const std::string& token,
                                                           Params requestParams = nullptr);
  static std::shared_ptr<TextureWebRequestAsyncOperationWaiter> GetUserAvatar(const std::string& uid, bool nonReadable,
                                                                              Params requestParams = nullptr);
  static engine::Task<std::shared_ptr<engine::Texture2D>> RequestUserAvatarAsync(const std::string& uid, bool nonReadable,
                                                                                 Params requestParams = nullptr);
  static std::shared_ptr<TextWebRequestAsyncOperationWaiter> GetUserOpenInfo(const std::string& uid,
                                                                             Params requestParams = nullptr);
  static engine::Task<std::string> GetUserOpenInfoAsync(const std::string& uid, Params requestParams = nullptr);

  // Storage download addresses.
  static std::string GetUserAvatarUrl(const std::string& uid);
  static std::string GetUserOpenInfoUrl(const std::string& uid);
  static std::string MergeStorageUrl(const std::vector<std::string>& segments);

  // Appends key=value pairs (values escaped), "&" between pairs once the builder is longer than
  // `initialLength`.
  static void MargeUrlParams(std::string& builder, size_t initialLength, std::string_view key, std::string_view value);
  template <class T>
  static void MargeUrlParams(std::string& builder, size_t initialLength, std::string_view key, const T& value) {
    MargeUrlParams(builder, initialLength, key, std::string_view(ValueText(value)));
  }
  static void MargeUrlParams(std::string& builder, size_t initialLength, std::string_view key,
                             const std::vector<std::string>& values);
  template <class T>
  static void MargeUrlParams(std::string& builder, size_t initialLength, std::string_view key,
                             const std::vector<T>& values) {
    for (const auto& v : values) MargeUrlParams(builder, initialLength, key, std::string_view(ValueText(v)));
  }

  // The id token: the cached one while VerifyJwt accepts it, else whatever the cache holds after
  // a refresh and up to five waits of 1 s (absent when nothing came).
  static engine::Task<std::optional<std::string>> RequestUserIdToken();
  // A freshness test only: "exp" of the token's payload at least 600 s after now.
  static bool VerifyJwt(const std::optional<std::string>& token);
};

}  // namespace FirebaseExt::Service
