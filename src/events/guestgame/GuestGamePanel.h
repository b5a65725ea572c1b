#pragma once
// The guest mini-game pop-up: the visitor's head, the order card and the game view of the
// visitor's event type. When the game reports its end the panel waits a second, pays the event
// row's coins, certificates and investment (reason Seek) through one reward pop-up, records the
// type as met, ends the treasure-group event and closes. The close button ends the event without
// paying; the back key (no tutorial running) closes the panel and leaves the event open. While the
// one-second wait runs neither closes, so a finished game pays exactly once.
#include <cstdint>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "events/guestgame/GuestGameTypes.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class EventManager;
class GuestGameManager;
class TutorialHandCtrl;
class Visitor;

// The order card holder: the game's title, the card of the type and the tick.
class GuestGameTargetView : public Vosk::MonoBase {
  SYS_TYPE(GuestGameTargetView, "Marovia.GuestGameTargetView", Vosk::MonoBase)
 public:
  ~GuestGameTargetView() override;
  std::type_index LifeScopeType() const override;

  // The card template of a game type; empty for any other type.
  static std::string TargetPrefabName(SailingEventType type);
  static std::string TitleKey(SailingEventType type);

  void Init(SailingEventType type);
  void Refresh(const sys::Args& args);
  void SetAccomplish(bool accomplished);
  engine::GameObject* TargetObj() const { return _targetObj.Get(); }

  engine::Ref<engine::Text> guestGameName;
  engine::Ref<engine::Transform> targetContent;
  engine::Ref<engine::GameObject> accomplishIcon;

 private:
  engine::Ref<engine::GameObject> _targetObj;
  SailingEventType _eventType = SailingEventType::None;
};

class GuestGamePanel : public CommonPopUpPanel {
  SYS_TYPE(GuestGamePanel, "Marovia.GuestGamePanel", CommonPopUpPanel)
 public:
  static constexpr int32_t GameAccomplishReward = static_cast<int32_t>(GuestGamePanelMsg::GameAccomplishReward);
  static constexpr int32_t RefreshTargetView = static_cast<int32_t>(GuestGamePanelMsg::RefreshTargetView);
  static constexpr int32_t ShowHandTip = static_cast<int32_t>(GuestGamePanelMsg::ShowHandTip);
  static constexpr int32_t ShowIceCreamHandTip = static_cast<int32_t>(GuestGamePanelMsg::ShowIceCreamHandTip);
  static constexpr float RewardDelay = 1.0f;

  ~GuestGamePanel() override;
  void OnStart() override;
  // [SailingEventType, Ref<Visitor>]
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void GetReward(bool isAccomplish);
  void ShowHand(engine::RectTransform* target, bool play);
  // The close button: the treasure event ends, nothing is paid.
  void OnCloseClick();
  // The back key outside a tutorial: the panel closes, the event stays open.
  void EscapeClose();
  // The one-second wait before the payment runs.
  bool IsFinishing() const;
  engine::GameObject* GameView() const { return _gameView.Get(); }
  SailingEventType EventType() const { return eventType; }

  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::Transform> GameContent;
  engine::Ref<engine::GameObject> IceCreamHandTip;
  engine::Ref<GuestGameTargetView> targetView;
  engine::Ref<TutorialHandCtrl> handCtrl;
  engine::Ref<engine::Image> VisitorHead;

 private:
  std::string LockId() const;
  void ClosePanel();
  void PayRewards();
  void BuildGameView();

  SailingEventType eventType = SailingEventType::None;
  engine::Ref<Visitor> _visitor;
  engine::Ref<engine::GameObject> _gameView;
  engine::SequencePtr getSeq;
  bool paused_ = false;
};

}  // namespace Marovia
