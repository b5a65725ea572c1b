#pragma once
// The maker's account library: the object returned by the activity's getLogin(). Requests with a
// callback id are answered as "OnResult" messages to "BriselLogin" after a short delay. By
// default login fails cleanly (answer "false"); a test sets `loginSucceeds` to play a signed-in
// user. Cloud files are kept in memory per record; a record lists each file name with an address
// under `fileBaseUrl` (a setting) where a test server can serve FileBytes(). The user token is a
// secret and never logged.
#include <map>
#include <string>
#include <vector>

#include "platform/sim/SimLibrary.h"

namespace platform {

struct CloudRecord {
  std::string id;
  int64_t lastUpdated = 0;  // ms since 1970
  std::map<std::string, std::vector<uint8_t>> files;
  std::vector<std::string> fileOrder;
  std::string extrasJson;
  int32_t playTimeSeconds = 0;
};

struct LoginState {
  std::mutex mutex;
  struct Script {
    bool loginSucceeds = false;
    std::string userToken = "sim-user-token";
    Delivery answer = Delivery::Frames(2);
    bool saveFails = false;
    bool deleteFails = false;
    std::string fileBaseUrl = "https://cloud.invalid/files";
  } script;
  bool loggedIn = false;
  std::string userPropertiesJson = "{}";
  int settingsShown = 0;
  std::vector<CloudRecord> records;
  uint64_t nextRecord = 1;
};

class BriselLoginSim : public SimLibrary<LoginState> {
 public:
  // The class of the login object the activity hands out.
  static constexpr const char* ClassName = "com.brisel.login.BriselLoginClient";
  static constexpr const char* Receiver = "BriselLogin";

  BriselLoginSim();
  static BriselLoginSim& Get();

  // The one login object (the activity's getLogin(), also the static field "INSTANCE").
  const std::shared_ptr<JavaObjectImpl>& LoginObject() const { return login_; }
  // Content of a stored file; empty when absent.
  std::vector<uint8_t> FileBytes(const std::string& recordId, const std::string& fileName) const;
  // The JSON list answer of getSavedData for the current records.
  std::string SavedDataJson() const;

 private:
  std::shared_ptr<JavaObjectImpl> login_;
};

}  // namespace platform
