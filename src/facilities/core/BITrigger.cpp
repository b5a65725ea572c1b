#include "facilities/core/BITrigger.h"

#include <array>

#include "engine/core/Transform.h"

namespace Marovia {

BITrigger::BITrigger() = default;
BITrigger::~BITrigger() = default;

namespace {
engine::Vector3 Offset(const engine::Transform* t, engine::Vector2 o) {
  return t->position() + engine::Vector3{o.x, o.y, 0.0f};
}
}  // namespace

engine::Vector3 BITrigger::StandAPos() const { return Offset(transform(), StandOffsetA); }
engine::Vector3 BITrigger::StandBPos() const { return Offset(transform(), StandOffsetB); }
engine::Vector3 BITrigger::DIYOptionPos() const { return Offset(transform(), diyOptionOffset); }

std::string BITrigger::EmployeeOriAnimName() const {
  static constexpr std::array<const char*, 9> names{"front_idle",     "back_idle",       "front_write",
                                                    "front_records",  "front_standidle", "front_promote",
                                                    "side_idle",      "front_cashregister", "front_click"};
  const auto i = static_cast<int32_t>(EmployeeOriAnim);
  return i >= 0 && i < static_cast<int32_t>(names.size()) ? names[static_cast<size_t>(i)] : "";
}

}  // namespace Marovia
