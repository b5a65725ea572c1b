/*
 * Runs a visitor's set-up, reset, animation, display extras and stay time. Init binds the saved
 * info to its config rows and skeleton, then registers for floor changes, which decide whether the
 * visitor is drawn. The animation methods share _curPlayerState, which filters out repeated
 * requests and is set to None after a stop so that the next request gets through. ResetStatus
 * returns a visitor to a neutral state, and OnDestroy ends its registrations and tweens.
 */
#include "people/visitors/Visitor.h"
#include "people/visitors/VisitorParts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/audio/AudioManager.h"
#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/SkeletonDataAsset.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/floor/FloorManager.h"
#include "game/floor/StrollPoint.h"
#include "game/ship/WhartCtrl.h"
#include "framework/scope/ScopeService.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/math/Math.h"
#include "ui/deck/FindGoodsCDView.h"
#include "ui/deck/NewSceneryCDView.h"
#include "ui/deck/WorkProgressView.h"
#include "ui/hud/common/NumMeshRenderer.h"
#include "people/persons/Person.h"
#include "people/persons/PersonData.h"
#include "engine/tween/Sequence.h"
#include "engine/math/Vector3.h"

namespace Marovia {

namespace {
bool IsWalk(A s) { return s == A::Back_walk || s == A::Back_walk_cinema || s == A::Front_walk || s == A::Front_walk_cinema; }
// Any state other than the two back walks gives the front stand, so callers test IsWalk first.
A StandOf(A walk) { return (walk == A::Back_walk || walk == A::Back_walk_cinema) ? A::Back_idle : A::Front_idle; }
bool IsUp(PersonDir d) { return d == PersonDir::LeftUp || d == PersonDir::RigthUp; }
bool IsDown(PersonDir d) { return d == PersonDir::LeftDown || d == PersonDir::RigthDown; }
// The animations have only back and front views; the left directions are the same views with the X
// flip on.
bool IsLeft(PersonDir d) { return d == PersonDir::LeftUp || d == PersonDir::LeftDown; }
}  // namespace

const engine::Vector3 Visitor::DefaultMosaicPos{-0.005f, -0.012f, -0.000004f};

Visitor::Visitor() = default;
Visitor::~Visitor() = default;

// Taking the pointer by reference empties the caller's member too, so a killed sequence is not
// kept. An empty pointer is fine.
void Visitor::KillSeq(std::shared_ptr<engine::Sequence>& seq) {
  if (seq) seq->Kill();
  seq.reset();
}

// ---- set-up ----

void Visitor::Init(std::shared_ptr<PersonData> data, std::shared_ptr<VisitorInfo> info) {
  Person::Init(data);
  Info = std::move(info);
  AssetsManager* assets = _assetsManager;
  Config = nullptr;
  RoleConfig = nullptr;
  if (assets && Info) {
    Config = &assets->GetVisitorConfig(Info->RoleType);
    RoleConfig = assets->GetRoleCollectionConfig(Info->RoleType);
  }
  if (engine::skeleton::SkeletonAnimation* sk = PersonSk.Get()) {
    // The old animation state is cleared before the skeleton data is swapped, and Initialize(true)
    // then rebuilds the skeleton from the new data.
    if (sk->skeletonDataAsset()) sk->ClearState();
    if (Config) sk->SetSkeletonDataAsset(assets->GetVisitorSkData(*Config));  // Config comes from assets
    sk->Initialize(true);
  }
  // With None as the current state, the first animation asked for after set-up is not taken for a
  // repeat.
  _curPlayerState = _prePlayerState = A::None;
  SetupAnimConfig();
  // All level circles and star effects go off first, so a visitor set up again with another role
  // does not keep the old circle.
  for (auto* c : {&lv1Circle, &lv2Circle, &lv3Circle, &lv4Circle, &fourStarAnima, &threeStarAnima}) SetActive(*c, false);
  _circleObj = nullptr;
  if (engine::GameObject* con = manualCon.Get()) _manualConOriScale = con->transform()->localScale();
  if (Data) {
    _isSpecialRole = false;
    if (assets && Info) {
      const auto& specials = assets->BuiltIn().SpecialRoleTypes;
      _isSpecialRole = std::find(specials.begin(), specials.end(), Info->RoleType) != specials.end();
    }
    if (_isSpecialRole) {
      // A special role without a role config counts as level 0 and gets the level 1 circle.
      _circleObj = CircleOfLevel(RoleConfig ? RoleConfig->Level : 0);
      SetActive(_circleObj, true);
    }
    // The flag keeps a second Init from registering the same visitor twice.
    if (!_listeningFloor) FloorManager::ListenFloorChange(this);
    _listeningFloor = true;
    // Applies the present floor now, since the listener only hears of later changes.
    FloorChange(FloorManager::CurFloorId());
  }
  if (auto* view = WorkProgressView.Get())
    view->Init(manualCon.Get() ? manualCon->transform() : nullptr, OperationType::None, nullptr);
}

// Levels 2 to 4 have their own circle; any other value, such as 0 or 7, gets the first.
engine::GameObject* Visitor::CircleOfLevel(int32_t level) const {
  switch (level) {
    case 4: return lv4Circle.Get();
    case 3: return lv3Circle.Get();
    case 2: return lv2Circle.Get();
    default: return lv1Circle.Get();
  }
}

// The walk-to-stand table and the emotion lists are fixed tables of the visitor's sources.
void Visitor::SetupAnimConfig() {}

void Visitor::SaveInfo() {
  // The service lookup is used only when no save model was set on the visitor.
  MaroviaSaveModel* save = _saveModel ? _saveModel : Vosk::Service<MaroviaSaveModel>(ThisScope());
  if (save && Info) save->SaveVisitorInfo(Info);
}

// Visibility is worked out again at once, because moving a visitor does not change the floor on
// view.
void Visitor::SetFloor(int32_t floor) {
  if (Data) Data->Floor = floor;
  FloorChange(FloorManager::CurFloorId());
}

// A visitor without Data belongs to no floor and stays hidden.
void Visitor::FloorChange(int32_t cur) { ShowContent(Data && Data->Floor == cur); }

// Running sequences are killed first, so none of them moves or shows parts again after the reset.
// The pending delay is cancelled before the state machine is detached, and the display parts are
// then put back to their defaults.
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
  // A visitor about to leave the ship is shown whatever the current floor. It must also stop
  // listening, or the next floor change could hide it again.
  if (readyOutShip) {
    ShowContent(true);
    if (_listeningFloor) FloorManager::RemoveListenFloorChange(this);
    _listeningFloor = false;
    VisitorManager::I().RemoveListenUpdate(this);
  }
}

