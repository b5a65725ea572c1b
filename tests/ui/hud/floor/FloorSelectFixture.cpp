// The deck switcher fixture's set-up and its switcher, compiled once for its test sources.
#include "data/assets/GeneralTables.h"
#include "data/records/ProfileRecords.h"
#include "runtime/json/JsonConvert.h"
#include "ui/hud/floor/FloorSelectTestParts.h"

namespace Marovia {
namespace floorselecttest {

// Starts each test at level 1 on deck 1 with every lockable deck closed, and gives the switchers
// made later one scope and one shared lock skeleton. Floor rows and level are in place before the
// scope is built, and FloorManager gets the scope before it is asked to change floors.
void FloorSelectTest::SetUp() {
  WorldTest::SetUp();
  Utility::GlobalClickedUtils::SetDelay(0);
  save->PropertySaveData = std::make_shared<PropertySaveData>();
  save->PropertySaveData->Lv = 1;
  // Decks open at: lower hold 5, deck 2 5, deck 3 8.
  for (auto [id, lv] : {std::pair{-1, 5}, {2, 5}, {3, 8}}) {
    FloorUnlocking row;
    row.ID = id;
    row.Level = lv;
    assets->General()._floorUnlockings.Set(id, std::make_shared<const FloorUnlocking>(row));
  }
  scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
    s.Register(assets).As<Vosk::ISystem>();
    s.Register(save).As<Vosk::IModel>();
    s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
    s.Register<FloorUnlockNewUIExecutor>(celebration).As<Vosk::IExecutor>();
    s.Register(hint).As<Vosk::IExecutor>();
    s.Register<GPDownloadUIExecutor>(download).As<Vosk::IExecutor>();
    s.Register(packs).As<Vosk::IExecutor>();
  });
  FloorManager::Init(scope.get());
  // FloorManager is static and may still stand on the deck an earlier test visited.
  FloorManager::ChangeFloor(1, false);
  std::string error;
  // Only the name and length matter: the lock opens by playing "kaisuo", and its 1 s is the time
  // taps stay blocked.
  lockData = engine::SkeletonDataAsset::FromJson(
      sys::Json::parse(R"({"animations":[{"name":"kaisuo","duration":1.0}]})"), "Lock", error);
}

void FloorSelectTest::TearDown() {
  // The pop-up queue is a global; entries left in it would outlast the scope they were queued
  // under.
  AutoPopLayerManger::I().Clear();
  scope->Dispose();
  scope.reset();
  WorldTest::TearDown();
}

engine::Button* FloorSelectTest::Btn(engine::Transform* parent, const char* name, float y) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition({0, y});
  return rect->gameObject()->AddComponent<engine::Button>();
}

engine::skeleton::SkeletonGraphic* FloorSelectTest::Lock(engine::Transform* parent, const char* name) {
  auto* sk = engine::GameObject::Create(name, parent)->AddComponent<engine::skeleton::SkeletonGraphic>();
  sk->SetSkeletonDataAsset(lockData.get());
  sk->Initialize(true);
  return sk;
}

FloorSelect* FloorSelectTest::Make() {
  auto* go = engine::GameObject::Create("floorSelect");
  go->AddComponent<engine::RectTransform>();
  auto* f = go->AddComponent<FloorSelect>();
  f->SetLifeScope(scope.get());
  f->floor1Btn = Btn(go->transform(), "f1", 0);
  f->floor2Btn = Btn(go->transform(), "f2", 100);
  f->floor3Btn = Btn(go->transform(), "f3", 200);
  f->lowerHoldBtn = Btn(go->transform(), "lh", -100);
  f->outsideBtn = Btn(go->transform(), "out", 300);
  f->sliderImgRect = engine::GameObject::Create("slider", go->transform())->AddComponent<engine::RectTransform>();
  f->floor2LockAnim = Lock(go->transform(), "lock2");
  f->floor3LockAnim = Lock(go->transform(), "lock3");
  f->LHLockAnim = Lock(go->transform(), "lockLH");
  // Init runs last, with every field wired. The save's level at this moment counts as known: decks
  // open by then are not celebrated, so a test sets Lv before Make for a quiet start and after it
  // for a celebration.
  f->Init();
  return f;
}
}  // namespace floorselecttest
}  // namespace Marovia
