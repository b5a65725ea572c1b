// A building's side of decoration mode: the option buttons over its slots, the focus on one slot,
// the variant shown in each slot, the preview tints, the new-decoration red dots and the counters
// of paid adjustments.
#include <algorithm>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "common/records/MergeRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/ColorUtility.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/templates/Template.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "people/persons/Person.h"
#include "people/staff/Employee.h"
#include "runtime/text/Formatter.h"
#include "ui/building/DIYOptionView.h"
#include "ui/deck/MergePropView.h"
#include "ui/deck/ResidentView.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

namespace {

constexpr const char* PersonTag = "Person";
constexpr const char* FloorSlotId = "Floor";

// The id is looked up on the first call and then kept, so the shader lookup does not run during
// static initialisation.
int32_t ColorId() {
  static const int32_t id = engine::Shader::PropertyToID("_Color");
  return id;
}

const engine::Color White{1, 1, 1, 1};

}  // namespace

engine::Color Building::PreviewColor() {
  engine::Color c;
  engine::ColorUtility::TryParseHtmlString("#5DFF68", c);
  // Set after parsing, because the colour string carries no alpha and the parsed value would
  // otherwise decide it.
  c.a = 0.47f;
  return c;
}

// The result of material() is dropped; the call is made for its effect of giving the renderer its
// own material. ChangeBuildingColorAsync writes through sharedMaterial, so a variant still sharing
// one would pass its tint on to others.
void Building::OwnMaterials(engine::GameObject* root) {
  if (!root) return;
  for (engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>(true)) {
    if (r->sharedMaterial()) r->material();
  }
}

void Building::OnDiyModeChanged(DIYMode mode) {
  // The held building's staff views follow the mode; every building gives them back in None.
  if (mode == DIYMode::None || bId == MaroviaManager::I().CurDIYBId()) ControlEmployeeOperateView(mode);
  if (mode == DIYMode::None) {
    // ShowMergePropView decides whether the view really appears, so leaving decoration mode does
    // not bring back one whose merge has ended.
    if (MergePropView) ShowMergePropView();
    for (auto& [id, employee] : UnlockEmployeeDic) {
      if (employee) employee->ShowContent(true);
    }
  } else if (Marovia::MergePropView* view = MergePropView.Get()) {
    view->gameObject()->SetActive(false);
  }
}

void Building::ShowMergePropView() {
  Marovia::MergePropView* view = MergePropView.Get();
  if (!view) return;
  const auto& merge = saveModel_ ? saveModel_->BuildingMergeData : nullptr;
  const auto* info = merge ? merge->BuildingMergeInfoDic.Find(bId) : nullptr;
  // Without a save model or a record for this building the merge counts as unfinished, and the
  // view then depends on full staffing alone.
  if (info && *info && (*info)->isBuildingMergeEnd) {
    view->gameObject()->SetActive(false);
    return;
  }
  view->gameObject()->SetActive(IsFullStaff(false));
}

void Building::RefreshResident() {
  if (Marovia::ResidentView* view = _residentView.Get()) view->Refresh();
}


// Puts an option button over each slot that can be decorated, or gives all of them back to
// BuildingManager. Showing appends to _diyOptionViews, so hide the old buttons before showing
// again.
void Building::ShowDIYOption(bool show) {
  BuildingManager& bm = BuildingManager::I();
  if (!show) {
    for (auto& view : _diyOptionViews) {
      if (view) bm.PushDIYOption(view.Get());
    }
    _diyOptionViews.clear();
    return;
  }
  engine::Transform* con = buildingContainer ? buildingContainer->transform() : transform();
  int32_t index = 0;
  for (const auto& [id, trigger] : CustomIdTriggerDic) {
    if (!trigger->CanDIY || !DIYCustomIds.count(id)) continue;
    const auto& dots = Data ? Data->RedDotDIYItemIds : nullptr;
    const bool isNew = dots && std::find(dots->begin(), dots->end(), id) != dots->end();
    // The button is parented to the container, so the world position is converted to its local
    // space, and z is flattened to 0 to keep the buttons on one plane.
    const engine::Vector3 p = con->InverseTransformPoint(trigger->DIYOptionPos());
    DIYOptionView* view = bm.PopDIYOption(index, Data ? Data->Type : MaroviaCommon::BuildingType::None, trigger->CustomId,
                                          trigger->DIYNameKey, con, {p.x, p.y, 0}, isNew);
    if (!view) continue;
    view->gameObject()->SetActive(true);
    _diyOptionViews.emplace_back(view);
    // Advances only for a button that was really obtained, so the indexes handed out have no gaps.
    ++index;
  }
}

