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
#include "store/shop/ShopExecutors.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/staff/BuyLobbyMgrUIExecutor.h"
#include "ui/staff/EmployeeAutomationExecutor.h"
#include "ui/staff/LobbyMgrUpgradeUIExecutor.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "support/BundledTemplate.h"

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
  void ResUse(mc::PropertyType p, mc::UsePropertyType u, int32_t v, int32_t, int32_t) override {
    spends.push_back({p, u, v});
  }
  using Marovia::TrackManager::ResGet;
  void ResGet(mc::PropertyType p, mc::AddPropertyType a, int32_t v, int32_t bId) override {
    gains.push_back({p, a, v, bId});
  }
  std::vector<Spend> spends;
  std::vector<Gain> gains;
};

// Records shows instead of opening a panel.
template <class Base>
class Recording : public Base {
 public:
  void Show(const sys::Args& args) override {
    ++shows;
    last = args;
  }
  int32_t shows = 0;
  sys::Args last;
};

class RecordingAutomation : public Recording<Marovia::EmployeeAutomationExecutor> {
  SYS_TYPE(RecordingAutomation, "Test.RecordingAutomation", Marovia::EmployeeAutomationExecutor)
};
class RecordingDiamondShortage : public Recording<Marovia::NotEnoughDiamondExecutor> {
  SYS_TYPE(RecordingDiamondShortage, "Test.RecordingDiamondShortage", Marovia::NotEnoughDiamondExecutor)
};
class RecordingReward : public Recording<Marovia::GetRewardUIExecutor> {
  SYS_TYPE(RecordingReward, "Test.StaffRecordingReward", Marovia::GetRewardUIExecutor)
};
class RecordingBuyLobby : public Recording<Marovia::BuyLobbyMgrUIExecutor> {
  SYS_TYPE(RecordingBuyLobby, "Test.RecordingBuyLobby", Marovia::BuyLobbyMgrUIExecutor)
};
class RecordingUpgradeLobby : public Recording<Marovia::LobbyMgrUpgradeUIExecutor> {
  SYS_TYPE(RecordingUpgradeLobby, "Test.RecordingUpgradeLobby", Marovia::LobbyMgrUpgradeUIExecutor)
};
class RecordingStaffPanel : public Recording<Marovia::EmployeeInfoExecutor> {
  SYS_TYPE(RecordingStaffPanel, "Test.RecordingStaffPanel", Marovia::EmployeeInfoExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override { messages.push_back({msgID, args}); }
  std::vector<std::pair<int32_t, sys::Args>> messages;
};

// The building panel's executor, recording each message with its arguments.
class StaffDiy : public Marovia::DiyUIExecutor {
  SYS_TYPE(StaffDiy, "Test.StaffDiy", Marovia::DiyUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override { messages.push_back({msgID, args}); }
  void Show(const sys::Args&) override { ++shows; }
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const auto& m : messages) ids.push_back(m.first);
    return ids;
  }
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

  void MoreServices(vosktest::RootScope& s) override {
    s.Register<Marovia::TrackManager>(recTrack).As<Vosk::IExecutor>();
    s.Register<Marovia::DiyUIExecutor>(staffDiy).As<Vosk::IExecutor>();
    s.Register<Marovia::GetRewardUIExecutor>(reward).As<Vosk::IExecutor>();
    s.Register<Marovia::EmployeeAutomationExecutor>(automation).As<Vosk::IExecutor>();
    s.Register<Marovia::NotEnoughDiamondExecutor>(diamondShortage).As<Vosk::IExecutor>();
  }

