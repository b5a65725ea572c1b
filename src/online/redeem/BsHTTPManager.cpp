/*
 * Exchanges a redeem code for rewards through a web service, in up to two requests. OnInit loads
 * the settings. RedeemCodeExchange stores the caller's two callbacks and starts a coroutine, which
 * first fetches an access token if none is held and then sends the code. Both requests go through
 * Post, and the outcome reaches the caller through one of the callbacks, which are cleared before
 * either is called.
 */
#include "online/redeem/BsHTTPManager.h"

#include <utility>

#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/routine/Waits.h"
#include "engine/web/SecureAddress.h"
#include "engine/web/WebRequest.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/json/JsonSettings.h"

namespace Marovia {

namespace {

// The error name the service sends for a bad code. It alone selects the first text below; other
// failures show the second.
constexpr const char* InvalidCodeError = "InvalidExchangeCodeError";
constexpr const char* InvalidCodeText = "Association_des_tips3";
constexpr const char* OtherFailureText = "Association_des_tips5";

// A missing resource gives an empty result without a log line, while one that does not hold a JSON
// object is also logged.
std::optional<sys::Json> ResourceJson(const char* name) {
  engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(name);
  if (!asset) return std::nullopt;
  sys::Json json = sys::TryParseJson(asset->text());
  if (!json.is_object()) {
    engine::Debug::LogWarning(std::string("BsHTTPManager: the settings file ") + name + " is damaged (no JSON object): left empty");
    return std::nullopt;
  }
  return json;
}

template <class T>
std::optional<T> ParseBody(const engine::WebRequest& req) {
  // A missing body is read as an empty string, so callers have one empty result to test for.
  return ReadBsAnswer<T>(req.text().value_or(""));
}

}  // namespace

BsHTTPManager::BsHTTPManager() = default;
BsHTTPManager::~BsHTTPManager() = default;

void BsHTTPManager::OnInit() {
  // Read once; a missing or unreadable resource leaves the values empty, and every exchange then
  // fails at the service rather than here. Neither value is ever logged.
  if (auto json = ResourceJson(ConfigName)) {
    try {
      _config.ReadJson(*json);
    } catch (const std::exception&) {
      // Reading may fail after some fields are already filled, so the whole object is reset and no
      // half-read settings remain.
      _config = BsConfig{};
      engine::Debug::LogWarning("BsHTTPManager: the redeem settings cannot be read");
    }
  }
  if (auto text = ResourceJson(WebApiName)) {
    // ReadSettings takes text, so the parsed object is written out again.
    sys::SettingsReport report = sys::ReadSettings(text->dump(), _webApi);
    if (!report.Ok()) {
      // Any error in the report discards all the web settings, the certificate file included.
      _webApi = BsWebApiSettings{};
      engine::Debug::LogWarning("BsHTTPManager: the web API settings cannot be read");
    } else if (!_webApi.WebApiBaseUrl.empty() && !engine::IsHttpsAddress(_webApi.WebApiBaseUrl)) {
      // The code, the device id and the app secret travel on it.
      _webApi.WebApiBaseUrl.clear();
      engine::Debug::LogWarning("BsHTTPManager: the web API setting 'WebApiBaseUrl' is not an https address; no code is exchanged");
    }
  }
}

void BsHTTPManager::Fail(const std::string& key) {
  // Both callbacks are taken out before the call, so the failure handler can start a new exchange
  // without its fresh callbacks being wiped afterwards. A key without a text is passed on as it
  // is.
  auto cb = std::exchange(_onExchangeFail, nullptr);
  _onExchangeSuccess = nullptr;
  if (cb) cb(StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key));
}

void BsHTTPManager::RedeemCodeExchange(const std::string& redeemCode, std::function<void(std::string)> onFail,
                                       std::function<void(std::vector<BsExchangeDataConfig>)> onSuccess) {
  // Only one pair of callbacks is held, so a new exchange replaces the pair of one still running.
  _onExchangeFail = std::move(onFail);
  _onExchangeSuccess = std::move(onSuccess);
  // The token is kept in memory between exchanges, so later codes need only one request.
  if (_exchangeToken.empty()) {
    (void)_tasks.Run(GetExchangeToken(redeemCode));
  } else {
    (void)_tasks.Run(RedeemCodeExchangeReq(redeemCode));
  }
}

