#pragma once
// The effective facility values of a saved building at its current level.
#include <cstdint>

#include "data/config/records/ConfigEnums.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

struct FacilityBuffDeatil {
  int32_t ChargingTime = 0;
  int32_t Speed = 0;
  int32_t Earning = 0;
  int32_t Capacity = 0;
  int32_t Water = 0;
  int32_t Power = 0;
  int32_t OilMax = 0;

  // Writes one level effect into its facility value; `Level` and `Passenger` are not facility
  // values and change nothing.
  void SetEffectValue(EffectType type, int32_t value);

  bool operator==(const FacilityBuffDeatil&) const = default;

  SYS_JSON_FIELDS(FacilityBuffDeatil, ChargingTime, Speed, Earning, Capacity, Water, Power, OilMax)
  SYS_JSON_HOOKS(FacilityBuffDeatil)
};

}  // namespace Marovia
