/*
 * Drives what floats above a visitor: the order, pay and consult boxes, the event tip with its
 * scenery countdown, and the emotion bubbles. ShowManualCon stores the manual type, and a later
 * click goes through OnPointerClick to OnManualClick, which swaps the box for the work progress
 * and sends a message to the visitor's state machine. ShowEventTip likewise stores the event that
 * EventTipBtnClick and PlaySceneryEventCD act on later. Tweens are kept in members so that a new
 * show or hide can kill the one before it, and their callbacks hold Ref handles.
 */
#include "people/visitors/Visitor.h"
#include "data/services/MainPanelMsg.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "people/visitors/VisitorParts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/audio/AudioManager.h"
#include "common/bignum/BigNum.h"
#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/random/Random.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/templates/ComponentFields.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/guestgame/GuestGameUIExecutor.h"
#include "events/panels/FindGoodsExecutor.h"
#include "events/panels/NewSceneryTwoExecutor.h"
#include "events/panels/NewSpecialSceneryExecutor.h"
#include "events/panels/OpenTreasurePanelExecutor.h"
#include "events/panels/VisitorTipEventExecutor.h"
#include "data/services/IVoyageEvents.h"
#include "game/floor/FloorManager.h"
#include "game/ship/WhartCtrl.h"
#include "framework/scope/ScopeService.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/text/Formatter.h"
#include "ui/deck/NewSceneryCDView.h"
#include "ui/deck/WorkProgressView.h"
#include "ui/hud/common/NumMeshRenderer.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "utility/button/GlobalClickedUtils.h"
#include "framework/scope/ILifeScope.h"
#include "engine/tween/Sequence.h"
#include "engine/math/Vector3.h"

