#include "online/track/TrackManager.h"

#include <stdexcept>

#include "common/bridges/Pexo.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/Building.h"
#include "runtime/json/JsonConvert.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "game/popup/AutoPopLayerManger.h"

namespace Marovia {

void TrackManager::OnInit() { AutoPopLayerManger::I().SetLifeScope(ThisScope()); }

void TrackManager::SetUserProperty(const std::string& key, const std::any& value) {
  try {
    Brisel::Pexo::Pexo::SetUserProperty(Brisel::Pexo::EventEndPoint::FIREBASE, key, value);
  } catch (const std::invalid_argument& e) {
    // Analytics never stops the game: a value of the wrong kind is logged and dropped.
    engine::Debug::LogWarning(std::string("[Track] user property ") + key + ": " + e.what());
  }
}

TrackManager::TrackManager() = default;
TrackManager::~TrackManager() = default;
void TrackManager::ResGet(MaroviaCommon::PropertyType, MaroviaCommon::AddPropertyType, int32_t, const std::string&) {}
void TrackManager::ResGet(MaroviaCommon::PropertyType, MaroviaCommon::AddPropertyType, int32_t, int32_t) {}
void TrackManager::AdjustEvent(const std::string&) {}
void TrackManager::AdjustUserEvent(const std::string&) {}
void TrackManager::MaroviaLevelUp() {}
void TrackManager::Guide(MaroviaCommon::TutMode) {}

void TrackManager::SetAutoCheckin() {
  Vosk::ILifeScope* scope = ThisScope();
  auto* save = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->TutorialData || save->TutorialData->AutoResidentVisitor) return;
  save->TutorialData->AutoResidentVisitor = true;
  save->SaveTutorialData();
  Guide(MaroviaCommon::TutMode::AutoResidentVisitor);
}
void TrackManager::SpeedUpCounting() {}
void TrackManager::TrackEvent(const std::string&, std::shared_ptr<Parameters>) {}
void TrackManager::AdjustUserEventWithRevenue(const std::string&, const std::string&) {}
void TrackManager::SaveData() {}
void TrackManager::ResUse(MaroviaCommon::PropertyType, MaroviaCommon::UsePropertyType, int32_t, int32_t, int32_t) {}
void TrackManager::PayAndVideoPrice(double) {}
void TrackManager::ADBtnShow(const std::string&, bool) {}
void TrackManager::AdjustEvent_CN(const std::string&) {}
void TrackManager::AdjustUserEvent_CN(const std::string&) {}
void TrackManager::JigsawPuzzlePassTheLevelTrack(int32_t) {}
void TrackManager::StartActivity(MaroviaCommon::ActivityId) {}
void TrackManager::OpenMergeTrack(int32_t, const std::string&, const std::string&) {}

void TrackManager::MergeTrackEvent(int32_t, int32_t, const std::string&) {}

void TrackManager::UnlockBuilding(Building*) {}
void TrackManager::UnlockBuild(const std::string&) {}
void TrackManager::BuildingLvUp(BuildingUpgradeEntrance, const BuildingSaveData&) {}
void TrackManager::SpecialEventIncomplete(int32_t) {}
void TrackManager::SetLoginTime(sys::TimeSpan) {}
void TrackManager::AdjustIAPMoneyUp() {}
void TrackManager::PortEF(int32_t) {}
void TrackManager::AssuresCount() {}
void TrackManager::SettlementCount() {}

void TrackManager::EmployeeUnlockOrLvUp(EmployeeType, int32_t, int32_t, bool, bool) {}

void TrackManager::DIYItemUnlock(int32_t, const std::string&, int32_t) {}

void TrackManager::PortUnlockEF(int32_t id) {
  sys::Json parameters = sys::Json::object();
  parameters["target_key"] = "unlock_port";
  parameters["target_id"] = id;
  Brisel::Pexo::Pexo::TrackEvent(Brisel::Pexo::EventEndPoint::FIREBASE, "counting", parameters);
}

void TrackManager::DIYElecteStyle(const std::string& Build, const std::string& customId, int32_t diy_id) {
  sys::Json parameters = sys::Json::object();
  parameters["target_key"] = "change_diy";
  parameters["target_id"] = Build;
  parameters["diy_name"] = customId;
  parameters["diy_id"] = diy_id;
  Brisel::Pexo::Pexo::TrackEvent(Brisel::Pexo::EventEndPoint::FIREBASE, "counting", parameters);
}

void TrackManager::SailEnd() {}

}  // namespace Marovia
