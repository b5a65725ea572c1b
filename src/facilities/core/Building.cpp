#include "facilities/core/Building.h"

#include <algorithm>
#include <cmath>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "runtime/text/Formatter.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingManager.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/floor/FloorManager.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "utility/pathfinding/TilemapSettings.h"
#include "utility/pathfinding/TilemapSettingsModel.h"
#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "engine/input/PointerEventData.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/BuildingUiExecutors.h"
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
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

Building::Building() = default;
Building::~Building() = default;

std::type_index Building::LifeScopeType() const { return typeid(MaroviaLifetimeScope); }

void Building::Init() {
  if (_hadInit) return;
  if (thisScope_) {
    saveModel_ = thisScope_->Get<MaroviaSaveModel>(false);
    assetsManager_ = thisScope_->Get<AssetsManager>(false);
    if (auto* model = thisScope_->Get<Utility::TilemapSettingsModel>(false)) {
      if (const auto& settings = model->TilemapSettings()) layerRate_ = settings->LayerRate;
    }
  }
  for (OperationType type : sys::EnumValues<OperationType>()) {
    if (!ManualOperationViews.ContainsKey(type)) ManualOperationViews.Add(type, {});
  }
  InitTriggers();
  OwnMaterials(gameObject());
  if (Marovia::MergePropView* view = MergePropView.Get()) view->gameObject()->SetActive(false);
  Entrance = BuildingUpgradeEntrance::None;
  if (BuildingCollectCoin* bubble = CollectCoinView.Get()) {
    engine::Ref<Building> self(this);
    bubble->Init([self] {
      if (Building* b = self.Get()) b->OnTapCollectCoinView();
    });
  }
  _hadInit = true;
}

bool Building::InitTriggers() {
  for (BITrigger* t : gameObject()->GetComponentsInChildren<BITrigger>(true)) {
    if (!t->CustomId.empty()) {
      if (BITrigger* const* first = CustomIdTriggerDic.Find(t->CustomId)) {
        // Authoring error: the template must not repeat a custom id.
        engine::Debug::LogError("自定义ID重复 已存在: " + _buildingName + " " + (*first)->gameObject()->name() +
                                " CustomId: " + t->CustomId + " " + t->gameObject()->name());
        return false;
      }
      CustomIdTriggerDic.Add(t->CustomId, t);
      if (t->IsLock) {
        LockCustomIds.insert(t->CustomId);
      } else if (t->BIType == BuildingItemType::Employee) {
        continue;  // employee places are shown by the staff set-up
      } else {
        UnlockCustomIds.insert(t->CustomId);
        if (t->CanDIY && t->DefaultDIY) DIYCustomIds.insert(t->CustomId);
      }
    }
    switch (t->BIType) {
      case BuildingItemType::Point:
        switch (t->ArrestPoint) {
          case BuildingItemPoint::CheckPoint: CheckPointTriggers.push_back(t); break;
          case BuildingItemPoint::LineUpPoint: EnterLineUpTriggers.push_back(t); break;
          case BuildingItemPoint::PayLineUpPoint: PayLineUpTriggers.push_back(t); break;
          case BuildingItemPoint::PayLineUpNearestPoint: PayLineUpNearestTriggers.push_back(t); break;
          case BuildingItemPoint::EntrancePoint: EntrancePointTriggers.push_back(t); break;
          case BuildingItemPoint::ConsultPoint: ConsultPointTriggers.push_back(t); break;
          case BuildingItemPoint::ActivityLineUpPoint: ActivityLineUpPointTriggers.push_back(t); break;
        }
        break;
      case BuildingItemType::MergeItem:
        if (MergeItemTriggerDic.ContainsKey(t->MergeItemIndex)) {
          engine::Debug::LogError(sys::Format("MergeItemTriggerDic 下标重复 已存在: MergeItemIndex: {0} {1}",
                                              t->MergeItemIndex, t->gameObject()->name()));
          return false;
        }
        MergeItemTriggerDic.Add(t->MergeItemIndex, t);
        break;
      case BuildingItemType::Employee:
        t->gameObject()->SetActive(false);
        break;
      default:
        break;
    }
  }
  return true;
}

