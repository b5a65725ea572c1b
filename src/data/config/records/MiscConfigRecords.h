#pragma once
// Plain records declared with the configuration tables that are not table rows: offline earnings
// of an assistant, a timed staff operation, the shape of the remote switches and rating
// parameters, and the redeem-code service settings.
#include <cstdint>
#include <string>

#include "data/config/records/ConfigEnums.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/json/JsonFields.h"
#include "runtime/time/TimeSpan.h"

namespace Marovia {

// Offline earnings of one offline assistant.
struct OfflineRevenueInfo {
  int32_t Coin = 0;
  sys::TimeSpan TimeSpan;
  bool HaveReceived = false;
  bool ShowRedDot = false;

  SYS_JSON_FIELDS(OfflineRevenueInfo, Coin, TimeSpan, HaveReceived, ShowRedDot)
  SYS_JSON_HOOKS(OfflineRevenueInfo)
};

// A staff operation being timed by a facility flow.
struct OperationTimeOutData {
  OperationTimeOutType Type = OperationTimeOutType::None;
  float Timer = 0.0f;
  engine::Ref<engine::Transform> TarTrans;

  OperationTimeOutData() = default;
  OperationTimeOutData(OperationTimeOutType type, engine::Ref<engine::Transform> target)
      : Type(type), Timer(0.0f), TarTrans(std::move(target)) {}
};

// Shape of the remote switches; the switches themselves are fixed.
struct RemoteParam {
  bool HallowmasSwitch = false;
  bool EdPassCardSwitch = false;
  bool TimePassCardSwitch = false;
  bool ChristmasSwitch = false;
  bool AllEnoughDiamondSwitch = false;
  bool AllEnoughCashSwitch = false;
  bool AllEnoughCertificateSwitch = false;
  bool PayExtraSwitch = false;

  SYS_JSON_FIELDS(RemoteParam, HallowmasSwitch, EdPassCardSwitch, TimePassCardSwitch, ChristmasSwitch,
                  AllEnoughDiamondSwitch, AllEnoughCashSwitch, AllEnoughCertificateSwitch, PayExtraSwitch)
  SYS_JSON_HOOKS(RemoteParam)
};

struct RateParam {
  int32_t first = 0;
  int32_t followUp = 0;

  SYS_JSON_FIELDS(RateParam, first, followUp)
  SYS_JSON_HOOKS(RateParam)
};

// Application ids and secrets of the redeem-code service for three distributions. It can be read
// from its settings file but has no JSON writer, so the secrets never reach a save, a log or any
// other output by way of serialisation.
struct BsConfig {
  std::string AppIdOverseas;
  std::string AppSecretOverseas;
  std::string AppIdCniOS;
  std::string AppSecretCniOS;
  std::string AppIdCnAndroid;
  std::string AppSecretCnAndroid;

  void ReadJson(const sys::Json& in);
};

}  // namespace Marovia
