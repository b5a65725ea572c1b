#pragma once
// Two small components of the activity screens, both of the activity scope:
// - ActivityRemainTimeBtn shows how long the activity still runs (refreshed once a second), or
//   that it has finished;
// - ActivityDiamondBtn shows the player's diamonds, rolls the number on an animated change (0.5 s
//   late, over 0.4 s) and, when taps are enabled, opens the shop at diamonds. It holds at most one
//   subscription to the diamond change events, however often it is set up.
#include <functional>
#include <memory>
#include <typeindex>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class CommonModuleManager;
struct ActivityDetailSaveData;

class ActivityRemainTimeBtn : public Vosk::MonoBase {
  SYS_TYPE(ActivityRemainTimeBtn, "Marovia.ActivityRemainTimeBtn", Vosk::MonoBase)
 public:
  ~ActivityRemainTimeBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> timeText, finishedText;

  void Init(std::shared_ptr<ActivityDetailSaveData> activityData);
  void RefreshTimeText();
  void Update() override;

  static void DeclareFields(engine::FieldList<ActivityRemainTimeBtn>& f);

 private:
  std::shared_ptr<ActivityDetailSaveData> _activityData;
  CommonModuleManager* _commonModule = nullptr;
  bool _ready = false;
  float _timer = 0.0f;
};

class ActivityDiamondBtn : public Vosk::MonoBase {
  SYS_TYPE(ActivityDiamondBtn, "Marovia.ActivityDiamondBtn", Vosk::MonoBase)
 public:
  static constexpr float RollDelay = 0.5f;
  static constexpr float RollDuration = 0.4f;

  ~ActivityDiamondBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> diamondText;
  engine::Ref<engine::Button> diamondBtn;
  engine::Ref<engine::Transform> GasIconTween;

  void Init(std::function<void()> action, bool isClick);
  void RefreshUI(MaroviaCommon::PropertyChange change, bool anim);
  void DiamondConAnimation();
  engine::Transform* GetGasIconTween() const { return GasIconTween.Get(); }
  void OnDisable() override;

  int32_t InitDiamondNum = 0;

  static void DeclareFields(engine::FieldList<ActivityDiamondBtn>& f);

 private:
  int32_t PlayerDiamonds() const;
  void WriteNumber(int32_t value);

  CommonModuleManager* _moduleManager = nullptr;
  engine::TweenerPtr animaDiamond;
};

}  // namespace Marovia
