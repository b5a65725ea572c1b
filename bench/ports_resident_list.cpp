// Opening the resident list with 12 guest rooms and 300 saved passengers of whom 40 are special
// (all aboard, as the game recreates them at start): the list's data, a room view per room type
// with a card per room, and the auto button's check. Half a frame (8 ms) is the budget.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/assets/AssetsManager.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/GuestRoom.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/Visitor.h"
#include "runtime/core/Clock.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/recruit/SolicitingManager.h"
#include "framework/storage/StorageSystem.h"
#include "support/BenchGame.h"
#include "ui/ports/ResidentListPanel.h"

namespace {

using namespace Marovia;
using R = MaroviaCommon::RoleType;
using B = MaroviaCommon::BuildingType;

// Eight ordinary roles, and twelve special roles at port 0, three of each star level 1 to 4.
struct ResidentListBench {
  explicit ResidentListBench(int32_t places)
      : world("recruit",
              {.registrations =
                   [this](Bench::GameScope& s) {
                     s.Add(std::make_shared<LobbyManager>()).As<Vosk::IExecutor>();
                     s.Add(soliciting).As<Vosk::IExecutor>();
                   },
               .beforeStart =
                   [] {
                     engine::Debug::SetEcho(false);
                     sys::Clock::UseSimulated(639'090'772'130'000'000, 0, 3600 * sys::Clock::TicksPerSecond);
                   },
               .beforeLoad = [](Bench::GameScope& s) { s.assets->GlobalSettings = std::make_shared<GlobalSettings>(); }}),
        scope(world.scope) {
    scope->save->TutorialData->Recruit = true;
    auto& assets = *scope->assets;
    MaroviaLvInfo lv;
    lv.Level = 1;
    lv.PeopleUnlock = places;
    assets._maroviaLvInfoDic.Set(1, std::make_shared<const MaroviaLvInfo>(lv));
    MaroviaManager::I().SaveModel = scope->save.get();
    MaroviaManager::I().AssetsManager_ = scope->assets.get();
    MaroviaManager::I().InitServices(scope.get());
    BuildingManager::I().Init(nullptr, scope.get(), nullptr);
    std::vector<R> special;
    for (int32_t i = 0; i < 20; ++i) {
      const auto role = static_cast<R>(410000 + i);
      VisitorConfig v;
      v.RoleType = role;
      v.IsSpecial = i >= 8;
      v.Duration = 3600;
      v.HousingIncome = 60;
      assets._visitorConfigDic.Set(role, std::make_shared<const VisitorConfig>(v));
      if (!v.IsSpecial) {
        assets.NormalRoleTypes.push_back(role);
        continue;
      }
      RoleCollectionConfig c;
      c.Id = role;
      c.Level = 1 + (i - 8) / 3;
      assets._roleCollectionConfigDic.Set(role, std::make_shared<const RoleCollectionConfig>(c));
      special.push_back(role);
    }
    specials = special;
    assets._roleAppearInPortDic.Set(PortType::None, special);
    assets._roleAppearInPortDic.Set(PortType::Miami, {});
    scope->save->SailingSaveData->StartPort = PortType::Miami;
    scope->save->SailingSaveData->EndPort = PortType::Miami;
    RecruitConfigUpgrade row;
    row.Percentage1 = 0.1f;
    row.Percentage2 = 2.0f;
    row.Toplimit3 = 0.05f;
    row.Weight = {{0, 70}, {1, 15}, {2, 10}, {3, 5}};
    for (auto id : {RecruitPoolID::Normal, RecruitPoolID::AD, RecruitPoolID::Diamond}) {
      RecruitConfig pool;
      pool.PoolID = id;
      pool.limitationNumber = 3;
      pool.Upgrade = {row};
      assets._recruitConfigDic.Set(id, std::make_shared<const RecruitConfig>(pool));
    }
  }

  // Twelve finished guest rooms, four of each type, and 300 saved passengers (40 special, every
  // tenth of them already a resident).
  void FillShip() {
    auto& assets = *scope->assets;
    const B types[] = {B::GuestRoomLv1, B::GuestRoomLv2, B::PresidentialSuite};
    for (int32_t i = 0; i < 12; ++i) {
      const B type = types[i % 3];
      BuildingConfig row;
      row.Id = 101000 + i;
      row.BType = type;
      row.Floor = 1;
      row.Tag = BuildingTag::GuestRoom;
      auto shared = std::make_shared<BuildingConfig>(row);
      assets.BuildingInfoDic.Set(row.Id, shared);
      if (!assets.BuildingTypeInfosDic.ContainsKey(type)) assets.BuildingTypeInfosDic.Set(type, {});
      assets.BuildingTypeInfosDic[type].push_back(shared);
      auto* room = engine::GameObject::Create("Room")->AddComponent<GuestRoom>();
      room->SetLifeScope(scope.get());
      room->Data = std::make_shared<BuildingSaveData>(row.Id, type);
      room->Data->CompleteBuild = true;
      room->Config = shared.get();
      room->bId = row.Id;
      BuildingManager::I().RegisterBuilding(room, type, row.Id);
      auto& saved = scope->save->BuildingListSaveData->AllBuildingDic;
      if (!saved.ContainsKey(type)) saved.Set(type, {});
      saved[type].push_back(row.Id);
    }
    auto& record = *scope->save->SolicitingSaveData;
    for (int32_t id = 1; id <= 300; ++id) {
      const bool special = id <= 40;
      const R role = special ? specials[static_cast<size_t>(id) % specials.size()] : assets.NormalRoleTypes[0];
      auto info = std::make_shared<VisitorInfo>(id, role, static_cast<B>(-1), -1, "", special, 3600);
      if (special && id % 10 == 0) {
        info->IsResident = true;
        info->RoomId = 101000 + id / 10;
        record.ResidentVisitorDic.Set(info->RoomId, id);
      } else if (special) {
        info->IsStay = true;
      }
      scope->save->AddNewVisitorId(id);
      scope->save->SaveVisitorInfo(info);
      // Saved passengers are aboard: the game recreates every one at start.
      auto* v = engine::GameObject::Create("Visitor")->AddComponent<Visitor>();
      v->Info = info;
      v->Config = &assets.GetVisitorConfig(role);
      VisitorManager::I().AllVisitors.Set(id, engine::Ref<Visitor>(v));
    }
  }

  std::shared_ptr<SolicitingManager> soliciting = std::make_shared<SolicitingManager>();
  Bench::GameWorld world;
  std::shared_ptr<Bench::GameScope> scope;
  std::vector<R> specials;
};

void BM_OpenResidentListWith12RoomsAnd300Passengers(benchmark::State& state) {
  ResidentListBench bench(0);
  bench.FillShip();
  auto text = engine::FileSystem::ReadAllText(std::string(MAROVIA_ASSETS_DIR) +
                                              "/addressables/MaroviaCore/UIPanelsSync/ResidentList/ResidentListPanel.prefab");
  std::string error;
  auto tpl = text ? engine::Template::Parse(*text, error) : nullptr;
  if (!tpl) {
    state.SkipWithError(("the resident list template: " + error).c_str());
    return;
  }
  for (auto _ : state) {
    engine::GameObject* root = tpl->Instantiate();
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1080, 1920});
    auto* panel = root->GetComponent<ResidentListPanel>();
    panel->ThisScope = bench.scope.get();
    panel->Show({});
    benchmark::DoNotOptimize(panel->RoomViews().size());
    state.PauseTiming();
    panel->OnHide();
    engine::DestroyImmediate(root);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenResidentListWith12RoomsAnd300Passengers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
