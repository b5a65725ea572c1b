#include "people/visitors/Visitor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/audio/AudioManager.h"
#include "common/bignum/BigNum.h"
#include "common/i18n/I18n.h"
#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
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
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventExecutors.h"
#include "events/EventManager.h"
#include "game/floor/FloorManager.h"
#include "game/floor/StrollPoint.h"
#include "game/ship/WhartCtrl.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/core/Exceptions.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"
#include "ui/deck/FindGoodsCDView.h"
#include "ui/deck/NewSceneryCDView.h"
#include "ui/deck/WorkProgressView.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/common/NumMeshRenderer.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "utility/button/GlobalClickedUtils.h"

namespace Marovia {

using A = VisitorAnimState;

namespace {
const std::vector<std::string> kLineUpExpressions{"qipao_shengqi"};
const std::vector<std::string> kWalkExpressions{"qipao_yanjing", "qipao_kaixin"};
const std::vector<std::string> kLeaveExpressions{"qipao_kaixin", "qipao_tanqi"};
const std::vector<std::string> kStrollIdleExpressions{"qipao_yiwen"};

bool IsWalk(A s) { return s == A::Back_walk || s == A::Back_walk_cinema || s == A::Front_walk || s == A::Front_walk_cinema; }
A StandOf(A walk) { return (walk == A::Back_walk || walk == A::Back_walk_cinema) ? A::Back_idle : A::Front_idle; }
bool IsUp(PersonDir d) { return d == PersonDir::LeftUp || d == PersonDir::RigthUp; }
bool IsDown(PersonDir d) { return d == PersonDir::LeftDown || d == PersonDir::RigthDown; }
bool IsLeft(PersonDir d) { return d == PersonDir::LeftUp || d == PersonDir::LeftDown; }

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// The points' positions in `space`, at depth z.
std::vector<engine::Vector3> LocalPoints(engine::Transform* space, const std::vector<StrollPoint*>& points, float z) {
  std::vector<engine::Vector3> out;
  out.reserve(points.size());
  for (StrollPoint* p : points) {
    engine::Vector3 v = space ? space->InverseTransformPoint(p->transform()->position()) : p->transform()->position();
    v.z = z;
    out.push_back(v);
  }
  return out;
}

// The path length without its first segment.
float LengthAfterFirst(const std::vector<engine::Vector3>& pts) {
  float d = 0.0f;
  for (size_t i = 2; i < pts.size(); ++i) d += engine::Vector3::Distance(pts[i - 1], pts[i]);
  return d;
}
}  // namespace

const engine::Vector3 Visitor::DefaultMosaicPos{-0.005f, -0.012f, -0.000004f};

Visitor::Visitor() = default;
Visitor::~Visitor() = default;

void Visitor::KillSeq(std::shared_ptr<engine::Sequence>& seq) {
  if (seq) seq->Kill();
  seq.reset();
}

// ---- set-up ----

void Visitor::Init(std::shared_ptr<PersonData> data, std::shared_ptr<VisitorInfo> info) {
  Person::Init(data);
  Info = std::move(info);
  AssetsManager* assets = _assetsManager ? _assetsManager : MaroviaManager::I().AssetsManager_;
  Config = nullptr;
  RoleConfig = nullptr;
  if (assets && Info) {
    Config = &assets->GetVisitorConfig(Info->RoleType);
    RoleConfig = assets->GetRoleCollectionConfig(Info->RoleType);
  }
  if (engine::skeleton::SkeletonAnimation* sk = PersonSk.Get()) {
    if (sk->skeletonDataAsset()) sk->ClearState();
    if (Config) sk->SetSkeletonDataAsset(VisitorManager::I().GetVisitorSkData(*Config));
    sk->Initialize(true);
  }
  _curPlayerState = _prePlayerState = A::None;
  SetupAnimConfig();
  for (auto* c : {&lv1Circle, &lv2Circle, &lv3Circle, &lv4Circle, &fourStarAnima, &threeStarAnima}) SetActive(*c, false);
  _circleObj = nullptr;
  if (engine::GameObject* con = manualCon.Get()) _manualConOriScale = con->transform()->localScale();
  if (Data) {
    _isSpecialRole = false;
    if (assets && Info) {
      const auto& specials = assets->SpecialRoleTypes;
      _isSpecialRole = std::find(specials.begin(), specials.end(), Info->RoleType) != specials.end();
    }
    if (_isSpecialRole) {
      _circleObj = CircleOfLevel(RoleConfig ? RoleConfig->Level : 0);
      SetActive(_circleObj, true);
    }
    if (!_listeningFloor) FloorManager::ListenFloorChange(this);
    _listeningFloor = true;
    FloorChange(FloorManager::CurFloorId());
  }
  if (auto* view = WorkProgressView.Get())
    view->Init(manualCon.Get() ? manualCon->transform() : nullptr, OperationType::None, nullptr);
}

engine::GameObject* Visitor::CircleOfLevel(int32_t level) const {
  switch (level) {
    case 4: return lv4Circle.Get();
    case 3: return lv3Circle.Get();
    case 2: return lv2Circle.Get();
    default: return lv1Circle.Get();
  }
}

// The walk-to-stand table and the emotion lists are fixed tables of this file.
void Visitor::SetupAnimConfig() {}

void Visitor::SaveInfo() {
  MaroviaSaveModel* save = _saveModel ? _saveModel : MaroviaManager::I().SaveModel;
  if (save && Info) save->SaveVisitorInfo(Info);
}

void Visitor::SetFloor(int32_t floor) {
  if (Data) Data->Floor = floor;
  FloorChange(FloorManager::CurFloorId());
}

void Visitor::FloorChange(int32_t cur) { ShowContent(Data && Data->Floor == cur); }

void Visitor::ResetStatus(bool readyOutShip) {
  KillSeq(_walkInSeq);
  KillSeq(_bubbleBtnSeq);
  Leave();
  StopAnimation(PersonDir::None);
  CancelFsmDelay();
  ShowProgressCon(false);
  if (Data) Data->ExitBuilding();
  SetFSM(nullptr, nullptr);
  RotateAnimCon(0.0f);
  ShowMosaic(false, engine::Vector3::zero, 0.54f);
  HideShadow(false);
  ShowPlayer(true);
  HideManualCon(false);
  HideEventTip();
  KillSeq(_expressionSeq);
  SetActive(expressionCon, false);
  if (readyOutShip) {
    ShowContent(true);
    if (_listeningFloor) FloorManager::RemoveListenFloorChange(this);
    _listeningFloor = false;
    VisitorManager::I().RemoveListenUpdate(this);
  }
}

void Visitor::OnDestroy() {
  if (_listeningFloor) FloorManager::RemoveListenFloorChange(this);
  _listeningFloor = false;
  for (auto* s : {&_walkInSeq, &_walkOutSeq, &_portWalkSeq, &_bubbleBtnSeq, &_eventBtnSeq, &_expressionSeq}) KillSeq(*s);
  if (_manualConTween) _manualConTween->Kill();
  Person::OnDestroy();
}

// ---- animation ----

void Visitor::PlayAnimation(A state, bool filpX, bool loop) {
  FlipX(filpX);
  if (state == _curPlayerState) return;
  engine::skeleton::SkeletonAnimation* sk = PersonSk.Get();
  const std::string& name = VisitorAnimName(state);
  if (!sk || !sk->AnimationState() || name.empty() || !sk->HasAnimation(name)) return;
  sk->AnimationState()->SetAnimation(0, name, loop);
  _curPlayerState = state;
  _prePlayerState = state;
}

void Visitor::PlayAnimationWithCb(A state, bool filpX, bool loop, std::function<void()> aniCb) {
  FlipX(filpX);
  if (state == _curPlayerState) return;
  engine::skeleton::SkeletonAnimation* sk = PersonSk.Get();
  const std::string& name = VisitorAnimName(state);
  if (!sk || !sk->AnimationState() || name.empty() || !sk->HasAnimation(name)) return;
  auto entry = sk->AnimationState()->SetAnimation(0, name, loop);
  _curPlayerState = state;
  _prePlayerState = state;
  _completeAction = std::move(aniCb);
  if (!entry) return;
  engine::Ref<Visitor> self(this);
  auto fired = std::make_shared<bool>(false);
  entry->Complete.Add([self, fired](engine::skeleton::TrackEntry*) {
    Visitor* v = self.Get();
    if (!v || *fired) return;
    *fired = true;
    if (auto cb = std::move(v->_completeAction)) cb();
  });
}

void Visitor::ChangePlayerAnimation(PersonDir dir) {
  if (IsUp(dir)) PlayAnimation(IsWatchAFilm ? A::Back_walk_cinema : A::Back_walk, IsLeft(dir), true);
  else if (IsDown(dir)) PlayAnimation(IsWatchAFilm ? A::Front_walk_cinema : A::Front_walk, IsLeft(dir), true);
}

void Visitor::ChangeCamelAnimation(PersonDir dir) {
  if (IsUp(dir)) PlayAnimation(A::Back_walk, IsLeft(dir), true);
  else if (IsDown(dir)) PlayAnimation(A::Front_walk, IsLeft(dir), true);
}

void Visitor::PlayIdleAnimation(PersonDir dir) {
  if (IsUp(dir)) PlayAnimation(A::Back_idle, IsLeft(dir), true);
  else if (IsDown(dir)) PlayAnimation(A::Front_idle, IsLeft(dir), true);
}

void Visitor::StopAnimation(PersonDir dir) {
  if (dir == PersonDir::None) {
    StopAnimation();
    return;
  }
  if (!IsUp(dir) && !IsDown(dir)) return;
  const A stand = IsUp(dir) ? A::Back_idle : A::Front_idle;
  FlipX(IsLeft(dir));
  if (engine::skeleton::SkeletonAnimation* sk = PersonSk.Get())
    if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, VisitorAnimName(stand), true);
  _prePlayerState = stand;
  _curPlayerState = A::None;
}

