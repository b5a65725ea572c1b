/*
 * Gives the cloud save tests a game scope holding the managers they exercise, a way to fill that
 * game with a known amount of data, and conversion between save text and a map of strings. SetUp
 * only prepares the list of extra services; they are created when a scope is built, so a test has
 * to call Boot before Cloud or StoreShip. A test may boot again to play a second device, and then
 * gets new managers and a new tracking spy.
 */
#pragma once
// The save model's test scope with the cloud save and the record owners it reads and writes.
#include <memory>
#include <string>
#include <vector>

#include "common/module/CommonModuleManager.h"
#include "data/records/BuildingRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/MaroviaManager.h"
#include "online/cloudsave/InternalGameSavingManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "store/offers/StoreManager.h"
#include "support/doubles/TrackManagerSpy.h"
#include "utility/dispatch/MainThreadDispatch.h"

namespace cloudtest {

class CloudSaveTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    Stagio_Tools::Components::MainThreadDispatch::Initialize();
    // Runs for every scope that is built, so the managers start fresh each time and track points
    // at the newest spy. A reference from an earlier scope should not be kept.
    moreServices = [this](savetest::SaveScope& s) {
      track = std::make_shared<testsupport::TrackManagerSpy>();
      s.Register<Marovia::TrackManager>(track).As<Vosk::IExecutor>();
      s.Register(std::make_shared<Marovia::StoreManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<Marovia::HalloweenModelManager>()).As<Vosk::IModel>();
      s.Register(std::make_shared<Marovia::ChristmasActivityManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<Marovia::InternalGameSavingManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<Marovia::RemoteGameSavingManager>()).As<Vosk::IExecutor>();
    };
  }

  Marovia::RemoteGameSavingManager& Cloud() { return *scope->Get<Marovia::RemoteGameSavingManager>(false); }

  // A ship of `buildings` buildings (every other one with staff) and `visitors` visitors, stored.
  void StoreShip(int32_t buildings, int32_t visitors) {
    // Ids start at 100 on every call and are appended to the list, so a second call in the same
    // scope would list the same buildings twice.
    Marovia::MaroviaSaveModel& m = Model();
    auto& list = m.BuildingListSaveData->AllBuildingDic;
    for (int32_t i = 0; i < buildings; ++i) {
      auto type = i % 2 ? MaroviaCommon::BuildingType::Restaurant : MaroviaCommon::BuildingType::Cinema;
      const int32_t id = 100 + i;
      if (!list.ContainsKey(type)) list[type] = {};
      list[type].push_back(id);
      auto b = std::make_shared<Marovia::BuildingSaveData>();
      b->Id = id;
      b->Type = type;
      // Levels cycle through 1 to 5, so no stored building has a higher one.
      b->Level = 1 + i % 5;
      m.SaveBuildingData(b, false);
      if (i % 2) m.SaveBuildingEmployeeData(std::make_shared<Marovia::BuildingEmployeeSaveData>(id));
    }
    m.SaveBuildingListData();
    for (int32_t v = 0; v < visitors; ++v) {
      auto info = std::make_shared<Marovia::VisitorInfo>();
      info->Id = 1 + v;
      info->Duration = v;
      m.VisitorIdSaveData->AllIds.push_back(info->Id);
      m.SaveVisitorInfo(info);
    }
    // Saved after the loop, once the list holds every id.
    m.SaveVisitorIdData();
  }

  // Each member must hold a string. Nested maps come back as text and need another call.
  static sys::Dictionary<std::string, std::string> MapOf(const std::string& json) {
    sys::Dictionary<std::string, std::string> map;
    const sys::Json j = sys::Json::parse(json);
    for (auto it = j.begin(); it != j.end(); ++it) map[it.key()] = it.value().get<std::string>();
    return map;
  }
  static std::string JsonOf(const sys::Dictionary<std::string, std::string>& map) {
    sys::Json j = sys::Json::object();
    for (const auto& [k, v] : map) j[k] = v;
    return j.dump();
  }

  // Null until the first scope is built.
  std::shared_ptr<testsupport::TrackManagerSpy> track;
};

}  // namespace cloudtest
