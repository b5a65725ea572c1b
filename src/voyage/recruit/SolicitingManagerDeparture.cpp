/*
 * Books the visitors made from the confirmed recruits into the save at departure.
 * HandleDepartureVisitors stores each visitor and totals the star levels for statistics and
 * missions, then recomputes the special visitors and the resident hint. SaveNewRoleType runs last,
 * because it ends by clearing the recruiting record.
 */
#include "progression/collection/RoleCollectionManager.h"
#include "voyage/recruit/SolicitingManager.h"

#include <algorithm>

#include "common/records/ConfigRows.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/IVoyageEvents.h"
#include "people/visitors/Visitor.h"
#include "data/services/IMissions.h"

namespace Marovia {

// ---- departure ----

void SolicitingManager::HandleDepartureVisitors(const std::vector<Visitor*>& newVisitors) {
  if (newVisitors.empty() || !_saveModel) return;
  int32_t stars = 0, threeStars = 0;
  for (Visitor* v : newVisitors) {
    if (!v || !v->Info) continue;
    _saveModel->AddNewVisitorId(v->Info->Id);
    _saveModel->SaveVisitorInfo(v->Info);
    if (v->Info->IsStay) AddStayVisitor(*v->Info);
    // Visitors of 3, 3 and 1 stars give a stars total of 7 and a threeStars count of 2.
    const int32_t lv = StarLevel(v->Info->RoleType);
    stars += lv;
    if (lv == 3) ++threeStars;
  }
  _saveModel->StatisticalRecruitment3StarVisitor(threeStars);
  _saveModel->StatisticalRecruitmentCumulativeStar(stars);
  if (auto* missions = ThisScope() ? IMissions::In(ThisScope(), false) : nullptr)
    missions->AddRecruitmentCumulativeStar(stars);
  RefreshSpecialVisitorInfos();
  CheckResidentListBtnTips(false);
  SaveNewRoleType(newVisitors);
}

void SolicitingManager::SaveNewRoleType(const std::vector<Visitor*>& newVisitorsList) {
  auto* data = Data();
  if (!data || !_saveModel) return;
  for (Visitor* v : newVisitorsList) {
    if (!v || !v->Info || !v->Config || !v->Config->IsSpecial) continue;
    const RoleType role = v->Info->RoleType;
    if (IsRoleUnlocked(role)) continue;
    data->UnlockRoleTypes.push_back(role);
    if (_roleCollectionManager) _roleCollectionManager->NewRoleCollection(role);
  }
  if (auto* events = _saveModel->VisitorEventSaveData.get()) {
    if (!events->RoleTypes) events->RoleTypes = std::make_shared<std::vector<RoleType>>();
    // The role list is rebuilt from the saved ids instead of being added to. A role shared by
    // several visitors is therefore listed once, and a role drops out when no id with a loadable
    // record has it.
    events->RoleTypes->clear();
    if (const auto* ids = _saveModel->VisitorIdSaveData.get()) {
      for (int32_t id : ids->AllIds) {
        auto info = LoadInfo(id);
        if (info && std::find(events->RoleTypes->begin(), events->RoleTypes->end(), info->RoleType) ==
                        events->RoleTypes->end())
          events->RoleTypes->push_back(info->RoleType);
      }
    }
    if (_eventManager) _eventManager->SaveData();
  }
  // The record is cleared only after the newly unlocked roles and the event roles have been
  // stored.
  data->Clear();
  SaveData();
}

}  // namespace Marovia
