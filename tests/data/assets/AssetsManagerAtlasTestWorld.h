/*
 * Builds the world in which the atlas tests run: files on disk that stand for the asset store, and
 * two nested scopes that hold the systems using them. SetUp writes the store first and then makes
 * it the active one. A test may work with a bare AssetsManager on that store, or call BuildGame
 * and then RunLoading to go through the queued start-up path. One string serves both as a file's
 * path below the store's addressables folder and as the address it is loaded by.
 */
#pragma once
// A small asset store written into the test's temporary folder (atlases, skeleton data,
// templates) and a game scope with the registry, its asset set, the storage system and the save
// model, for the atlas, template and skeleton-data tests.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "framework/res/ResSubSystem.h"
#include "framework/res/ResSystem.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "data/assets/ConfigWorld.h"

namespace atlastest {

// Ends with a slash because atlas names are appended to it directly.
inline const std::string kAtlasDir = "MaroviaCore/Core/Textures/Atlas/";

class AtlasWorld : public cfgtest::ConfigWorld {
 protected:
  void SetUp() override {
    ConfigWorld::SetUp();
    root_ = TempDir() / "assets";
    WriteStore();
    UseAssets(root_);
  }

  // Every atlas the registry names, each with the sprites "A" and "B"; a few are left out so
  // that their loads fail.
  virtual void WriteStore() {
    // Tests compare sprites and reference counts by these names, so an atlas added or dropped here
    // changes which loads succeed.
    for (const char* name :
         {"FacilityIconAtlas", "MissionUIAtlas", "IllustratedPanelAtlas", "SettlementAtlas", "ShopUIAtlas",
          "RolePaintingAtlas", "PortUIAtlas", "PhotoPngAtlas", "AssuresUI", "VisitorPilot", "MainUIAtlas",
          "RewardWheelUIAtlas", "PersonaliconAtlas", "Automation", "PassCardUIAtlas", "EmployeeHead", "GuestLottery",
          "HalloweenPanelAtlas", "TimePassCardUIAtlas", "ChristmasAtlas", "OfflineAtlas", "DiyUI", "SkinUIAtlas",
          "ShipSkinPreview", "LevelUpAtlas", "UnLockLowerHoldAltas", "UnLockFloor2Altas", "UnLockFloor3Altas"}) {
      WriteAtlas(kAtlasDir + name + ".spriteatlas");
    }
    // Not written: "GiftIconAtlas", "FindGoods".
    WriteAtlas("Building/DiyItem/Atlas/DIY_Restaurant.spriteatlas");
    WriteAtlas("Building/DiyItem/Atlas/DIY_Gym.spriteatlas");
    // One skeleton text, with a single one-second clip, serves every skeleton file.
    const std::string skeleton = R"({"animations": [{"name": "idle", "duration": 1.0}]})";
    for (const char* path : {"MaroviaCore/Spine/Offline/Chest/Chest.asset",
                             "MaroviaCore/Spine/VisitorSpine/Model/Visitor_Model.asset",
                             "MaroviaCore/Spine/VisitorSpine/Foodie/Visitor_Foodie.asset",
                             "MaroviaCore/Spine/VisitorSpine/Normal1/Visitor_Normal1.asset",
                             "Spine/Employee/Chef/Employee_Chef_1.asset", "Spine/Employee/Chef/Employee_Chef_2.asset"}) {
      Write(path, skeleton);
    }
    for (const char* name : {"MaroviaCore/Prefabs/LockArea/Area1", "Floor/Floor1", "Floor/Floor2",
                             "MaroviaCore/Prefabs/MaroviaSkin/MaroviaSkin_Original",
                             "MaroviaCore/Prefabs/MaroviaSkin/MaroviaSkin_Xmas", "Prefabs/Person/Visitor",
                             "Prefabs/Person/Employee"}) {
      std::string path = name;
      // The prefab takes its name from the last part of the path: "Floor/Floor1" gives "Floor1". A
      // path without a slash would be used whole, since npos + 1 wraps to 0.
      Write(path + ".prefab", R"({"name": ")" + path.substr(path.rfind('/') + 1) + R"("})");
    }
    Write("ShipBody/Skin/Original/Hull.png", R"({"rect": [0, 0, 40, 20]})");
    // Only Employee_Chef_1 carries the EmployeeSpine label. Employee_Chef_2 is on disk too, but a
    // load by that label does not bring it.
    Write("catalog.json", R"({"folders": [{"path": ""}],
      "labels": {"EmployeeSpine": ["Spine/Employee/Chef/Employee_Chef_1.asset"],
                 "PersonPrefabs": ["Prefabs/Person/Visitor.prefab", "Prefabs/Person/Employee.prefab"]}})");
  }

  // Sprite A covers x 0 to 8 and B covers x 8 to 16, so the two never overlap. The path must
  // include the extension.
  void WriteAtlas(const std::string& path) {
    Write(path, R"({"sprites": [{"name": "A", "rect": [0, 0, 8, 8]}, {"name": "B", "rect": [8, 0, 8, 8]}]})");
  }
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path file = root_ / "addressables" / relative;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read straight after. An existing file is replaced.
    std::ofstream(file, std::ios::binary) << text;
  }
  std::filesystem::path SaveFolder() const { return TempDir() / "data" / "SaveData"; }
  // The key becomes the file name: "X" is written to data/SaveData/X.json in the temporary folder.
  void WriteSave(const std::string& key, const std::string& text) const {
    std::filesystem::create_directories(SaveFolder());
    std::ofstream(SaveFolder() / (key + ".json"), std::ios::binary) << text;
  }

  // The game scope with the registry, its asset set, the storage system and the save model.
  void BuildGame() {
    // Made outside the scope builder and kept by the fixture, so a test can still use the manager
    // after the game scope is disposed.
    manager = std::make_shared<Marovia::AssetsManager>();
    saveModel = std::make_shared<Marovia::MaroviaSaveModel>();
    main = vosktest::Build<vosktest::RootScope>(nullptr, "Main", [this](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      resSystem = std::make_shared<Vosk::ResSystem>();
      s.Register(resSystem).As<Vosk::ISystem>();
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
    });
    // The main scope is the parent, so it has to be built before the game scope.
    game = vosktest::Build<vosktest::MidScope>(main.get(), "Marovia", [this](vosktest::MidScope& s) {
      res = std::make_shared<Vosk::ResSubSystem>("UIPanels_Marovia");
      s.Register(res).As<Vosk::ISystem>();
      s.Register(saveModel).As<Vosk::IModel>();
      s.Register(manager).As<Vosk::ISystem>();
    });
  }

  // Hands the queue to the resource system and steps frames until the pass has ended.
  void RunLoading() {
    res->Loading();
    // At most 600 frames of 0.02 s, which is 12 s of game time; the limit keeps a load that never
    // ends from hanging the test.
    for (int i = 0; i < 600 && resSystem->IsLoading(); ++i) engine::Engine::Step(0.02f);
    resSystem->UILoadFinish();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(0.02f);
  }
  // Atlas("DiyUI") gives "MaroviaCore/Core/Textures/Atlas/DiyUI.spriteatlas".
  static std::string Atlas(const std::string& name) { return kAtlasDir + name + ".spriteatlas"; }

  // Set in SetUp; asset files go into its "addressables" subfolder.
  std::filesystem::path root_;
  // Null until BuildGame, then shared with the game scope.
  std::shared_ptr<Marovia::MaroviaSaveModel> saveModel;
};

}  // namespace atlastest