// Gives a result only for the restaurant and only while its option buttons are shown, so
// ShowDIYOption(true) has to come first. A button without a TutPoint stands in with its own
// transform.
engine::Transform* Building::TutFloorDiyOption() const {
  if (bId != UICommon::RestaurantBId) return nullptr;
  for (const auto& view : _diyOptionViews) {
    if (view && view->CustomId == FloorSlotId) return view->TutPoint ? view->TutPoint.Get() : view->transform();
  }
  return nullptr;
}

// Moves the camera to a slot and lifts the slot to DIYFocusZ on entering, or puts its z back on
// leaving. completeCb belongs to entering: the camera receives it, or it runs at once when there
// is no camera.
void Building::SetFocusDIYItemZ(const std::string& customId, bool enter, std::function<void()> completeCb) {
  BITrigger* trigger = FindTrigger(customId);
  if (!trigger) return;
  auto* camera = thisScope_ ? thisScope_->Get<SceneViewCtrl>(false) : nullptr;
  const engine::Vector3 target = trigger->transform()->position();
  if (camera) camera->Focus(target, SceneViewCtrl::FocusTargetSize, nullptr);
  engine::Transform* t = trigger->transform();
  engine::Vector3 local = t->localPosition();
  if (enter) {
    // Stored only the first time, since on a repeated enter the slot already stands at DIYFocusZ
    // and saving that would lose its real z.
    if (!_customIDLocZDic.ContainsKey(customId)) _customIDLocZDic.Add(customId, local.z);
    if (camera)
      camera->Focus(target, SceneViewCtrl::FocusTargetSize, completeCb);
    else if (completeCb)
      completeCb();
    local.z = DIYFocusZ;
    t->SetLocalPosition(local);
  } else if (const float* z = _customIDLocZDic.Find(customId)) {
    local.z = *z;
    t->SetLocalPosition(local);
  }
}

// The name must match the asset: building name "X", key "Table" and order 2 give "X_Table_2".
std::string Building::GetDIYItemPrefabName(const std::string& nameKey, int32_t order) const {
  return sys::Format("{0}_{1}_{2}", _buildingName, nameKey, order);
}

BITrigger* Building::GetDIYTrigger(engine::Transform* trans) {
  if (!trans) return nullptr;
  BITrigger* t = trans->GetComponent<BITrigger>();
  return t && t->BIType == BuildingItemType::DIYItem ? t : nullptr;
}

// Finds the variant that the saved order names among the slot's children. If that one is not
// there, the first decoration child is returned, and null if the slot has none.
BITrigger* Building::GetCurDIYItemTrigger(BITrigger* fTrigger) const {
  if (!fTrigger) return nullptr;
  const int32_t order = Data ? Data->GetCurDIYItemOrderId(fTrigger->CustomId) : 0;
  BITrigger* first = nullptr;
  engine::Transform* slot = fTrigger->transform();
  for (int32_t i = 0; i < slot->childCount(); ++i) {
    BITrigger* child = GetDIYTrigger(slot->GetChild(i));
    if (!child) continue;
    if (child->DIYOrder == order) return child;
    if (!first) first = child;
  }
  return first;
}

void Building::DisplayDIYItem(BITrigger* fTrigger, int32_t orderId) {
  if (!fTrigger) return;
  // A later display of the slot makes an earlier load that is still running stale.
  const std::string& slot = fTrigger->gameObject()->name();
  // Tickets count per slot name. If variant 2 is requested with ticket 5 and variant 3 with ticket
  // 6, the load for 2 finds 6 when it finishes and stays hidden.
  const int32_t ticket = ++_diyDisplayTickets[slot];
  (void)tasks().Run(DisplayDIYItemAsync(engine::Ref<BITrigger>(fTrigger), orderId, ticket));
}

