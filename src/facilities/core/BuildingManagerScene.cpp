/*
 * Handles the parts of building management that touch the scene and its views. StartBuildJump
 * leads the player to a building site, or to whatever still blocks it. PlaySmogAnim moves one
 * shared smoke animation to where it is needed, and SmogAnimComplete hides it again. The small
 * helpers at the end serve recovery and placement: they find a deck's transform and a building's
 * position, park ids for a deck and register service counters.
 */
#include "facilities/core/BuildingManager.h"
#include "facilities/core/BuildingManagerParts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/i18n/I18n.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/Building.h"
#include "ui/deck/MergePropView.h"
#include "framework/scope/ILifeScope.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "framework/scope/Send.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/deck/DeckJPSUtility.h"
#include "engine/random/Random.h"
#include "people/visitors/VisitorManager.h"
#include "game/floor/FloorManager.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "runtime/text/Formatter.h"
#include "data/records/FeatureRecords.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/BuyEngineerUIExecutor.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/deck/LockAreaView.h"
#include "runtime/core/EnumNames.h"
#include "runtime/math/Math.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "common/audio/AudioManager.h"
#include "data/records/VisitorRecords.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/sailing/SailingManager.h"
#include "data/profile/UserManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/core/Component.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Marovia {

// Tests one obstacle after another and opens the view for the first that applies: missing content,
// locked floor, no free engineer, locked area. Only when none of them applies does the player
// reach build mode.
void BuildingManager::StartBuildJump(int32_t bId, std::function<void()> hideAction, BuildingUpgradeEntrance entrance) {
  if (scope_.Gone("StartBuildJump")) return;
  const BuildingConfig* row = GetBuildingInfo(bId);
  if (!row || !assetsManager_) return;
  const AssetDeliveryType pack = assetsManager_->QueryAssetDeliveryTypeByBId(bId);
  // This comes before hideAction, so the calling view stays open behind the download prompt. For a
  // locked floor it is the other way round: the caller is hidden first, then the hint appears.
  if (!assetsManager_->ContentPresent(pack)) {
    if (auto* download = scope_ ? scope_->Get<GPDownloadUIExecutor>(false) : nullptr)
      download->Show(sys::MakeArgs(pack));
    return;
  }
  if (hideAction) hideAction();
  if (!FloorManager::IsFloorUnlock(row->Floor)) {
    if (auto* hint = scope_ ? scope_->Get<FloorUnlockHintUIExecutor>(false) : nullptr)
      hint->Show(sys::MakeArgs(row->Floor));
    return;
  }
  BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(bId);
  if (HadIdleBuildEngineer()) {
    const bool areaOpen = saveModel_ && saveModel_->LockRubbishAreaData &&
                          saveModel_->LockRubbishAreaData->IsAreaUnlock(row->ShadowID);
    if (areaOpen) {
      if (view) view->Focus(nullptr);
      if (auto* diy = scope_ ? scope_->Get<DiyUIExecutor>(false) : nullptr) {
        diy->Show();
        // The message has two shapes: without an entrance DiyUIMsg::EnterBuild carries the id
        // alone, otherwise the id and the entrance. A receiver has to accept both.
        if (entrance == BuildingUpgradeEntrance::None) {
          Send(diy, DiyUIMsg::EnterBuild, bId);
        } else {
          Send(diy, DiyUIMsg::EnterBuild, bId, entrance);
        }
      }
      return;
    }
    // An engineer is free but the area is still locked, so the camera goes to the lock view
    // instead of the site. A floor or area that is not found simply ends the jump.
    engine::Ref<MaroviaFloor>* floor = body_ ? body_->GetFloorDic().Find(row->Floor) : nullptr;
    engine::Ref<LockAreaView>* area = floor && floor->Get() ? (*floor)->LockAreaViews.Find(row->ShadowID) : nullptr;
    if (area && area->Get()) (*area)->Focus(nullptr);
    return;
  }
  // Reached only when no engineer is idle. At the maximum number the player can only speed up work
  // in progress; below it, buying another engineer is offered.
  if (IsBuildEnengineerMax()) {
    if (view) view->Focus(nullptr);
    if (Building* b = FindEngineerWorkingBuilding()) {
      if (auto* speedUp = scope_ ? scope_->Get<BuildSpeedUpUIExecutor>(false) : nullptr)
        speedUp->Show(sys::MakeArgs(engine::Ref<Building>(b), true));
    }
    return;
  }
  if (auto* buy = scope_ ? scope_->Get<BuyEngineerUIExecutor>(false) : nullptr) buy->Show(sys::MakeArgs(false));
}

engine::skeleton::SkeletonAnimation* BuildingManager::BuildSmogAnim() const { return _buildSmogAnim.Get(); }

