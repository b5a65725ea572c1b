/*
 * Looks up a role's config row and derives the rent and the bonus from it, with Rent and Bonus
 * both going through Role so that a missing table or an unknown id ends as an empty BigNum or 0.
 */
#include "ui/ports/ResidentValues.h"

#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "facilities/core/BuildingManager.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

const VisitorConfig* ResidentValues::Role(const AssetsManager* assets, int32_t roleId) {
  if (!assets || roleId == 0) return nullptr;
  const auto* row = assets->BuiltIn()._visitorConfigDic.Find(static_cast<MaroviaCommon::RoleType>(roleId));
  // The dictionary slot and the pointer held in it can each be empty. The returned row stays owned
  // by the table.
  return row && *row ? row->get() : nullptr;
}

BigNum ResidentValues::Rent(const AssetsManager* assets, int32_t roleId, const BuildingConfig* room) {
  const VisitorConfig* role = Role(assets, roleId);
  return role && room ? BuildingManager::GetResidentInCome(*role, *room) : BigNum();
}

float ResidentValues::Bonus(const AssetsManager* assets, int32_t roleId) {
  const VisitorConfig* role = Role(assets, roleId);
  // A multiplier of 1.25 gives 25, 1.0 gives 0, and a value below 1 gives a negative bonus.
  return role ? (role->AdditionalBenefits - 1.0f) * 100.0f : 0.0f;
}

std::string ResidentValues::BonusText(float bonus) { return sys::Format("{0}%", bonus); }

}  // namespace Marovia
