/*
 * Shared helpers for the staff panels, covering texts, config lookup, the level-up pulse and the
 * automation reward. They keep no state of their own and work on the building, config and sequence
 * the caller passes in. Automation describes which of two reward stages a building is in, and
 * PayAutomationReward pays the reward that is ready to collect, shows it and calls the matching
 * save step on the building.
 */
#include "ui/staff/StaffUi.h"

#include <memory>
#include <stdexcept>

#include "common/i18n/I18n.h"
#include "common/records/RewardRecords.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/config/records/StaffConfigRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "facilities/core/Building.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia::StaffUi {

std::string Localised(const std::string& key) {
  if (key.empty()) return key;
  try {
    // A key without a translation is returned as it is, as is any key when the lookup throws, so
    // the label still shows something.
    return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key);
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("Staff panel text unavailable: ") + e.what());
    return key;
  }
}

std::string LocalisedFormat(const std::string& key, const sys::Args& args) {
  return sys::FormatArgs(Localised(key), args);
}

bool IsActive(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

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
    // A missing row arrives as out_of_range and is turned into null, which callers have to test
    // for.
    return &assets->GetEmployeeUpgradeConfig(eId);
  } catch (const std::out_of_range&) {
    engine::Debug::LogWarning("Staff panel: no upgrade row for employee " + std::to_string(eId));
    return nullptr;
  }
}

// Rounds to a whole percent: 0.456 becomes "46%".
std::string ProgressText(float progress) { return std::to_string(sys::RoundToInt(progress * 100.0f)) + "%"; }

void LevelUpPulse(engine::SequencePtr& seq, engine::RectTransform* lightBar,
                  std::initializer_list<engine::Transform*> texts) {
  // A pulse still running is stopped first, so two never drive the same transforms. The caller
  // owns seq and has to kill it when its widgets go away.
  if (seq) seq->Kill();
  seq = engine::Tweens::Sequence();
  if (lightBar) {
    lightBar->SetSizeDelta(engine::Vector2::zero);
    // The bar opens to 660 by 90 in 0.16 s, then widens to 720 while its height falls to 0 in 0.32
    // s, so it ends flat.
    seq->Append(engine::TweenSizeDelta(lightBar, {660.0f, 90.0f}, 0.16f));
    seq->Append(engine::TweenSizeDelta(lightBar, {720.0f, 0.0f}, 0.32f));
  }
  for (engine::Transform* t : texts) {
    if (!t) continue;
    // A killed pulse can leave a text half scaled, hence the reset. Each text then grows to 1.2
    // and returns, from 0.08 s to 0.38 s, while the bar is still moving.
    t->SetLocalScale(engine::Vector3::one);
    seq->Insert(0.08f, engine::TweenScale(t, 1.2f, 0.15f)->SetLoops(2, engine::LoopType::Yoyo));
  }
}

AutomationStage Automation(Building& building, const EmployeeConfig* config) {
  AutomationStage st;
  const bool full = building.IsFullStaff(false);
  st.waiting = building.AutomateState();
  const auto* record = building.BuildingEmployeeSaveData.get();
  // The second stage needs both a full staff and the first reward already received; until then the
  // first stage is described.
  st.stage2 = full && record && record->unLockReward == UnLockAutomatedReward::Received;
  const std::string name =
      "<color=#22BED1>" + (building.Config ? building.Config->DisplayName() : std::string()) + "</color>";
  if (st.stage2) {
    st.condition = Localised("Facilities_des_condition2");
    st.describe = st.waiting ? LocalisedFormat("Facilities_des_describe4", sys::MakeArgs(name))
                             : Localised("Facilities_des_describe2");
    st.reward = config ? config->AutomationReward2 : 0;
  } else {
    st.condition = Localised("Facilities_des_condition1");
    st.describe = st.waiting ? LocalisedFormat("Facilities_des_describe3", sys::MakeArgs(name))
                             : Localised("Facilities_des_describe1");
    st.reward = config ? config->AutomationReward1 : 0;
  }
  return st;
}

AutomationPaid PayAutomationReward(Vosk::ILifeScope* scope, Building& building, const EmployeeConfig& config,
                                   std::function<void()> onCollected) {
  const auto* record = building.BuildingEmployeeSaveData.get();
  if (!record) return AutomationPaid::None;
  // One call pays one reward, and full staff goes first: if both are ready, this call pays
  // AutomationReward1 and leaves the max-level one for a later call.
  const bool fullStaff = record->unLockReward == UnLockAutomatedReward::Receive;
  if (!fullStaff && record->maxLvReward != MaxLvAutomatedReward::Receive) return AutomationPaid::None;
  const int32_t diamonds = fullStaff ? config.AutomationReward1 : config.AutomationReward2;
  if (auto* save = Service<MaroviaSaveModel>(scope)) {
    // The diamonds are credited before the pop-up opens, so the payment does not wait for the
    // player to close it.
    save->AddDiamond(diamonds,
                     fullStaff ? MaroviaCommon::AddPropertyType::auto_employee
                               : MaroviaCommon::AddPropertyType::auto_employeelvup,
                     building.bId);
  }
  auto info = std::make_shared<GetRewardInfo>();
  info->RewardInfos.push_back(std::make_shared<RewardInfo>(MaroviaCommon::GoodsType::diamond, diamonds));
  // Only the full-staff reward passes the callback on; for the max-level reward onCollected is not
  // called.
  if (fullStaff) info->OnComplete = std::move(onCollected);
  if (auto* reward = Service<GetRewardUIExecutor>(scope)) reward->Show(sys::MakeArgs(info));
  if (fullStaff) {
    building.LockEmployeeSaveData();
  } else {
    building.AllEmployeeMaxLvSaveData();
  }
  return fullStaff ? AutomationPaid::FullStaff : AutomationPaid::MaxLevel;
}

}  // namespace Marovia::StaffUi
