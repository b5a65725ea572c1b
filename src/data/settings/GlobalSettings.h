#pragma once
// The global tuning values (starting currencies, visitor and facility constants, sailing-event
// spacing, speed-up, advert limits, fuel regeneration, construction speed-up price), built into
// the application as the resource "Config/GlobalSettings": a JSON array whose first element is
// used. The model reads it once per game scope.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/scope/AbstractRoles.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

struct GlobalSettings {
  int32_t BeginMoney = 0;  // coins of a new game
  int32_t BeginDiamond = 0;
  int32_t BeginCertificate = 0;
  float StrollStay = 0.0f;  // seconds at a stroll point
  int32_t ForedeckCapacity = 0;
  int32_t EventInterval1 = 0;  // seconds of sailing before the next sailing event
  int32_t EventInterval2 = 0;  // ... the next treasure event
  int32_t EventInterval3 = 0;  // ... the next visitor tip
  int32_t EventAdditionalMax = 0;  // random extra 0 .. max - 1 on each interval
  float GameSpeedUp = 0.0f;
  int32_t SpeedUpDua = 0;  // seconds one speed-up lasts
  int32_t SpeedUpDiamondCost = 0;
  int32_t SpeedUpADLimit = 0;
  // The four daily advert limits are copied together, in this order.
  int32_t CoinAdLimit = 0;
  int32_t StaminaAdLimit = 0;
  int32_t DiamondAdLimit = 0;
  int32_t staffAdLimit = 0;
  int32_t StaminaRecoverInterval = 0;  // seconds between fuel regeneration steps
  int32_t StaminaRecoverValue = 0;
  float SettleRewardMultiple = 0.0f;
  int32_t BuildSpeedUpMinute = 0;  // diamonds per minute of remaining construction time
  float BuildSpeedUpAdShow = 0.0f;
  int32_t TurntableADLimit = 0;
  int32_t FirstMaroviaTime = 0;  // seconds of the first voyage
  int32_t SocialMediaLv = 0;
  float TipCoefficient = 0.0f;

  SYS_JSON_FIELDS(GlobalSettings, BeginMoney, BeginDiamond, BeginCertificate, StrollStay, ForedeckCapacity,
                  EventInterval1, EventInterval2, EventInterval3, EventAdditionalMax, GameSpeedUp, SpeedUpDua,
                  SpeedUpDiamondCost, SpeedUpADLimit, CoinAdLimit, StaminaAdLimit, DiamondAdLimit, staffAdLimit,
                  StaminaRecoverInterval, StaminaRecoverValue, SettleRewardMultiple, BuildSpeedUpMinute,
                  BuildSpeedUpAdShow, TurntableADLimit, FirstMaroviaTime, SocialMediaLv, TipCoefficient)
  SYS_JSON_HOOKS(GlobalSettings)
};

class MaroviaGlobalSettingsModel : public Vosk::AbstractModel {
  SYS_TYPE(MaroviaGlobalSettingsModel, "Marovia.MaroviaGlobalSettingsModel", Vosk::AbstractModel)
  MaroviaGlobalSettingsModel();
  ~MaroviaGlobalSettingsModel() override;
 public:
  static constexpr const char* ResourceFolder = "Config/";
  static constexpr const char* ResourceName = "GlobalSettings";

  // Tag of the start-up read, so that it stays apart from the framework's own (empty) hook.
  struct StartupLoad {};

  void OnInit() override {}
  // Reads the resource and keeps its first element. A missing resource, unreadable text or an
  // empty array leaves a record of zeros, with an error in the log. The framework's own Init()
  // (OnInit, empty) stays callable as well, so each call names the one it means.
  using Vosk::AbstractModel::Init;
  void Init(StartupLoad);

  // Null until Init has run.
  std::shared_ptr<GlobalSettings> Settings;
  // False while Settings is the record of zeros that stands in for a missing resource.
  bool Loaded = false;
};

}  // namespace Marovia
