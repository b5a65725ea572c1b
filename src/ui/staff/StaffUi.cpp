#include "ui/staff/StaffUi.h"

#include <stdexcept>

#include "common/i18n/I18n.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/StaffConfigRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"
#include "tutorial/TutorialManager.h"

namespace Marovia::StaffUi {

std::string Localised(const std::string& key) {
  if (key.empty()) return key;
  try {
    return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key);
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("Staff panel text unavailable: ") + e.what());
    return key;
  }
}

std::string LocalisedFormat(const std::string& key, const sys::Args& args) {
  return sys::FormatArgs(Localised(key), args);
}

void SetActive(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

bool IsActive(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

bool TutorialRuns(Vosk::ILifeScope* scope) {
  auto* tutorial = Service<TutorialManager>(scope);
  return tutorial && tutorial->CurMode != MaroviaCommon::TutMode::None;
}

std::string IdleAnimName(EmployeeType type) {
  switch (type) {
    case EmployeeType::Salesman:
      return "front_records";
    case EmployeeType::GymCoach:
      return "front_talk";
    case EmployeeType::Singer:
      return "front_sing";
    default:
      return "front_idle";
  }
}

const EmployeeUpgradeConfig* UpgradeConfig(const AssetsManager* assets, int32_t eId) {
  if (!assets) return nullptr;
  try {
    return &assets->GetEmployeeUpgradeConfig(eId);
  } catch (const std::out_of_range&) {
    engine::Debug::LogWarning("Staff panel: no upgrade row for employee " + std::to_string(eId));
    return nullptr;
  }
}

std::string ProgressText(float progress) { return std::to_string(sys::RoundToInt(progress * 100.0f)) + "%"; }

}  // namespace Marovia::StaffUi
