#pragma once
// Redeem-code client (game scope): obtains an access token for the game's app id and secret once a
// run, then exchanges a code for its list of rewards. Exactly one of the two callbacks of an
// exchange is called, the failure one with a text ready to show. The app secret, the token and the
// base URL are never logged or stored; the token is dropped when the service refuses it (401), so
// the next exchange asks for a new one.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/config/records/MiscConfigRecords.h"
#include "engine/routine/Task.h"
#include "engine/routine/TaskHost.h"
#include "framework/scope/AbstractRoles.h"
#include "online/redeem/BsRecords.h"

namespace engine {
class WebRequest;
}

namespace Marovia {

class BsHTTPManager : public Vosk::AbstractExecutor {
  SYS_TYPE(BsHTTPManager, "Marovia.BsHTTPManager", Vosk::AbstractExecutor)
 public:
  BsHTTPManager();
  ~BsHTTPManager() override;

  static constexpr const char* CONTENT_TYPE_KEY = "Content-Type";
  static constexpr const char* CONTENT_TYPE_VALUE = "application/json;charset=utf-8";
  static constexpr int32_t HTTP_TIME_OUT = 10;
  static constexpr const char* ConfigName = "BsConfig";
  static constexpr const char* WebApiName = "BsWebApi";

  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }

  void RedeemCodeExchange(const std::string& redeemCode, std::function<void(std::string)> onFail,
                          std::function<void(std::vector<BsExchangeDataConfig>)> onSuccess);
  engine::Task<void> GetExchangeToken(std::string redeemCode);
  engine::Task<void> RedeemCodeExchangeReq(std::string code);
  engine::Task<std::shared_ptr<engine::WebRequest>> Post(std::string url, std::map<std::string, std::string> header,
                                                         std::string paramJson);
  bool HasToken() const { return !_exchangeToken.empty(); }
  std::string API_TOKEN() const { return _webApi.WebApiBaseUrl + "/v2/auth"; }
  std::string API_EXCHANGE() const { return _webApi.WebApiBaseUrl + "/v2/exchange"; }

 protected:
  void Disposeable(bool disposing) override;

 private:
  void Fail(const std::string& key);

  std::string _exchangeToken;
  std::function<void(std::string)> _onExchangeFail;
  std::function<void(std::vector<BsExchangeDataConfig>)> _onExchangeSuccess;
  BsConfig _config;
  BsWebApiSettings _webApi;
  engine::TaskHost _tasks;
};

}  // namespace Marovia
