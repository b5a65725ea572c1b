#pragma once
// The deck switcher: buttons for deck 1, 2, 3, the lower hold and the outside view, a marker on
// the current floor, lock animations over locked decks, and the deck-unlocked celebration (one per
// check, lower hold first, never past a deck still locked). Decks 2, 3 and the lower hold need
// their content pack; without it the download panel opens.
#include <cstdint>
#include <map>
#include <typeindex>

#include "data/assets/AssetDeliveryType.h"
#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "framework/scope/MonoBase.h"
#include "game/floor/IListenFloorChange.h"

namespace engine {
class Button;
class ComponentFields;
class RectTransform;
namespace skeleton {
class SkeletonGraphic;
class TrackEntry;
}  // namespace skeleton
}  // namespace engine

namespace Marovia {

class FloorUnlockHintUIExecutor;
class FloorUnlockNewUIExecutor;
class GPDownloadUIExecutor;
class IContentPacks;
class SceneViewCtrl;
class ITutorialGuide;

class FloorSelect : public Vosk::MonoBase, public IListenFloorChange {
  SYS_TYPE(FloorSelect, "Marovia.FloorSelect", Vosk::MonoBase)
 public:
  static constexpr float SliderMoveDua = 0.25f;
  static constexpr const char* Lock_AnimName = "kaisuo";

  ~FloorSelect() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> floor1Btn, floor2Btn, floor3Btn, outsideBtn, lowerHoldBtn;
  engine::Ref<engine::RectTransform> sliderImgRect;
  engine::Ref<engine::skeleton::SkeletonGraphic> floor2LockAnim, floor3LockAnim, LHLockAnim;

  void Init();
  // The unlock check chain: lower hold, then deck 2, then deck 3.
  void CheckLowerHoldFloorUnlock();
  void FloorChange(int32_t cur) override;
  engine::RectTransform* Floor1BtnRect() const;

  void OnFloor1BtnClick();
  void OnFloor2BtnClick();
  void OnFloor3BtnClick();
  void OnLowerHoldBtnClick();
  void OnOutsideBtnClick();

  bool IsLockAniming() const { return _lockAniming; }

  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  void RefreshSelectUI(bool anim);
  engine::Task<void> ChangeFloor(int32_t floorId, AssetDeliveryType assetType);
  void TapLockable(int32_t floorId, AssetDeliveryType assetType);
  void CheckFloor2Unlock();
  void CheckFloor3Unlock();
  void ShowFloorUnlockNewUI(int32_t floorId);
  void PlayFloorLockAnim(int32_t floorID);
  void FloorLockAnimComplete();

  SceneViewCtrl* _sceneViewCtrl = nullptr;
  ITutorialGuide* _tutorialManager = nullptr;
  FloorUnlockNewUIExecutor* _unlockNewUI = nullptr;
  IContentPacks* _remoteAssetPackMgr = nullptr;
  GPDownloadUIExecutor* _gpDownloadUI = nullptr;
  FloorUnlockHintUIExecutor* _floorUnlockHint = nullptr;
  std::map<int32_t, engine::Ref<engine::RectTransform>> _floorBtnDic;
  bool _isFloor2Unlock = false;
  bool _isFloor3Unlock = false;
  bool _isLowerHoldUnlock = false;
  bool _lockAniming = false;
  engine::Ref<engine::skeleton::SkeletonGraphic> _curLockSk;
  bool listening_ = false;
};

}  // namespace Marovia
