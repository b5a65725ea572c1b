/*
 * Handles a building's on-screen side: the click that opens its upgrade panel, the coin bubble,
 * the operation views it holds, and the frame tick. Operation views are taken from and given back
 * to BuildingManager, while ManualOperationViews lists by type the ones this building holds, so
 * both must change together, as the add and remove methods here do. The coin methods push values
 * from Data to the bubble and tolerate its absence. Update runs the state machine first and
 * OnUpdate after it, and neither advances while the game is paused or still loading.
 */
#include "facilities/core/Building.h"

#include <algorithm>
#include <cmath>

#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/templates/ComponentFields.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/Send.h"
#include "game/deck/DeckJPSUtility.h"
#include "framework/scope/GameScopeType.h"
#include "utility/pathfinding/TilemapSettings.h"
#include "utility/pathfinding/TilemapSettingsModel.h"
#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "engine/input/PointerEventData.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "utility/button/GlobalClickedUtils.h"
#include "runtime/core/EnumNames.h"
#include "ui/deck/ManualOperationView.h"
#include "ui/deck/BuildCompleteView.h"
#include "ui/deck/BuildingCollectCoin.h"
#include "ui/deck/MergePropView.h"
#include "game/camera/SceneViewCtrl.h"
#include "people/staff/Cashier.h"
#include "framework/scope/ScopeService.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

void Building::OnPointerClick(engine::PointerEventData& eventData) {
  if (!Utility::GlobalClickedUtils::AllowClicked()) return;
  if (!Data || !Data->CompleteBuild) return;
  // Both sides of the comparison can be null, so the container is also tested alone; otherwise a
  // press on nothing would match a building without a container.
  if (eventData.pointerPress.Get() != buildingContainer.Get() || !buildingContainer.Get()) return;
  if (MaroviaManager::I().CurDiyMode() != DIYMode::None) return;
  if (Data->Type == MaroviaCommon::BuildingType::Foredeck) return;
  AudioManager::PlayOnce(AudioCommon::Button_Click);
  auto* diy = thisScope_ ? thisScope_->Get<DiyUIExecutor>(false) : nullptr;
  if (!diy) return;
  diy->Show();
  Send(diy, DiyUIMsg::EnterUpgrade, bId, BuildingUpgradeEntrance::Interface_build);
}

void Building::OnTapCollectCoinView() {
  if (Data && Data->StoreCoin > BigNum::Zero) {
    // The stored amount is paid out before Clear, as nothing would be left to add afterwards, and
    // SaveData comes later so that the emptied store is what gets saved.
    if (saveModel_) saveModel_->AddCoin(Data->StoreCoin, MaroviaCommon::AddPropertyType::Bubble, true, "");
    Data->StoreCoin.Clear();
    Data->StoreCoinCount = 0;
    SaveData();
    if (BuildingCollectCoin* bubble = CollectCoinView.Get()) bubble->Collect(Data->StoreCoinCount);
  }
  // A visitor may wait at the desk for the bubble to empty, with or without coins in it.
  FsmCheckWaitPayVisitor();
}

ManualOperationView* Building::AddOperationView(OperationType type, float costTime, engine::Vector3 position,
                                                BuildingFsmImpl* controller, std::shared_ptr<TaskInfo> task) {
  engine::Transform* parent = buildingContainer.Get() ? buildingContainer->transform() : transform();
  ManualOperationView* view =
      BuildingManager::I().PopOperationView(type, parent, position, costTime, controller, std::move(task));
  if (!view) return nullptr;
  // A type gets its list on first use; the remove methods empty that list but leave the key.
  if (!ManualOperationViews.ContainsKey(type)) ManualOperationViews.Add(type, {});
  ManualOperationViews[type].emplace_back(view);
  if (auto* tutorial = ITutorialGuide::In(ThisScope())) tutorial->ManualOperation_Step4(view);
  return view;
}

void Building::RemoveOperationView(ManualOperationView* view) {
  if (!view) return;
  // Read before the push, because from then on the view is no longer this building's.
  const OperationType type = view->OperationType;
  BuildingManager::I().PushOperationView(view);
  if (auto* list = ManualOperationViews.Find(type)) {
    std::erase_if(*list, [view](const engine::Ref<ManualOperationView>& v) { return v.Get() == view; });
  }
}

void Building::RemoveOperationViews(OperationType type) {
  auto* list = ManualOperationViews.Find(type);
  if (!list) return;
  for (const auto& view : *list) BuildingManager::I().PushOperationView(view.Get());
  list->clear();
}

void Building::RemoveAllOperationViews() {
  for (auto& [type, list] : ManualOperationViews) {
    for (const auto& view : list) BuildingManager::I().PushOperationView(view.Get());
    list.clear();
  }
}

// Hidden views stay in their lists and are not given back, so a later call with true brings the
// same ones back.
void Building::ShowAllOperationViews(bool show) {
  for (auto& [type, list] : ManualOperationViews) {
    for (const auto& view : list) {
      if (view) view->gameObject()->SetActive(show);
    }
  }
}

void Building::Update() {
  MaroviaManager& state = MaroviaManager::I();
  if (state.PauseMark || !state.LoadReady) return;
  const float dt = engine::Time::deltaTime();
  // The state machine gets both real and game time: at a frame of 0.02 s and a GameSpeed of 2 it
  // receives 0.02 and 0.04, while OnUpdate receives 0.04.
  FsmOnUpdate(dt, dt * state.GameSpeed);
  OnUpdate(dt * state.GameSpeed);
}

void Building::PlaySmogAnim() {
  if (engine::Transform* con = smogCon.Get()) BuildingManager::I().PlaySmogAnim(con, smogAnimScale);
}

// Without a config the result is 0, which matches none of the decks 1 to 3, so
// DeckFsmImpl::CheckConsult turns such a building down.
int32_t Building::FloorId() const { return Config ? Config->Floor : 0; }

void Building::RefreshCollectCoin(bool anim) {
  BuildingCollectCoin* bubble = CollectCoinView.Get();
  if (!bubble || !Data) return;
  bubble->SetCoin(Data->StoreCoin, anim, Data->StoreCoinCount);
}

void Building::SetCollectCoinProgress(float progress) {
  // Kept in the field even when there is no bubble to draw it.
  CollectCoinProgress = progress;
  if (BuildingCollectCoin* bubble = CollectCoinView.Get()) bubble->SetProgress(progress);
}

void Building::ShowCollectCoinView(bool show) {
  if (BuildingCollectCoin* bubble = CollectCoinView.Get()) bubble->Show(show);
}

void Building::SetCollectCoinViewCapacity(Employee* employee) {
  // The cast gives null for a null employee as well as for one that is not a Cashier, and the
  // capacity then stays as it was.
  const auto* cashier = dynamic_cast<const Cashier*>(employee);
  BuildingCollectCoin* bubble = CollectCoinView.Get();
  if (cashier && bubble) bubble->RefreshCoinCapacity(cashier->StoreCoinLimit);
}

void Building::UpdateText() {
  if (BuildingCollectCoin* bubble = CollectCoinView.Get()) bubble->UpdateText();
  // The type needs its namespace here because the member of the same name hides it.
  if (Marovia::MergePropView* view = MergePropView.Get()) view->UpdateText();
}

}  // namespace Marovia