void Visitor::StopAnimation() {
  if (!IsWalk(_curPlayerState)) return;
  const A walk = _curPlayerState;
  if (engine::skeleton::SkeletonAnimation* sk = PersonSk.Get())
    if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, VisitorAnimName(StandOf(walk)), true);
  _prePlayerState = walk;
  _curPlayerState = A::None;
}

// ---- bubbles ----

void Visitor::ShowManualCon(VisitorManualType manualType, bool hadCashier, int32_t payCoin) {
  _visitorManualType = manualType;
  engine::GameObject* con = manualCon.Get();
  if (!con) return;
  if (_manualConTween) _manualConTween->Kill();
  con->SetActive(true);
  con->transform()->SetLocalScale(engine::Vector3::zero);
  _manualConTween = progressCurve.Grow(engine::TweenScale(con->transform(), _manualConOriScale, progressCurve.ShowDua));
  for (auto* box : {&orderBox, &payBox, &enterBuildingBox})
    if (engine::GameObject* b = box->Get()) b->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  SetActive(orderBox, manualType == VisitorManualType::Order || manualType == VisitorManualType::OrderPubDrink);
  SetActive(enterBuildingBox, manualType == VisitorManualType::Consult);
  if (payCoin > 0)
    if (NumMeshRenderer* coin = payCoinText.Get()) coin->SetText(sys::Format("{0}", BigNum(payCoin).ToString()));
  HideProgress(false);
  const bool showPay = manualType == VisitorManualType::Pay && !hadCashier;
  SetActive(payBox, showPay);
  if (showPay && WorkProgressView.Get()) SetProgressCoin(payCoin);
}

