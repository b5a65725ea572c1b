#pragma once
// Small helpers the staff panels share: services of the panel's scope, localised texts, whether
// a component is shown, the running tutorial, and the staff kinds' idle animations.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "data/config/records/ConfigEnums.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Marovia {

struct EmployeeConfig;
struct EmployeeUpgradeConfig;
class AssetsManager;
class Building;

namespace StaffUi {

using Vosk::Service;

// The text of a key; the key itself when the tables have none.
std::string Localised(const std::string& key);
// The text of a key formatted with the arguments (the key's text unformatted when broken).
std::string LocalisedFormat(const std::string& key, const sys::Args& args);

// Whether a component's object is shown itself (false for none); showing and hiding go through
// ui/UiShown.h.
bool IsActive(const engine::Component* c);

// The idle loop of a staff kind on the cards and previews.
std::string IdleAnimName(EmployeeType type);

// The staff member's upgrade row; null (logged) when the table has none.
const EmployeeUpgradeConfig* UpgradeConfig(const AssetsManager* assets, int32_t eId);

// Progress as a whole per cent (halves to even) followed by "%".
std::string ProgressText(float progress);

// The level-up pulse of a panel: the light bar flashes wide and closes, and each text grows to
// 1.2 and back; a running pulse is killed first and everything starts from rest.
void LevelUpPulse(engine::SequencePtr& seq, engine::RectTransform* lightBar,
                  std::initializer_list<engine::Transform*> texts);

// What a facility's automation shows: a reward is waiting, or the second stage (fully staffed
// and the hiring reward taken: levels count instead of hires), with its texts and reward.
struct AutomationStage {
  bool waiting = false;
  bool stage2 = false;
  std::string condition;
  std::string describe;
  int32_t reward = 0;
};
AutomationStage Automation(Building& building, const EmployeeConfig* config);

// Pays the facility's waiting automation reward in diamonds with the reward pop-up and marks it
// taken (which refreshes the building panel). `onCollected` runs when the hiring reward's pop-up
// is collected. Answers which reward was paid.
enum class AutomationPaid { None, FullStaff, MaxLevel };
AutomationPaid PayAutomationReward(Vosk::ILifeScope* scope, Building& building, const EmployeeConfig& config,
                                   std::function<void()> onCollected = {});

}  // namespace StaffUi
}  // namespace Marovia
