#pragma once
// The set-sail button: shown at the wharf while no departure is under way, its hook pulsing; a tap
// goes to the HUD. After the first voyage, a minute at the wharf brings a tapping hand onto it
// (never during a tutorial).
#include <functional>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class RectTransform;
class Transform;
}  // namespace engine

namespace Marovia {

class MaroviaSaveModel;
class TutorialHandCtrl;
class ITutorialGuide;

class BeginSailView : public Vosk::MonoBase {
  SYS_TYPE(BeginSailView, "Marovia.BeginSailView", Vosk::MonoBase)
 public:
  static constexpr float HandWait = 60.0f;
  static constexpr float HandAngle = -132.0f;

  ~BeginSailView() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> beginSailBtn;
  engine::Ref<engine::RectTransform> sailBgImg;
  engine::Ref<engine::Transform> hooksImg;
  engine::Ref<TutorialHandCtrl> _tutorialHandCtrl;
  bool IsShowHand = false;

  void Init(std::function<void()> onSailBtnClick);
  void Refresh();
  void SetEnable(bool enable);
  void PlayHandAnima(bool IsShow, bool immediately);
  void ShowOrHideHand(bool isShow);
  engine::RectTransform* SailIconRect() const { return sailBgImg.Get(); }

  bool HandVisible() const;
  bool HandPending() const { return handRoutine_.IsRunning(); }

  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  void OnBeginSailBtnClick();
  void HideHand();
  engine::Routine HandRoutine(float wait);
  std::function<void()> _onSailBtnClick;
  MaroviaSaveModel* _saveModel = nullptr;
  ITutorialGuide* _tutorialManager = nullptr;
  engine::Coroutine handRoutine_;
  bool handReached_ = false;
  engine::SequencePtr hookSeq_;
};

}  // namespace Marovia