void Visitor::HideManualCon(bool anim) {
  engine::GameObject* con = manualCon.Get();
  if (_manualConTween) _manualConTween->Kill();
  _manualConTween.reset();
  if (!con) return;
  if (!anim) {
    con->SetActive(false);
    return;
  }
  engine::Ref<engine::GameObject> conRef(con);
  _manualConTween = engine::TweenScale(con->transform(), 0.0f, progressCurve.HideDua)
                        ->SetEase(progressCurve.HideEase)
                        ->OnComplete([conRef] {
                          if (engine::GameObject* c = conRef.Get()) c->SetActive(false);
                        });
}

void Visitor::HidePayBox() { SetActive(payBox, false); }

void Visitor::AnimateBox(engine::GameObject* box) {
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
  if (auto* view = WorkProgressView.Get()) view->SetOperationType(op);
  SendToMachine(static_cast<int32_t>(msg), {});
}

void Visitor::OnPointerClick(engine::PointerEventData& eventData) {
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
  if (!Utility::GlobalClickedUtils::AllowClicked()) return;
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
  engine::Camera* cam = engine::Camera::main();
  engine::Transform* p = coinPoint.Get() ? coinPoint.Get() : transform();
  return cam ? cam->WorldToScreenPoint(p->position()) : p->position();
}

// ---- event tips ----

