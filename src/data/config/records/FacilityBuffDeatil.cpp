/*
 * Stores level effects into the matching facility field, replacing the old value instead of adding
 * to it, and defines the record's JSON conversion.
 */
#include "data/config/records/FacilityBuffDeatil.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

void FacilityBuffDeatil::SetEffectValue(EffectType type, int32_t value) {
  switch (type) {
    case EffectType::Capacity: Capacity = value; break;
    // The one effect whose field has another name: Coin with 250 sets Earning to 250.
    case EffectType::Coin: Earning = value; break;
    case EffectType::Speed: Speed = value; break;
    case EffectType::Water: Water = value; break;
    case EffectType::Power: Power = value; break;
    case EffectType::OilMax: OilMax = value; break;
    case EffectType::ChargingTime: ChargingTime = value; break;
    case EffectType::Level:
    case EffectType::Passenger: break;
  }
}

SYS_JSON_DEFINE(FacilityBuffDeatil)

}  // namespace Marovia