void Building::SetSaveData(std::shared_ptr<BuildingSaveData> saveData, std::function<void()> initJPSCb) {
  Data = std::move(saveData);
  if (!Data) return;
  bId = Data->Id;
  if (Config) return;
  BuildingManager& bm = BuildingManager::I();
  Config = bm.GetBuildingInfo(bId);
  UpgradeConfig = assetsManager_ ? assetsManager_->GetBuildingUpgradeConfig(Data->Type) : nullptr;
  if (Config) {
    const auto levels = static_cast<int32_t>(Config->LvInfos.size());
    // Only an edited file holds a level below 1 or above the table.
    int32_t level = std::clamp(Data->Level, 1, std::max(levels, 1));
    if (level != Data->Level) {
      Data->Level = level;
      if (saveModel_) saveModel_->SaveBuildingData(Data, false);
    }
  }
  {
    engine::Ref<Building> self(this);
    MaroviaManager::I().ListenDIYModeChanged({this, "OnDiyModeChanged"}, [self](DIYMode mode) {
      if (Building* b = self.Get()) b->OnDiyModeChanged(mode);
    });
  }
  _buildingName = Config ? bm.GetBuildingPrefabName(*Config) : gameObject()->name();
  SetUpRedDotDIYItemData();
  HandleTriggersByLevel(false, false);
  if (initJPSCb) initJPSCb();
  SetUp();
  InitEmployee();
  RefreshCollectCoin(false);
  ChangeBuildingColor(engine::Color{1, 1, 1, 1});
  if (Marovia::MergePropView* view = MergePropView.Get()) {
    view->Init(this);
    ShowMergePropView();
  }
}

int32_t Building::EnterLineUpCount() const { return std::min<int32_t>(static_cast<int32_t>(EnterLineUpTriggers.size()), 4); }

BITrigger* Building::FindTrigger(const std::string& customId) const {
  BITrigger* const* t = CustomIdTriggerDic.Find(customId);
  return t ? *t : nullptr;
}

const Building::SlotMap* Building::FindFacilities(FacilityType type) const { return FacilitiesDataDic.Find(type); }

std::vector<BITrigger*> Building::FindTriggers(FacilityType type) const {
  std::vector<BITrigger*> out;
  if (const SlotMap* slots = FindFacilities(type)) {
    for (const auto& [id, slot] : *slots) {
      if (BITrigger* t = FindTrigger(id)) out.push_back(t);
    }
  }
  return out;
}

int32_t Building::FindFacilityCount(FacilityType type) const {
  const SlotMap* slots = FindFacilities(type);
  return slots ? slots->Count() : 0;
}

std::vector<std::shared_ptr<FacilityData>> Building::FindIdleFacilities(
    FacilityType type, const std::vector<std::string>* ignoreList) const {
  std::vector<std::pair<int32_t, std::shared_ptr<FacilityData>>> marked;
  if (const SlotMap* slots = FindFacilities(type)) {
    for (const auto& [id, slot] : *slots) {
      if (slot->Status != FacilityStatus::Idle) continue;
      if (ignoreList && std::find(ignoreList->begin(), ignoreList->end(), id) != ignoreList->end()) continue;
      const BITrigger* t = FindTrigger(id);
      marked.emplace_back(t ? t->FMark : 0, slot);
    }
  }
  std::stable_sort(marked.begin(), marked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::shared_ptr<FacilityData>> out;
  out.reserve(marked.size());
  for (auto& m : marked) out.push_back(std::move(m.second));
  return out;
}

int32_t Building::FindIdleFacilitiesCount(FacilityType type) const {
  return static_cast<int32_t>(FindIdleFacilities(type, nullptr).size());
}

std::shared_ptr<FacilityData> Building::FindIdleFacility(FacilityType type, bool random,
                                                         const std::vector<std::string>* ignoreList) const {
  auto idle = FindIdleFacilities(type, ignoreList);
  if (idle.empty()) return nullptr;
  if (!random) return idle.front();
  return idle[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(idle.size())))];
}

