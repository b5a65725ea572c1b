#pragma once
// Small helpers the staff panels share: services of the panel's scope, localised texts, showing
// and hiding by component, the running tutorial, and the staff kinds' idle animations.
#include <string>

#include "data/config/records/ConfigEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

struct EmployeeUpgradeConfig;
class AssetsManager;

namespace StaffUi {

template <class T>
T* Service(Vosk::ILifeScope* scope) {
  return scope ? scope->Get<T>(false) : nullptr;
}

// The text of a key; the key itself when the tables have none.
std::string Localised(const std::string& key);
// The text of a key formatted with the arguments (the key's text unformatted when broken).
std::string LocalisedFormat(const std::string& key, const sys::Args& args);

void SetActive(engine::Component* c, bool on);
template <class T>
void SetActive(const engine::Ref<T>& c, bool on) {
  SetActive(static_cast<engine::Component*>(c.Get()), on);
}
bool IsActive(const engine::Component* c);

// True while a tutorial runs (its mode is not None).
bool TutorialRuns(Vosk::ILifeScope* scope);

// The idle loop of a staff kind on the cards and previews.
std::string IdleAnimName(EmployeeType type);

// The staff member's upgrade row; null (logged) when the table has none.
const EmployeeUpgradeConfig* UpgradeConfig(const AssetsManager* assets, int32_t eId);

// Progress as a whole per cent (halves to even) followed by "%".
std::string ProgressText(float progress);

}  // namespace StaffUi
}  // namespace Marovia
