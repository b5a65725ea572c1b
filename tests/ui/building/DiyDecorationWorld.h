#pragma once
// The building panel's decoration mode on its bundled template over the building world, with
// recording coin and diamond shortage pop-ups.
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "online/track/TrackManager.h"
#include "progression/missions/MissionManager.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "ui/building/DIYDesItem.h"
#include "ui/building/DiyPanel.h"

namespace decorationtest {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;
using buildingtest::RecordingPopup;

// Counts the mission display refreshes the panel asks for.
class RefreshCountingMissions : public MissionManager {
  SYS_TYPE(RefreshCountingMissions, "Test.RefreshCountingMissions", MissionManager)
 public:
  void NotifiRefreshUI() override { ++refreshes; }
  int32_t refreshes = 0;
};

// Records the decoration-style events the panel sends, on top of the world's hook spy whose place
// it takes.
class StyleTrack : public testdoubles::TrackHookSpy {
 public:
  void DIYElecteStyle(const std::string& build, const std::string& customId, int32_t diyId) override {
    styles.push_back(build + " " + customId + " " + std::to_string(diyId));
  }
  std::vector<std::string> styles;
};

// The panel on its template, over a restaurant whose "Floor" point has four styles: the own one
// (0), one for 300 coins, one for 20 diamonds and one for three adverts (a fifth, for one advert,
// is added where a test needs it).
class DiyDecorationTest : public buildingtest::BuildingScopeWorld {
 protected:
  static constexpr int32_t kBId = 101002;

  DiyDecorationTest();
  ~DiyDecorationTest() override;
  void MoreServices(vosktest::RootScope& s) override;
  void SetUp() override;
  void TearDown() override;
  void Table(const std::string& details);
  Building* MakeWithFloor();
  void Coins(int32_t n);
  void OpenStrip();
  DIYDesItem* Card(size_t i);
  std::vector<bool> CardsShown();
  // The style orders now shown on the point.
  std::vector<int32_t> Shown();
  static void Frames(int n = 10);
  static bool Active(engine::Component* c);
  int32_t Saved();

  Building* building = nullptr;
  BITrigger* floor = nullptr;
  DiyPanel* panel = nullptr;
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  std::shared_ptr<RecordingPopup<NotEnoughDiamondExecutor>> noDiamonds =
      std::make_shared<RecordingPopup<NotEnoughDiamondExecutor>>();
  std::shared_ptr<StyleTrack> styles = std::make_shared<StyleTrack>();
  std::shared_ptr<RefreshCountingMissions> refreshes = std::make_shared<RefreshCountingMissions>();
  std::shared_ptr<RecordingPopup<AllNotEnoughUIExecutor>> noCoins =
      std::make_shared<RecordingPopup<AllNotEnoughUIExecutor>>();
};

}  // namespace decorationtest
