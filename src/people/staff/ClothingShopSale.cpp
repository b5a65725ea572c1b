/*
 * Sets up a salesman with the consultation progress type and plays its bowing, promoting and
 * recording poses. Requests by name are resolved to a state first, so they share the repeat check
 * in PlayStateAnimation.
 */
#include "people/staff/ClothingShopSale.h"

#include "engine/templates/FieldList.h"

namespace Marovia {


const std::string& ClothingShopSale::AnimName(SaleAnimState state) {
  static const std::string names[] = {"back_bowing",  "back_promote",  "back_records",
                                      "front_bowing", "front_promote", "front_records"};
  static const std::string none;
  // The state is the table index, so the names must keep the order of SaleAnimState: front_promote
  // is 4 and reads "front_promote". None and values past 5 get `none`.
  const auto i = static_cast<int32_t>(state);
  return i >= 0 && i < 6 ? names[i] : none;
}

ClothingShopSale::ClothingShopSale() = default;
ClothingShopSale::~ClothingShopSale() = default;

void ClothingShopSale::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                            engine::Transform* buildingContainer) {
  Employee::Init(std::move(eData), std::move(personData), buildingContainer, OperationType::Consult);
  SetupAnimConfig();
}

void ClothingShopSale::PlayAnimation(SaleAnimState state, bool filpX, bool loop) {
  PlayStateAnimation(static_cast<int32_t>(state), AnimName(state), filpX, loop);
}

void ClothingShopSale::PlayAnimation(const std::string& animName, bool filpX, bool loop) {
  // The bound must grow with the enum and the name table, or an added pose falls back to
  // front_bowing.
  for (int32_t i = 0; i < 6; ++i) {
    if (animName == AnimName(static_cast<SaleAnimState>(i))) {
      PlayAnimation(static_cast<SaleAnimState>(i), filpX, loop);
      return;
    }
  }
  PlayAnimation(SaleAnimState::front_bowing, filpX, loop);
}

ENGINE_COMPONENT_FIELDS(ClothingShopSale, "ClothingShopSale",
                        [](engine::FieldList<ClothingShopSale>& f) { f.Base(&Employee::DeclareFields); });

}  // namespace Marovia