void Visitor::ShowEventTip(SailingEventType sailingEventType, std::function<void()> aciton, bool isShowTip,
                           const std::string& titleText) {
  KillSeq(_eventBtnSeq);
  visitorTipAction = std::move(aciton);
  _sailingEventType = sailingEventType;
  IsFirstScenery = true;
  SetActive(orderBox, false);
  if (!isShowTip) return;
  if (engine::Text* title = EventTipTitleText.Get()) {
    title->SetText(titleText);
    if (engine::RectTransform* bg = EventTipBG.Get())
      bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, title->preferredWidth() + 0.73f);
  }
  if (engine::GameObject* btn = eventTipBtn.Get()) {
    btn->SetActive(true);
    btn->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    _eventBtnSeq = engine::Tweens::Sequence();
    _eventBtnSeq->Append(engine::TweenScale(btn->transform(), 1.0f, 0.3f));
  }
}

void Visitor::HideEventTip() { SetActive(eventTipBtn, false); }

void Visitor::EventTipBtnClick() {
  SetActive(manualCon, true);
  if (_sailingEventType == SailingEventType::None) return;
  Vosk::ILifeScope* scope = ThisScope();
  AssetsManager* assets = _assetsManager ? _assetsManager : MaroviaManager::I().AssetsManager_;
  EventManager* events = _eventManager ? _eventManager : MaroviaManager::I().EventManager_;
  auto show = [scope](auto* typeTag, sys::Args args) {
    using Exec = std::remove_pointer_t<decltype(typeTag)>;
    if (Exec* e = scope ? scope->Get<Exec>(false) : nullptr) e->Show(args);
  };
  const engine::Ref<Visitor> self(this);
  const auto type = _sailingEventType;
  const EventControlGroup* group = assets ? assets->EventDetailGroupDic.Find(type) : nullptr;
  if (group && *group == EventControlGroup::FindTreasure) {
    if (events) events->TreasureHadOperation();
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
  IsFirstScenery = false;
  NewSceneryCDView* view = newSceneryCDView.Get();
  if (!view) return;
  view->Init(_sailingEventType, false);
  const engine::Ref<Visitor> self(this);
  const SailingEventType type = _sailingEventType;
  view->SetCD(
      [self, type] {
        Visitor* v = self.Get();
        if (!v) return;
        MaroviaManager& m = MaroviaManager::I();
        EventManager* events = v->_eventManager ? v->_eventManager : m.EventManager_;
        AssetsManager* assets = v->_assetsManager ? v->_assetsManager : m.AssetsManager_;
        if (events) events->CloseCurEvent();
        if (v->TrackManager && assets)
          if (const EventControlDetail* row = assets->GetEventControlDetail(type)) v->TrackManager->SpecialEventIncomplete(row->Id);
        if (NewSceneryCDView* cd = v->newSceneryCDView.Get()) cd->HideView();
      },
      true);
  Marovia::MainUIExecutor* hud = MainUIExecutor ? MainUIExecutor : MaroviaManager::I().MainUI;
  if (hud)
    hud->Invoke(static_cast<int32_t>(MainPanelMsg::ShowEventBtn),
                sys::Args{std::any(static_cast<int32_t>(EventControlGroup::SailingEvent)), std::any(true), std::any(true)});
}

void Visitor::NewSceneryViewClick() {
  Vosk::ILifeScope* scope = ThisScope();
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
  if (names.empty() || !Utils::JudgeProbability(pro)) return;
  const auto i = names.size() == 1 ? 0 : static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(names.size())));
  ShowExpressionAnim(names[i]);
}

void Visitor::ShowLineUpExpression() { ShowExpressionByPro(LineUpExpressionPro, kLineUpExpressions); }
void Visitor::ShowWalkExpression() { ShowExpressionByPro(WalkExpressionPro, kWalkExpressions); }
void Visitor::ShowLeaveExpression() { ShowExpressionByPro(LeaveExpressionPro, kLeaveExpressions); }
void Visitor::ShowStrollIdleExpression() { ShowExpressionByPro(StrollIdleExpressionPro, kStrollIdleExpressions); }
void Visitor::ShowQiPao_gangaExpression() { ShowExpressionAnim("qipao_ganga"); }
void Visitor::ShowQiPao_kaixinExpression() { ShowExpressionAnim("qipao_kaixin"); }