engine::Task<void> Building::DisplayDIYItemAsync(engine::Ref<BITrigger> fTrigger, int32_t orderId, int32_t ticket) {
  // Copied, because the name is still needed after the load, when the slot may have been
  // destroyed.
  const std::string slot = fTrigger->gameObject()->name();
  BITrigger* shown = nullptr;
  engine::Transform* slotT = fTrigger->transform();
  for (int32_t i = 0; i < slotT->childCount(); ++i) {
    BITrigger* child = GetDIYTrigger(slotT->GetChild(i));
    if (!child) continue;
    // Should two children have the same order, the first is shown and the other is put on the hide
    // list.
    if (child->DIYOrder == orderId && !shown) {
      child->gameObject()->SetActive(true);
      shown = child;
    } else {
      // Only listed here and hidden further down, so the old variant stays visible during a load
      // instead of leaving the slot empty.
      DIYHideChilds[slot].push_back(child);
    }
    SetMaterialColor(child->gameObject(), White);
  }
  if (!shown) {
    const std::string name = GetDIYItemPrefabName(fTrigger->DIYNameKey, orderId);
    engine::Ref<engine::Template> prefab;
    if (assetsManager_) prefab = co_await assetsManager_->GetDIYItemPrefab(name);
    // The slot can be destroyed while the prefab loads, so the reference is tested again before
    // use.
    if (!fTrigger) co_return;
    engine::GameObject* obj = prefab ? prefab->Instantiate(fTrigger->transform()) : nullptr;
    shown = obj ? obj->GetComponent<BITrigger>() : nullptr;
    if (!shown) {
      engine::Debug::LogError("Decoration variant '" + name + "' has no template with a trigger");
      if (obj) engine::Component::Destroy(obj);
      co_return;
    }
    OwnMaterials(obj);
    obj->transform()->SetLocalScale({1, 1, 1});
    obj->transform()->SetLocalPosition({0, 0, 0});
    if (_diyDisplayTickets[slot] != ticket) {
      // Overtaken while loading: the newer display decides what shows.
      obj->SetActive(false);
      co_return;
    }
    obj->SetActive(true);
  }
  if (auto* hidden = DIYHideChilds.Find(slot)) {
    for (BITrigger* h : *hidden) {
      // The list is shared by overlapping displays. If a load for variant 2 has listed variant 1
      // and the player then goes back to 1, variant 1 is both listed and shown, and this test
      // keeps it visible.
      if (h && h != shown) h->gameObject()->SetActive(false);
    }
    hidden->clear();
  }
  const auto n = fTrigger->VisitorCons.size();
  // The variant brings its own visitor positions, matched to the slot's places by index, so they
  // are applied only when the counts agree; otherwise the places stay where they are.
  if (n > 0 && shown->DIYVisitorPosList.size() == n) {
    for (size_t i = 0; i < n; ++i) {
      if (BITrigger* place = fTrigger->VisitorCons[i].Get()) place->transform()->SetLocalPosition(shown->DIYVisitorPosList[i]);
    }
  }
}

// With save false the variant is only shown: the saved order is unchanged, so GetCurDIYItemTrigger
// still looks for the earlier one.
void Building::ChangeDIYItem(const std::string& customId, int32_t orderID, bool save) {
  DisplayDIYItem(FindTrigger(customId), orderID);
  if (!save || !Data) return;
  Data->SetDIYItemOrder(customId, orderID);
  SaveData();
}

const BuildingUpgradeInfo* Building::NextUpgradeInfo() const {
  if (!UpgradeConfig || !Data) return nullptr;
  // Upgrade[0] holds the step from level 1 to 2. With three entries, level 3 reads index 2, and
  // level 4 gives index 3, which is out of range and returns null.
  const int32_t i = Data->Level - 1;
  if (i < 0 || i >= static_cast<int32_t>(UpgradeConfig->Upgrade.size())) return nullptr;
  return &UpgradeConfig->Upgrade[static_cast<size_t>(i)];
}

void Building::BuildingPreview() {
  ShowCollectCoinView(false);
  if (engine::Transform* shadow = BuildShadow.Get()) shadow->gameObject()->SetActive(false);
  HandleTriggersByLevel(false, true);
  if (engine::GameObject* c = buildingContainer.Get()) c->SetActive(false);
  ChangeDIYPreviewColor();
}

void Building::ChangeDIYPreviewColor() {
  ChangeBuildingColor(PreviewColor());
  if (engine::GameObject* c = buildingContainer.Get()) c->SetActive(true);
}

// Shows how the building would look one level up without touching Data->Level: at level 2 it reads
// Upgrade[1] and places items for level 3. An id in both lists ends up visible, as unlocking runs
// second.
void Building::EnterUpgradePreview() {
  if (IsMaxLevel()) return;
  const BuildingUpgradeInfo* info = NextUpgradeInfo();
  if (!info) return;
  for (const auto& id : info->LockIds) {
    if (BITrigger* t = FindTrigger(id)) t->gameObject()->SetActive(false);
  }
  for (const auto& id : info->UnlockIds) {
    if (BITrigger* t = FindTrigger(id)) ShowAndChangeFacilityColor(t, PreviewColor());
  }
  AdjustItemPos(Data->Level + 1);
}

