// The visitor world's bodies, compiled once for the people and screen tests.
#include "data/assets/BuiltInTables.h"
#include "events/guestgame/GuestGameUIExecutor.h"
#include "events/panels/FindGoodsExecutor.h"
#include "events/panels/NewSceneryTwoExecutor.h"
#include "events/panels/NewSpecialSceneryExecutor.h"
#include "events/panels/OpenTreasurePanelExecutor.h"
#include "events/panels/VisitorTipEventExecutor.h"
#include "people/visitors/VisitorWorld.h"
#include "support/doubles/TutorialManagerSpy.h"

namespace visitortest {

// Builds the world in dependency order: engine objects, then the scope with its services, then the
// save data, and last the role that MakeVisitor uses by default.
void VisitorWorld::SetUp() {
  WorldTest::SetUp();
  engine::Debug::SetEcho(false);
  platform::Vibration::Init();
  auto* camObj = engine::GameObject::Create("Main Camera");
  // The tag is what lets Camera::main() find this camera.
  camObj->SetTag("MainCamera");
  camObj->transform()->SetPosition({0, 0, -10});
  camObj->AddComponent<engine::Camera>();
  scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
    s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
    s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
    s.Register(std::make_shared<Utility::TilemapSettingsModel>()).As<Vosk::IModel>();
    // Kept as a member as well as registered, so tests and the game code work on the same object.
    // The same holds for the assets, the spies and the HUD.
    save = std::make_shared<Marovia::MaroviaSaveModel>();
    s.Register(save).As<Vosk::IModel>();
    assets = std::make_shared<Marovia::AssetsManager>();
    s.Register(assets).As<Vosk::ISystem>();
    events = std::make_shared<testsupport::EventManagerSpy>();
    // Registered under the real type, so code that asks for the EventManager receives the spy.
    s.Register<Marovia::EventManager>(events).As<Vosk::IExecutor, Vosk::ITick>();
    track = std::make_shared<testsupport::TrackManagerSpy>();
    s.Register<Marovia::TrackManager>(track).As<Vosk::IExecutor, Vosk::IUpdate>();
    s.Register(std::make_shared<Marovia::UserManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
    tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
    s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
    hud = std::make_shared<RecordingHud>();
    s.Register<Marovia::MainUIExecutor>(hud).As<Vosk::IExecutor>();
    Add<Marovia::GuestGameUIExecutor>(s);
    Add<Marovia::OpenTreasurePanelExecutor>(s);
    Add<Marovia::FindGoodsExecutor>(s);
    Add<Marovia::NewSpecialSceneryExecutor>(s);
    Add<Marovia::VisitorTipEventExecutor>(s);
    Add<Marovia::NewSceneryTwoExecutor>(s);
    Extra(s);
  });
  save->Init(Marovia::MaroviaSaveModel::StartupLoad{});
  save->UserSettings = std::make_shared<Marovia::UserSettings>();
  // Vibration is on in the profile, since the tests count the recorded vibrations.
  save->UserSettings->OpenShake = true;
  // The manager gets a bare pointer and does not own the scope, which is why TearDown clears it
  // before the scope goes.
  Marovia::MaroviaManager::I().InitServices(scope.get());
  Marovia::VisitorConfig normal;
  normal.RoleType = Role::Explorer;
  normal.SkName = "Visitor_400003";
  normal.Duration = 600;
  // The key must equal the row's RoleType. The look named in the row is the same one MakeVisitor
  // writes into the visitor's info.
  assets->BuiltIn()._visitorConfigDic.Set(Role::Explorer, std::make_shared<const Marovia::VisitorConfig>(normal));
}

// Runs against the order of SetUp: first the global pointer is cleared, then the scope is
// disposed, and the engine world goes last. The null check covers a SetUp that ended before the
// scope was built.
void VisitorWorld::TearDown() {
  Marovia::MaroviaManager::I().InitServices(nullptr);
  if (scope) scope->Dispose();
  scope.reset();
  WorldTest::TearDown();
}

Visitor* VisitorWorld::MakeVisitor(Role role, int32_t id) {
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("MaroviaCore/Prefabs/Person/Visitor.prefab");
  // Blocks until the template is loaded, so the caller gets a finished visitor without stepping
  // the engine.
  engine::Ref<engine::Template> t = handle.WaitForCompletion();
  engine::GameObject* obj = engine::Instantiate(t);
  auto* v = obj ? obj->GetComponent<Visitor>() : nullptr;
  // Returns null when the template gives no object or the object has no Visitor, so callers should
  // check before use.
  if (!v) return nullptr;
  // The scope is set before Init, so the services are within reach once the visitor is given its
  // data.
  v->SetLifeScope(scope.get());
  auto info = std::make_shared<Marovia::VisitorInfo>(id, role, MaroviaCommon::BuildingType::None, -1,
                                                     "Visitor_400003", false, 600);
  v->Init(std::make_shared<Marovia::PersonData>(id, 1), info);
  return v;
}

}  // namespace visitortest
