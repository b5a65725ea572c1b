#pragma once
// What the resident panels show of a candidate in a room: the rent and the earning bonus.
#include <string>

#include "common/bignum/BigNum.h"

namespace Marovia {

class AssetsManager;
struct BuildingConfig;
struct VisitorConfig;

struct ResidentValues {
  // The role's row, or null for the placeholder and unknown roles.
  static const VisitorConfig* Role(const AssetsManager* assets, int32_t roleId);
  static BigNum Rent(const AssetsManager* assets, int32_t roleId, const BuildingConfig* room);
  // (AdditionalBenefits − 1) × 100.
  static float Bonus(const AssetsManager* assets, int32_t roleId);
  static std::string BonusText(float bonus);
};

}  // namespace Marovia
