/*
 * Sets up one restaurant with staff tables, plus doubles that write calls into vectors instead of
 * acting on them, so tests can read what was spent, gained or sent. SetUp fills the tables first
 * and then makes the facility that points at them; Hire and Wallet adjust the saved state
 * afterwards. Copies of templates made through Instantiate collect in roots, and TearDown destroys
 * them before the base world goes.
 */
#include "ui/staff/StaffPanelWorld.h"
#include "data/assets/BuiltInTables.h"

namespace stafftest {

RecordingTrack::~RecordingTrack() = default;
// The last two arguments are dropped and the base is not called, so a test compares only property,
// use and amount.
void RecordingTrack::ResUse(mc::PropertyType p, mc::UsePropertyType u, int32_t v, int32_t, int32_t) {
  spends.push_back({p, u, v});
}
void RecordingTrack::ResGet(mc::PropertyType p, mc::AddPropertyType a, int32_t v, int32_t bId) {
  gains.push_back({p, a, v, bId});
}

RecordingAutomation::~RecordingAutomation() = default;
RecordingDiamondShortage::~RecordingDiamondShortage() = default;
RecordingReward::~RecordingReward() = default;
RecordingBuyLobby::~RecordingBuyLobby() = default;
RecordingUpgradeLobby::~RecordingUpgradeLobby() = default;

RecordingStaffPanel::~RecordingStaffPanel() = default;
void RecordingStaffPanel::Invoke(int32_t msgID, const sys::Args& args) { messages.push_back({msgID, args}); }

StaffDiy::~StaffDiy() = default;
void StaffDiy::Invoke(int32_t msgID, const sys::Args& args) { messages.push_back({msgID, args}); }
void StaffDiy::Show(const sys::Args&) { ++shows; }
// Ids in order of arrival with repeats kept: messages 5, 7, 5 give {5, 7, 5}. Tests can therefore
// check both sequence and count.
std::vector<int32_t> StaffDiy::Ids() const {
  std::vector<int32_t> ids;
  for (const auto& m : messages) ids.push_back(m.first);
  return ids;
}

StaffPanelWorld::StaffPanelWorld() = default;
StaffPanelWorld::~StaffPanelWorld() = default;

// Each double is registered under the production type it stands in for, and the fixture's own
// pointers refer to the same objects, so a test reads its recordings directly.
void StaffPanelWorld::MoreServices(vosktest::RootScope& s) {
  s.Register<Marovia::TrackManager>(recTrack).As<Vosk::IExecutor>();
  s.Register<Marovia::DiyUIExecutor>(staffDiy).As<Vosk::IExecutor>();
  s.Register<Marovia::GetRewardUIExecutor>(reward).As<Vosk::IExecutor>();
  s.Register<Marovia::EmployeeAutomationExecutor>(automation).As<Vosk::IExecutor>();
  s.Register<Marovia::NotEnoughDiamondExecutor>(diamondShortage).As<Vosk::IExecutor>();
}

void StaffPanelWorld::SetUp() {
  BuildingScopeWorld::SetUp();
  auto& row = AddRow(kBId, MaroviaCommon::BuildingType::Restaurant, 3, 60);
  row.LvInfos[0].EffectType = Marovia::EffectType::Coin;
  row.LvInfos[0].EffectValue = 10;
  // The three employees differ in pay type, so each one draws on a different balance set by
  // Wallet.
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
  // The facility keeps the address of the fixture's member, so a test's later edits to staff are
  // visible through it, and staff must stay alive as long as the facility uses it.
  facility->EmployeeConfig = &staff;
  // A new, empty record: nobody is employed until a test calls Hire.
  facility->BuildingEmployeeSaveData = std::make_shared<Marovia::BuildingEmployeeSaveData>(kBId);
}
void StaffPanelWorld::TearDown() {
  // Skeleton loads the panels started end (failing: the world has no skeleton data).
  for (int i = 0; i < 40; ++i) engine::Engine::Step(0.02f);
  for (engine::GameObject* o : roots) engine::DestroyImmediate(o);
  BuildingScopeWorld::TearDown();
}

void StaffPanelWorld::AddEmployee(int32_t eId, Marovia::EmployeeType type, std::vector<Marovia::EmployeeSkill> skills,
                                  Marovia::PayType pay) {
  Marovia::EmployeeUpgradeConfig cfg;
  cfg.EId = eId;
  cfg.EType = type;
  cfg.NameKey = "name_" + std::to_string(eId);
  // Levels start at 1, not 0. Level 3, for example, costs 30 and gives each listed skill the value
  // 3.
  for (int32_t lv = 1; lv <= kLevels; ++lv) {
    Marovia::EmployeeUpgradeInfo info;
    info.Lv = lv;
    info.SkName = "sk_" + std::to_string(eId) + "_" + std::to_string(lv);
    info.Head = "head_" + std::to_string(lv);
    for (auto s : skills) info.Skill.push_back({s, static_cast<float>(lv)});
    info.Consumption.push_back({pay, 10 * lv});
    cfg.Upgrades.push_back(info);
  }
  assets->BuiltIn()._employeeUpgradeConfigDic.Set(eId, std::make_shared<const Marovia::EmployeeUpgradeConfig>(cfg));
}
// Writes the saved record directly, so nothing is paid. The type comes from the upgrade table, so
// AddEmployee must have run for this id, and lv is not checked against kLevels.
void StaffPanelWorld::Hire(int32_t eId, int32_t lv) {
  auto record = std::make_shared<Marovia::EmployeeSaveData>(assets->GetEmployeeUpgradeConfig(eId).EType, eId);
  record->Lv = lv;
  facility->BuildingEmployeeSaveData->EmployeeDatas.Set(eId, record);
}
// Sets absolute balances by emptying each one first: with 120 coins held, asking for 50 takes away
// 120 and adds 50.
void StaffPanelWorld::Wallet(int32_t coins, int32_t diamonds, int32_t certificates) {
  save->ReduceCoin(save->GetCoin());
  save->AddCoin(BigNum(coins), mc::AddPropertyType::None, false, "");
  save->ReduceDiamond(save->GetDiamond());
  save->AddDiamond(diamonds, mc::AddPropertyType::None, false, "");
  save->ReduceEmployeeCertificate(save->GetEmployeeCertificate());
  save->AddEmployeeCertificate(certificates, mc::AddPropertyType::None, "");
}

engine::GameObject* StaffPanelWorld::Instantiate(const std::string& address) {
  auto tpl = testsupport::BundledTemplate(address);
  if (!tpl) return nullptr;
  engine::GameObject* root = tpl->Instantiate();
  roots.push_back(root);
  return root;
}

}  // namespace stafftest
