#pragma once
// The ship body: the root of the decks. It loads the decks by unlock and content pack, wires the
// ship-wide managers in a fixed order, and its per-frame callback is the simulation clock: idle
// until the game is load-ready and while it is paused, otherwise the frame time times the game
// speed drives the buildings, the deck controller, the visitors and the ship, in that order.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Task.h"
#include "framework/scope/MonoBase.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class AssetsManager;
class BuildingOptionView;
class DeckJPSUtility;
class MaroviaCover;
class MaroviaFloor;
class MaroviaSaveModel;
class IContentPacks;
class StrollPoint;
class TreasureItem;
class WaveControl;
enum class AssetDeliveryType : int32_t;

class MaroviaBodyCtrl : public Vosk::MonoBase {
 public:
  // Where deck 2 sits under bodyCon; every other deck at the origin.
  static constexpr float Floor2X = 4.6f;
  static constexpr float Floor2Y = 8.3f;

  MaroviaBodyCtrl();
  ~MaroviaBodyCtrl() override;
  std::type_index LifeScopeType() const override;

  // --- set in the body template ---
  engine::Ref<engine::Transform> tmpCon;
  engine::Ref<engine::Transform> bodyCon;
  engine::Ref<MaroviaCover> DiyCover;
  engine::Ref<TreasureItem> treasureItem;
  engine::Ref<WaveControl> waveControl;

  // --- built at run time ---
  sys::Dictionary<int32_t, std::vector<engine::Ref<StrollPoint>>> StrollPointsDic;
  sys::Dictionary<int32_t, engine::Ref<BuildingOptionView>> BuildingOptionViewDic;
  sys::Dictionary<int32_t, int32_t> FindGoodsIndex;

  // Loads the decks on the first call.
  sys::Dictionary<int32_t, engine::Ref<MaroviaFloor>>& GetFloorDic();
  bool HasFloorDic() const { return floorDicLoaded_; }
  engine::Task<void> Init();
  // The deck's transform; the deck must be loaded (std::out_of_range otherwise).
  engine::Transform* GetFloor(int32_t floorId);
  std::vector<engine::Ref<engine::Transform>>& EnterShipPoints();
  engine::Transform* TutEventPoint();
  engine::Task<void> UnlockNewFloor(int32_t floorId);
  void RefreshRubbish();
  void RefreshBuildingOptionView();
  BuildingOptionView* GetBuildingOptionView(int32_t bId);

  TreasureItem* GetTreasureItem() { return treasureItem.Get(); }
  void ShowTreasure(int32_t floorId);
  void DisplayTreasure(bool display);
  void HideTreasure();

  // The simulation clock.
  void Update() override;


 private:
  void LoadFloors();
  MaroviaFloor* LoadFloor(int32_t floorId);
  void InitFloor(MaroviaFloor& floor);
  void OnLevelUp(int32_t level);
  void OnAssetTypeComplete(AssetDeliveryType assetType);
  bool IsDownloadByFloorId(int32_t floorId);
  AssetsManager* Assets();
  IContentPacks* PackMgr();

  sys::Dictionary<int32_t, engine::Ref<MaroviaFloor>> FloorDic;
  bool floorDicLoaded_ = false;
  MaroviaSaveModel* _saveModel = nullptr;
  DeckJPSUtility* _jps = nullptr;
  AssetsManager* _assetsManager = nullptr;
  IContentPacks* _remoteAssetPackMgr = nullptr;
};

}  // namespace Marovia
