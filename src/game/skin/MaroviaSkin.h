#pragma once
// The ship's hull in its current skin: each skin's template is instantiated once, the first time
// that skin is worn, into the skin's own container, and only the current container shows. The
// foredeck, the side doors and the bow and stern splash follow the skin.
#include <map>
#include <memory>
#include <set>
#include <typeindex>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Task.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;
class OriginalSkinCtrl;
class SpriteMeshRenderer;

class MaroviaSkin : public Vosk::MonoBase {
  SYS_TYPE(MaroviaSkin, "Marovia.MaroviaSkin", Vosk::MonoBase)
 public:
  using SkinType = MaroviaCommon::MaroviaSkinType;
  // Bow splash scale and position, stern splash position.
  struct SplashPlacement {
    engine::Vector3 frontScale, frontPosition, backPosition;
  };
  static SplashPlacement Splash(SkinType skinType);
  static bool ShowsForedeck(SkinType skinType);
  static bool HasHalloweenDoors(SkinType skinType);

  ~MaroviaSkin() override;
  std::type_index LifeScopeType() const override;

  void Init();
  // Applies the skin record's current skin; runs on its own, the task ends once it shows.
  engine::Task<void> SetSkinByType();
  void ShowSkinCon(SkinType skinType);
  void RefreshOriginalSkin();

  OriginalSkinCtrl* GetOriginalSkinCtrl() const { return _originalSkinCtrl.Get(); }
  // The skin whose hull shows (its container active, holding its instance); Lock when none.
  SkinType ShownSkin() const;
  const std::set<SkinType>& SetSkinTypes() const { return _setSkinTypes; }

  engine::Ref<engine::Transform> OriginalCon, XmasCon, AuroraCon, HallowmasCon, FrogCon, hallowmas2024Con;
  engine::Ref<engine::GameObject> foredeckCon;
  std::shared_ptr<engine::Sprite> normalLDoorSp, normalRDoorSp, hallowmasLDoorSp, hallowmasRDoorSp;
  engine::Ref<SpriteMeshRenderer> leftDoor1, rightDoor1, leftDoor2, rightDoor2;
  engine::Ref<engine::Transform> waveFront, waveBack;

 private:
  engine::Task<void> ApplySkin(SkinType skinType);
  void DressSkin(SkinType skinType);

  AssetsManager* _assets = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  std::set<SkinType> _setSkinTypes;
  std::map<SkinType, engine::Ref<engine::Transform>> _skinConDic;
  engine::Ref<OriginalSkinCtrl> _originalSkinCtrl;
};

}  // namespace Marovia
