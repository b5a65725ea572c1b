#pragma once
// The building panel on its bundled template over the building world: a restaurant with three
// staff slots and a merge reward table, and recording unlock, tutorial and shortage pop-ups.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/config/records/StaffConfigRecords.h"
#include "engine/templates/Template.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "merge/MergeUnlockInfoUIExecutor.h"
#include "merge/MergeUnlockKeyInfoUIExecutor.h"
#include "tutorial/TutorialPanelExecutor.h"
#include "ui/building/DiyPanel.h"
#include "ui/building/MergeAttributesView.h"

namespace diytabs {

using namespace Marovia;
namespace mc = MaroviaCommon;
using B = mc::BuildingType;
using buildingtest::RecordingPopup;
using Reward = mc::MergeRewardState;
using State = mc::BuildingMergeState;

class DiyPanelTabsTest : public buildingtest::BuildingScopeWorld {
 protected:
  static constexpr int32_t kBId = 102001;
  static constexpr int32_t kWaiter = 300001, kCashier = 300002, kManager = 300012;

  DiyPanelTabsTest();
  ~DiyPanelTabsTest() override;
  void MoreServices(vosktest::RootScope& s) override;
  void SetUp() override;
  void TearDown() override;
  // A reward table of n items, item i found from board level i + 1.
  void Rewards(int32_t n);
  BuildingMergeInfo& Board(State state, int32_t lv, std::vector<Reward> rewards = {});
  // One level row for each staff member, so the staff section can draw its cards.
  void StaffRows();
  void Hire(int32_t eId, EmployeeType type);
  void Open();
  static bool Active(engine::Component* c);
  static void Frames(int n = 20);
  int32_t ActiveGridItems() const;

  EmployeeConfig staff;
  buildingtest::CountingKind* building = nullptr;
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  DiyPanel* panel = nullptr;
  MergeAttributesView* merge = nullptr;
  std::shared_ptr<RecordingPopup<MergeUnlockInfoUIExecutor>> unlock =
      std::make_shared<RecordingPopup<MergeUnlockInfoUIExecutor>>();
  std::shared_ptr<RecordingPopup<MergeUnlockKeyInfoUIExecutor>> unlockKey =
      std::make_shared<RecordingPopup<MergeUnlockKeyInfoUIExecutor>>();
  // The tutorial overlay, recording the steps it is told to take.
  struct Overlay : TutorialPanelExecutor {
    ~Overlay() override;
    void Invoke(int32_t msgID, const sys::Args& args) override;
    std::vector<std::pair<int32_t, mc::TutMode>> steps;
  };
  std::shared_ptr<Overlay> overlay = std::make_shared<Overlay>();
  // The coin shortage pop-up, keeping the action it is given for its closing.
  struct NoCoins : RecordingPopup<AllNotEnoughUIExecutor> {
    ~NoCoins() override;
    void Invoke(int32_t msgID, const sys::Args& args) override;
    std::function<void()> onClose;
  };
  std::shared_ptr<NoCoins> noCoins = std::make_shared<NoCoins>();
};

}  // namespace diytabs
