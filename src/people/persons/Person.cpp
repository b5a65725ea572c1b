/*
 * Connects a person's task queue, state machine, walk grid and skeleton. Init must run before
 * tasks are added, since it stores the record that holds them; SetFSM supplies the machine that
 * performs them. PerformTask then sends the front task to its state, Walk moves the transform and
 * calls back at the end, and NextTask goes on to the task behind. Many calls do nothing while the
 * record, machine, grid or a linked part is absent, and they report no error.
 */
#include "people/persons/Person.h"

#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "data/services/IVoyageEvents.h"
#include "game/deck/DeckJPSUtility.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "people/visitors/VisitorManager.h"
#include "people/fsm/FSMSystem.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/fsm/CommonFSMMsg.h"
#include "runtime/core/Exceptions.h"
#include "ui/deck/WorkProgressView.h"
#include "utility/pathfinding/TilemapSettings.h"
#include "utility/pathfinding/TilemapSettingsModel.h"

namespace Marovia {

namespace {
void TagAll(engine::Transform* t) {
  t->gameObject()->SetTag("Person");
  for (int32_t i = 0; i < t->childCount(); ++i) TagAll(t->GetChild(i));
}
}  // namespace

Person::Person() = default;
Person::~Person() = default;

std::type_index Person::LifeScopeType() const { return Vosk::GameScopeType(); }

void Person::Init(std::shared_ptr<PersonData> data) {
  Data = std::move(data);
  if (Vosk::ILifeScope* scope = ThisScope()) {
    _jpsUtility = scope->Get<DeckJPSUtility>(false);
    _saveModel = scope->Get<MaroviaSaveModel>(false);
    _assetsManager = scope->Get<AssetsManager>(false);
    _eventManager = IVoyageEvents::In(scope);
    MainUIExecutor = MainPanelIn(scope);
    TrackManager = IAnalytics::In(scope, false);
    if (auto* tm = scope->Get<Utility::TilemapSettingsModel>(true)) {
      if (const auto& settings = tm->TilemapSettings()) DefaultMoveSpeed = settings->MoveSpeed;
    }
  }
  // Copied after the settings lookup, so that a configured speed is used; without a scope or
  // settings the earlier default stays.
  MoveSpeed = DefaultMoveSpeed;
  TagAll(transform());
  if (Data) VisitorManager::I().ListenUpdate(this);
}

void Person::SetFSM(BaseFsmImpl* fsmImpl, std::shared_ptr<FSMSystem> fsm) {
  _fsmImpl = fsmImpl;
  _fsm = std::move(fsm);
}

// ---- task queue ----

void Person::AddTask(std::shared_ptr<TaskInfo> task) { Data->TaskInfos.push_back(std::move(task)); }

void Person::AddNewTask(std::shared_ptr<TaskInfo> task) {
  Data->TaskInfos.clear();
  Data->TaskInfos.push_back(std::move(task));
}

void Person::PerformTask() {
  if (!Data || Data->TaskInfos.empty() || !_fsm) return;
  // The machine and the task stay alive while a state replaces either.
  std::shared_ptr<FSMSystem> fsm = _fsm;
  std::shared_ptr<TaskInfo> task = Data->TaskInfos.front();
  // The state is switched before the message goes out, so the new state receives it. With two Walk
  // tasks in a row, Walk is not performed again; the second task arrives only as a message.
  if (fsm->CurStateName() != task->FsmStateName) fsm->Perform(task->FsmStateName);
  fsm->HandleMessage(task->FsmStateMsg, sys::Args{std::any(task)});
}

void Person::CompleteTask() {
  if (!Data || Data->TaskInfos.empty()) return;
  Data->TaskInfos.pop_front();
}

void Person::CompleteAllTask() {
  if (Data) Data->TaskInfos.clear();
}

// After the last task the queue is empty and PerformTask returns at once, so the machine stays in
// its current state.
void Person::NextTask() {
  CompleteTask();
  PerformTask();
}

const std::shared_ptr<TaskInfo>& Person::FirstTask() const {
  if (!Data || Data->TaskInfos.empty()) throw sys::InvalidOperationException("Sequence contains no elements");
  // This is a reference into the queue: copy the pointer before anything that may pop or clear it.
  return Data->TaskInfos.front();
}

void Person::SwitchFsmState(const std::string& fsmName, int32_t cmd, const sys::Args& msg) {
  if (!_fsm) return;
  std::shared_ptr<FSMSystem> fsm = _fsm;
  fsm->Perform(fsmName);
  fsm->HandleMessage(cmd, msg);
}

void Person::SendToMachine(int32_t cmd, const sys::Args& msg) {
  if (!_fsm) return;
  std::shared_ptr<FSMSystem> fsm = _fsm;
  fsm->HandleMessage(cmd, msg);
}

// Both messages go to the machine held here, even if handling ForceExit gives the person another
// one.
void Person::CancelFsmDelay() {
  if (!_fsm) return;
  std::shared_ptr<FSMSystem> fsm = _fsm;
  fsm->HandleMessage(static_cast<int32_t>(VisitorFSMMsg::ForceExit), {});
  fsm->HandleMessage(static_cast<int32_t>(CommonFSMMsg::CancelDelay), {});
}

// ---- walking ----

void Person::Join(int32_t pathId) {
  // The id is recorded even without a grid. It overwrites the one Leave uses, so call Leave before
  // joining another grid.
  if (Data) Data->PathID = pathId;
  if (_jpsUtility) _jpsUtility->Join(transform(), pathId);
}

void Person::Leave() {
  if (_jpsUtility && Data) _jpsUtility->Leave(transform(), Data->PathID);
}

// A straight facing turns straight, while a diagonal one stays diagonal and changes only the half
// that the step names. LeftUp with step Right gives RigthUp, and then step Down gives RigthDown.
// From None, Left gives LeftDown, Up gives LeftUp, and both Right and Down give RigthDown.
PersonDir Person::Facing(PersonDir current, PersonDir step) {
  using D = PersonDir;
  const bool straightNow = current == D::Left || current == D::Right || current == D::Up || current == D::Down;
  switch (step) {
    case D::Left:
      if (straightNow) return D::Left;
      return (current == D::LeftUp || current == D::RigthUp) ? D::LeftUp : D::LeftDown;
    case D::Right:
      if (straightNow) return D::Right;
      return (current == D::LeftUp || current == D::RigthUp) ? D::RigthUp : D::RigthDown;
    case D::Up:
      if (straightNow) return D::Up;
      return (current == D::RigthUp || current == D::RigthDown) ? D::RigthUp : D::LeftUp;
    case D::Down:
      if (straightNow) return D::Down;
      return (current == D::LeftUp || current == D::LeftDown) ? D::LeftDown : D::RigthDown;
    default:
      return step;  // a diagonal (or none) is taken as it is
  }
}

void Person::Walk(engine::Vector3 tarPos, Callback completeCb, PersonDir stopDir, bool playStopAnim) {
  // With no grid or record the walk never starts and completeCb is not run, so a step that waits
  // for it does not go on.
  if (!_jpsUtility || !Data) return;
  // The callbacks may fire after this component is gone, so they resolve the Ref each time and do
  // nothing when it is null.
  engine::Ref<Person> self(this);
  _jpsUtility->Walk(
      transform(), Data->PathID, tarPos, MoveSpeed,
      [self](Utility::PlayerDir dir) {
        Person* p = self.Get();
        if (!p) return;
        // The cast needs PlayerDir and PersonDir to give each direction the same number.
        p->curDir = Facing(p->curDir, static_cast<PersonDir>(dir));
        p->ChangePlayerAnimation(p->curDir);
      },
      [self, completeCb = std::move(completeCb), stopDir, playStopAnim] {
        Person* p = self.Get();
        if (!p) return;
        // The stop pose comes before completeCb, because the callback may start the next step,
        // whose animation it would otherwise replace.
        if (playStopAnim) p->StopAnimation(stopDir);
        if (completeCb) completeCb();
      });
}

void Person::CancelWalk() {
  Leave();
  StopAnimation(PersonDir::None);
}

// ---- posing ----

void Person::PlayAnimation(const std::string& animName, bool filpX) { PlayAnimation(animName, filpX, true); }

void Person::FlipX(bool filpX) {
  // Mirrors by a scale of -1 on x and sets y and z to 1, so another scale on animCon is lost.
  if (engine::Transform* t = animCon.Get()) t->SetLocalScale({filpX ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void Person::SetAnimConZ(float z) {
  if (engine::Transform* t = animCon.Get()) t->SetLocalPosition({0.0f, 0.0f, z});
}

void Person::RotateAnimCon(float angles) {
  if (engine::Transform* t = animCon.Get()) t->SetLocalEulerAngles({0.0f, 0.0f, angles});
}

void Person::PauseAnim(bool isPause) {
  engine::skeleton::SkeletonAnimation* sk = PersonSk.Get();
  if (!sk || !sk->AnimationState()) return;
  // Resuming takes the game speed, so a speed set earlier through AnimSpeed does not come back.
  sk->SetTimeScale(isPause ? 0.0f : MaroviaManager::I().GameSpeed);
}

void Person::AnimSpeed(float speed) {
  engine::skeleton::SkeletonAnimation* sk = PersonSk.Get();
  // A speed set while PauseMark is on is dropped, not kept for later, so the caller has to set it
  // again afterwards.
  if (!sk || MaroviaManager::I().PauseMark) return;
  sk->SetTimeScale(speed);
}

void Person::ShowPlayer(bool show) {
  if (engine::skeleton::SkeletonAnimation* sk = PersonSk.Get()) sk->gameObject()->SetActive(show);
  HideShadow(!show);
}

void Person::ShowContent(bool isShow) {
  if (engine::GameObject* c = content.Get()) c->SetActive(isShow);
}

void Person::HideShadow(bool hide) {
  if (engine::GameObject* s = shadow.Get()) s->SetActive(!hide);
}

// ---- per frame ----

void Person::OnUpdate(float) {
  if (!_fsm) return;
  // A local owner, since a state may call SetFSM during Update and release the member's machine.
  std::shared_ptr<FSMSystem> fsm = _fsm;
  fsm->Update();
}

void Person::VisitorDurationUpdate(float addTime) { OnVisitorDurationUpdate(addTime); }

void Person::Dispose() { StopAllCoroutines(); }

// Ends the registration made in Init, which handed the manager a raw pointer to this component.
void Person::OnDestroy() { VisitorManager::I().RemoveListenUpdate(this); }

// ---- work progress ----

void Person::ShowWorkProgress(bool anim) {
  if (auto* v = WorkProgressView.Get()) v->ShowWorkProgress(anim);
}
void Person::HideProgress(bool anim) {
  if (auto* v = WorkProgressView.Get()) v->HideProgress(anim);
}
void Person::ShowProgressCon(bool show) {
  if (auto* v = WorkProgressView.Get()) v->ShowProgressCon(show);
}
void Person::SetWorkProgress(float progress) { WorkProgressView->SetWorkProgress(progress); }
void Person::SetProgressCoin(int32_t coin) { WorkProgressView->SetCoin(coin); }
void Person::PlayAddCoinAnim(int32_t coin) { WorkProgressView->PlayAddCoinAnim(coin); }
void Person::PlayCollectCoinAnim() { WorkProgressView->PlayCollectCoinAnim(); }
engine::Transform* Person::WorkProgressTutPoint() const { return WorkProgressView->TutPoint.Get(); }

void Person::DeclareFields(engine::FieldList<Person>& f) {
  f.Link("PersonSk", &Person::PersonSk);
  f.Link("content", &Person::content);
  f.Link("shadow", &Person::shadow);
  f.Link("animCon", &Person::animCon);
  f.Link("WorkProgressView", &Person::WorkProgressView);
}

void Person::ReadFields(const engine::ComponentFields& f) {
  // Built on the first call and reused by later ones.
  static const engine::FieldList<Person> fields = [] {
    engine::FieldList<Person> list;
    DeclareFields(list);
    return list;
  }();
  fields.Read(*this, f);
}

}  // namespace Marovia
