#pragma once
// A game scope with what a visitor resolves (storage, save model, assets, path-finding settings,
// the event manager and the event panels, the profile with vibration on), a main camera, the
// bundled visitor template and one role with a bundled look.
#include <memory>
#include <vector>

#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/Camera.h"
#include "events/EventExecutors.h"
#include "events/EventManager.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "people/visitors/Visitor.h"
#include "platform/android/Vibration.h"
#include "support/WorldTest.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/HudExecutors.h"
#include "utility/pathfinding/TilemapSettingsModel.h"

namespace visitortest {

using Marovia::Visitor;
using Role = MaroviaCommon::RoleType;

class VisitorWorld : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    platform::Vibration::Init();
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0, 0, -10});
    camObj->AddComponent<engine::Camera>();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      s.Register(std::make_shared<Utility::TilemapSettingsModel>()).As<Vosk::IModel>();
      save = std::make_shared<Marovia::MaroviaSaveModel>();
      s.Register(save).As<Vosk::IModel>();
      assets = std::make_shared<Marovia::AssetsManager>();
      s.Register(assets).As<Vosk::ISystem>();
      events = std::make_shared<Marovia::EventManager>();
      s.Register(events).As<Vosk::IExecutor, Vosk::ITick>();
      track = std::make_shared<Marovia::TrackManager>();
      s.Register(track).As<Vosk::IExecutor, Vosk::IUpdate>();
      s.Register(std::make_shared<Marovia::UserManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
      tutorial = std::make_shared<Marovia::TutorialManager>();
      s.Register(tutorial).As<Vosk::IExecutor>();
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
    save->UserSettings->OpenShake = true;
    Marovia::MaroviaManager::I().InitServices(scope.get());
    Marovia::VisitorConfig normal;
    normal.RoleType = Role::Explorer;
    normal.SkName = "Visitor_400003";
    normal.Duration = 600;
    assets->_visitorConfigDic.Set(Role::Explorer, std::make_shared<const Marovia::VisitorConfig>(normal));
  }
  void TearDown() override {
    Marovia::MaroviaManager::I().InitServices(nullptr);
    if (scope) scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  // More registrations of a derived world, after the ones above.
  virtual void Extra(vosktest::RootScope&) {}
  template <class E>
  void Add(vosktest::RootScope& s) {
    s.Register(std::make_shared<E>()).template As<Vosk::IExecutor>();
  }
  template <class E>
  E* Get() const {
    return scope->Get<E>(false);
  }

  // A visitor of the bundled template with `role`, on floor 1.
  Visitor* MakeVisitor(Role role = Role::Explorer, int32_t id = 1) {
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("MaroviaCore/Prefabs/Person/Visitor.prefab");
    engine::Ref<engine::Template> t = handle.WaitForCompletion();
    engine::GameObject* obj = engine::Instantiate(t);
    auto* v = obj ? obj->GetComponent<Visitor>() : nullptr;
    if (!v) return nullptr;
    v->SetLifeScope(scope.get());
    auto info = std::make_shared<Marovia::VisitorInfo>(id, role, MaroviaCommon::BuildingType::None, -1,
                                                       "Visitor_400003", false, 600);
    v->Init(std::make_shared<Marovia::PersonData>(id, 1), info);
    return v;
  }

  struct RecordingHud : Marovia::MainUIExecutor {
    void Invoke(int32_t msgID, const sys::Args& args) override { sent.push_back({msgID, args}); }
    std::vector<std::pair<int32_t, sys::Args>> sent;
  };

  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<Marovia::MaroviaSaveModel> save;
  std::shared_ptr<Marovia::AssetsManager> assets;
  std::shared_ptr<Marovia::EventManager> events;
  std::shared_ptr<Marovia::TrackManager> track;
  std::shared_ptr<RecordingHud> hud;
  std::shared_ptr<Marovia::TutorialManager> tutorial;
};

}  // namespace visitortest
