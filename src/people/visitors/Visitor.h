/*
 * Ties one animated passenger to its saved info, its config rows and the floor on view. Init with
 * both arguments comes first, since it fills Info, Config and the animation state that the other
 * methods read. ReadFields fills the Ref members from the template, and the code tests them before
 * use because they may be empty. Scripted movements live in sequence members that ResetStatus and
 * OnDestroy kill, so a new long-running sequence needs a place there too.
 */
#pragma once
// A passenger: a person with a saved identity and a role, the table of its animations, the tap
// bubbles of the steps that wait for the player, the event tips of sailing events, emotion
// bubbles, the scripted walks over the wharf and at a port, and the stay time of special roles.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "engine/input/EventInterfaces.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "game/floor/IListenFloorChange.h"
#include "people/persons/Person.h"
#include "people/visitors/VisitorAnimState.h"
#include "people/visitors/states/VisitorFSMMsg.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct RoleCollectionConfig;
struct VisitorConfig;
struct VisitorInfo;
class FindGoodsCDView;
class NewSceneryCDView;
class NumMeshRenderer;
class StrollPoint;
class WhartCtrl;

// How the bubbles grow and shrink.
struct ProgressCurve {
  // ShowDua and HideDua can be set by the template; ReadFields does not touch Curve or HideEase.
  float ShowDua = 0.2f;
  float HideDua = 0.15f;
  // The growth curve; without keys the bubbles grow with an out-back ease.
  engine::AnimationCurve Curve;
  engine::Ease HideEase = engine::Ease::InBack;

  // Works with any tween pointer that has SetEase, and returns its result so that calls can be
  // chained.
  template <class TweenPtr>
  TweenPtr Grow(TweenPtr tween) const {
    return Curve.length() > 0 ? tween->SetEase(Curve) : tween->SetEase(engine::Ease::OutBack);
  }
};

// Floor changes arrive through IListenFloorChange, which FloorManager calls on a plain pointer, so
// the visitor has to be unregistered before it goes.
class Visitor : public Person, public virtual engine::IPointerClickHandler, public IListenFloorChange {
  SYS_TYPE(Visitor, "Marovia.Visitor", Person)
 public:
  static constexpr float WalkInWharfSpeed = 2.8f;
  static constexpr float PortWalkSpeed = 0.7f;
  static constexpr float StandExpressionConY = 0.8f;
  static constexpr float ExpressioShowDua = 0.3f;
  static constexpr float ExpressionAnimStay = 2.0f;
  static constexpr int32_t LineUpExpressionPro = 10;
  static constexpr int32_t WalkExpressionPro = 20;
  static constexpr int32_t LeaveExpressionPro = 100;
  static constexpr int32_t StrollIdleExpressionPro = 20;
  static constexpr float WharfDepth = -26.0f;
  static const engine::Vector3 DefaultMosaicPos;

  Visitor();
  ~Visitor() override;

  // Set in the template.
  engine::Ref<engine::GameObject> expressionCon;
  engine::Ref<engine::skeleton::SkeletonAnimation> expressionIconSk;
  engine::Ref<engine::GameObject> mosaic, saunaMosaic;
  engine::Ref<engine::GameObject> manualCon;
  engine::Ref<engine::GameObject> orderBox, payBox, enterBuildingBox;
  engine::Ref<engine::GameObject> lv1Circle, lv2Circle, lv3Circle, lv4Circle;
  ProgressCurve progressCurve;
  engine::Ref<NumMeshRenderer> payCoinText;
  engine::Ref<engine::Transform> coinPoint, tutOrderPoint, tutPayPoint, TimeOutPoint;
  engine::Ref<engine::GameObject> eventTipBtn;
  engine::Ref<engine::Text> EventTipTitleText;
  engine::Ref<engine::RectTransform> EventTipBG;
  engine::Ref<engine::GameObject> NewSceneryCDViewBtn;
  engine::Ref<NewSceneryCDView> newSceneryCDView;
  engine::Ref<FindGoodsCDView> findGoodsCdView;
  engine::Ref<engine::GameObject> fourStarAnima, threeStarAnima;

  // Shared with whoever passed it to Init. While it is null, nothing is saved and the stay time
  // never runs out.
  std::shared_ptr<VisitorInfo> Info;
  // Borrowed from AssetsManager and not owned. Null when Init had no assets or no info.
  const VisitorConfig* Config = nullptr;
  // May be null even when Config is set; the level then counts as 0.
  const RoleCollectionConfig* RoleConfig = nullptr;
  // Makes ChangePlayerAnimation use the cinema walks; standing animations are not affected.
  bool IsWatchAFilm = false;
  bool IsFirstScenery = true;
  std::function<void()> visitorTipAction;

  // ---- set-up ----
  void Init(std::shared_ptr<PersonData>) override {}
  // This is the overload that does the work. The one-argument override above is empty, so calling
  // Init through a Person with data alone sets nothing up.
  void Init(std::shared_ptr<PersonData> data, std::shared_ptr<VisitorInfo> info);
  void SetupAnimConfig() override;
  void SaveInfo();
  // Changes the visitor's own floor and then its visibility; FloorChange handles a change of the
  // floor on view.
  void SetFloor(int32_t floor);
  void FloorChange(int32_t cur) override;
  // Passing true also ends floor and update listening. A later Init registers for floors again.
  void ResetStatus(bool readyOutShip);

