#pragma once
// The activity scope's asset loader: for the entered activity it queues, in a fixed order, the
// module's pop-up panels, the common atlas and the game's own panels, atlases, object templates and
// tables, all in the scope's asset set (released with the scope), and runs the caller's callback
// once every load has finished and the loading screen has ended. The race's reward table belongs
// to module 1 and is asked by message. A table that cannot be read leaves its dictionary empty;
// a sprite of an atlas not loaded is null.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/bottlesort/PuzzleMatchConfigs.h"
#include "activities/griddig/OpenBoxConfig.h"
#include "engine/core/Ref.h"
#include "framework/scope/AbstractRoles.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class Sprite;
class SpriteAtlas;
class Template;
}  // namespace engine

namespace Vosk {
class ModuleSystem;
class ResSubSystem;
}  // namespace Vosk

namespace MaroviaActivity {
struct LeaderboardRankRewardConfig;
}

namespace Marovia {

class ActivityModule;

class ActivityAssetsManager : public Vosk::AbstractSystem {
  SYS_TYPE(ActivityAssetsManager, "Marovia.ActivityAssetsManager", Vosk::AbstractSystem)
 public:
  static constexpr const char* PanelPath = "MaroviaActivity/UIPanels";
  static constexpr const char* CommonAtlasPath = "MaroviaActivity/TexturesAtlas/CommonAtlas.spriteatlas";
  static constexpr const char* OpenGridActivityAtlasPath =
      "MaroviaActivity/TexturesAtlas/OpenGridActivityAtlas.spriteatlas";
  static constexpr const char* PuzzleMatchAtlasPath = "MaroviaActivity/TexturesAtlas/PuzzleMatchAtlas.spriteatlas";
  static constexpr const char* LeaderboardAtlasPath = "MaroviaActivity/TexturesAtlas/LeaderboardAtlas.spriteatlas";
  static constexpr const char* JigsawPuzzleAtlasPath = "MaroviaActivity/TexturesAtlas/JigsawPuzzleAtlas.spriteatlas";
  static constexpr const char* OpenGridActivityDoorPath = "OpenGridActivityDoor";
  static constexpr const char* PuzzleMatchPath = "PuzzleMatch";
  // Tables: ConfigPath + name + ".json".
  static constexpr const char* ConfigPath = "MaroviaActivity/Config/";

  ~ActivityAssetsManager() override;
  void OnInit() override;

  void LoadAllAssets(std::function<void()> action);
  void LoadJsonFile(const std::string& jsonName, std::function<void(const std::string&)> cb);

  std::shared_ptr<engine::Sprite> GetCommonAtlasSprite(const std::string& spName) const;
  std::shared_ptr<engine::Sprite> LoadOpenGridActivityAtlas(const std::string& name) const;
  std::shared_ptr<engine::Sprite> LoadPuzzleMatchAtlas(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetLeaderboardSprite(const std::string& spName) const;
  std::shared_ptr<engine::Sprite> GetJigsawPuzzleSprite(const std::string& spName) const;
  // Module 1's race reward row of round `round`, or null.
  const MaroviaActivity::LeaderboardRankRewardConfig* GetLeaderboardRankRewardConfig(int32_t round);

  // Loaded state (empty until loaded).
  engine::Ref<engine::SpriteAtlas> CommonAtlas, OpenGridActivityAtlas, PuzzleMatchAtlas, leaderboardAtlas,
      jigsawPuzzleAtlas;
  std::shared_ptr<sys::Dictionary<int32_t, std::shared_ptr<MaroviaActivity::OpenBoxConfig>>> OpenBoxConfigs;
  std::shared_ptr<sys::Dictionary<int32_t, std::shared_ptr<MaroviaActivity::PuzzleMatchConfig>>> PuzzleMatchDic;
  std::shared_ptr<sys::Dictionary<int32_t, std::shared_ptr<MaroviaActivity::PuzzleMatchReward>>> PuzzleMatchRewardDic;
  std::shared_ptr<sys::Dictionary<int32_t, engine::Ref<engine::Template>>> DoorPrefabsDic;
  std::shared_ptr<sys::Dictionary<int32_t, engine::Ref<engine::Template>>> BottleItemDic;

  // For tests: the key of every load queued, in order.
  const std::vector<std::string>& QueuedLoads() const { return queued_; }

 protected:
  void Disposeable(bool disposing) override;

 private:
  void LoadOpenGridAssets();
  void LoadPuzzleMatchAssets();
  void LoadLeaderboardAssets();
  void LoadJigsawPuzzleAssets();
  void LoadPanels(const std::string& path, const std::vector<std::string>& names);
  void LoadAtlas(const char* key, engine::Ref<engine::SpriteAtlas> ActivityAssetsManager::*slot);

  Vosk::ResSubSystem* _resSubSystem = nullptr;
  ActivityModule* _activityModule = nullptr;
  Vosk::ModuleSystem* _moduleSystem = nullptr;
  std::vector<std::string> queued_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Marovia
