#pragma once
// Wire records of the redeem-code service and its reward kinds.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

SYS_ENUM(BsExchangeType, int32_t, Coin = 0, Diamond = 1, Oil = 2, EmployeeCertificate = 5, GiftPack = 6,
         BuildEngineer = 8, LobbyManager = 9, SpecialVisitor = 10, Invest = 11, RoleShred = 12, BuildingUpdate = 13,
         PersonalAvatar = 14, MaroviaSkin = 99)

struct BsTokenDataDetail {
  std::string token_type;
  std::string access_token;
  int64_t expires_in = 0;
  int64_t expired_at = 0;
  std::string scope;
  SYS_JSON_FIELDS(BsTokenDataDetail, token_type, access_token, expires_in, expired_at, scope)
};

struct BsTokenData {
  std::shared_ptr<BsTokenDataDetail> data;
  SYS_JSON_FIELDS(BsTokenData, data)
};

struct BsExchangeDataConfig {
  int32_t type_id = 0;
  int32_t count = 0;
  int32_t item_id = 0;
  std::string type_name;
  std::string item_name;
  SYS_JSON_FIELDS(BsExchangeDataConfig, type_id, count, item_id, type_name, item_name)
};

struct BsExchangeDataDetail {
  std::shared_ptr<std::vector<BsExchangeDataConfig>> configs;
  SYS_JSON_FIELDS(BsExchangeDataDetail, configs)
};

struct BsExchangeDataError {
  std::string name;
  std::string message;
  SYS_JSON_FIELDS(BsExchangeDataError, name, message)
};

struct BsExchangeData {
  std::shared_ptr<BsExchangeDataDetail> data;
  std::shared_ptr<BsExchangeDataError> error;
  SYS_JSON_FIELDS(BsExchangeData, data, error)
};

// An answer's body as T; nothing when it is no JSON object of T's shape.
template <class T>
std::optional<T> ReadBsAnswer(const std::string& body) {
  const sys::Json json = sys::TryParseJson(body);
  if (!json.is_object()) return std::nullopt;
  try {
    return sys::FromJson<T>(json);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Where the service is: the HTTPS origin of the maker's web API and, for a test server, the
// certificate authorities to trust (empty: the system's). Read from the built-in resource
// "BsWebApi"; never logged.
struct BsWebApiSettings {
  std::string WebApiBaseUrl;
  std::string caFile;
  SYS_JSON_FIELDS(BsWebApiSettings, WebApiBaseUrl, caFile)
};

}  // namespace Marovia