  // ---- animation ----
  using Person::PlayAnimation;
  // The using line above keeps Person's overloads callable; declaring the name here would
  // otherwise hide them.
  void PlayAnimation(VisitorAnimState state, bool filpX, bool loop);
  // There is one callback slot, so a second call that starts an animation replaces a callback
  // still waiting.
  void PlayAnimationWithCb(VisitorAnimState state, bool filpX, bool loop, std::function<void()> aniCb);
  void ChangePlayerAnimation(PersonDir dir) override;
  void ChangeCamelAnimation(PersonDir dir);
  void PlayIdleAnimation(PersonDir dir);
  // The two overloads differ: this one forces a stand facing the given way, the one without
  // arguments only ends a walk.
  void StopAnimation(PersonDir dir) override;
  void StopAnimation();
  static const std::string& GetAnimationWithState(VisitorAnimState state) { return VisitorAnimName(state); }
  // None after a stop, even though a stand is playing, so it does not tell what is on screen.
  VisitorAnimState CurPlayerState() const { return _curPlayerState; }
  VisitorAnimState PrePlayerState() const { return _prePlayerState; }

  // ---- bubbles ----
  void ShowManualCon(VisitorManualType manualType, bool hadCashier, int32_t payCoin);
  void HideManualCon(bool anim);
  void HidePayBox();
  void OnManualClick(VisitorManualType manualType);
  void OnPointerClick(engine::PointerEventData& eventData) override;
  engine::Vector3 CoinScreenPointPos() const;
  VisitorManualType ManualType() const { return _visitorManualType; }

  // ---- event tips ----
  void ShowEventTip(SailingEventType sailingEventType, std::function<void()> aciton, bool isShowTip,
                    const std::string& titleText);
  void HideEventTip();
  void EventTipBtnClick();
  void PlaySceneryEventCD();
  void NewSceneryViewClick();
  SailingEventType EventType() const { return _sailingEventType; }

  // ---- emotions ----
  void ShowLineUpExpression();
  void ShowWalkExpression();
  void ShowLeaveExpression();
  void ShowStrollIdleExpression();
  void ShowQiPao_gangaExpression();
  void ShowQiPao_kaixinExpression();
  void ShowExpressionAnim(const std::string& name);
  void HideExpressionAnim();

  // ---- wharf and port walks ----
  void IntoShipWalk(WhartCtrl* whartCtrl, const std::vector<StrollPoint*>& points, int32_t index,
                    std::function<void()> onComplete);
  void ExitShipWalk(WhartCtrl* whartCtrl, const std::vector<StrollPoint*>& points, int32_t index,
                    std::function<void()> onOutShip, std::function<void()> onComplete);
  void PortVisitorWalk(engine::Transform* walkPoint, const std::vector<StrollPoint*>& points, int32_t index,
                       std::function<void()> onComplete);
  // Stops the port walk where the visitor is.
  void StopPortWalk() { KillSeq(_portWalkSeq); }

  // ---- other display ----
  void ShowMosaic(bool isShow, engine::Vector3 locPos, float scale);
  void SetVisitorSaunaState(VisitorSaunaSate state);
  void HideShadow(bool hide) override;
  void VisitorFocusStarAnima(int32_t starNum);

  // ---- stay time ----
  bool IsStayTimeOut() const;
  void OnVisitorDurationUpdate(float addTime) override;

  void ReadFields(const engine::ComponentFields& f);

 protected:
  void OnDestroy() override;

 private:
  void ShowExpressionByPro(int32_t pro, const std::vector<std::string>& names);
  void AnimateBox(engine::GameObject* box);
  static void KillSeq(std::shared_ptr<engine::Sequence>& seq);
  // Returns one of the template's circles, or null if the template has none set for that level.
  engine::GameObject* CircleOfLevel(int32_t level) const;

  // The last animation started by PlayAnimation. It must go back to None whenever the track is
  // changed by other means, or the next request may be dropped as a repeat.
  VisitorAnimState _curPlayerState = VisitorAnimState::None;
  // Follows the current state while animations play, and after a stop holds the stand or the walk,
  // depending on the overload used.
  VisitorAnimState _prePlayerState = VisitorAnimState::None;
  // True when the role type is in the built-in special list. This is a separate test from
  // Config->IsSpecial, which governs the stay time.
  bool _isSpecialRole = false;
  // Points to one of the four level circles, or is empty for ordinary roles.
  engine::Ref<engine::GameObject> _circleObj;
  VisitorManualType _visitorManualType = VisitorManualType::None;
  SailingEventType _sailingEventType = SailingEventType::None;
  // The scale of manualCon as read at Init, so the bubble has to be at its normal size by then.
  engine::Vector3 _manualConOriScale{1.0f, 1.0f, 1.0f};
  // Matches the registration with FloorManager, and has to change together with it.
  bool _listeningFloor = false;
  // OnDestroy kills all six; ResetStatus itself kills only the walk-in, bubble and expression
  // ones.
  std::shared_ptr<engine::Sequence> _walkInSeq, _walkOutSeq, _portWalkSeq, _bubbleBtnSeq, _eventBtnSeq, _expressionSeq;
  // A single tween rather than a sequence, so KillSeq does not fit and OnDestroy kills it
  // separately.
  engine::TweenerPtr _manualConTween;
  std::function<void()> _completeAction;
};

}  // namespace Marovia