// Works from the saved level, which the preview never changed, so nothing has to be remembered
// from EnterUpgradePreview.
void Building::ExitUpgradePreview() {
  HandleTriggersByLevel(false, false);
  AdjustItemPos(Data ? Data->Level : 1);
}

void Building::ChangeBuildingColor(engine::Color color) {
  // Held as references because the tint is applied after a delay, and a renderer destroyed by then
  // is skipped.
  std::vector<engine::Ref<engine::Renderer>> renderers;
  if (engine::GameObject* c = buildingContainer.Get()) {
    for (engine::MeshRenderer* r : c->GetComponentsInChildren<engine::MeshRenderer>(false)) renderers.emplace_back(r);
  }
  (void)tasks().Run(ChangeBuildingColorAsync(std::move(renderers), color));
}

engine::Task<void> Building::ChangeBuildingColorAsync(std::vector<engine::Ref<engine::Renderer>> renderers,
                                                      engine::Color color) {
  // Longer than the 0.01 s wait in SetMaterialColorAsync, so when both are started together the
  // tint of the whole building is due last.
  co_await engine::Delay(0.015f, true);
  for (const auto& r : renderers) {
    // People standing inside the container keep their own colours.
    if (!r || r->gameObject()->CompareTag(PersonTag)) continue;
    if (engine::Material* m = r->sharedMaterial()) m->SetColor(ColorId(), color);
  }
}

void Building::ShowAndChangeFacilityColor(BITrigger* unlockFacility, engine::Color color) {
  if (!unlockFacility) return;
  unlockFacility->gameObject()->SetActive(true);
  // Walks the whole subtree with a stack instead of recursion; children are pushed last to first
  // so that they are handled in order. An object tagged as a person is not tinted, but its
  // children are still visited.
  std::vector<engine::Transform*> stack{unlockFacility->transform()};
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    SetMaterialColor(t->gameObject(), color);
    for (int32_t i = t->childCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i));
  }
}

void Building::SetMaterialColor(engine::GameObject* obj, engine::Color color) {
  if (!obj || obj->CompareTag(PersonTag)) return;
  if (auto* r = obj->GetComponent<engine::MeshRenderer>()) SetMaterialColor(r, color);
}

void Building::SetMaterialColor(engine::Renderer* mRenderer, engine::Color color) {
  // Checked before the task starts, since a renderer without materials has nothing to tint.
  if (!mRenderer || mRenderer->sharedMaterials().empty()) return;
  (void)tasks().Run(SetMaterialColorAsync(engine::Ref<engine::Renderer>(mRenderer), color));
}

engine::Task<void> Building::SetMaterialColorAsync(engine::Ref<engine::Renderer> renderer, engine::Color color) {
  co_await engine::Delay(0.01f, true);
  // The renderer may have been destroyed during the delay.
  if (!renderer) co_return;
  if (engine::Material* m = renderer->material()) m->SetColor(ColorId(), color);
}

void Building::SetUpRedDotDIYItemData() {
  // A null list means the dots were never set up, while an empty one means they have been cleared,
  // so this fills the list at most once per building record.
  if (!Data || Data->RedDotDIYItemIds) return;
  // The slot set has no order of its own; sorted, so the saved list is the same on every run.
  std::vector<std::string> ids(DIYCustomIds.begin(), DIYCustomIds.end());
  std::sort(ids.begin(), ids.end());
  Data->RedDotDIYItemIds = std::make_shared<std::vector<std::string>>(std::move(ids));
  if (saveModel_) saveModel_->SaveBuildingData(Data, false);
}

bool Building::HaveNewDIYItem() const { return Data && Data->RedDotDIYItemIds && !Data->RedDotDIYItemIds->empty(); }

void Building::ClearRedDotDIYItem() {
  if (!Data) return;
  if (Data->RedDotDIYItemIds)
    Data->RedDotDIYItemIds->clear();
  else
    Data->RedDotDIYItemIds = std::make_shared<std::vector<std::string>>();
  SaveData();
}

void Building::PayDIYCountEvent() {
  if (!Data) return;
  Data->PayDIYCount += 1;
  SaveData();
}

// Counted apart from PayDIYCount, so neither total includes the other.
void Building::PayDIY_AD_CountEvent() {
  if (!Data) return;
  Data->PayDIY_Ad_Count += 1;
  SaveData();
}

}  // namespace Marovia
