#pragma once
// The sauna's chiropractor: one per massage bed, massaging the visitor lying on it; may be lazy,
// never walks.
#include <cstdint>
#include <string>

#include "people/staff/Employee.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(ChiropractorAnimState, int32_t, None = -1, Back_idle = 0, Back_massaging = 1, Back_walk = 2, Front_idle = 3)

class Chiropractor : public Employee {
  SYS_TYPE(Chiropractor, "Marovia.Chiropractor", Employee)
 public:
  Chiropractor();
  ~Chiropractor() override;

  using Employee::Init;
  // In the sauna room the progress view is the massage's.
  void Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
            engine::Transform* buildingContainer, OperationType operationType) override;
  void SetupAnimConfig() override {}
  using Person::PlayAnimation;
  void PlayAnimation(ChiropractorAnimState state, bool filpX, bool loop);
  // An unknown name plays Back_idle.
  void PlayAnimation(const std::string& animName, bool filpX, bool loop) override;
  ChiropractorAnimState CurPlayerAnimState() const { return static_cast<ChiropractorAnimState>(_curPlayerState); }
  static const std::string& AnimName(ChiropractorAnimState state);
};

}  // namespace Marovia
