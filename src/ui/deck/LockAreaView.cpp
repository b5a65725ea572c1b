#include "ui/deck/LockAreaView.h"

#include "data/config/records/BuildingConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "framework/scope/ILifeScope.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/floor/FloorManager.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "utility/pathfinding/LayerHandle.h"

namespace Marovia {

LockAreaView::~LockAreaView() = default;

std::type_index LockAreaView::LifeScopeType() const { return typeid(MaroviaLifetimeScope); }

void LockAreaView::Init(const BuildingUnlockingInfo* row, std::function<void(int32_t)> unlockCb) {
  if (row) {
    areaId_ = row->ShadowID;
    floor_ = row->Floor;
    level_ = row->Level;
  }
  unlockCb_ = std::move(unlockCb);
  FloorManager::ListenFloorChange(this);
  Refresh();
}

void LockAreaView::Refresh() { ++refreshCount_; }

void LockAreaView::Focus(std::function<void()> callback) {
  if (!gameObject()->activeInHierarchy()) return;
  if (floor_ != 1 && !FloorManager::IsFloorUnlock(floor_)) return;
  // The camera follows the deck shown; the area's button is where the view stands.
  ++focusCount_;
  if (callback) callback();
}

void LockAreaView::OnClearBtnClick() {
  gameObject()->SetActive(false);
  if (thisScope_) {
    if (auto* jps = thisScope_->Get<DeckJPSUtility>()) jps->RemoveLockArea(this);
  }
  if (unlockCb_) unlockCb_(areaId_);
  FloorManager::RemoveListenFloorChange(this);
  Destroy(this);
}

void LockAreaView::FloorChange(int32_t) {}

Utility::LayerHandle* LockAreaView::GetLayerHandle() const { return gameObject()->GetComponent<Utility::LayerHandle>(); }

ENGINE_COMPONENT_FIELDS(LockAreaView, "LockAreaView", [](engine::FieldList<LockAreaView>&) {});

}  // namespace Marovia
