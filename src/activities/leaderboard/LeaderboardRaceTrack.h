#pragma once
// One racer's row of the race screen: head, name, cash, the ship sailing from the progress shown
// at the last visit to the current one (0.4 s late, over 2 s), the finishing ribbon when it
// crosses the line now, and the podium chest of places 0 to 2.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class ActivityAssetsManager;
class CommonModuleManager;
struct LeaderboardPlayerData;

class LeaderboardRaceTrack : public Vosk::MonoBase {
  SYS_TYPE(LeaderboardRaceTrack, "Marovia.LeaderboardRaceTrack", Vosk::MonoBase)
 public:
  using Skeleton = engine::skeleton::SkeletonGraphic;
  using Racer = std::shared_ptr<LeaderboardPlayerData>;
  using ChestClick = std::function<void(engine::RectTransform*, int32_t)>;
  using AnimCallback = std::function<void(const Racer&, Skeleton*)>;

  static constexpr const char* CashTextGreen = "88FF00";
  static constexpr const char* CashTextWhite = "FFFFFF";
  static constexpr const char* Rank1_Table_Sprite_Name = "bg_active_sailing_race_chest_table_1";
  static constexpr const char* Rank2_Table_Sprite_Name = "bg_active_sailing_race_chest_table_2";
  static constexpr const char* Rank3_Table_Sprite_Name = "bg_active_sailing_race_chest_table_3";
  static constexpr float TrackWidth = 592.0f;

  ~LeaderboardRaceTrack() override;
  std::type_index LifeScopeType() const override;
  void Start() override;
  void OnDestroy() override;

  engine::Ref<engine::GameObject> chestCon, background;
  engine::Ref<engine::RectTransform> maroviaCon, showRewardPoint, ShipPoint;
  engine::Ref<engine::Image> tableImg, headImg, bottomImg, frameImg, arrowImg;
  engine::Ref<engine::Text> cashText, playerNameText;
  engine::Ref<Skeleton> shipSk, chestSk, ribbonAnim;
  // Sprite names in the race atlas.
  std::string bottomGreenSp, bottomBlueSp, frameGreenSp, frameBlueSp, arrowGreenSp, arrowBlueSp;
  engine::Ref<engine::Button> chestBtn;

  // `shipData` and `ribbonData` carry the panel's skeleton data.
  void Init(Racer racer, int32_t index, Skeleton* shipData, Skeleton* ribbonData, ChestClick onChestBtnClick,
            AnimCallback animCb);
  void SetHeadImg(const std::string& name);
  void SetMaroviaSkin(MaroviaCommon::MaroviaSkinType skinType);
  void DisplayChest();
  void PlayMoveAnim();
  void PlayRibbonAnim();
  void OnChestBtnClick();

  // The ship animation a skin plays.
  static std::string ShipAnimation(MaroviaCommon::MaroviaSkinType skinType);

  bool CanClose = true;
  Racer PlayerData;

  static void DeclareFields(engine::FieldList<LeaderboardRaceTrack>& f);

 private:
  CommonModuleManager* _commonModule = nullptr;
  ActivityAssetsManager* _assetsManager = nullptr;
  engine::SequencePtr _maroviaConSeq;
  engine::Ref<Skeleton> _ribbonDataAsset;
  AnimCallback _animCb;
  ChestClick _onChestBtnClick;
  int32_t _ranking = 0;
  // The progress shown last time and now, read before the screen stores them as shown.
  float _fromProgress = 0.0f;
  float _toProgress = 0.0f;
  bool _soundPlaying = false;
};

}  // namespace Marovia