std::shared_ptr<FacilityData> Building::FindFacilityData(FacilityType type, const std::string& customId) const {
  const SlotMap* slots = FindFacilities(type);
  if (!slots) return nullptr;
  const auto* slot = slots->Find(customId);
  return slot ? *slot : nullptr;
}

std::shared_ptr<FacilityData> Building::FindFacilityData(const BITrigger* trigger) const {
  return trigger ? FindFacilityData(trigger->FacilityType, trigger->CustomId) : nullptr;
}

BITrigger* Building::GetEntranceTrigger() const {
  return EntrancePointTriggers.empty() ? nullptr : EntrancePointTriggers.front();
}

int32_t Building::GetEmployeeId(const BITrigger* trigger) const { return trigger ? trigger->EmployeeID : 0; }

engine::Vector3 Building::TriggerLocPos(const BITrigger* trigger) const {
  return transform()->InverseTransformPoint(trigger->transform()->position());
}

void Building::MoveTrigger(const std::string& customId, engine::Vector3 localPos) {
  if (BITrigger* t = FindTrigger(customId)) t->transform()->SetLocalPosition(localPos);
}

engine::Vector3 Building::StandALocPos(const BITrigger* trigger) const {
  return transform()->InverseTransformPoint(trigger->StandAPos());
}

engine::Vector3 Building::StandBLocPos(const BITrigger* trigger) const {
  return transform()->InverseTransformPoint(trigger->StandBPos());
}

float Building::RoundToLayer(float z, float rate) {
  const float scaled = z * rate;
  const float rounded = z < 0 ? std::ceil(scaled - 0.5f) : std::floor(scaled + 0.5f);
  return rounded / rate;
}

float Building::TriggerLocPosZ(const BITrigger* trigger) const {
  return RoundToLayer(trigger->transform()->localPosition().z, layerRate_);
}

void Building::HandleCustomIdsByLevel(int32_t level) {
  if (!UpgradeConfig || UpgradeConfig->Upgrade.empty() || level - 1 < 1) return;
  auto relatesOf = [this](const std::string& id) {
    std::vector<std::string> ids;
    if (BITrigger* t = FindTrigger(id)) {
      for (const auto& r : t->Relates) {
        if (BITrigger* rt = r.Get(); rt && !rt->CustomId.empty()) ids.push_back(rt->CustomId);
      }
    }
    return ids;
  };
  for (int32_t i = 0; i <= level - 2; ++i) {
    if (i >= static_cast<int32_t>(UpgradeConfig->Upgrade.size())) {
      // The table must describe every level below the last; stop rather than read past it.
      engine::Debug::LogError(sys::Format("Building {0}: no level-unlock entry {1} for level {2}", bId, i, level));
      return;
    }
    const BuildingUpgradeInfo& entry = UpgradeConfig->Upgrade[static_cast<size_t>(i)];
    for (const auto& id : entry.DIYIds) DIYCustomIds.insert(id);
    for (const auto& id : entry.UnlockIds) {
      UnlockCustomIds.insert(id);
      LockCustomIds.erase(id);
      for (const auto& r : relatesOf(id)) {
        UnlockCustomIds.insert(r);
        LockCustomIds.erase(r);
      }
    }
    for (const auto& id : entry.LockIds) {
      LockCustomIds.insert(id);
      UnlockCustomIds.erase(id);
      BITrigger* t = FindTrigger(id);
      if (t && t->CanDIY) DIYCustomIds.erase(id);
      if (t && t->RetainRelates) continue;
      for (const auto& r : relatesOf(id)) {
        LockCustomIds.insert(r);
        UnlockCustomIds.erase(r);
      }
    }
  }
}

