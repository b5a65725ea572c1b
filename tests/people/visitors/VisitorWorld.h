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
#include "events/EventManager.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "people/visitors/Visitor.h"
#include "platform/android/Vibration.h"
#include "support/WorldTest.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUIExecutor.h"
#include "utility/pathfinding/TilemapSettingsModel.h"
#include "support/doubles/EventManagerSpy.h"
#include "support/doubles/TrackManagerSpy.h"
#include "support/doubles/RecordingExecutor.h"

namespace visitortest {

using Marovia::Visitor;
using Role = MaroviaCommon::RoleType;

class VisitorWorld : public testsupport::WorldTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // More registrations of a derived world, after the ones above.
  virtual void Extra(vosktest::RootScope&) {}
  template <class E>
  void Add(vosktest::RootScope& s) {
    // The event panels record their shows (a real one opens no panel here).
    if constexpr (std::is_base_of_v<Vosk::UIExecutor, E>) {
      s.Register<E>(std::make_shared<testsupport::RecordingExecutor<E>>()).template As<Vosk::IExecutor>();
    } else {
      s.Register(std::make_shared<E>()).template As<Vosk::IExecutor>();
    }
  }
  template <class E>
  E* Get() const {
    return scope->Get<E>(false);
  }

  // A visitor of the bundled template with `role`, on floor 1.
  Visitor* MakeVisitor(Role role = Role::Explorer, int32_t id = 1);

  struct RecordingHud : Marovia::MainUIExecutor {
    void Invoke(int32_t msgID, const sys::Args& args) override { sent.push_back({msgID, args}); }
    std::vector<std::pair<int32_t, sys::Args>> sent;
  };

  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<Marovia::MaroviaSaveModel> save;
  std::shared_ptr<Marovia::AssetsManager> assets;
  std::shared_ptr<testsupport::EventManagerSpy> events;
  std::shared_ptr<testsupport::TrackManagerSpy> track;
  std::shared_ptr<RecordingHud> hud;
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial;
};

}  // namespace visitortest