namespace Marovia {

namespace {
// The names must exist as animations in the expressionIconSk skeleton, since ShowExpressionAnim
// logs an error and shows nothing for an unknown one.
const std::vector<std::string> kLineUpExpressions{"qipao_shengqi"};
const std::vector<std::string> kWalkExpressions{"qipao_yanjing", "qipao_kaixin"};
const std::vector<std::string> kLeaveExpressions{"qipao_kaixin", "qipao_tanqi"};
const std::vector<std::string> kStrollIdleExpressions{"qipao_yiwen"};
}  // namespace

// ---- bubbles ----

void Visitor::ShowManualCon(VisitorManualType manualType, bool hadCashier, int32_t payCoin) {
  // Stored even when there is no container, because OnPointerClick reads it to tell what a click
  // on the order or consult box stands for.
  _visitorManualType = manualType;
  engine::GameObject* con = manualCon.Get();
  if (!con) return;
  // A hide still running would go on shrinking the container and switch it off at its end.
  if (_manualConTween) _manualConTween->Kill();
  con->SetActive(true);
  con->transform()->SetLocalScale(engine::Vector3::zero);
  _manualConTween = progressCurve.Grow(engine::TweenScale(con->transform(), _manualConOriScale, progressCurve.ShowDua));
  // AnimateBox leaves a clicked box at scale 0, so the boxes go back to full size before being
  // shown again.
  for (auto* box : {&orderBox, &payBox, &enterBuildingBox})
    if (engine::GameObject* b = box->Get()) b->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  // One box serves both order types; the stored manual type tells them apart on the click.
  SetActive(orderBox, manualType == VisitorManualType::Order || manualType == VisitorManualType::OrderPubDrink);
  SetActive(enterBuildingBox, manualType == VisitorManualType::Consult);
  // With 0 or less the text keeps its previous amount.
  if (payCoin > 0)
    if (NumMeshRenderer* coin = payCoinText.Get()) coin->SetText(sys::Format("{0}", BigNum(payCoin).ToString()));
  HideProgress(false);
  // With a cashier the container still opens for Pay, but without the box there is nothing to
  // click and the progress gets no coin amount.
  const bool showPay = manualType == VisitorManualType::Pay && !hadCashier;
  SetActive(payBox, showPay);
  if (showPay && WorkProgressView.Get()) SetProgressCoin(payCoin);
}

void Visitor::HideManualCon(bool anim) {
  engine::GameObject* con = manualCon.Get();
  if (_manualConTween) _manualConTween->Kill();
  _manualConTween.reset();
  if (!con) return;
  // The immediate way leaves the scale as it is; ShowManualCon starts again from zero anyway.
  if (!anim) {
    con->SetActive(false);
    return;
  }
  // The container may be destroyed while the tween runs, so the callback asks the handle again
  // instead of keeping the raw pointer.
  engine::Ref<engine::GameObject> conRef(con);
  _manualConTween = engine::TweenScale(con->transform(), 0.0f, progressCurve.HideDua)
                        ->SetEase(progressCurve.HideEase)
                        ->OnComplete([conRef] {
                          if (engine::GameObject* c = conRef.Get()) c->SetActive(false);
                        });
}

void Visitor::HidePayBox() { SetActive(payBox, false); }

void Visitor::AnimateBox(engine::GameObject* box) {
  // Shrinks the box for 0.1 s and then switches it off, while the work progress already appears at
  // 0.03 s, so the two overlap for 0.07 s. Without a box the sequence holds just the progress
  // callback.
  KillSeq(_bubbleBtnSeq);
  engine::Ref<Visitor> self(this);
  _bubbleBtnSeq = engine::Tweens::Sequence();
  if (box) {
    engine::Ref<engine::GameObject> boxRef(box);
    _bubbleBtnSeq->Append(engine::TweenScale(box->transform(), 0.0f, 0.1f));
    _bubbleBtnSeq->AppendCallback([boxRef] {
      if (engine::GameObject* b = boxRef.Get()) b->SetActive(false);
    });
  }
  _bubbleBtnSeq->InsertCallback(0.03f, [self] {
    if (Visitor* v = self.Get()) v->ShowWorkProgress(true);
  });
}

// Each handled type picks three things that belong together: the box to remove, the operation
// shown by the progress view and the message for the state machine. A new manual type needs its
// own case, as the default leaves without sending anything.
void Visitor::OnManualClick(VisitorManualType manualType) {
  OperationType op = OperationType::None;
  VisitorFSMMsg msg{};
  switch (manualType) {
    case VisitorManualType::Order:
      AnimateBox(orderBox.Get());
      op = OperationType::Order;
      msg = VisitorFSMMsg::OrderProgress;
      break;
    case VisitorManualType::Pay:
      AnimateBox(payBox.Get());
      op = OperationType::Pay;
      msg = VisitorFSMMsg::PayProgress;
      break;
    // The pub drink skips the shrink: its box goes at once and the progress is requested in the
    // same call.
    case VisitorManualType::OrderPubDrink:
      SetActive(orderBox, false);
      ShowWorkProgress(false);
      op = OperationType::Order;
      msg = VisitorFSMMsg::PubOrderProgress;
      break;
    case VisitorManualType::Consult:
      AnimateBox(enterBuildingBox.Get());
      op = OperationType::Consult;
      msg = VisitorFSMMsg::ConsultProgress;
      break;
    default:
      return;
  }
  // The view gets its operation before the message goes out, so the state that reacts to the
  // message finds it set.
  if (auto* view = WorkProgressView.Get()) view->SetOperationType(op);
  SendToMachine(static_cast<int32_t>(msg), {});
}

void Visitor::OnPointerClick(engine::PointerEventData& eventData) {
  // The object under the initial press wins; the one under the pointer now is used when the press
  // hit nothing.
  engine::GameObject* hit = eventData.pointerPressRaycast.gameObject.Get();
  if (!hit) hit = eventData.pointerCurrentRaycast.gameObject.Get();
  if (!hit) return;
  // The event tip and the scenery countdown are buttons of their own.
  if (hit == eventTipBtn.Get()) {
    EventTipBtnClick();
    return;
  }
  if (hit == NewSceneryCDViewBtn.Get()) {
    NewSceneryViewClick();
    return;
  }
  // Placed after the event tip and the countdown, so those two buttons answer without this check,
  // and without the vibration and sound below.
  if (!Utility::GlobalClickedUtils::AllowClicked()) return;
  // The order box can mean Order or OrderPubDrink, so the stored type is passed on, while the pay
  // box has one meaning and names it directly.
  if (hit == orderBox.Get() || hit == enterBuildingBox.Get()) {
    OnManualClick(_visitorManualType);
  } else if (hit == payBox.Get()) {
    OnManualClick(VisitorManualType::Pay);
  } else {
    return;
  }
  UserManager::TapVibration(10);
  AudioManager::PlayOnce("se_Click");
}

engine::Vector3 Visitor::CoinScreenPointPos() const {
  // The visitor's own transform stands in for a missing coinPoint. Without a main camera the
  // result is the world position, not converted to the screen.
  engine::Camera* cam = engine::Camera::main();
  engine::Transform* p = coinPoint.Get() ? coinPoint.Get() : transform();
  return cam ? cam->WorldToScreenPoint(p->position()) : p->position();
}

// ---- event tips ----

void Visitor::ShowEventTip(SailingEventType sailingEventType, std::function<void()> aciton, bool isShowTip,
                           const std::string& titleText) {
  // The action, the event and IsFirstScenery are stored before isShowTip is looked at, so a call
  // without a visible tip still prepares what the later clicks use.
  KillSeq(_eventBtnSeq);
  visitorTipAction = std::move(aciton);
  _sailingEventType = sailingEventType;
  IsFirstScenery = true;
  SetActive(orderBox, false);
  if (!isShowTip) return;
  // The width is measured after the new title is set, and the background adds a fixed 0.73: a
  // title 2.0 wide gets a background of 2.73.
  if (engine::Text* title = EventTipTitleText.Get()) {
    title->SetText(titleText);
    if (engine::RectTransform* bg = EventTipBG.Get())
      bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, title->preferredWidth() + 0.73f);
  }
  if (engine::GameObject* btn = eventTipBtn.Get()) {
    btn->SetActive(true);
    // The button pops up from 0.3 to full size instead of growing from nothing.
    btn->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    _eventBtnSeq = engine::Tweens::Sequence();
    _eventBtnSeq->Append(engine::TweenScale(btn->transform(), 1.0f, 0.3f));
  }
}

