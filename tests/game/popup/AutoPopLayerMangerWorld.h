#pragma once
// The pop-up queue's world: a game scope with every panel the queue can show (placeholders, the
// offline panels and the merge helper with their shows counted, an entry panel open outside the
// queue), the managers the launch list reads, and frames run until the queue lets go.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "activities/panels/OpenGridEntryUIExecutor.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "events/EventManager.h"
#include "framework/support/ScopeFixtures.h"
#include "framework/ui/UIPanel.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "progression/missions/MissionUIExecutor.h"
#include "progression/signin/SignDayPanelExecutor.h"
#include "store/offers/GiftManager.h"
#include "support/WorldTest.h"
#include "tutorial/TutorialManager.h"
#include "framework/ui/UIExecutor.h"
#include "ui/hud/common/MergeAutoExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/hud/unlock/UnLockNewSystemPanelExecutor.h"
#include "ui/voyage/offline/OfflineExecutors.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/ports/PortBuildingManager.h"
#include "voyage/sailing/SailingManager.h"
#include "support/doubles/RecordingExecutor.h"

namespace Marovia {
namespace autopoptest {

using Names = std::vector<std::string>;

// A pop-up whose shows are counted and which closes on the next frame, as a player dismissing
// it would, so the queue goes on.
template <class T>
class QueuedPopUp : public testsupport::RecordingExecutor<T> {
 public:
  void Show(const sys::Args& args = {}) override {
    testsupport::RecordingExecutor<T>::Show(args);
    std::weak_ptr<Vosk::UIExecutor> weak = this->weak_from_this();
    engine::Engine::Post([weak] {
      auto self = weak.lock();
      if (!self || !self->OnHideCb) return;
      auto cb = std::move(self->OnHideCb);
      self->OnHideCb = nullptr;
      cb();
    });
  }
};

// An entry panel that is open on screen outside the queue.
class OpenEntryPanel : public QueuedPopUp<OpenGridEntryUIExecutor> {
 public:
  void Open() {
    auto* go = engine::GameObject::Create("OpenGridEntryPanel");
    monoPanel = engine::Ref<Vosk::UIPanel>(go->AddComponent<Vosk::UIPanel>());
  }
};

// A panel whose show fails at once.
// Answers a fixed list of special visitors.
class SolicitingWithSpecials : public SolicitingManager {
  SYS_TYPE(SolicitingWithSpecials, "Test.SolicitingWithSpecials", SolicitingManager)
 public:
  const std::vector<std::shared_ptr<VisitorInfo>>& SpecialVisitorInfos() override { return specials; }
  std::vector<std::shared_ptr<VisitorInfo>> specials;
};

// The offline panels and the merge helper stand in with their shows counted, closing at once as
// the placeholders do: the queue is tested, not the panels.
template <class Base>
class CountedShows : public Base {
 public:
  void Show(const sys::Args&) override {
    ++shows;
    std::weak_ptr<Vosk::UIExecutor> weak = this->weak_from_this();
    engine::Engine::Post([weak] {
      auto self = weak.lock();
      if (!self || !self->OnHideCb) return;
      auto cb = std::move(self->OnHideCb);
      self->OnHideCb = nullptr;
      cb();
    });
  }
  int32_t shows = 0;
};
// The offer panels the launch list ends with: their shows recorded, closing at once in the same way.
template <class T>
class ClosingRecording : public testsupport::RecordingExecutor<T> {
 public:
  void Show(const sys::Args& args) override {
    testsupport::RecordingExecutor<T>::Show(args);
    std::weak_ptr<Vosk::UIExecutor> weak = this->weak_from_this();
    engine::Engine::Post([weak] {
      auto self = weak.lock();
      if (!self || !self->OnHideCb) return;
      auto cb = std::move(self->OnHideCb);
      self->OnHideCb = nullptr;
      cb();
    });
  }
};
class CountedOfflineVisitor : public CountedShows<OfflineVisitorUIExecutor> {
  SYS_TYPE(CountedOfflineVisitor, "Test.CountedOfflineVisitor", OfflineVisitorUIExecutor)
};
class CountedOfflineReward : public CountedShows<OfflineRewardUIExecutor> {
  SYS_TYPE(CountedOfflineReward, "Test.CountedOfflineReward", OfflineRewardUIExecutor)
};
class CountedSignDay : public CountedShows<SignDayPanelExecutor> {
  SYS_TYPE(CountedSignDay, "Test.CountedSignDay", SignDayPanelExecutor)
};
// The mission panel has a template the queue's world does not load: it stands in as a counted one.
class CountedMission : public CountedShows<MissionUIExecutor> {
  SYS_TYPE(CountedMission, "Test.CountedMission", MissionUIExecutor)
 public:
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
};
class CountedMergeAuto : public CountedShows<MergeAutoExecutor> {
  SYS_TYPE(CountedMergeAuto, "Test.CountedMergeAuto", MergeAutoExecutor)
};

class BrokenPanel : public MissionUIExecutor {
 public:
  std::string PanelName() const override { return "MissionPanel"; }
  void Show(const sys::Args&) override { throw std::runtime_error("no template"); }
};

// The scope is built in AutoPopLayerMangerWorld.cpp, once for the queue's tests.
class AutoPopLayerMangerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  template <class T>
  T* Get() const {
    return scope->Get<T>(false);
  }
  static AutoPopLayerManger& queue() { return AutoPopLayerManger::I(); }

  // Every pending panel of the scope, with its shows so far.
  struct Shown {
    Vosk::UIExecutor* executor;
    int32_t shows;
  };
  std::vector<Shown> Panels() const;
  // Runs frames until the queue lets go, and names the panels shown since the last call, in the
  // order they were shown (at most one is shown within a frame).
  Names RunQueue(int maxFrames = 40);
  static std::shared_ptr<ActivityDetailSaveData> Activity(mc::ActivityDetailStatus status) {
    return std::make_shared<ActivityDetailSaveData>(1, mc::ActivityId::GridBasedGame, status, 60, 60);
  }
  void AddLevelRow(int32_t level, bool starPack, bool firstPack);

  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<MaroviaSaveModel> save;
  std::shared_ptr<AssetsManager> assets;
  std::shared_ptr<OpenEntryPanel> entry;
  std::vector<int32_t> counts;

 private:
  template <class T>
  void Add(vosktest::RootScope& s);
};

}  // namespace autopoptest
}  // namespace Marovia
