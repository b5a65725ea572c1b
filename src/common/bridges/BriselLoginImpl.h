/*
 * Defines the interface the login bridge calls and gives it two forms: one forwards to a Java
 * object, the other returns fixed values. The bridge picks one in Awake and owns it from then on.
 * Requests that are answered later take a callback id; the other methods return their value
 * directly or give none.
 */
#pragma once
// The two implementations behind the login bridge: the Android account library (the object the
// current activity's getLogin() returns), and the inert one used where there is no Android.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/AndroidJavaObject.h"

namespace Brisel::Login {

class IBriselLogin {
 public:
  // The bridge deletes its implementation through a pointer to this interface, so the destructor
  // must be virtual.
  virtual ~IBriselLogin() = default;
  // Request methods return false when the native side refused the call (nothing will answer).
  virtual bool ShowLogin(const std::string& callbackId) = 0;
  virtual void ShowSetting() = 0;
  virtual bool IsInited() = 0;
  virtual bool IsLogin() = 0;
  virtual void Logout() = 0;
  // Nothing for a null token.
  virtual std::optional<std::string> GetUserToken() = 0;
  // Raw JSON text; the bridge parses it and gives a null map for both nothing and empty text.
  virtual std::optional<std::string> GetUserProperties() = 0;
  virtual bool SetUserProperties(const std::string& propertiesJson, const std::string& callbackId) = 0;
  virtual bool GetSavedData(const std::string& callbackId) = 0;
  // callbackId identifies the request and dataId the saved data. Nothing in extrasJson or dataId
  // means that the caller gave none or gave it empty.
  virtual bool SaveData(const std::string& fileName, const std::vector<uint8_t>& data, int32_t playTimeInSeconds,
                        const std::string& callbackId, const std::optional<std::string>& extrasJson,
                        const std::optional<std::string>& dataId, bool overwrite) = 0;
  // Both arguments are comma-joined lists; an empty string is an empty list.
  virtual bool DeleteSavedData(const std::string& includes, const std::string& excludes,
                               const std::string& callbackId) = 0;
};

class AndroidBriselLogin : public IBriselLogin {
 public:
  AndroidBriselLogin();
  bool ShowLogin(const std::string& callbackId) override;
  void ShowSetting() override;
  bool IsInited() override { return true; }
  bool IsLogin() override;
  void Logout() override;
  std::optional<std::string> GetUserToken() override;
  std::optional<std::string> GetUserProperties() override;
  bool SetUserProperties(const std::string& propertiesJson, const std::string& callbackId) override;
  bool GetSavedData(const std::string& callbackId) override;
  bool SaveData(const std::string& fileName, const std::vector<uint8_t>& data, int32_t playTimeInSeconds,
                const std::string& callbackId, const std::optional<std::string>& extrasJson,
                const std::optional<std::string>& dataId, bool overwrite) override;
  bool DeleteSavedData(const std::string& includes, const std::string& excludes,
                       const std::string& callbackId) override;

 private:
  // The name in `what` appears in the logged warning and has no effect on the call.
  bool Guard(const char* what, const std::function<void()>& call);
  // Set in the constructor and not fetched again, so if getLogin fails there, this instance goes
  // on without an account object.
  platform::AndroidJavaObject sdk;
};

// Answers nothing; the bridge's callbacks stay pending.
class Dummy : public IBriselLogin {
 public:
  // Returning true keeps the bridge from reporting a failure through Refused; the other requests
  // with a callback id do the same.
  bool ShowLogin(const std::string&) override { return true; }
  void ShowSetting() override {}
  bool IsInited() override { return true; }
  bool IsLogin() override { return false; }
  void Logout() override {}
  std::optional<std::string> GetUserToken() override { return std::nullopt; }
  // Empty text rather than nothing; ReadPropertyMap turns either into null.
  std::optional<std::string> GetUserProperties() override { return std::string(); }
  bool SetUserProperties(const std::string&, const std::string&) override { return true; }
  bool GetSavedData(const std::string&) override { return true; }
  bool SaveData(const std::string&, const std::vector<uint8_t>&, int32_t, const std::string&,
                const std::optional<std::string>&, const std::optional<std::string>&, bool) override {
    return true;
  }
  bool DeleteSavedData(const std::string&, const std::string&, const std::string&) override { return true; }
};

}  // namespace Brisel::Login