void Visitor::HideEventTip() { SetActive(eventTipBtn, false); }

void Visitor::EventTipBtnClick() {
  // The container comes back even when no event is set, which is why this stands before the check
  // for None.
  SetActive(manualCon, true);
  if (_sailingEventType == SailingEventType::None) return;
  Vosk::ILifeScope* scope = ThisScope();
  AssetsManager* assets = _assetsManager ? _assetsManager : Vosk::Service<AssetsManager>(scope);
  IVoyageEvents* events = _eventManager ? _eventManager : IVoyageEvents::In(scope);
  // The first argument is a null pointer that carries just the executor's type; it is never
  // dereferenced. An executor that the scope lacks is skipped.
  auto show = [scope](auto* typeTag, sys::Args args) {
    using Exec = std::remove_pointer_t<decltype(typeTag)>;
    if (Exec* e = scope ? scope->Get<Exec>(false) : nullptr) e->Show(args);
  };
  const engine::Ref<Visitor> self(this);
  const auto type = _sailingEventType;
  const EventControlGroup* group = assets ? assets->Collections().EventDetailGroupDic.Find(type) : nullptr;
  // Groups come before the number range below, so an event in the FindTreasure group ends here
  // whatever its number. The tip button is left showing on this path.
  if (group && *group == EventControlGroup::FindTreasure) {
    if (events) events->TreasureHadOperation();
    // A group can be found only through assets, so assets is not null here.
    const EventControlDetail* row = assets->GetEventControlDetail(type);
    if (row && row->GuestGameType == GuestGameType::GuestGame)
      show(static_cast<GuestGameUIExecutor*>(nullptr), sys::Args{std::any(type), std::any(self)});
    else if (type == SailingEventType::Treasure)
      show(static_cast<OpenTreasurePanelExecutor*>(nullptr), sys::Args{std::any(true)});
    else
      show(static_cast<FindGoodsExecutor*>(nullptr), sys::Args{std::any(self), std::any(type), std::any(true)});
    return;
  }
  const auto t = static_cast<int32_t>(type);
  // This relies on the enum's order: every value from Hot_Air_Balloon to Dolphin is treated as
  // special scenery, including one inserted between them later.
  if (t >= static_cast<int32_t>(SailingEventType::Hot_Air_Balloon) && t <= static_cast<int32_t>(SailingEventType::Dolphin)) {
    if (events) events->SceneryEventOperation();
    show(static_cast<NewSpecialSceneryExecutor*>(nullptr), sys::Args{std::any(self), std::any(type)});
    HideEventTip();
  } else if (type == SailingEventType::Tip_1 || type == SailingEventType::Tip_2 || type == SailingEventType::Tip_3 ||
             type == SailingEventType::Tip_4 || type == SailingEventType::Tip_4_1) {
    if (events) events->VisitorTipEventOperation();
    show(static_cast<VisitorTipEventExecutor*>(nullptr), sys::Args{std::any(self), std::any(type), std::any(visitorTipAction)});
  }
}