void Visitor::ShowExpressionAnim(const std::string& name) {
  engine::skeleton::SkeletonAnimation* sk = expressionIconSk.Get();
  engine::GameObject* con = expressionCon.Get();
  if (!sk || !sk->HasAnimation(name)) {
    engine::Debug::LogError("ShowExpressionAnim " + name + " 不存在!");
    return;
  }
  if (!con) return;
  engine::Vector3 p = con->transform()->localPosition();
  con->transform()->SetLocalPosition({p.x, StandExpressionConY, p.z});
  if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, name, true);
  KillSeq(_expressionSeq);
  con->SetActive(true);
  con->transform()->SetLocalScale(engine::Vector3::zero);
  engine::Ref<engine::GameObject> conRef(con);
  _expressionSeq = engine::Tweens::Sequence();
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
  KillSeq(_expressionSeq);
  engine::Ref<engine::GameObject> conRef(con);
  _expressionSeq = engine::Tweens::Sequence();
  _expressionSeq->Append(engine::TweenScale(con->transform(), 0.0f, 0.3f));
  _expressionSeq->AppendCallback([conRef] {
    if (engine::GameObject* c = conRef.Get()) c->SetActive(false);
  });
}

// ---- wharf and port walks ----

void Visitor::IntoShipWalk(WhartCtrl* whartCtrl, const std::vector<StrollPoint*>& points, int32_t index,
                           std::function<void()> onComplete) {
  PlayAnimation(A::Back_idle, true, true);
  KillSeq(_walkInSeq);
  std::vector<StrollPoint*> all = whartCtrl ? whartCtrl->GetEnterStairPoints() : std::vector<StrollPoint*>{};
  const auto stairs = static_cast<int32_t>(all.size());
  all.insert(all.end(), points.begin(), points.end());
  if (!all.empty()) all.pop_back();
  const std::vector<engine::Vector3> pts =
      LocalPoints(whartCtrl ? whartCtrl->transform() : nullptr, all, transform()->localPosition().z);
  const float duration = LengthAfterFirst(pts) / WalkInWharfSpeed;
  MaroviaSaveModel* save = _saveModel ? _saveModel : MaroviaManager::I().SaveModel;
  const engine::Ref<Visitor> self(this);
  auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
  std::vector<PersonDir> dirs;
  for (StrollPoint* p : all) dirs.push_back(static_cast<PersonDir>(p->PersonDir));

  _walkInSeq = engine::Tweens::Sequence();
  _walkInSeq->SetId(engine::TweenId(MaroviaManager::AnimKey))->SetTimeScale(MaroviaManager::I().GameSpeed);
  _walkInSeq->AppendInterval(static_cast<float>(index) * 0.05f);
  _walkInSeq->Append(
      engine::TweenLocalPath(transform(), pts, duration, engine::PathType::Linear, engine::PathMode::TopDown2D)
          ->SetEase(engine::Ease::Linear)
          ->OnWaypointChange([self, dirs, stairs, index, save, done](int32_t i) {
            Visitor* v = self.Get();
            if (!v) return;
            if (i >= 0 && i < static_cast<int32_t>(dirs.size())) v->ChangePlayerAnimation(dirs[static_cast<size_t>(i)]);
            const int32_t j = i - stairs;
            if (j == 1) {
              v->SetAnimConZ(WharfDepth);
              if (index == 0) UserManager::IntoShipVibration();
            } else if (j == 4 && save && save->IsManualOperationComplete()) {
              v->SetAnimConZ(0.0f);
              if (*done) (*done)();
            }
          }));
  _walkInSeq->OnComplete([self, save, done] {
    Visitor* v = self.Get();
    if (!v) return;
    v->ShowPlayer(true);
    v->PlayAnimation(A::Back_idle, true, true);
    if (!save || !save->IsManualOperationComplete()) {
      v->SetAnimConZ(0.0f);
      v->PlayAnimation(A::Front_walk, true, true);
      if (*done) (*done)();
    }
  });
}

