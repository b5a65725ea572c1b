/*
 * Checks when the offline revenue notice is scheduled, by changing the save data and the list of
 * visitors aboard between calls to one NotificationManager. The manager reads its conditions from
 * three places: the save model in the scope, the visitor configuration in the assets system, and
 * the VisitorManager singleton, which is replaced by a double. The outcome is read from the
 * notification simulator as tag and delay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "online/notification/NotificationManager.h"
#include "people/visitors/VisitorManager.h"
#include "platform/android/Permission.h"
#include "platform/sim/NotificationsSim.h"
#include "platform/sim/SimRuntime.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;

// Stands in for the visitor manager and returns whatever list the test has put in `aboard`, so no
// visitors have to be spawned.
class OfflineNoticePassengers : public VisitorManager {
 public:
  std::vector<std::shared_ptr<VisitorInfo>> AllVisitorsList() const override { return aboard; }
  std::vector<std::shared_ptr<VisitorInfo>> aboard;
};

class OfflineRevenueNoticeTest : public testsupport::WorldTest {
 protected:
  // The singleton is replaced before the scope is built, so the manager never meets another
  // VisitorManager. The save model's tutorial and visitor id records are created by hand because
  // the test writes to them directly.
  void SetUp() override {
    WorldTest::SetUp();
    platform::Permission::SetGranted(platform::Permission::PostNotifications, true);
    passengers = std::make_shared<OfflineNoticePassengers>();
    sys::Singleton<VisitorManager>::Replace(passengers);
    save = std::make_shared<MaroviaSaveModel>();
    save->TutorialData = std::make_shared<TutorialData>();
    save->VisitorIdSaveData = std::make_shared<VisitorIdSaveData>();
    auto assets = std::make_shared<AssetsManager>();
    // A passenger role that earns more offline and one that does not.
    assets->ParseVisitorConfig(R"([
      {"RoleType": 490001, "SkName": "Visitor_Normal1", "AdditionalBenefits": 0.0},
      {"RoleType": 400004, "SkName": "Visitor_Foodie", "AdditionalBenefits": 1.2}])");
    // The scope shares `save` and `assets` with the fixture, so later changes through `save` are
    // seen by the manager without a rebuild.
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Game", [&](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      s.Register(save).As<Vosk::IModel>();
      s.Register(assets).As<Vosk::ISystem>();
      s.Register(std::make_shared<NotificationManager>()).As<Vosk::IExecutor>();
    });
    notes = scope->Get<NotificationManager>(false);
  }
  // Disposes the scope before joining threads and ending the world; `notes` points into that scope
  // and is invalid from here on.
  void TearDown() override {
    if (scope) scope->Dispose();
    scope.reset();
    platform::SimRuntime::I().JoinThreads();
    WorldTest::TearDown();
  }
  // Only the role is filled in, as it is what links a visitor to its configuration row.
  static std::shared_ptr<VisitorInfo> Aboard(mc::RoleType role) {
    auto info = std::make_shared<VisitorInfo>();
    info->RoleType = role;
    return info;
  }

  std::shared_ptr<OfflineNoticePassengers> passengers;
  std::shared_ptr<MaroviaSaveModel> save;
  std::shared_ptr<vosktest::RootScope> scope;
  NotificationManager* notes = nullptr;
};

TEST_F(OfflineRevenueNoticeTest, TheNoticeNeedsTheResidentTutorialSavedVisitorsAndAnEarningRoleAboard) {
  struct Case {
    const char* what;
    bool residentTutorialDone;
    std::vector<int32_t> savedIds;
    std::vector<mc::RoleType> aboard;
    bool scheduled;
  };
  const mc::RoleType plain = static_cast<mc::RoleType>(490001);
  const mc::RoleType earning = static_cast<mc::RoleType>(400004);
  // This role has no row in the configuration parsed in SetUp, so its lookup finds nothing.
  const mc::RoleType unknown = static_cast<mc::RoleType>(499999);
  // The first case meets every condition, with an earning role beside a plain one, so one earning
  // visitor is enough. Each later case breaks a single condition: the tutorial flag, the saved ids
  // or the roles aboard. The plain role has AdditionalBenefits 0.0 and the earning one 1.2.
  const Case cases[] = {
      {"all met", true, {7}, {plain, earning}, true},
      {"the resident tutorial not done", false, {7}, {earning}, false},
      {"no saved visitor ids", true, {}, {earning}, false},
      {"every role aboard earns nothing extra", true, {7}, {plain, plain}, false},
      {"a role without a row earns nothing", true, {7}, {unknown}, false},
      {"nobody aboard", true, {7}, {}, false},
  };
  for (const Case& c : cases) {
    // One manager serves all the cases, so the simulator's list is emptied and each input is set
    // again; otherwise a notice from the first case would show up in the later ones.
    platform::NotificationsSim::Get().Data().scheduled.clear();
    save->TutorialData->ResidentVisitor = c.residentTutorialDone;
    save->VisitorIdSaveData->AllIds = c.savedIds;
    passengers->aboard.clear();
    for (mc::RoleType role : c.aboard) passengers->aboard.push_back(Aboard(role));
    notes->OfflineRevenueNoti();
    std::vector<std::string> tags;
    for (const auto& n : platform::NotificationsSim::Get().Data().scheduled)
      tags.push_back(n.tag + " " + std::to_string(n.delaySeconds));
    // The delay is fixed at 14400 seconds, four hours. The comparison is on the whole list, so a
    // second notice would fail the case too.
    EXPECT_EQ(tags, c.scheduled ? std::vector<std::string>{"offlineRevenue 14400"} : std::vector<std::string>{}) << c.what;
  }
}

}  // namespace
}  // namespace Marovia