void Building::AddSlot(const BITrigger* trigger) {
  if (!FacilitiesDataDic.ContainsKey(trigger->FacilityType)) FacilitiesDataDic.Add(trigger->FacilityType, {});
  SlotMap& slots = FacilitiesDataDic[trigger->FacilityType];
  if (!slots.ContainsKey(trigger->CustomId))
    slots.Add(trigger->CustomId, std::make_shared<FacilityData>(trigger->FacilityType, trigger->CustomId));
}

void Building::ShowTrigger(BITrigger* trigger, bool show) { trigger->gameObject()->SetActive(show); }

void Building::HandleTriggersByLevel(bool, bool isPreview) {
  const int32_t level = isPreview || !Data ? 1 : Data->Level;
  HandleCustomIdsByLevel(level);
  for (const auto& [id, t] : CustomIdTriggerDic) {
    if (LockCustomIds.count(id)) {
      ShowTrigger(t, false);
      if (t->BIType == BuildingItemType::Facility) {
        if (SlotMap* slots = FacilitiesDataDic.Find(t->FacilityType)) slots->Remove(id);
      }
    } else if (UnlockCustomIds.count(id)) {
      ShowTrigger(t, true);
      ShowAndChangeFacilityColor(t, engine::Color{1, 1, 1, 1});
      if (t->CanDIY && !isPreview && Data) DisplayDIYItem(t, Data->GetCurDIYItemOrderId(id));
      if (t->BIType == BuildingItemType::Facility) AddSlot(t);
      for (const auto& r : t->Relates) {
        const BITrigger* rt = r.Get();
        if (rt && rt->BIType == BuildingItemType::Facility && !rt->CustomId.empty()) AddSlot(rt);
      }
    }
  }
  AdjustItemPos(level);
  if (!isPreview) BakeWalkGrid();
}

void Building::BakeWalkGrid() {
  if (DeckJPSUtility* jps = thisScope_ ? thisScope_->Get<DeckJPSUtility>(false) : nullptr)
    jps->BakeChildren(bId, transform());
}

bool Building::IsMaxLevel() const {
  if (!UpgradeConfig || !Config || Config->LvInfos.empty() || !Data) return true;
  return Data->Level >= static_cast<int32_t>(Config->LvInfos.size());
}

const BuildingConfigLevel* Building::NextLevelInfo() const {
  if (!Config || !Data || Data->Level < 0 || Data->Level >= static_cast<int32_t>(Config->LvInfos.size())) return nullptr;
  return &Config->LvInfos[static_cast<size_t>(Data->Level)];
}

bool Building::EnoughToUpgrade() const {
  const BuildingConfigLevel* next = IsMaxLevel() ? nullptr : NextLevelInfo();
  return next && saveModel_ && saveModel_->GetCoin() >= BigNum(next->CoinCost);
}

void Building::Upgrade() {
  if (IsMaxLevel()) return;
  BuildingManager& bm = BuildingManager::I();
  // The decorations the next level offers are new to the player.
  if (UpgradeConfig && Data->Level >= 1 && Data->Level - 1 < static_cast<int32_t>(UpgradeConfig->Upgrade.size())) {
    const auto& next = UpgradeConfig->Upgrade[static_cast<size_t>(Data->Level - 1)];
    if (!next.DIYIds.empty()) {
      if (!Data->RedDotDIYItemIds) Data->RedDotDIYItemIds = std::make_shared<std::vector<std::string>>();
      Data->RedDotDIYItemIds->insert(Data->RedDotDIYItemIds->end(), next.DIYIds.begin(), next.DIYIds.end());
    }
  }
  bm.HandleUpgradeBuildData(Entrance, Data);
  if (Config) bm.ReplenishNormalVisitors(Config->Tag);
  HandleTriggersByLevel(false, false);
  FsmBuildingUpgrade();
  bm.RefreshUseWaterAndElectric();
  if (Config && Config->Floor == FloorManager::CurFloorId()) PlaySmogAnim();
  if (MaroviaManager::I().CurDiyMode() == DIYMode::None) FsmContinueToRun();
}

