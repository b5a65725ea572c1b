/*
 * Shows one of two activities on the foredeck, puzzle match or the grid game, with its character
 * and its prop view. Visits fill `MergePropCollect` towards the next prop, finished props gather
 * in `MergePropNum`, and a click on the view hands them to the save model. For the grid game a
 * prayer runs through three chained animations and reports its end through `_onPrayCb`, which
 * resets and closing activities drop. `SetUp` has to run first, because it makes the controller
 * and connects the views.
 */
#include "facilities/kinds/Foredeck.h"

#include <cmath>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/panels/GridAutoExecutor.h"
#include "activities/panels/PuzzleMatchAutoExecutor.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/ForedeckFsmImpl.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "ui/deck/ActivityPropView.h"

namespace Marovia {

using AId = MaroviaCommon::ActivityId;

namespace {
// Gives null without a scope, so callers have to check the result.
template <class T>
T* Service(const Building& b) {
  Vosk::ILifeScope* scope = b.ThisScope();
  return scope ? scope->Get<T>(false) : nullptr;
}
}  // namespace

Foredeck::Foredeck() = default;
Foredeck::~Foredeck() = default;

void Foredeck::SetUp() {
  Building::SetUp();
  auto controller = std::make_shared<ForedeckFsmImpl>(this);
  // The plain pointer is taken before the move, which empties `controller`; `FsmImpl` then owns
  // the object. The controller must exist before `ShowActivitycharacter`, which asks it for the
  // prayer time.
  _foredeckFsmImpl = controller.get();
  FsmImpl = std::move(controller);
  _mainUI = MainPanelIn(ThisScope());
  // The views keep these callbacks, so they hold a reference that is checked on each click and not
  // a bare `this`.
  engine::Ref<Foredeck> self(this);
  const int32_t kind = Data ? static_cast<int32_t>(Data->Type) : 0;
  if (ActivityPropView* v = puzzlePropView.Get())
    v->Init([self] { if (Foredeck* f = self.Get()) f->OnPropViewClick(AId::PuzzleMatch); }, AId::PuzzleMatch, kind);
  if (ActivityPropView* v = gridPropView.Get())
    v->Init([self] { if (Foredeck* f = self.Get()) f->OnPropViewClick(AId::GridBasedGame); }, AId::GridBasedGame, kind);
  RefreshPropUI();
  ShowActivitycharacter();
}

bool Foredeck::IsPuzzleMatchOpen() const {
  auto* activities = Service<ActivityCarouselManager>(*this);
  return activities && activities->IsActivityOpen(static_cast<int32_t>(AId::PuzzleMatch));
}

bool Foredeck::IsGridBasedGameOpen() const {
  auto* activities = Service<ActivityCarouselManager>(*this);
  return activities && activities->IsActivityOpen(static_cast<int32_t>(AId::GridBasedGame));
}

// Works out how many middle loops fill the time left between opening and closing. With 10 s in all
// and 2.5 s for each end, 5 s remain; over a 2 s loop that is 2.5, which the default rounding mode
// takes to the even 2. The result is at least 1, also when the time is too short or the loop has
// no length.
int32_t Foredeck::PrayLoopTarget(float behaviourTime, float pray1, float pray2, float pray3) {
  int32_t target = 0;
  const float t = behaviourTime - pray1 - pray3;
  if (t > 0.0f && pray2 > 0.0f) target = static_cast<int32_t>(std::nearbyint(t / pray2));
  return std::max(1, target);
}

void Foredeck::ShowActivitycharacter() {
  const bool puzzle = IsPuzzleMatchOpen();
  const bool grid = IsGridBasedGameOpen();
  const bool diy = MaroviaManager::I().CurDiyMode() != DIYMode::None;
  engine::skeleton::SkeletonAnimation* painter = drawSk.Get();
  // An animation is started only while none has a name yet, so the repeated calls from activity
  // and DIY changes don't restart a running one.
  if (puzzle && painter && painter->AnimationState() && painter->AnimationName().empty())
    painter->AnimationState()->SetAnimation(0, "front_draw", true);
  if (engine::GameObject* c = drawCon.Get()) c->SetActive(puzzle);
  // In DIY mode only the prop views are hidden; the characters stay on the deck.
  if (ActivityPropView* v = puzzlePropView.Get()) v->gameObject()->SetActive(puzzle && !diy);
  engine::skeleton::SkeletonAnimation* yate = yateSk.Get();
  if (grid && yate && yate->AnimationState() && yate->AnimationName().empty()) {
    yate->AnimationState()->SetAnimation(0, YateIdleAnimName, true);
    const float behaviour =
        FsmImpl ? FsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::ForedeckPray)) : 0.0f;
    _prayLoopTarget = PrayLoopTarget(behaviour, yate->GetAnimationDuration(YatePray1AnimName),
                                     yate->GetAnimationDuration(YatePray2AnimName),
                                     yate->GetAnimationDuration(YatePray3AnimName));
    if (engine::skeleton::SkeletonAnimation* light = prayLightSk.Get()) light->gameObject()->SetActive(false);
  }
  if (engine::GameObject* c = yateCon.Get()) c->SetActive(grid);
  if (ActivityPropView* v = gridPropView.Get()) v->gameObject()->SetActive(grid && !diy);
  // The chair takes the place of the characters, so it shows only while both activities are
  // closed.
  if (engine::GameObject* c = chair2Con.Get()) c->SetActive(!puzzle && !grid);
}

