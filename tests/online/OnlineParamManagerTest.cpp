/*
 * Checks that OnlineParamManager copies its ad limits from the GlobalSettings object held by a
 * registered AssetsManager. Each test builds a root scope with Build, passes it to Init and reads
 * the static getters. The limits are static state and outlive a scope, which the second test
 * relies on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/assets/AssetsManager.h"
#include "data/settings/GlobalSettings.h"
#include "framework/support/ScopeFixtures.h"
#include "online/OnlineParamManager.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

class OnlineParamManagerTest : public testsupport::WorldTest {
 protected:
  void TearDown() override {
    if (scope) scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  void Build(std::shared_ptr<GlobalSettings> settings) {
    auto assets = std::make_shared<AssetsManager>();
    // Null settings are passed on unchanged, which gives the second test an assets manager without
    // settings.
    assets->GlobalSettings = std::move(settings);
    held = assets.get();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Game", [assets](vosktest::RootScope& s) {
      s.Register(assets).As<Vosk::ISystem>();
    });
  }
  std::shared_ptr<vosktest::RootScope> scope;
  AssetsManager* held = nullptr;
};

TEST_F(OnlineParamManagerTest, TheLimitsComeFromTheGlobalSettingsAndAreReadAgainOnRequest) {
  auto settings = std::make_shared<GlobalSettings>();
  settings->CoinAdLimit = 5;
  settings->StaminaAdLimit = 4;
  settings->DiamondAdLimit = 3;
  settings->staffAdLimit = 2;
  Build(settings);
  OnlineParamManager::Init(scope.get());
  EXPECT_EQ(OnlineParamManager::CoinAdLimit(), 5);
  EXPECT_EQ(OnlineParamManager::StaminaAdLimit(), 4);
  EXPECT_EQ(OnlineParamManager::DiamondAdLimit(), 3);
  EXPECT_EQ(OnlineParamManager::StaffAdLimit(), 2);
  // The test and the assets manager share this object, so a getter that read through would now
  // return 0.
  settings->CoinAdLimit = 0;
  EXPECT_EQ(OnlineParamManager::CoinAdLimit(), 5);  // copied, not read through
  OnlineParamManager::SetUpADLimit();
  EXPECT_EQ(OnlineParamManager::CoinAdLimit(), 0);
}

TEST_F(OnlineParamManagerTest, WithoutSettingsTheLimitsStayAsTheyWere) {
  auto settings = std::make_shared<GlobalSettings>();
  settings->CoinAdLimit = 6;
  Build(settings);
  OnlineParamManager::Init(scope.get());
  // Build overwrites the scope, so the first one is disposed here; TearDown reaches just the last.
  scope->Dispose();
  Build(nullptr);
  OnlineParamManager::Init(scope.get());
  EXPECT_EQ(OnlineParamManager::CoinAdLimit(), 6);
  OnlineParamManager::Init(nullptr);
  EXPECT_EQ(OnlineParamManager::CoinAdLimit(), 6);
}

}  // namespace
}  // namespace Marovia
