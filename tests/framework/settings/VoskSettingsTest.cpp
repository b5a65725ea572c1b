/*
 * Checks where the settings get their values: the defaults in the record, the bundled asset, or an
 * asset written by the test. A field absent from the asset keeps its default, while an unreadable
 * or missing asset gives a full default record and a warning. The last test fixes the JSON form of
 * the UI settings and reads it back.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageFixture.h"

namespace vosktest {
namespace {

using Vosk::EEncrypt;
using Vosk::ESaveMode;

using VoskSettingsTest = StorageTest;

// Shared by the new record and both failure cases, so a changed default has to be changed here
// once.
void ExpectDefaults(const Vosk::VoskSettings& s) {
  EXPECT_EQ(s.UISettings.RenderMode, 0);
  EXPECT_EQ(s.UISettings.OrderStart, 0);
  EXPECT_EQ(s.UISettings.OrderOffset, 1);
  EXPECT_EQ(s.UISettings.PlaneDistance, 100);
  EXPECT_EQ(s.UISettings.StandardResolution.x, 1920.0f);
  EXPECT_EQ(s.UISettings.StandardResolution.y, 1080.0f);
  EXPECT_EQ(s.UISettings.StandardPixelsPerUnit, 100.0f);
  EXPECT_EQ(s.UISettings.LayerQueueFlag, 4);
  EXPECT_EQ(s.StorageSettings.AutoSaveInterval, 0.02f);
  EXPECT_EQ(s.StorageSettings.SaveMode, ESaveMode::Preferences);
  EXPECT_EQ(s.StorageSettings.Encrypt, EEncrypt::None);
  EXPECT_TRUE(s.StorageSettings.AESKey.empty());
}

TEST_F(VoskSettingsTest, ANewRecordHasTheDefaults) { ExpectDefaults(Vosk::VoskSettings{}); }

TEST_F(VoskSettingsTest, TheBundledAssetQueuesOnlyTheTopLayerAndHoldsNoKey) {
  Vosk::VoskSettingModel model;
  const auto& s = model.VoskSettings();
  EXPECT_EQ(s.UISettings.LayerQueueFlag, 4);
  // The record's default is Preferences, so File shows that the asset was really read.
  EXPECT_EQ(s.StorageSettings.SaveMode, ESaveMode::File);
  EXPECT_EQ(s.StorageSettings.Encrypt, EEncrypt::None);
  EXPECT_EQ(s.StorageSettings.AutoSaveInterval, 0.02f);
  EXPECT_TRUE(s.StorageSettings.AESKey.empty());
  EXPECT_EQ(&model.VoskSettings(), &s);  // loaded once and kept
}

TEST_F(VoskSettingsTest, PartialMissingAndBrokenAssets) {
  // Merging goes down into nested objects: x becomes 720 while y, absent from the same object,
  // stays 1080. The unknown key Extra does no harm.
  WriteSettings(R"({"UISettings":{"LayerQueueFlag":12,"StandardResolution":{"x":720}},"Extra":1})");
  {
    Vosk::VoskSettingModel model;
    EXPECT_EQ(model.VoskSettings().UISettings.LayerQueueFlag, 12);
    EXPECT_EQ(model.VoskSettings().UISettings.StandardResolution.x, 720.0f);
    EXPECT_EQ(model.VoskSettings().UISettings.StandardResolution.y, 1080.0f);
    EXPECT_EQ(model.VoskSettings().StorageSettings.AutoSaveInterval, 0.02f);
  }
  // Text where a number belongs spoils the whole record, not just that field, and the model falls
  // back to the defaults.
  WriteSettings(R"({"UISettings":{"OrderStart":"high"}})");
  {
    Vosk::VoskSettingModel model;
    ExpectDefaults(model.VoskSettings());
    EXPECT_TRUE(engine::Debug::CapturedContains("VoskSettings is unreadable", engine::LogType::Warning));
  }
  engine::Application::SetAssetsPath((TempDir() / "nowhere").string());
  engine::Resources::UnloadUnusedAssets();
  // A new model is needed for each asset, because a model keeps the settings it has loaded.
  Vosk::VoskSettingModel model;
  ExpectDefaults(model.VoskSettings());
  EXPECT_TRUE(engine::Debug::CapturedContains("VoskSettings is missing", engine::LogType::Warning));
}

TEST_F(VoskSettingsTest, UiSettingsRoundTrip) {
  Vosk::UISettings ui;
  ui.SafeAreaOffset.top = 44;
  // 1920.5 is exact in binary floating point, so both the text and the equality after reading back
  // can be compared without a tolerance.
  ui.StandardResolution = {1080.0f, 1920.5f};
  std::string text = sys::ToJsonString(ui);
  EXPECT_EQ(text, R"({"RenderMode":0,"OrderStart":0,"OrderOffset":1,"PlaneDistance":100,)"
                  R"("StandardResolution":{"x":1080.0,"y":1920.5},"StandardPixelsPerUnit":100.0,)"
                  R"("SafeAreaOffset":{"left":0,"right":0,"top":44,"bottom":0},"LayerQueueFlag":4})");
  Vosk::UISettings back;
  sys::FromJson(sys::ParseJson(text), back);
  EXPECT_EQ(back.SafeAreaOffset.top, 44);
  EXPECT_EQ(back.StandardResolution.y, 1920.5f);
}

}  // namespace
}  // namespace vosktest