// Plays the opening once and queues the looping middle part behind it. The middle entry reports
// each finished loop to `OnPrayAnimComplete`, which counts them. A callback still waiting from an
// earlier prayer is replaced without being called.
void Foredeck::PlayPrayAnim(std::function<void()> prayCb) {
  _onPrayCb = std::move(prayCb);
  _prayLoopCount = 0;
  engine::skeleton::SkeletonAnimation* yate = yateSk.Get();
  auto* state = yate ? yate->AnimationState() : nullptr;
  if (!state) {
    // Without the character the prayer has nothing to wait for.
    auto cb = std::move(_onPrayCb);
    _onPrayCb = nullptr;
    if (cb) cb();
    return;
  }
  state->SetAnimation(0, YatePray1AnimName, false);
  auto middle = state->AddAnimation(0, YatePray2AnimName, true, 0);
  engine::Ref<Foredeck> self(this);
  if (middle)
    middle->Complete.Add([self](engine::skeleton::TrackEntry*) {
      if (Foredeck* f = self.Get()) f->OnPrayAnimComplete(YatePray2AnimName);
    });
}

void Foredeck::OnPrayAnimComplete(const std::string& name) {
  engine::skeleton::SkeletonAnimation* yate = yateSk.Get();
  auto* state = yate ? yate->AnimationState() : nullptr;
  if (!state) return;
  engine::Ref<Foredeck> self(this);
  if (name == YatePray2AnimName) {
    // With a target of 3, the first two loops return here and the third starts the closing part.
    if (++_prayLoopCount < _prayLoopTarget) return;
    auto closing = state->SetAnimation(0, YatePray3AnimName, false);
    if (!closing) {
      // Without a closing animation the prayer ends directly, so the waiting callback is still
      // called.
      OnPrayAnimComplete(YatePray3AnimName);
      return;
    }
    closing->Event.Add([self](engine::skeleton::TrackEntry*, const engine::skeleton::Event& e) {
      Foredeck* f = self.Get();
      // The light is timed by an event inside the closing animation and not by its start. It plays
      // once and hides itself at the end, through a reference of its own because the light may be
      // gone by then.
      if (!f || e.Data.Name != "qifu") return;
      engine::skeleton::SkeletonAnimation* light = f->prayLightSk.Get();
      if (!light || !light->AnimationState()) return;
      light->gameObject()->SetActive(true);
      auto flash = light->AnimationState()->SetAnimation(0, "animation", false);
      engine::Ref<engine::skeleton::SkeletonAnimation> shown(light);
      if (flash)
        flash->Complete.Add([shown](engine::skeleton::TrackEntry*) {
          if (auto* l = shown.Get()) l->gameObject()->SetActive(false);
        });
    });
    closing->Complete.Add([self](engine::skeleton::TrackEntry*) {
      if (Foredeck* f = self.Get()) f->OnPrayAnimComplete(YatePray3AnimName);
    });
    return;
  }
  state->SetAnimation(0, YateIdleAnimName, true);
  auto cb = std::move(_onPrayCb);
  // The callback is moved out and the member cleared before the call. A callback that starts
  // another prayer can then store a new one without it being wiped afterwards.
  _onPrayCb = nullptr;
  if (cb) cb();
}