  void SetUp() override {
    BuildingScopeWorld::SetUp();
    auto& row = AddRow(kBId, MaroviaCommon::BuildingType::Restaurant, 3, 60);
    row.LvInfos[0].EffectType = Marovia::EffectType::Coin;
    row.LvInfos[0].EffectValue = 10;
    AddEmployee(kWaiter, Marovia::EmployeeType::Waiter, {Marovia::EmployeeSkill::WorkingSpeed}, Marovia::PayType::Money);
    AddEmployee(kCashier, Marovia::EmployeeType::Cashier, {Marovia::EmployeeSkill::CoinCapacity},
                Marovia::PayType::EmployeeCertificate);
    AddEmployee(kManager, Marovia::EmployeeType::Manager, {Marovia::EmployeeSkill::BuildingRevenuePer},
                Marovia::PayType::Diamond);
    staff.BId = kBId;
    staff.AutomationReward1 = 20;
    staff.AutomationReward2 = 50;
    staff.Employees = {{kManager, Marovia::EmployeeType::Manager, 0, true},
                       {kWaiter, Marovia::EmployeeType::Waiter, 0, true},
                       {kCashier, Marovia::EmployeeType::Cashier, 0, true}};
    facility = Make(kBId, MaroviaCommon::BuildingType::Restaurant, true);
    facility->EmployeeConfig = &staff;
    facility->BuildingEmployeeSaveData = std::make_shared<Marovia::BuildingEmployeeSaveData>(kBId);
  }
  void TearDown() override {
    // Skeleton loads the panels started end (failing: the world has no skeleton data).
    for (int i = 0; i < 40; ++i) engine::Engine::Step(0.02f);
    for (engine::GameObject* o : roots) engine::DestroyImmediate(o);
    BuildingScopeWorld::TearDown();
  }

  // Ten rows; reaching level n costs 10 n of the pay type, the skill's value is n.
  void AddEmployee(int32_t eId, Marovia::EmployeeType type, std::vector<Marovia::EmployeeSkill> skills,
                   Marovia::PayType pay) {
    Marovia::EmployeeUpgradeConfig cfg;
    cfg.EId = eId;
    cfg.EType = type;
    cfg.NameKey = "name_" + std::to_string(eId);
    for (int32_t lv = 1; lv <= kLevels; ++lv) {
      Marovia::EmployeeUpgradeInfo info;
      info.Lv = lv;
      info.SkName = "sk_" + std::to_string(eId) + "_" + std::to_string(lv);
      info.Head = "head_" + std::to_string(lv);
      for (auto s : skills) info.Skill.push_back({s, static_cast<float>(lv)});
      info.Consumption.push_back({pay, 10 * lv});
      cfg.Upgrades.push_back(info);
    }
    assets->_employeeUpgradeConfigDic.Set(eId, std::make_shared<const Marovia::EmployeeUpgradeConfig>(cfg));
  }
  void Hire(int32_t eId, int32_t lv) {
    auto record = std::make_shared<Marovia::EmployeeSaveData>(assets->GetEmployeeUpgradeConfig(eId).EType, eId);
    record->Lv = lv;
    facility->BuildingEmployeeSaveData->EmployeeDatas.Set(eId, record);
  }
  void Wallet(int32_t coins, int32_t diamonds, int32_t certificates) {
    save->ReduceCoin(save->GetCoin());
    save->AddCoin(BigNum(coins), mc::AddPropertyType::None, false, "");
    save->ReduceDiamond(save->GetDiamond());
    save->AddDiamond(diamonds, mc::AddPropertyType::None, false, "");
    save->ReduceEmployeeCertificate(save->GetEmployeeCertificate());
    save->AddEmployeeCertificate(certificates, mc::AddPropertyType::None, "");
  }

  // A panel from its bundled template, bound to the world's scope (not shown).
  template <class P>
  P* MakePanel(const std::string& address) {
    auto tpl = testsupport::BundledTemplate(address);
    if (!tpl) return nullptr;
    engine::GameObject* root = tpl->Instantiate();
    roots.push_back(root);
    P* panel = root->GetComponent<P>();
    if (panel) panel->ThisScope = scope.get();
    return panel;
  }

  // A scene view from its bundled template, bound to the world's scope.
  template <class V>
  V* MakeView(const std::string& address) {
    auto tpl = testsupport::BundledTemplate(address);
    if (!tpl) return nullptr;
    engine::GameObject* root = tpl->Instantiate();
    roots.push_back(root);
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
