/*
 * Boards granted visitors and steers the camera to them, to the replenish point or to an
 * activity's visitor. Visitors queued in _replenishVisitors are moved into a coroutine that boards
 * them one after another, while the rich visitor and the activity visitor are popped and boarded
 * within the call. Both places that hide the HUD also arrange its return: a focus callback, a
 * timed coroutine or, with no coroutine host, a direct call. The callback and the coroutines fetch
 * the manager through I() when they resume.
 */
#include "people/visitors/VisitorManager.h"
#include "data/services/MainPanelMsg.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "people/visitors/VisitorManagerParts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "activities/carousel/ActivityCarouselManager.h"
#include "data/assets/ActivityTables.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/ITutorialGuide.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/templates/Template.h"
#include "facilities/core/DeckFsmImpl.h"
#include "framework/loop/LifetimeMonoUtility.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "game/floor/FloorManager.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"
#include "runtime/math/Math.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/hud/UICommon.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

// Prefers the scope's LifetimeMonoUtility and falls back to body_. The result is null when body_
// is empty too, so a caller must test it before starting a coroutine.
engine::MonoBehaviour* VisitorManager::RoutineHost() const {
  if (scope_)
    if (auto* mono = scope_->Get<Vosk::LifetimeMonoUtility>(true)) return mono;
  return body_.Get();
}

void VisitorManager::ShowHud(bool show) const {
  Send(_mainUI, MainPanelMsg::ShowAllMainUI, show);
}

void VisitorManager::BoardReplenished(Visitor* v) {
  // The deck takes the visitor over before the floors are compared, so ShowContent goes by the
  // floor Data holds after the handover. A visitor without Data stays hidden.
  DeckFsmImpl::I().VisitorOutsideToInside(v, 0);
  v->ShowContent(v->Data && v->Data->Floor == FloorManager::CurFloorId());
  if (_assetsManager && v->Info) v->VisitorFocusStarAnima(_assetsManager->GetRoleLevel(v->Info->RoleType));
}

// The camera goes to the replenish point of floor 1, not to the visitor: first only decides
// whether the restaurant is focused afterwards, and may be null.
void VisitorManager::FocusReplenishPoint(Visitor* first) {
  MaroviaFloor* deck = nullptr;
  if (body_)
    if (auto* floor = body_->GetFloorDic().Find(1)) deck = floor->Get();
  engine::Transform* point = deck ? deck->ReplenishFocusPoint.Get() : nullptr;
  // Without a camera or a point nothing would ever show the HUD again: it stays as it is.
  if (!_sceneViewCtrl || !point) return;
  ShowHud(false);
  // Position and role test are copied by value, so the callback needs neither the point nor the
  // visitor to exist when it runs.
  const engine::Vector3 pos = point->position();
  const bool captain = first && first->Info && first->Info->RoleType == mc::RoleType::Laochuanzhang;
  _sceneViewCtrl->Focus(pos, FocusVisitorSize, [pos, captain] {
    VisitorManager& vm = I();
    vm.ShowHud(true);
    if (vm._sceneViewCtrl) vm._sceneViewCtrl->Focus(pos, ReplenishOverviewSize, nullptr);
    // Read inside the callback, so a tutorial that began during the camera move also holds back
    // the restaurant focus.
    const bool tutorialRuns = ITutorialGuide::Runs(vm.scope_.Get());
    if (!captain || tutorialRuns) return;
    if (engine::MonoBehaviour* host = vm.RoutineHost()) host->StartCoroutine(FocusRestaurantLater());
  });
}

engine::Routine VisitorManager::FocusRestaurantLater() {
  co_await engine::WaitForSecondsRealtime{FocusRestaurantSeconds};
  if (BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(UICommon::RestaurantBId)) view->Focus(nullptr);
}

// The list is taken by value so that it lives in the coroutine's own frame; a reference to the
// caller's vector would dangle after the first wait.
engine::Routine VisitorManager::ReplenishArrival(std::vector<engine::Ref<Visitor>> visitors, bool playFocus) {
  for (size_t i = 0; i < visitors.size(); ++i) {
    // The wait comes before each visitor except the first, so three visitors mean two waits. The
    // Ref is read only afterwards, which skips a visitor destroyed in the meantime.
    if (i > 0) co_await engine::WaitForSecondsRealtime{ReplenishNextSeconds};
    Visitor* v = visitors[i].Get();
    if (!v) continue;
    VisitorManager& vm = I();
    if (playFocus) {
      FloorManager::ChangeFloor1(true);
      // Only index 0 starts the focus, so the HUD is hidden and shown once per batch, not once per
      // visitor.
      if (i == 0) vm.FocusReplenishPoint(v);
    }
    vm.BoardReplenished(v);
  }
}

void VisitorManager::ReplenishSpecialVisitorAnim(bool playFocus) {
  // Sent even for an empty queue: PopReplenishVisitor listed the visitors in AllVisitors when they
  // were granted, before they walk aboard.
  Send(_mainUI, MainPanelMsg::RefreshCapacity);
  // The routine takes the visitors waiting now; a grant during its waits waits for its own call
  // instead of being dropped unboarded when the list empties.
  std::vector<engine::Ref<Visitor>> visitors = std::move(_replenishVisitors);
  _replenishVisitors.clear();
  if (visitors.empty()) return;
  if (engine::MonoBehaviour* host = RoutineHost()) {
    host->StartCoroutine(ReplenishArrival(std::move(visitors), playFocus));
    return;
  }
  // Without a host the whole batch boards in one go, with no pauses, floor change or camera move,
  // whatever playFocus says.
  engine::Debug::LogWarning("访客补充: 没有协程宿主, 直接登船");
  for (const auto& ref : visitors)
    if (Visitor* v = ref.Get()) BoardReplenished(v);
}