// Registrations and tweens end before the base clean-up, so no manager or tween calls back into a
// destroyed visitor.
void Visitor::OnDestroy() {
  VisitorManager::I().Forget(this);
  if (_listeningFloor) FloorManager::RemoveListenFloorChange(this);
  _listeningFloor = false;
  for (auto* s : {&_walkInSeq, &_walkOutSeq, &_portWalkSeq, &_bubbleBtnSeq, &_eventBtnSeq, &_expressionSeq}) KillSeq(*s);
  if (_manualConTween) _manualConTween->Kill();
  Person::OnDestroy();
}

// ---- animation ----

void Visitor::PlayAnimation(A state, bool filpX, bool loop) {
  // The flip comes before the repeat test, because turning from LeftUp to RigthUp keeps Back_walk
  // and changes only the mirroring.
  FlipX(filpX);
  if (state == _curPlayerState) return;
  engine::skeleton::SkeletonAnimation* sk = PersonSk.Get();
  const std::string& name = VisitorAnimName(state);
  // An animation the skeleton lacks leaves the current one playing and the recorded state
  // unchanged.
  if (!sk || !sk->AnimationState() || name.empty() || !sk->HasAnimation(name)) return;
  sk->AnimationState()->SetAnimation(0, name, loop);
  _curPlayerState = state;
  _prePlayerState = state;
}

// Plays like PlayAnimation and calls aniCb once at the first completion. When the state is already
// playing or the animation is missing, it returns early and aniCb is not kept.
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
  // A looping track reports completion on each pass; the shared flag lets only the first one
  // through.
  auto fired = std::make_shared<bool>(false);
  entry->Complete.Add([self, fired](engine::skeleton::TrackEntry*) {
    Visitor* v = self.Get();
    if (!v || *fired) return;
    *fired = true;
    // The callback is moved out before it runs, so it can start another animation with a callback
    // of its own.
    if (auto cb = std::move(v->_completeAction)) cb();
  });
}

