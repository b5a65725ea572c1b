/*
 * Gives the sauna's massage its progress type and maps poses to skeleton animations. A name is
 * turned back into a state by searching AnimName, and both routes end in PlayStateAnimation, so
 * asking for the current pose again only updates the flip.
 */
#include "people/staff/Chiropractor.h"

#include "data/records/BuildingRecords.h"
#include "engine/templates/FieldList.h"
#include "people/persons/PersonData.h"

namespace Marovia {


Chiropractor::Chiropractor() = default;
Chiropractor::~Chiropractor() = default;

const std::string& Chiropractor::AnimName(ChiropractorAnimState state) {
  static const std::string names[] = {"none", "back_idle", "back_massaging", "back_walk", "front_idle"};
  // Shifted by one because the table starts with None: Front_idle (3) reads index 4. A state
  // outside the enum, such as 7, gives 8 and falls back to index 1, "back_idle".
  const auto i = static_cast<int32_t>(state) + 1;
  return names[i >= 0 && i < 5 ? i : 1];
}

void Chiropractor::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                        engine::Transform* buildingContainer, OperationType operationType) {
  if (personData && personData->BuildingType == static_cast<int32_t>(MaroviaCommon::BuildingType::SaunaRoom))
    operationType = OperationType::Chiropractic;
  Employee::Init(std::move(eData), std::move(personData), buildingContainer, operationType);
  SetupAnimConfig();
}

void Chiropractor::PlayAnimation(ChiropractorAnimState state, bool filpX, bool loop) {
  PlayStateAnimation(static_cast<int32_t>(state), AnimName(state), filpX, loop);
}

void Chiropractor::PlayAnimation(const std::string& animName, bool filpX, bool loop) {
  // The search starts after None, so the name "none" also ends in Back_idle.
  for (int32_t i = 0; i <= 3; ++i) {
    if (AnimName(static_cast<ChiropractorAnimState>(i)) == animName) {
      PlayAnimation(static_cast<ChiropractorAnimState>(i), filpX, loop);
      return;
    }
  }
  PlayAnimation(ChiropractorAnimState::Back_idle, filpX, loop);
}

ENGINE_COMPONENT_FIELDS(Chiropractor, "Chiropractor",
                        [](engine::FieldList<Chiropractor>& f) { f.Base(&Employee::DeclareFields); });

}  // namespace Marovia