void Building::CompleteBuild() {
  _completeBannerPlays = false;
  CompleteBuildAnim();
  BuildingManager::I().CompleteBuild(this);
  // The record is complete only now; a playing banner shows the content 0.6 s in instead.
  if (!_completeBannerPlays) CheckBuildState();
}

void Building::CompleteUpgrade() {
  Upgrade();
  BuildingManager::I().CompleteUpgrade(this);
}

void Building::CompleteBuildAnim() {
  BuildCompleteView* banner = buildCompleteView.Get();
  if (!banner) {
    CheckBuildState();
    return;
  }
  MaroviaManager& state = MaroviaManager::I();
  auto* camera = thisScope_ ? thisScope_->Get<SceneViewCtrl>(false) : nullptr;
  const bool canFocus = state.CurDiyMode() == DIYMode::None && !FloorManager::IsOutsideNow() &&
                        !(camera && camera->IsFocus());
  if (canFocus) FocusCenter();
  if (!Config || Config->Floor != FloorManager::CurFloorId()) {
    if (MainUIExecutor* hud = state.MainUI) hud->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshCapacity), {});
    CheckBuildState();
    return;
  }
  PlaySmogAnim();
  _completeBannerPlays = true;
  engine::Ref<Building> self(this);
  banner->Play(this, FsmCapacity(), [self] {
    if (Building* b = self.Get()) b->CheckBuildState();
  });
  if (Marovia::MergePropView* view = MergePropView.Get()) {
    if (state.CurDiyMode() != DIYMode::None) view->gameObject()->SetActive(false);
    else ShowMergePropView();
  }
}

void Building::FocusCenter() {
  if (BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(bId)) view->Focus(nullptr);
}

void Building::CheckBuildState() {
  const bool built = Data && Data->CompleteBuild;
  if (engine::GameObject* c = buildingContainer.Get())
    c->SetActive(built && Config && Config->Floor == FloorManager::CurFloorId());
}

void Building::HideContent(bool hide) {
  if (!Data || !Data->CompleteBuild) return;
  if (engine::GameObject* c = buildingContainer.Get()) c->SetActive(!hide);
}

void Building::UpdateMergePropProgress(float settlementProgress) {
  Marovia::MergePropView* view = MergePropView.Get();
  if (!view || !Data) return;
  if (saveModel_ && saveModel_->GetBuildingMergeNum(bId) >= 10) return;
  const int32_t count = BuildingManager::I().GetBuildingPropCount(*Data).Count;
  if (count <= 0) return;
  const auto n = static_cast<float>(count);
  view->SetProgress(settlementProgress / n + static_cast<float>(Data->MergePropCollect) / n);
}

void Building::FloorChange(int32_t floor) { HideContent(!Config || floor != Config->Floor); }

void Building::SaveData() {
  if (saveModel_ && Data) saveModel_->SaveBuildingData(Data, true);
}

void Building::OnPointerClick(engine::PointerEventData& eventData) {
  if (!Utility::GlobalClickedUtils::AllowClicked()) return;
  if (!Data || !Data->CompleteBuild) return;
  if (eventData.pointerPress.Get() != buildingContainer.Get() || !buildingContainer.Get()) return;
  if (MaroviaManager::I().CurDiyMode() != DIYMode::None) return;
  if (Data->Type == MaroviaCommon::BuildingType::Foredeck) return;
  AudioManager::PlayOnce(AudioCommon::Button_Click);
  auto* diy = thisScope_ ? thisScope_->Get<DiyUIExecutor>(false) : nullptr;
  if (!diy) return;
  diy->Show();
  diy->Invoke(static_cast<int32_t>(DiyUIMsg::EnterUpgrade), sys::MakeArgs(bId, BuildingUpgradeEntrance::Interface_build));
}