void Foredeck::GenerateActivityFakeVisitor() {
  if (_foredeckFsmImpl) _foredeckFsmImpl->GenerateActivityFakeVisitor();
}

void Foredeck::FocusActivity(std::function<void()> onComplete) {
  FloorManager::ChangeFloor(1, true);
  auto* camera = Service<SceneViewCtrl>(*this);
  // Only the position of the chair object is read, so it can serve as the focus point even while
  // the chair is hidden for an open activity.
  engine::GameObject* point = chair2Con.Get();
  // Without a camera or the point to look at there is nothing to wait for.
  if (!camera || !point) {
    if (onComplete) onComplete();
    return;
  }
  camera->Focus(point->transform()->position(), camera->GetCurSizeMax(), std::move(onComplete));
}

float Foredeck::RefreshProgressUI(AId activityId) const {
  const ActivityPropView* v = activityId == AId::PuzzleMatch   ? puzzlePropView.Get()
                              : activityId == AId::GridBasedGame ? gridPropView.Get()
                                                                 : nullptr;
  return v ? v->progressMain : 0.0f;
}

void Foredeck::RefreshView(ActivityPropView* view, AId activityId) {
  if (!view || !Data) return;
  const ActivityPropInfo info = BuildingManager::I().GetActivityPropCount(activityId, Data->MergeCompleteCount);
  auto* assets = Service<AssetsManager>(*this);
  const int32_t max = assets ? assets->GetPropMax(activityId) : 0;
  // With 2 visits collected out of 5 the bar stands at 0.4; a count of 0 gives an empty bar and
  // avoids the division.
  const float bar = info.Count > 0 ? static_cast<float>(Data->MergePropCollect) / static_cast<float>(info.Count) : 0.0f;
  view->SetPropNum(Data->MergePropNum, bar, Data->MergePropNum >= max);
}

void Foredeck::RefreshPropUI() {
  // The puzzle view is the default and also wins if both activities are open. With neither open it
  // stays selected but is not redrawn.
  _curPropView = puzzlePropView.Get();
  _curActivityId = AId::PuzzleMatch;
  if (IsPuzzleMatchOpen()) {
    RefreshView(puzzlePropView.Get(), AId::PuzzleMatch);
  } else if (IsGridBasedGameOpen()) {
    RefreshView(gridPropView.Get(), AId::GridBasedGame);
    _curPropView = gridPropView.Get();
    _curActivityId = AId::GridBasedGame;
  }
}

// The id is ignored; the open activity decides which view is refreshed.
void Foredeck::RefreshPropUI(AId) { RefreshPropUI(); }

void Foredeck::PropCollectProgress(float progress) {
  // Limits the redraws to steps of a little over 0.1 s of game time. At speed 2 and 0.02 s a frame
  // each call adds 0.04, so the third call, at 0.12, updates the bar and starts again from zero.
  _propCollectTimer += engine::Time::deltaTime() * MaroviaManager::I().GameSpeed;
  if (_propCollectTimer <= 0.1f) return;
  _propCollectTimer = 0.0f;
  if (!_curPropView || !Data) return;
  const ActivityPropInfo info = BuildingManager::I().GetActivityPropCount(_curActivityId, Data->MergeCompleteCount);
  if (info.Count <= 0) return;
  // The running step fills the share of one finished visit.
  _curPropView->SetProgress((static_cast<float>(Data->MergePropCollect) + progress) / static_cast<float>(info.Count));
}

void Foredeck::OnPropViewClick(AId activityId) {
  if (!Data) return;
  // With no finished prop to collect, the click opens the activity's own pop-up instead, and
  // nothing is changed or saved.
  if (Data->MergePropNum < 1) {
    if (activityId == AId::GridBasedGame) {
      if (auto* pop = Service<GridAutoExecutor>(*this)) pop->Show();
    } else if (auto* pop = Service<PuzzleMatchAutoExecutor>(*this)) {
      pop->Show();
    }
    return;
  }
  if (auto* model = Service<MaroviaSaveModel>(*this)) {
    if (activityId == AId::GridBasedGame) model->AddShovel(Data->MergePropNum);
    else model->AddBottleNum(Data->MergePropNum);
  }
  // Cleared before the panel message and the view's collect step, so whatever reads it from there
  // on sees that the props are gone. `MergePropCollect` is left alone, which keeps the progress
  // towards the next prop. Saving comes last to store the new count.
  Data->MergePropNum = 0;
  Send(_mainUI, MainPanelMsg::RefreshActivityUI, 0);
  ActivityPropView* view = activityId == AId::GridBasedGame ? gridPropView.Get() : puzzlePropView.Get();
  if (view) view->Collect(0, view->progressMain, activityId);
  SaveData();
}

