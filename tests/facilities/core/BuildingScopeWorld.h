#pragma once
// A game scope with what a building and the building manager resolve (storage, save model with a
// new game's records, the tables' registry, analytics, the voyage state and a recording building
// panel), the real building manager set up on it, and buildings made by hand.
#include <functional>
#include <memory>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "online/track/TrackManager.h"
#include "progression/missions/MissionManager.h"
#include "support/doubles/MissionManagerSpy.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"
#include "support/doubles/HookSpies.h"
#include "runtime/core/Args.h"
#include "runtime/core/Clock.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "support/WorldTest.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/BuyEngineerUIExecutor.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "framework/ui/UIPanel.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"
#include "support/doubles/RecordingExecutor.h"

namespace buildingtest {

// Counts the resident-hint checks a finished building asks for.
class CountingSoliciting : public Marovia::SolicitingManager {
  SYS_TYPE(CountingSoliciting, "Test.CountingSoliciting", Marovia::SolicitingManager)
 public:
  void CheckResidentListBtnTips(bool refreshSpecialInfos) override {
    ++residentTipChecks;
    lastRefreshSpecialInfos = refreshSpecialInfos;
  }
  int32_t residentTipChecks = 0;
  bool lastRefreshSpecialInfos = false;
};

// A pop-up's executor whose shows are counted, not opened.
template <class E>
using RecordingPopup = testsupport::RecordingExecutor<E>;

class RecordingDiy : public Marovia::DiyUIExecutor {
  SYS_TYPE(RecordingDiy, "Test.RecordingDiy", Marovia::DiyUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override {
    // A panel to pass the messages on to, for tests that drive a real one.
    if (forward) {
      forward->Invoke(msgID, args);
      return;
    }
    messages.push_back({msgID, args.empty() ? -1 : sys::ArgAt<int32_t>(args, 0), args.size() > 1 ? sys::ArgAt<int32_t>(args, 1) : -1});
  }
  Vosk::UIPanel* forward = nullptr;
  // Counted, not opened.
  void Show(const sys::Args&) override { ++shows_; }
  int32_t ShowCount() const { return shows_; }
  struct Message {
    int32_t id, bId, entrance;
    bool operator==(const Message&) const = default;
  };
  std::vector<Message> messages;

 private:
  int32_t shows_ = 0;
};

// The download panel's executor, recording its shows instead of opening the panel.
using RecordingDownload = testsupport::RecordingExecutor<Marovia::GPDownloadUIExecutor>;

// A kind that counts the visitor-flow calls the base makes.
class CountingKind : public Marovia::Building {
 public:
  void FsmCheckWaitPayVisitor() override { ++released; }
  void FsmBuildingUpgrade() override { ++upgraded; }
  void FsmContinueToRun() override { ++continued; }
  int released = 0, upgraded = 0, continued = 0;
};

class BuildingScopeWorld : public testsupport::WorldTest {
 protected:
  void SetUp() override;
  // Registrations of a derived world, after (and so replacing) the ones above.
  virtual void MoreServices(vosktest::RootScope&) {}
  void TearDown() override;
  // A table row with `levels` level rows of `seconds` each.
  Marovia::BuildingConfig& AddRow(int32_t id, MaroviaCommon::BuildingType type, int32_t levels, int32_t seconds);
  void AddUnlocks(MaroviaCommon::BuildingType type, size_t entries);
  // A registered building whose container is what a tap presses.
  CountingKind* Make(int32_t id, MaroviaCommon::BuildingType type, bool built);

  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<Marovia::MaroviaSaveModel> save;
  std::shared_ptr<Marovia::AssetsManager> assets;
  std::shared_ptr<testdoubles::TrackHookSpy> track;
  std::shared_ptr<testsupport::MissionManagerSpy> missions;
  std::shared_ptr<testdoubles::TutorialStepSpy> tutorial;
  std::shared_ptr<CountingSoliciting> soliciting;
  std::shared_ptr<Marovia::SailingManager> sailing;
  std::shared_ptr<RecordingDiy> diy;
  std::shared_ptr<RecordingDownload> download;
  std::shared_ptr<Marovia::FloorUnlockHintUIExecutor> floorHint;
  std::shared_ptr<RecordingPopup<Marovia::BuildSpeedUpUIExecutor>> speedUp;
  std::shared_ptr<RecordingPopup<Marovia::BuyEngineerUIExecutor>> buyEngineer;
  std::shared_ptr<RecordingPopup<Marovia::AllNotEnoughUIExecutor>> shortage;
};

}  // namespace buildingtest
