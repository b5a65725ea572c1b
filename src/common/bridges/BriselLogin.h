#pragma once
// The game's bridge to the maker's account library: login and account pages, the user's token
// and properties, and cloud files per user. Answers come to the receiver object "BriselLogin" as
// "OnResult". The user token is a secret: the bridge never logs it.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/bridges/Actions.h"
#include "common/bridges/BridgeLoginTypes.h"
#include "common/bridges/BridgePolicies.h"
#include "common/bridges/BriselLoginImpl.h"
#include "common/bridges/SavedData.h"
#include "engine/core/MonoBehaviour.h"

namespace Brisel::Login {

using LoginActions = Brisel::Actions<Brisel::LoginCopy>;
using LoginFlatten = Brisel::Flatten<Brisel::LoginCopy>;

class BriselLogin : public engine::MonoBehaviour {
 public:
  static constexpr const char* ReceiverName = "BriselLogin";

  static BriselLogin* Instance();
  void Awake() override;

  void ShowLogin(std::function<void(bool)> callback);
  void ShowSetting();
  bool IsInited();
  bool IsLogin();
  void Logout();
  std::optional<std::string> GetUserToken();
  // The properties as a map (nested objects as maps, arrays as lists, whole numbers as int64,
  // other numbers as double); null for no text or JSON that is not an object.
  std::shared_ptr<PropertyMap> GetUserProperties();
  void SetUserProperties(const sys::Json& properties, std::function<void(bool)> callback);
  void GetSavedData(std::function<void(std::shared_ptr<std::vector<SavedData>>)> callback);
  // The answer is the saved record's id, or "INVALID" when saving failed.
  void SaveData(const std::string& fileName, const std::vector<uint8_t>& data, int32_t playTimeInSeconds,
                std::function<void(const std::string&)> callback, const sys::Json& extras = {},
                const std::optional<std::string>& id = std::nullopt, bool overwrite = true);
  void DeleteSavedData(const std::vector<std::string>& includes, const std::vector<std::string>& excludes,
                       std::function<void(bool)> callback);

  void OnResult(const std::string& text) { LoginActions::Result(text); }

  IBriselLogin& Impl() { return *_impl; }

 private:
  // A request the native side refused is answered at once with the operation's failure value.
  static void Refused(const std::string& id, const std::string& failure);

  std::unique_ptr<IBriselLogin> _impl;
};

}  // namespace Brisel::Login