void Foredeck::OnActivityChanged() {
  RefreshPropUI();
  if (!IsGridBasedGameOpen()) {
    if (engine::skeleton::SkeletonAnimation* light = prayLightSk.Get()) light->gameObject()->SetActive(false);
    // The callback is dropped and not called; visitors at the prayer place are sent on by the skip
    // message instead.
    _onPrayCb = nullptr;
    if (_foredeckFsmImpl) _foredeckFsmImpl->CloseActivityPlace(PrayCustomId, VisitorFSMMsg::SkipForedeckPray);
  }
  if (!IsPuzzleMatchOpen() && _foredeckFsmImpl)
    _foredeckFsmImpl->CloseActivityPlace(DrawCustomId, VisitorFSMMsg::SkipForedeckDraw);
  ShowActivitycharacter();
  // The extra activity visitors go as well when an activity is still open but `StrengthenCount` is
  // 0.
  if ((!IsGridBasedGameOpen() && !IsPuzzleMatchOpen()) || !Data || Data->StrengthenCount == 0) {
    if (_foredeckFsmImpl) _foredeckFsmImpl->ResetActivityFakeVisitors();
  }
}

void Foredeck::UpdateText() {
  Building::UpdateText();
  if (ActivityPropView* v = puzzlePropView.Get()) v->UpdateText();
  if (ActivityPropView* v = gridPropView.Get()) v->UpdateText();
}

void Foredeck::OnDiyModeChanged(DIYMode mode) {
  Building::OnDiyModeChanged(mode);
  // `ShowActivitycharacter` reads the mode from `MaroviaManager` and not from the argument, so the
  // manager must already hold the new mode.
  ShowActivitycharacter();
}

void Foredeck::SetSkSpeed(float speed) {
  for (const auto* sk : {&drawSk, &yateSk, &prayLightSk})
    if (engine::skeleton::SkeletonAnimation* s = sk->Get(); s && s->valid()) s->SetTimeScale(speed);
}

void Foredeck::Pause(bool isPause) {
  Building::Pause(isPause);
  // Resuming takes the game's current speed and not 1, so a game running at double speed goes on
  // at double speed.
  SetSkSpeed(isPause ? 0.0f : MaroviaManager::I().GameSpeed);
}

void Foredeck::SpeedUp(float speed) {
  Building::SpeedUp(speed);
  SetSkSpeed(speed);
}

void Foredeck::FsmResetStatus() {
  Building::FsmResetStatus();
  engine::skeleton::SkeletonAnimation* yate = yateSk.Get();
  // A prayer cut off by the reset goes back to idle with its light hidden. Its callback is cleared
  // below without being called, so nobody is told of an end that did not happen.
  if (yate && yate->AnimationState()) {
    yate->AnimationState()->SetAnimation(0, YateIdleAnimName, true);
    if (engine::skeleton::SkeletonAnimation* light = prayLightSk.Get()) light->gameObject()->SetActive(false);
  }
  _onPrayCb = nullptr;
  RefreshPropUI();
}

ENGINE_COMPONENT_FIELDS(Foredeck, "Foredeck", [](engine::FieldList<Foredeck>& f) {
  // The base fields are declared along with the links, so the foredeck keeps everything a
  // `Building` reads from its template.
  f.Base(&Building::DeclareFields);
  f.Link("chair2Con", &Foredeck::chair2Con);
  f.Link("drawCon", &Foredeck::drawCon);
  f.Link("drawSk", &Foredeck::drawSk);
  f.Link("yateCon", &Foredeck::yateCon);
  f.Link("yateSk", &Foredeck::yateSk);
  f.Link("prayLightSk", &Foredeck::prayLightSk);
  f.Link("puzzlePropView", &Foredeck::puzzlePropView);
  f.Link("gridPropView", &Foredeck::gridPropView);
});

}  // namespace Marovia