// The code is taken by value because the coroutine can outlive the caller's string.
engine::Task<void> BsHTTPManager::GetExchangeToken(std::string redeemCode) {
  sys::Json body = sys::Json::object();
  body["app_id"] = _config.AppIdCnAndroid;
  body["app_secret"] = _config.AppSecretCnAndroid;
  std::shared_ptr<engine::WebRequest> req =
      co_await Post(API_TOKEN(), std::map<std::string, std::string>(), sys::DumpJson(body));
  if (req->result() == engine::WebRequestResult::Success) {
    auto token = ParseBody<BsTokenData>(*req);
    if (token && token->data && !token->data->access_token.empty()) {
      // Stored before the next call, which builds its Authorization header from this member.
      _exchangeToken = token->data->access_token;
      co_await RedeemCodeExchangeReq(std::move(redeemCode));
      co_return;
    }
  }
  // Reached on a failed request, an unreadable answer or an empty token. Only the status code is
  // logged.
  engine::Debug::LogWarning("BsHTTPManager: no access token (" + std::to_string(req->responseCode()) + ")");
  Fail(OtherFailureText);
}

engine::Task<void> BsHTTPManager::RedeemCodeExchangeReq(std::string code) {
  sys::Json body = sys::Json::object();
  body["uid"] = Utils::DeviceID();
  body["code"] = code;
  std::map<std::string, std::string> header;
  header["Authorization"] = "Bearer " + _exchangeToken;
  std::shared_ptr<engine::WebRequest> req = co_await Post(API_EXCHANGE(), std::move(header), sys::DumpJson(body));
  // A refused token is not kept: the next exchange asks for a new one.
  if (req->responseCode() == 401) _exchangeToken.clear();
  // The body is read before the request's result is checked, since a refusal may carry its reason
  // in the answer. A named error is handled first, even when the request itself succeeded.
  auto answer = ParseBody<BsExchangeData>(*req);
  if (answer && answer->error) {
    Fail(answer->error->name == InvalidCodeError ? InvalidCodeText : OtherFailureText);
    co_return;
  }
  // Success needs every part of the answer, and a gap in any of them falls through to the general
  // failure text. An empty list of rewards still counts as success.
  if (req->result() == engine::WebRequestResult::Success && answer && answer->data && answer->data->configs) {
    // Cleared before the call for the same reason as in Fail.
    auto cb = std::exchange(_onExchangeSuccess, nullptr);
    _onExchangeFail = nullptr;
    if (cb) cb(*answer->data->configs);
    co_return;
  }
  Fail(OtherFailureText);
}

engine::Task<std::shared_ptr<engine::WebRequest>> BsHTTPManager::Post(std::string url, std::map<std::string, std::string> header,
                                                                      std::string paramJson) {
  auto req = engine::WebRequest::Create(std::move(url), "POST");
  req->SetTimeout(HTTP_TIME_OUT);
  req->SetRequestHeader(CONTENT_TYPE_KEY, CONTENT_TYPE_VALUE);
  // Set after the content type, so the caller's headers are added to the common ones.
  for (const auto& [name, value] : header) req->SetRequestHeader(name, value);
  req->SetUploadData(std::vector<uint8_t>(paramJson.begin(), paramJson.end()));
  req->SetDownloadBuffer();
  if (!_webApi.caFile.empty()) req->SetCaFile(_webApi.caFile);
  // The coroutine then waits frame by frame and does not block the game. It returns the finished
  // request whether it succeeded or not, so callers check the result themselves.
  auto op = req->SendWebRequest();
  while (!req->isDone()) co_await engine::NextFrame{};
  co_return req;
}

void BsHTTPManager::Disposeable(bool disposing) {
  if (!disposing) return;
  // Running coroutines are cancelled before the callbacks are dropped, so a closed screen is not
  // called back.
  _tasks.CancelAll();
  _onExchangeFail = nullptr;
  _onExchangeSuccess = nullptr;
}

}  // namespace Marovia