void Visitor::ExitShipWalk(WhartCtrl* whartCtrl, const std::vector<StrollPoint*>& points, int32_t index,
                           std::function<void()> onOutShip, std::function<void()> onComplete) {
  SetAnimConZ(WharfDepth);
  PlayAnimation(A::Front_idle, false, true);
  KillSeq(_walkOutSeq);
  MaroviaManager& m = MaroviaManager::I();
  if (!m.PauseMark)
    if (engine::skeleton::SkeletonAnimation* sk = PersonSk.Get()) sk->SetTimeScale(m.GameSpeed);
  std::vector<StrollPoint*> all = points;
  if (whartCtrl) {
    auto dismiss = whartCtrl->GetDismissPoints();
    all.insert(all.end(), dismiss.begin(), dismiss.end());
  }
  const std::vector<engine::Vector3> pts =
      LocalPoints(whartCtrl ? whartCtrl->transform() : nullptr, all, transform()->localPosition().z);
  const float duration = LengthAfterFirst(pts) / WalkInWharfSpeed;
  const engine::Ref<Visitor> self(this);
  std::vector<PersonDir> dirs;
  for (StrollPoint* p : all) dirs.push_back(static_cast<PersonDir>(p->PersonDir));
  const auto inside = static_cast<int32_t>(points.size());
  auto outShip = std::make_shared<std::function<void()>>(std::move(onOutShip));

  _walkOutSeq = engine::Tweens::Sequence();
  _walkOutSeq->SetId(engine::TweenId(MaroviaManager::AnimKey))->SetTimeScale(m.GameSpeed);
  auto startWalking = [self] {
    if (Visitor* v = self.Get()) {
      v->ShowPlayer(true);
      v->PlayAnimation(A::Front_walk, false, true);
    }
  };
  if (index > 0) {
    _walkOutSeq->AppendInterval(static_cast<float>(index) * 0.05f);
    _walkOutSeq->AppendCallback(startWalking);
  } else {
    startWalking();
  }
  _walkOutSeq->Append(
      engine::TweenLocalPath(transform(), pts, duration, engine::PathType::Linear, engine::PathMode::Ignore)
          ->SetEase(engine::Ease::Linear)
          ->OnWaypointChange([self, dirs, inside, outShip](int32_t i) {
            Visitor* v = self.Get();
            if (!v) return;
            if (i >= 0 && i < static_cast<int32_t>(dirs.size())) v->ChangePlayerAnimation(dirs[static_cast<size_t>(i)]);
            if (i == 3) v->SetAnimConZ(0.0f);
            if (i == inside && *outShip) (*outShip)();
          }));
  _walkOutSeq->OnComplete(std::move(onComplete));
}

void Visitor::PortVisitorWalk(engine::Transform* walkPoint, const std::vector<StrollPoint*>& points, int32_t index,
                              std::function<void()> onComplete) {
  PlayAnimation(A::Back_idle, true, true);
  KillSeq(_portWalkSeq);
  std::vector<engine::Vector3> pts = LocalPoints(walkPoint, points, transform()->localPosition().z);
  if (!pts.empty()) {
    pts.back().x += -0.21f * static_cast<float>(index);
    pts.back().y += 0.02f * static_cast<float>(index);
  }
  const float duration = LengthAfterFirst(pts) / PortWalkSpeed;
  const engine::Ref<Visitor> self(this);
  std::vector<PersonDir> dirs;
  for (StrollPoint* p : points) dirs.push_back(static_cast<PersonDir>(p->PersonDir));

  _portWalkSeq = engine::Tweens::Sequence();
  _portWalkSeq->SetId(engine::TweenId(MaroviaManager::AnimKey))->SetTimeScale(MaroviaManager::I().GameSpeed);
  _portWalkSeq->AppendInterval(static_cast<float>(index) * 0.15f);
  _portWalkSeq->AppendInterval(static_cast<float>(engine::Random::Range(2, 5) * index));
  _portWalkSeq->AppendInterval(static_cast<float>(index) * 0.5f);
  _portWalkSeq->Append(
      engine::TweenLocalPath(transform(), pts, duration, engine::PathType::Linear, engine::PathMode::TopDown2D)
          ->SetEase(engine::Ease::Linear)
          ->OnWaypointChange([self, dirs](int32_t i) {
            Visitor* v = self.Get();
            if (v && i + 1 < static_cast<int32_t>(dirs.size())) v->ChangeCamelAnimation(dirs[static_cast<size_t>(i + 1)]);
          })
          ->OnComplete([self] {
            if (Visitor* v = self.Get()) v->ShowPlayer(false);
          }));
  _portWalkSeq->OnComplete([self, onComplete = std::move(onComplete)] {
    Visitor* v = self.Get();
    if (!v) return;
    v->ShowPlayer(true);
    v->PlayAnimation(A::Front_walk, true, true);
    v->SetAnimConZ(0.0f);
    if (onComplete) onComplete();
  });
}

// ---- other display ----

