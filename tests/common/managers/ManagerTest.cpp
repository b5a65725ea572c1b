/*
 * Checks the life cycle of singleton managers and the listener channels of PropertyAnimaManager. A
 * small manager writes its calls into a shared journal, so their order and number can be compared
 * even after the instance is gone. StaticState::ResetAll drops the instances, and the next I()
 * builds a new one.
 */
#include "common/managers/Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/managers/PropertyAnimaManager.h"
#include "support/WorldTest.h"

namespace {

using Marovia::Manager;
using Marovia::PropertyAnimaManager;
using MaroviaCommon::PropertyChange;

// The journal lives outside the manager so that entries made during its destruction survive; it
// also outlasts a test, hence the clearing in SetUp.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class CountingManager : public Manager {
 public:
  void Init() override { Journal().push_back("init"); }
  void OnUpdate(float) override {}

 protected:
  void Disposeable(bool disposing) override { Journal().push_back(disposing ? "dispose" : "finalize"); }
};

class ManagerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Journal().clear();
  }
};

TEST_F(ManagerTest, DisposesOnceAndFinalisesOnlyWhenNotDisposed) {
  auto& m = Marovia::ManagerInstance<CountingManager>::I();
  EXPECT_EQ(&m, &Marovia::ManagerInstance<CountingManager>::I());
  m.Dispose();
  m.Dispose();
  // The second Dispose and this reset add no entry, because the manager is already disposed.
  sys::StaticState::ResetAll();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"init", "dispose"}));

  Marovia::ManagerInstance<CountingManager>::I();
  sys::StaticState::ResetAll();  // dropped without Dispose: finalised
  EXPECT_EQ(Journal(), (std::vector<std::string>{"init", "dispose", "init", "finalize"}));
}

TEST_F(ManagerTest, PropertyChannelsCallTheirListeners) {
  auto& hub = PropertyAnimaManager::I();
  std::vector<std::pair<PropertyChange, bool>> coins;
  int diamonds = 0;
  // The object's address and the name together identify a listener, so removing needs the same
  // pair as adding.
  sys::EventKey counter{&coins, "Refresh"};
  hub.PlayCoinPropertyAnima(PropertyChange::Add, true);  // no listener: nothing happens

  // A counter that initialises twice removes before it adds: it hears each event once.
  for (int i = 0; i < 2; ++i) {
    // On the first pass there is nothing to remove, which must do no harm.
    hub.RemoveCoinPropertyChanged(counter);
    hub.ListenCoinPropertyChanged(counter, [&](PropertyChange c, bool play) { coins.emplace_back(c, play); });
  }
  hub.ListenDiamondPropertyChanged({&diamonds, "a"}, [&](PropertyChange, bool) { ++diamonds; });
  hub.ListenDiamondPropertyChanged({&diamonds, "a"}, [&](PropertyChange, bool) { ++diamonds; });

  hub.PlayCoinPropertyAnima(PropertyChange::Reduce, false);
  hub.PlayPropertyAnima(PropertyChange::None, true);
  hub.PlayEmpPropertyAnima(PropertyChange::Add, true);
  EXPECT_EQ(coins, (std::vector<std::pair<PropertyChange, bool>>{{PropertyChange::Reduce, false}}));
  EXPECT_EQ(diamonds, 2);  // subscribed twice, called twice

  hub.RemoveDiamondPropertyChanged({&diamonds, "a"});
  hub.PlayPropertyAnima(PropertyChange::Add, true);
  // Removing took away one of the two equal subscriptions, so this play adds 1 to the earlier 2.
  EXPECT_EQ(diamonds, 3);
}

}  // namespace
