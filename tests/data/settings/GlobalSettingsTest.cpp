/*
 * Points the assets path at a fixture folder, runs the startup load on a fresh model and checks
 * the settings it ends up with: from a list, from an empty or absent resource, and with no load at
 * all. A failed read still yields an object full of zeros, while a model that ran no load holds
 * none.
 */
#include <gtest/gtest.h>

#include "data/settings/GlobalSettings.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "support/WorldTest.h"

namespace {

class GlobalSettingsTest : public testsupport::WorldTest {
 protected:
  std::shared_ptr<Marovia::GlobalSettings> Read(const std::string& fixture) {
    engine::Application::SetAssetsPath(Fixture("data/settings/" + fixture).string());
    // Unloading after the path change keeps a resource cached for the previous fixture from
    // answering for this one.
    engine::Resources::UnloadUnusedAssets();
    Marovia::MaroviaGlobalSettingsModel model;
    model.Init(Marovia::MaroviaGlobalSettingsModel::StartupLoad{});
    return model.Settings;
  }
};

TEST_F(GlobalSettingsTest, FirstElementOfTheListIsUsed) {
  auto s = Read("two");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->BeginMoney, 10);
  EXPECT_EQ(s->BeginDiamond, 2);
  EXPECT_EQ(s->staffAdLimit, 7);
  EXPECT_EQ(s->TurntableADLimit, 0);
  EXPECT_FLOAT_EQ(s->GameSpeedUp, 1.5f);
  EXPECT_EQ(s->BeginCertificate, 0);  // absent keys keep 0
}

TEST_F(GlobalSettingsTest, MissingOrEmptyResourceGivesZerosAndAnError) {
  for (const char* fixture : {"empty", "none"}) {
    // Otherwise the error logged for the first fixture would satisfy the check for the second.
    engine::Debug::ClearCaptured();
    auto s = Read(fixture);
    ASSERT_TRUE(s) << fixture;
    EXPECT_EQ(s->BeginMoney, 0) << fixture;
    EXPECT_EQ(s->SpeedUpDua, 0) << fixture;
    EXPECT_TRUE(engine::Debug::CapturedContains("Config/GlobalSettings", engine::LogType::Error)) << fixture;
  }
}

TEST_F(GlobalSettingsTest, TheScopesOwnInitReadsNothing) {
  Marovia::MaroviaGlobalSettingsModel model;
  static_cast<Vosk::IInit&>(model).Init();  // what the scope build calls
  EXPECT_FALSE(model.Settings);
}

}  // namespace