void Visitor::PlaySceneryEventCD() {
  // From now on a click on the countdown opens the scenery panel instead of the toast; this holds
  // even without a countdown view.
  IsFirstScenery = false;
  NewSceneryCDView* view = newSceneryCDView.Get();
  if (!view) return;
  view->Init(_sailingEventType, false);
  const engine::Ref<Visitor> self(this);
  // The type is copied because ShowEventTip may replace _sailingEventType before the countdown
  // ends, and the end must report the event it was started for.
  const SailingEventType type = _sailingEventType;
  view->SetCD(
      [self, type] {
        Visitor* v = self.Get();
        if (!v) return;
        // The visitor and its services are looked up when the countdown ends, not when it starts,
        // as either may be gone by then.
        Vosk::ILifeScope* scope = v->ThisScope();
        IVoyageEvents* events = v->_eventManager ? v->_eventManager : IVoyageEvents::In(scope);
        AssetsManager* assets = v->_assetsManager ? v->_assetsManager : Vosk::Service<AssetsManager>(scope);
        if (events) events->CloseCurEvent();
        if (v->TrackManager && assets)
          if (const EventControlDetail* row = assets->GetEventControlDetail(type)) v->TrackManager->SpecialEventIncomplete(row->Id);
        if (NewSceneryCDView* cd = v->newSceneryCDView.Get()) cd->HideView();
      },
      true);
  // Sent as the countdown starts, not from its end callback.
  Vosk::UIExecutor* hud = MainUIExecutor ? MainUIExecutor : MainPanelIn(ThisScope());
  Send(hud, MainPanelMsg::ShowEventBtn, static_cast<int32_t>(EventControlGroup::SailingEvent), true, true);
}

void Visitor::NewSceneryViewClick() {
  Vosk::ILifeScope* scope = ThisScope();
  // Until PlaySceneryEventCD has run, a click gives just a hint; a missing translation shows the
  // text key itself.
  if (IsFirstScenery) {
    if (auto* toast = scope ? scope->Get<ToastUIExecutor>(false) : nullptr)
      toast->Show(sys::Args{std::any(StagioSDK::I18n::Instance().GetTextOrNull("Event_des_destination").value_or("Event_des_destination"))});
    return;
  }
  if (NewSceneryCDView* cd = newSceneryCDView.Get()) cd->HideView();
  if (auto* e = scope ? scope->Get<NewSceneryTwoExecutor>(false) : nullptr)
    e->Show(sys::Args{std::any(engine::Ref<Visitor>(this)), std::any(_sailingEventType)});
}

