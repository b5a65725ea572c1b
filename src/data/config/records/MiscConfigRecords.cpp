/*
 * Reads the redeem-code settings through a private helper struct, and defines the JSON conversion
 * of the other records.
 */
#include "data/config/records/MiscConfigRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

namespace {

// The reading shape of BsConfig; the record itself offers no writer.
struct BsConfigFields {
  std::string AppIdOverseas;
  std::string AppSecretOverseas;
  std::string AppIdCniOS;
  std::string AppSecretCniOS;
  std::string AppIdCnAndroid;
  std::string AppSecretCnAndroid;

  SYS_JSON_FIELDS(BsConfigFields, AppIdOverseas, AppSecretOverseas, AppIdCniOS, AppSecretCniOS, AppIdCnAndroid,
                  AppSecretCnAndroid)
};

}  // namespace

void BsConfig::ReadJson(const sys::Json& in) {
  // Braces fill by position and all six members are strings, so reordering them in BsConfigFields
  // would still compile but mix ids with secrets. Starting from the current values means a field
  // the read leaves alone keeps its content.
  BsConfigFields fields{AppIdOverseas, AppSecretOverseas, AppIdCniOS, AppSecretCniOS, AppIdCnAndroid, AppSecretCnAndroid};
  sys::FromJson(in, fields);
  // Copied back only after the read returns, so an exception there leaves the record unchanged.
  AppIdOverseas = std::move(fields.AppIdOverseas);
  AppSecretOverseas = std::move(fields.AppSecretOverseas);
  AppIdCniOS = std::move(fields.AppIdCniOS);
  AppSecretCniOS = std::move(fields.AppSecretCniOS);
  AppIdCnAndroid = std::move(fields.AppIdCnAndroid);
  AppSecretCnAndroid = std::move(fields.AppSecretCnAndroid);
}

// JSON of the rows, compiled here once.

SYS_JSON_DEFINE(OfflineRevenueInfo)
SYS_JSON_DEFINE(RemoteParam)
SYS_JSON_DEFINE(RateParam)

}  // namespace Marovia
