#pragma once
// The building world with staff tables for one facility (a waiter, a cashier and a manager, ten
// levels each), recording analytics, shortage and staff pop-ups, and the staff panels made from
// their bundled templates.
#include <memory>
#include <string>
#include <vector>

#include "data/config/records/StaffConfigRecords.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/staff/BuyLobbyMgrUIExecutor.h"
#include "ui/staff/EmployeeAutomationExecutor.h"
#include "ui/staff/LobbyMgrUpgradeUIExecutor.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "support/BundledTemplate.h"
#include "support/doubles/RecordingExecutor.h"

namespace stafftest {

namespace mc = MaroviaCommon;
using Marovia::BigNum;

struct Spend {
  mc::PropertyType property;
  mc::UsePropertyType use;
  int32_t value;
  bool operator==(const Spend&) const = default;
};

// A gain credited to a building.
struct Gain {
  mc::PropertyType property;
  mc::AddPropertyType reason;
  int32_t value;
  int32_t bId;
  bool operator==(const Gain&) const = default;
};

class RecordingTrack : public Marovia::TrackManager {
  SYS_TYPE(RecordingTrack, "Test.StaffRecordingTrack", Marovia::TrackManager)
 public:
  ~RecordingTrack() override;
  void ResUse(mc::PropertyType p, mc::UsePropertyType u, int32_t v, int32_t, int32_t) override;
  using Marovia::TrackManager::ResGet;
  void ResGet(mc::PropertyType p, mc::AddPropertyType a, int32_t v, int32_t bId) override;
  std::vector<Spend> spends;
  std::vector<Gain> gains;
};

// Records shows instead of opening a panel.
template <class Base>
using Recording = testsupport::RecordingExecutor<Base>;

class RecordingAutomation : public Recording<Marovia::EmployeeAutomationExecutor> {
  SYS_TYPE(RecordingAutomation, "Test.RecordingAutomation", Marovia::EmployeeAutomationExecutor)
 public:
  ~RecordingAutomation() override;
};
class RecordingDiamondShortage : public Recording<Marovia::NotEnoughDiamondExecutor> {
  SYS_TYPE(RecordingDiamondShortage, "Test.RecordingDiamondShortage", Marovia::NotEnoughDiamondExecutor)
 public:
  ~RecordingDiamondShortage() override;
};
class RecordingReward : public Recording<Marovia::GetRewardUIExecutor> {
  SYS_TYPE(RecordingReward, "Test.StaffRecordingReward", Marovia::GetRewardUIExecutor)
 public:
  ~RecordingReward() override;
};
class RecordingBuyLobby : public Recording<Marovia::BuyLobbyMgrUIExecutor> {
  SYS_TYPE(RecordingBuyLobby, "Test.RecordingBuyLobby", Marovia::BuyLobbyMgrUIExecutor)
 public:
  ~RecordingBuyLobby() override;
};
class RecordingUpgradeLobby : public Recording<Marovia::LobbyMgrUpgradeUIExecutor> {
  SYS_TYPE(RecordingUpgradeLobby, "Test.RecordingUpgradeLobby", Marovia::LobbyMgrUpgradeUIExecutor)
 public:
  ~RecordingUpgradeLobby() override;
};
class RecordingStaffPanel : public Recording<Marovia::EmployeeInfoExecutor> {
  SYS_TYPE(RecordingStaffPanel, "Test.RecordingStaffPanel", Marovia::EmployeeInfoExecutor)
 public:
  ~RecordingStaffPanel() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  std::vector<std::pair<int32_t, sys::Args>> messages;
};

// The building panel's executor, recording each message with its arguments.
class StaffDiy : public Marovia::DiyUIExecutor {
  SYS_TYPE(StaffDiy, "Test.StaffDiy", Marovia::DiyUIExecutor)
 public:
  ~StaffDiy() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void Show(const sys::Args&) override;
  std::vector<int32_t> Ids() const;
  std::vector<std::pair<int32_t, sys::Args>> messages;
  int32_t shows = 0;
};

class StaffPanelWorld : public buildingtest::BuildingScopeWorld {
 protected:
  static constexpr int32_t kBId = 102001;
  static constexpr int32_t kWaiter = 300001;
  static constexpr int32_t kCashier = 300002;
  static constexpr int32_t kManager = 300012;
  static constexpr int32_t kLevels = 10;

  StaffPanelWorld();
  ~StaffPanelWorld() override;

  void MoreServices(vosktest::RootScope& s) override;
  void SetUp() override;
  void TearDown() override;

  // Ten rows; reaching level n costs 10 n of the pay type, the skill's value is n.
  void AddEmployee(int32_t eId, Marovia::EmployeeType type, std::vector<Marovia::EmployeeSkill> skills,
                   Marovia::PayType pay);
  void Hire(int32_t eId, int32_t lv);
  void Wallet(int32_t coins, int32_t diamonds, int32_t certificates);

  // The root of a bundled template's copy, kept for the tear-down; null without the template.
  engine::GameObject* Instantiate(const std::string& address);

  // A panel from its bundled template, bound to the world's scope (not shown).
  template <class P>
  P* MakePanel(const std::string& address) {
    engine::GameObject* root = Instantiate(address);
    if (!root) return nullptr;
    P* panel = root->GetComponent<P>();
    if (panel) panel->ThisScope = scope.get();
    return panel;
  }

  // A scene view from its bundled template, bound to the world's scope.
  template <class V>
  V* MakeView(const std::string& address) {
    engine::GameObject* root = Instantiate(address);
    if (!root) return nullptr;
    V* view = root->GetComponent<V>();
    if (view) view->SetLifeScope(scope.get());
    return view;
  }

  Marovia::EmployeeConfig staff;
  buildingtest::CountingKind* facility = nullptr;
  std::shared_ptr<RecordingReward> reward = std::make_shared<RecordingReward>();
  std::shared_ptr<StaffDiy> staffDiy = std::make_shared<StaffDiy>();
  std::shared_ptr<RecordingTrack> recTrack = std::make_shared<RecordingTrack>();
  std::shared_ptr<RecordingAutomation> automation = std::make_shared<RecordingAutomation>();
  std::shared_ptr<RecordingDiamondShortage> diamondShortage = std::make_shared<RecordingDiamondShortage>();
  std::vector<engine::GameObject*> roots;
};

}  // namespace stafftest