// ---- emotions ----

void Visitor::ShowExpressionByPro(int32_t pro, const std::vector<std::string>& names) {
  // The roll comes first, so a failed one leaves a bubble already on screen untouched. The index
  // needs Range to leave out its upper bound: two names allow 0 and 1.
  if (names.empty() || !Utils::JudgeProbability(pro)) return;
  const auto i = names.size() == 1 ? 0 : static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(names.size())));
  ShowExpressionAnim(names[i]);
}

void Visitor::ShowLineUpExpression() { ShowExpressionByPro(LineUpExpressionPro, kLineUpExpressions); }
void Visitor::ShowWalkExpression() { ShowExpressionByPro(WalkExpressionPro, kWalkExpressions); }
void Visitor::ShowLeaveExpression() { ShowExpressionByPro(LeaveExpressionPro, kLeaveExpressions); }
void Visitor::ShowStrollIdleExpression() { ShowExpressionByPro(StrollIdleExpressionPro, kStrollIdleExpressions); }
// These two skip the roll and show their bubble on each call.
void Visitor::ShowQiPao_gangaExpression() { ShowExpressionAnim("qipao_ganga"); }
void Visitor::ShowQiPao_kaixinExpression() { ShowExpressionAnim("qipao_kaixin"); }

void Visitor::ShowExpressionAnim(const std::string& name) {
  engine::skeleton::SkeletonAnimation* sk = expressionIconSk.Get();
  engine::GameObject* con = expressionCon.Get();
  // A missing skeleton is logged the same way as a missing animation, and both leave the current
  // bubble as it is.
  if (!sk || !sk->HasAnimation(name)) {
    engine::Debug::LogError("ShowExpressionAnim " + name + " 不存在!");
    return;
  }
  if (!con) return;
  engine::Vector3 p = con->transform()->localPosition();
  con->transform()->SetLocalPosition({p.x, StandExpressionConY, p.z});
  // Looped, so the icon keeps moving for as long as the bubble stays up.
  if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, name, true);
  // The earlier bubble's sequence would otherwise shrink and switch off the container in the
  // middle of the new one.
  KillSeq(_expressionSeq);
  con->SetActive(true);
  con->transform()->SetLocalScale(engine::Vector3::zero);
  engine::Ref<engine::GameObject> conRef(con);
  _expressionSeq = engine::Tweens::Sequence();
  // The bubble lasts twice ExpressioShowDua plus ExpressionAnimStay, since growing and shrinking
  // take the same time.
  _expressionSeq->Append(progressCurve.Grow(engine::TweenScale(con->transform(), 1.0f, ExpressioShowDua)));
  _expressionSeq->AppendInterval(ExpressionAnimStay);
  _expressionSeq->Append(progressCurve.Grow(engine::TweenScale(con->transform(), 0.0f, ExpressioShowDua)));
  _expressionSeq->AppendCallback([conRef] {
    if (engine::GameObject* c = conRef.Get()) c->SetActive(false);
  });
}

void Visitor::HideExpressionAnim() {
  engine::GameObject* con = expressionCon.Get();
  if (!con || !con->activeSelf()) return;
  // Ends the stay early: the shrink starts from whatever scale the bubble has now, and the old
  // sequence no longer competes for it.
  KillSeq(_expressionSeq);
  engine::Ref<engine::GameObject> conRef(con);
  _expressionSeq = engine::Tweens::Sequence();
  _expressionSeq->Append(engine::TweenScale(con->transform(), 0.0f, 0.3f));
  _expressionSeq->AppendCallback([conRef] {
    if (engine::GameObject* c = conRef.Get()) c->SetActive(false);
  });
}

}  // namespace Marovia