void Building::OnTapCollectCoinView() {
  if (Data && Data->StoreCoin > BigNum::Zero) {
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
  if (!ManualOperationViews.ContainsKey(type)) ManualOperationViews.Add(type, {});
  ManualOperationViews[type].emplace_back(view);
  return view;
}

void Building::RemoveOperationView(ManualOperationView* view) {
  if (!view) return;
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
  FsmOnUpdate(dt, dt * state.GameSpeed);
  OnUpdate(dt * state.GameSpeed);
}

void Building::PlaySmogAnim() {
  if (engine::Transform* con = smogCon.Get()) BuildingManager::I().PlaySmogAnim(con, smogAnimScale);
}

void Building::DeclareFields(engine::FieldList<Building>& f) {
  f.Value("bId", &Building::bId);
  f.Link("smogCon", &Building::smogCon);
  f.Value("smogAnimScale", &Building::smogAnimScale);
  f.Link("buildingContainer", &Building::buildingContainer);
  f.Link("ExitTrigger", &Building::ExitTrigger);
  f.Link("operationP", &Building::operationP);
  f.Link("BuildShadow", &Building::BuildShadow);
  f.Link("MergePropView", &Building::MergePropView);
  f.Link("CollectCoinView", &Building::CollectCoinView);
  f.Link("buildCompleteView", &Building::buildCompleteView);
  f.Link("ResidentPoint", &Building::ResidentPoint);
}

void Building::ReadFields(const engine::ComponentFields& f) {
  static const engine::FieldList<Building> fields = [] {
    engine::FieldList<Building> list;
    DeclareFields(list);
    return list;
  }();
  fields.Read(*this, f);
}

ENGINE_TEMPLATE_COMPONENT(Building, "Building");

int32_t Building::FloorId() const { return Config ? Config->Floor : 0; }

void Building::RefreshCollectCoin(bool anim) {
  BuildingCollectCoin* bubble = CollectCoinView.Get();
  if (!bubble || !Data) return;
  bubble->SetCoin(Data->StoreCoin, anim, Data->StoreCoinCount);
}

void Building::SetCollectCoinProgress(float progress) {
  CollectCoinProgress = progress;
  if (BuildingCollectCoin* bubble = CollectCoinView.Get()) bubble->SetProgress(progress);
}

void Building::ShowCollectCoinView(bool show) {
  if (BuildingCollectCoin* bubble = CollectCoinView.Get()) bubble->Show(show);
}

void Building::SetCollectCoinViewCapacity(Employee* employee) {
  const auto* cashier = dynamic_cast<const Cashier*>(employee);
  BuildingCollectCoin* bubble = CollectCoinView.Get();
  if (cashier && bubble) bubble->RefreshCoinCapacity(cashier->StoreCoinLimit);
}

void Building::UpdateText() {
  if (BuildingCollectCoin* bubble = CollectCoinView.Get()) bubble->UpdateText();
  if (Marovia::MergePropView* view = MergePropView.Get()) view->UpdateText();
}

void Building::FsmOnUpdate(float deltaTime, float speedUpDeltaTime) {
  if (FsmImpl) FsmImpl->OnUpdate(deltaTime, speedUpDeltaTime);
}
void Building::FsmCheckWaitPayVisitor() {
  if (FsmImpl) FsmImpl->CheckWaitPayVisitor();
}
void Building::FsmBuildingUpgrade() {
  if (FsmImpl) FsmImpl->BuildingUpgrade();
}
void Building::FsmContinueToRun() {
  if (FsmImpl) FsmImpl->ContinueToRun();
}
int32_t Building::FsmCapacity() const { return FsmImpl ? FsmImpl->Capacity() : 0; }
engine::Vector3 Building::OperationPos() const {
  return operationP ? operationP->position() : transform()->position();
}

void Building::FsmResetStatus() {
  if (FsmImpl) FsmImpl->ResetStatus();
  // The bubble redraws the stored coins without its pop-in.
  RefreshCollectCoin(false);
}

}  // namespace Marovia