// Grants one Tuhao visitor and returns null, with nothing boarded, at port or when none can be
// popped. PopReplenishVisitor has already numbered, saved and listed the visitor, so only
// boarding, the event record and the camera remain here.
Visitor* VisitorManager::ReplenishRichMan() {
  if (scope_.Gone("ReplenishRichMan")) return nullptr;
  if (_sailingManager && _sailingManager->IsAtPort()) return nullptr;
  Visitor* v = PopReplenishVisitor(mc::RoleType::Tuhao, false);
  if (!v) return nullptr;
  DeckFsmImpl::I().VisitorOutsideToInside(v, engine::Random::Range(0, 10));
  MaroviaManager& mm = MaroviaManager::I();
  v->PauseAnim(mm.PauseMark);
  v->ShowContent(mm.CurDiyMode() == DIYMode::None && v->Data && v->Data->Floor == FloorManager::CurFloorId());
  if (_saveModel && _saveModel->VisitorEventSaveData) {
    _saveModel->VisitorEventSaveData->AddRoleType(mc::RoleType::Tuhao);
    _saveModel->SaveVisitorEventData();
  }
  if (_sceneViewCtrl) {
    // A focus and a follow are both started, so both endings must undo both, with CancelFocus and
    // ExitFollow, and reset the size.
    _sceneViewCtrl->Focus(v->transform()->position(), FocusVisitorSize, nullptr);
    _sceneViewCtrl->Follow(v->transform());
  }
  ShowHud(false);
  Send(_mainUI, MainPanelMsg::RefreshCapacity);
  if (engine::MonoBehaviour* host = RoutineHost()) {
    host->StartCoroutine(EndRichManFollow());
  } else {
    // Nothing could end the follow later: the camera and the HUD come back at once.
    if (_sceneViewCtrl) {
      _sceneViewCtrl->CancelFocus();
      _sceneViewCtrl->ExitFollow();
      _sceneViewCtrl->SetTarSize(_sceneViewCtrl->GetCurSizeMax());
    }
    ShowHud(true);
  }
  return v;
}

engine::Routine VisitorManager::EndRichManFollow() {
  co_await engine::WaitForSecondsRealtime{RichManFollowSeconds};
  VisitorManager& vm = I();
  // The camera is looked up after the wait because it may be gone by then; the HUD returns either
  // way.
  if (SceneViewCtrl* camera = vm._sceneViewCtrl) {
    camera->CancelFocus();
    camera->ExitFollow();
    camera->SetTarSize(camera->GetCurSizeMax());
  }
  vm.ShowHud(true);
}

// Looks first for the visitor id saved with the activity, then for a visitor aboard with the role
// from the activity's row; with several of that role, the first one met wins. Past the scope
// check, action is either run at once, when there is no target or camera, or handed to the camera.
void VisitorManager::FocusActivityVisitor(int32_t activityId, std::function<void()> action) {
  if (scope_.Gone("FocusActivityVisitor")) return;
  Visitor* target = nullptr;
  if (_activityCarouselManager) {
    if (auto data = _activityCarouselManager->GetActivityDetailSaveData(static_cast<mc::ActivityId>(activityId)))
      if (const engine::Ref<Visitor>* saved = AllVisitors.Find(data->ShowVisitorId)) target = saved->Get();
  }
  if (!target && _assetsManager) {
    const auto* row = _assetsManager->Activities().ActivityCarouselInfoDic.Find(activityId);
    const mc::RoleType role = row && *row ? (*row)->ShowRoleType() : mc::RoleType::None;
    if (role != mc::RoleType::None) {
      for (const auto& [id, ref] : AllVisitors) {
        Visitor* v = ref.Get();
        if (v && v->Info && v->Info->RoleType == role) {
          target = v;
          break;
        }
      }
    }
  }
  if (!target || !_sceneViewCtrl) {
    if (action) action();
    return;
  }
  // The floor changes first, so the camera is sent to a visitor whose deck is already the current
  // one.
  if (target->Data) FloorManager::ChangeFloor(target->Data->Floor, true);
  _sceneViewCtrl->Focus(target->transform()->position(), FocusVisitorSize, std::move(action));
}

Visitor* VisitorManager::ReplenishActivityShowVisitor(ActivityDetailSaveData& activityData, mc::RoleType roleType) {
  Visitor* v = PopReplenishVisitor(roleType, true);
  if (!v || !v->Info) return v;
  v->Info->ActivityShowMark = true;
  v->PauseAnim(MaroviaManager::I().PauseMark);
  // PopReplenishVisitor saved the record before the mark was set, so it is saved again.
  // CalcOfflineRevenue skips marked visitors, and FocusActivityVisitor finds this one through
  // ShowVisitorId.
  v->SaveInfo();
  activityData.ShowVisitorId = v->Info->Id;
  DeckFsmImpl::I().VisitorOutsideToInside(v, 0);
  v->ShowContent(v->Data && v->Data->Floor == FloorManager::CurFloorId());
  if (_saveModel) _saveModel->AddActivityShowVisitorId(v->Info->Id);
  return v;
}

}  // namespace Marovia