// Directions that are neither up nor down, such as None, leave the animation as it is.
void Visitor::ChangePlayerAnimation(PersonDir dir) {
  if (IsUp(dir)) PlayAnimation(IsWatchAFilm ? A::Back_walk_cinema : A::Back_walk, IsLeft(dir), true);
  else if (IsDown(dir)) PlayAnimation(IsWatchAFilm ? A::Front_walk_cinema : A::Front_walk, IsLeft(dir), true);
}

// Unlike ChangePlayerAnimation, this ignores IsWatchAFilm and uses the plain walks.
void Visitor::ChangeCamelAnimation(PersonDir dir) {
  if (IsUp(dir)) PlayAnimation(A::Back_walk, IsLeft(dir), true);
  else if (IsDown(dir)) PlayAnimation(A::Front_walk, IsLeft(dir), true);
}

void Visitor::PlayIdleAnimation(PersonDir dir) {
  if (IsUp(dir)) PlayAnimation(A::Back_idle, IsLeft(dir), true);
  else if (IsDown(dir)) PlayAnimation(A::Front_idle, IsLeft(dir), true);
}

// Forces the stand for a direction whatever is playing, while None falls back to the overload that
// only stops a walk.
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
  // The stand is playing but is not recorded as current, so any animation asked for next starts.
  _curPlayerState = A::None;
}

// Only a walk is stopped; a visitor who is sitting or doing something else keeps its animation.
void Visitor::StopAnimation() {
  if (!IsWalk(_curPlayerState)) return;
  const A walk = _curPlayerState;
  if (engine::skeleton::SkeletonAnimation* sk = PersonSk.Get())
    if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, VisitorAnimName(StandOf(walk)), true);
  // Here the walk that was stopped is remembered, whereas the overload with a direction remembers
  // the stand.
  _prePlayerState = walk;
  _curPlayerState = A::None;
}

// ---- other display ----

void Visitor::ShowMosaic(bool isShow, engine::Vector3 locPos, float scale) {
  engine::GameObject* m = mosaic.Get();
  if (!m) return;
  // A position within about 0.00001 of zero means the default place, which is how ResetStatus
  // calls it.
  m->transform()->SetLocalPosition(locPos.sqrMagnitude() < 1e-10f ? DefaultMosaicPos : locPos);
  m->transform()->SetLocalScale({scale, scale, scale});
  m->SetActive(isShow);
}

// Each known state returns from inside the switch, so only a value outside the enum reaches the
// throw.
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
  // Showing the shadow again brings the circle back for special roles only.
  SetActive(_circleObj, !hide && _isSpecialRole);
}

// Waits half a second, shows the star at height 0.6, raises it to 0.9 in one second and hides it,
// 1.5 seconds in all. Any number other than 3 uses the four-star effect. The callbacks hold a Ref,
// as the star may be destroyed meanwhile.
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
  // A configured Duration of -1 means the stay has no limit.
  if (!Config || Config->Duration == -1 || !Info) return false;
  // With a StayTime of 60, a Duration of 59 leaves 1 and is not over; 60 leaves 0 and is.
  return Info->StayTime - Info->Duration < 1;
}

void Visitor::OnVisitorDurationUpdate(float addTime) {
  // Time is counted only for special visitors, and not while ActivityShowMark is set.
  if (!Config || !Config->IsSpecial || !Info) return;
  if (Info->ActivityShowMark || Config->Duration == -1) return;
  // The fraction is cut off, so 2.7 adds 2.
  Info->Duration += sys::TruncToInt32(addTime);
  SaveInfo();
}

void Visitor::ReadFields(const engine::ComponentFields& f) {
  // The names below are keys into the template and must match it exactly.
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
  // The present value serves as the fallback, so a template without the key keeps the default.
  progressCurve.ShowDua = f.GetFloat("ShowDua", progressCurve.ShowDua);
  progressCurve.HideDua = f.GetFloat("HideDua", progressCurve.HideDua);
}

ENGINE_TEMPLATE_COMPONENT(Visitor, "Visitor");

}  // namespace Marovia
