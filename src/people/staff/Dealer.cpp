/*
 * Sets up the dealer either as a hired employee with the dealing progress type or as a plain
 * person, and plays its two poses through PlayStateAnimation.
 */
#include "people/staff/Dealer.h"

#include "engine/templates/FieldList.h"

namespace Marovia {


const std::string& Dealer::AnimName(DealerAnimState state) {
  static const std::string names[] = {"front_licensing", "front_idle"};
  static const std::string none;
  // Front_licensing is 0 and Front_idle is 1, matching the table order; other values get `none`.
  const auto i = static_cast<int32_t>(state);
  return i >= 0 && i < 2 ? names[i] : none;
}

Dealer::Dealer() = default;
Dealer::~Dealer() = default;

void Dealer::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                  engine::Transform* buildingContainer) {
  Employee::Init(std::move(eData), std::move(personData), buildingContainer, OperationType::Deal);
  SetupAnimConfig();
}

void Dealer::Init(std::shared_ptr<PersonData> data) {
  // Only the person part is initialised: no saved record, staff row, level skills or views are set
  // on this path.
  Person::Init(std::move(data));
  SetupAnimConfig();
}

void Dealer::PlayAnimation(DealerAnimState state, bool filpX, bool loop) {
  PlayStateAnimation(static_cast<int32_t>(state), AnimName(state), filpX, loop);
}

void Dealer::PlayAnimation(const std::string& animName, bool filpX, bool loop) {
  // With two poses one comparison is enough.
  PlayAnimation(animName == AnimName(DealerAnimState::Front_licensing) ? DealerAnimState::Front_licensing : DealerAnimState::Front_idle, filpX, loop);
}

ENGINE_COMPONENT_FIELDS(Dealer, "Dealer", [](engine::FieldList<Dealer>& f) { f.Base(&Employee::DeclareFields); });

}  // namespace Marovia
