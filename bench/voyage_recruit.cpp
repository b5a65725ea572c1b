// Recruiting at a port: one new draw of 60 places (the draw, the cards and the record's write),
// and the resident hint with 12 guest rooms and 300 saved passengers of whom 40 are special
// (all aboard, as the game recreates them at start).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/assets/AssetsManager.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/GuestRoom.h"
#include "framework/scope/LifetimeScope.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/Visitor.h"
#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/recruit/SolicitingManager.h"

namespace {

using namespace Marovia;
using R = MaroviaCommon::RoleType;
using B = MaroviaCommon::BuildingType;

class BenchScope : public Vosk::LifetimeScope {
  SYS_TYPE(BenchScope, "Bench.RecruitScope", Vosk::LifetimeScope)
 public:
  BenchScope() : LifetimeScope(nullptr) {}
  std::shared_ptr<AssetsManager> assets = std::make_shared<AssetsManager>();
  std::shared_ptr<MaroviaSaveModel> model = std::make_shared<MaroviaSaveModel>();
  std::shared_ptr<SolicitingManager> soliciting = std::make_shared<SolicitingManager>();

 protected:
  void Configure() override {
    // The bundled settings, so the storage writes behind as it does in the game.
    Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
    Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
    Register(assets).As<Vosk::ISystem>();
    Register(model).As<Vosk::IModel, Vosk::ITick>();
    Register(std::make_shared<LobbyManager>()).As<Vosk::IExecutor>();
    Register(soliciting).As<Vosk::IExecutor>();
  }
};

// Eight ordinary roles, and twelve special roles at port 0, three of each star level 1 to 4.
struct RecruitBench {
  explicit RecruitBench(int32_t places) {
    sys::StaticState::ResetAll();
    engine::Debug::SetEcho(false);
    sys::Clock::UseSimulated(639'090'772'130'000'000, 0, 3600 * sys::Clock::TicksPerSecond);
    dir = std::filesystem::temp_directory_path() / ("marovia-bench-recruit-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    engine::Application::SetAssetsPath(MAROVIA_ASSETS_DIR);
    scope = std::make_shared<BenchScope>();
    scope->Vosk();
    scope->assets->GlobalSettings = std::make_shared<GlobalSettings>();
    scope->model->Init(MaroviaSaveModel::StartupLoad{});
    scope->model->TutorialData->Recruit = true;
    auto& assets = *scope->assets;
    MaroviaLvInfo lv;
    lv.Level = 1;
    lv.PeopleUnlock = places;
    assets._maroviaLvInfoDic.Set(1, std::make_shared<const MaroviaLvInfo>(lv));
    MaroviaManager::I().SaveModel = scope->model.get();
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
    scope->model->SailingSaveData->StartPort = PortType::Miami;
    scope->model->SailingSaveData->EndPort = PortType::Miami;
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
  ~RecruitBench() {
    scope->Dispose();
    scope.reset();
    sys::StaticState::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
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
      auto& saved = scope->model->BuildingListSaveData->AllBuildingDic;
      if (!saved.ContainsKey(type)) saved.Set(type, {});
      saved[type].push_back(row.Id);
    }
    auto& record = *scope->model->SolicitingSaveData;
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
      scope->model->AddNewVisitorId(id);
      scope->model->SaveVisitorInfo(info);
      // Saved passengers are aboard: the game recreates every one at start.
      auto* v = engine::GameObject::Create("Visitor")->AddComponent<Visitor>();
      v->Info = info;
      v->Config = &assets.GetVisitorConfig(role);
      VisitorManager::I().AllVisitors.Set(id, engine::Ref<Visitor>(v));
    }
  }

  std::filesystem::path dir;
  std::shared_ptr<BenchScope> scope;
  std::vector<R> specials;
};

void BM_NewDrawOf60Places(benchmark::State& state) {
  RecruitBench bench(60);
  for (auto _ : state) {
    const auto& display = bench.scope->soliciting->GetSolicitList();
    benchmark::DoNotOptimize(display.Infos.size());
  }
}
BENCHMARK(BM_NewDrawOf60Places)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same draw with the end of its frame, which writes the recruiting record.
void BM_NewDrawOf60PlacesWithItsFlush(benchmark::State& state) {
  RecruitBench bench(60);
  auto* storage = bench.scope->Get<Vosk::StorageSystem>(false);
  if (!storage || !storage->WriteBehind()) state.SkipWithError("the bundled settings do not write behind");
  for (auto _ : state) {
    const auto& display = bench.scope->soliciting->GetSolicitList();
    benchmark::DoNotOptimize(display.Infos.size());
    if (storage && !storage->FlushWrites()) state.SkipWithError("a write failed");
  }
}
BENCHMARK(BM_NewDrawOf60PlacesWithItsFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The roles of that draw alone, without the cards and the record's write.
void BM_RolesOf60Places(benchmark::State& state) {
  RecruitBench bench(60);
  SolicitingDisplay display;
  for (auto _ : state) {
    auto roles = bench.scope->soliciting->GetNewSolicitTypes(display, RecruitPoolID::Normal, 60, false);
    benchmark::DoNotOptimize(roles.data());
  }
}
BENCHMARK(BM_RolesOf60Places)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ResidentHintWith300Passengers(benchmark::State& state) {
  RecruitBench bench(0);
  bench.FillShip();
  for (auto _ : state) bench.scope->soliciting->CheckResidentListBtnTips(false);
}
BENCHMARK(BM_ResidentHintWith300Passengers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