// Plays the smoke once at con. There is a single animation object, so a second call while it still
// plays takes it away from the first place and starts it over. A null con does nothing.
void BuildingManager::PlaySmogAnim(engine::Transform* con, float scale) {
  using engine::skeleton::SkeletonAnimation;
  if (!con) return;
  if (!_buildSmogAnim.Get()) {
    engine::Ref<engine::Template> t = assetsManager_ ? assetsManager_->GetViewPrefab("BuildSmogAnim") : nullptr;
    engine::GameObject* obj = t.Get() ? engine::Instantiate(t.Get(), con) : nullptr;
    SkeletonAnimation* anim = obj ? obj->GetComponent<SkeletonAnimation>() : nullptr;
    if (!anim) {
      engine::Debug::LogError("BuildSmogAnim: no view template with a skeleton animation");
      // _buildSmogAnim is still unset at this point, so the next call tries the template again.
      if (obj) engine::Component::Destroy(obj);
      return;
    }
    _buildSmogAnim = anim;
  }
  SkeletonAnimation* anim = _buildSmogAnim.Get();
  // The object may come from another container with another scale, so its parent, scale and
  // position are set on each play. A scale of 0.5 becomes {0.5, 0.5, 0.5}.
  anim->transform()->SetParent(con, false);
  anim->transform()->SetLocalScale({scale, scale, scale});
  anim->transform()->SetLocalPosition({0, 0, 0});
  anim->gameObject()->SetActive(true);
  if (auto* state = anim->AnimationState()) {
    // Keyed: one completion handler however often the smoke plays.
    state->Complete.Set({this, "SmogAnimComplete"}, [this](engine::skeleton::TrackEntry* e) { SmogAnimComplete(e); });
    // Clearing the track drops what is left of an interrupted play. The animation is not looped,
    // so it reaches its end and SmogAnimComplete can hide the object.
    state->ClearTrack(0);
    state->SetAnimation(0, "animation", false);
  }
  UserManager::SmogAnimVibration(400);
}

// Hides the object rather than destroying it, so the next PlaySmogAnim can use it again. The
// handler is removed under the same key it was set with; a different key would leave it attached.
void BuildingManager::SmogAnimComplete(engine::skeleton::TrackEntry*) {
  engine::skeleton::SkeletonAnimation* anim = _buildSmogAnim.Get();
  if (!anim) return;
  if (auto* state = anim->AnimationState()) state->Complete.Remove({this, "SmogAnimComplete"});
  anim->gameObject()->SetActive(false);
}

void BuildingManager::RefreshAllMergeDisplayItem() {
  for (Building* building : GetAllBuildings(true)) {
    if (Marovia::MergePropView* view = building ? building->MergePropView.Get() : nullptr) view->RefreshMergePropView();
  }
}

// --- Recovery and placement ---

engine::Transform* BuildingManager::FloorTransform(int32_t floorId) const {
  // A missing body, an unknown floor and an empty reference all give null, which RecoverBuilding
  // takes to mean that the deck is not loaded.
  if (!body_) return nullptr;
  engine::Ref<MaroviaFloor>* floor = body_->GetFloorDic().Find(floorId);
  return floor && floor->Get() ? (*floor)->transform() : nullptr;
}

// The position comes from the option view of the building. Without a view the result is the zero
// vector, which a caller cannot tell from a real position at the origin.
engine::Vector3 BuildingManager::GetBuildingPos(int32_t bId) const {
  BuildingOptionView* view = body_ ? body_->GetBuildingOptionView(bId) : nullptr;
  return view ? view->BuildingPos : engine::Vector3{};
}

// Notes an id under its deck for later. An id already listed is not added again, so running
// recovery twice leaves one entry.
void BuildingManager::ParkBuilding(int32_t floorId, int32_t bId) {
  if (!OldUserIgnoreBIdsDic.ContainsKey(floorId)) OldUserIgnoreBIdsDic.Add(floorId, {});
  auto& ids = OldUserIgnoreBIdsDic[floorId];
  if (std::find(ids.begin(), ids.end(), bId) == ids.end()) ids.push_back(bId);
}

// A second counter on the same floor throws instead of replacing the first. Called from a
// coroutine, the exception ends that recovery or creation, so register each counter once.
void BuildingManager::AddServiceCenter(int32_t floorId, Building* building) {
  // The building table gives each floor at most one service counter.
  if (AllServiceCenterDic.ContainsKey(floorId))
    throw std::logic_error(sys::Format("Floor {0} has a second service counter: building {1}", floorId, building->bId));
  AllServiceCenterDic.Add(floorId, building);
}

}  // namespace Marovia