void Visitor::ShowMosaic(bool isShow, engine::Vector3 locPos, float scale) {
  engine::GameObject* m = mosaic.Get();
  if (!m) return;
  m->transform()->SetLocalPosition(locPos.sqrMagnitude() < 1e-10f ? DefaultMosaicPos : locPos);
  m->transform()->SetLocalScale({scale, scale, scale});
  m->SetActive(isShow);
}

void Visitor::SetVisitorSaunaState(VisitorSaunaSate state) {
  engine::GameObject* m = saunaMosaic.Get();
  switch (state) {
    case VisitorSaunaSate::None:
      if (m) m->SetActive(false);
      return;
    case VisitorSaunaSate::Seat:
      if (!m) return;
      m->transform()->SetLocalScale({0.65f, 0.55f, 1.0f});
      m->transform()->SetLocalPosition({0.0f, 0.0f, -0.000004f});
      m->SetActive(true);
      return;
    case VisitorSaunaSate::idle:
      if (!m) return;
      m->transform()->SetLocalScale({0.488f, 0.644f, 1.0f});
      m->transform()->SetLocalPosition({-0.02f, 0.255f, -0.000004f});
      m->SetActive(true);
      return;
  }
  throw std::out_of_range("state");
}

void Visitor::HideShadow(bool hide) {
  Person::HideShadow(hide);
  SetActive(_circleObj, !hide && _isSpecialRole);
}

void Visitor::VisitorFocusStarAnima(int32_t starNum) {
  engine::GameObject* star = (starNum == 3 ? threeStarAnima : fourStarAnima).Get();
  if (!star) return;
  engine::Ref<engine::GameObject> starRef(star);
  auto seq = engine::Tweens::Sequence();
  seq->AppendInterval(0.5f);
  seq->AppendCallback([starRef] {
    if (engine::GameObject* s = starRef.Get()) {
      s->SetActive(true);
      s->transform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
    }
  });
  seq->Append(engine::TweenLocalMoveY(star->transform(), 0.9f, 1.0f));
  seq->AppendCallback([starRef] {
    if (engine::GameObject* s = starRef.Get()) s->SetActive(false);
  });
}

// ---- stay time ----

bool Visitor::IsStayTimeOut() const {
  if (!Config || Config->Duration == -1 || !Info) return false;
  return Info->StayTime - Info->Duration < 1;
}

void Visitor::OnVisitorDurationUpdate(float addTime) {
  if (!Config || !Config->IsSpecial || !Info) return;
  if (Info->ActivityShowMark || Config->Duration == -1) return;
  Info->Duration += sys::TruncToInt32(addTime);
  SaveInfo();
}

void Visitor::ReadFields(const engine::ComponentFields& f) {
  Person::ReadFields(f);
  f.Reference("expressionCon", expressionCon);
  f.Reference("expressionIconSk", expressionIconSk);
  f.Reference("mosaic", mosaic);
  f.Reference("saunaMosaic", saunaMosaic);
  f.Reference("manualCon", manualCon);
  f.Reference("orderBox", orderBox);
  f.Reference("payBox", payBox);
  f.Reference("enterBuildingBox", enterBuildingBox);
  f.Reference("lv1Circle", lv1Circle);
  f.Reference("lv2Circle", lv2Circle);
  f.Reference("lv3Circle", lv3Circle);
  f.Reference("lv4Circle", lv4Circle);
  f.Reference("payCoinText", payCoinText);
  f.Reference("coinPoint", coinPoint);
  f.Reference("tutOrderPoint", tutOrderPoint);
  f.Reference("tutPayPoint", tutPayPoint);
  f.Reference("TimeOutPoint", TimeOutPoint);
  f.Reference("eventTipBtn", eventTipBtn);
  f.Reference("EventTipTitleText", EventTipTitleText);
  f.Reference("EventTipBG", EventTipBG);
  f.Reference("NewSceneryCDViewBtn", NewSceneryCDViewBtn);
  f.Reference("newSceneryCDView", newSceneryCDView);
  f.Reference("findGoodsCdView", findGoodsCdView);
  f.Reference("fourStarAnima", fourStarAnima);
  f.Reference("threeStarAnima", threeStarAnima);
  progressCurve.ShowDua = f.GetFloat("ShowDua", progressCurve.ShowDua);
  progressCurve.HideDua = f.GetFloat("HideDua", progressCurve.HideDua);
}

ENGINE_TEMPLATE_COMPONENT(Visitor, "Visitor");

}  // namespace Marovia
