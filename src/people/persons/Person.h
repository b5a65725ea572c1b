#pragma once
// The scene component of every animated person (visitor or staff member). It holds the person's
// run-time record, the machine and controller that own it now, and runs the task queue: the first
// task names a state and a message; the person switches to that state (when not already in it)
// and hands it the task. It walks on the grid of its area, turning by the facing rule, and
// forwards to the work-progress view over its head.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "facilities/core/BuildingEnums.h"
#include "framework/scope/MonoBase.h"
#include "people/persons/IPerson.h"
#include "people/persons/PersonData.h"

namespace engine {
class ComponentFields;
template <class T>
class FieldList;
class GameObject;
class Transform;
namespace skeleton {
class SkeletonAnimation;
}
}  // namespace engine

namespace Vosk {
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

class AssetsManager;
class BaseFsmImpl;
class DeckJPSUtility;
class IVoyageEvents;
class FSMSystem;
class MaroviaSaveModel;
class IAnalytics;
class WorkProgressView;

class Person : public Vosk::MonoBase, public IPerson {
  SYS_TYPE(Person, "Marovia.Person", Vosk::MonoBase)
 public:
  using Callback = std::function<void()>;

  Person();
  ~Person() override;

  // Set in the template.
  engine::Ref<engine::skeleton::SkeletonAnimation> PersonSk;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::GameObject> shadow;
  engine::Ref<engine::Transform> animCon;
  engine::Ref<Marovia::WorkProgressView> WorkProgressView;

  std::shared_ptr<PersonData> Data;
  float DefaultMoveSpeed = 2.0f;
  float MoveSpeed = 2.0f;
  PersonDir curDir = PersonDir::None;

  BaseFsmImpl* FsmImpl() const { return _fsmImpl; }
  FSMSystem* Fsm() const { return _fsm.get(); }

  std::type_index LifeScopeType() const override;
  void OnUpdate(float deltaTime) override;
  void VisitorDurationUpdate(float addTime) override;
  virtual void Init(std::shared_ptr<PersonData> data);
  virtual void SetupAnimConfig() {}
  virtual void PlayAnimation(const std::string& animName, bool filpX);
  virtual void PlayAnimation(const std::string&, bool, bool) {}
  virtual void PlayAnimation(const std::string&, bool, bool, Callback) {}
  virtual void ChangePlayerAnimation(PersonDir) {}
  virtual void StopAnimation(PersonDir) {}
  virtual void AnimSpeed(float speed);
  virtual void HideShadow(bool hide);
  virtual void Dispose();
  virtual void OnVisitorDurationUpdate(float) {}

  // The controller that takes the person over hands it its machine (the person keeps it).
  void SetFSM(BaseFsmImpl* fsmImpl, std::shared_ptr<FSMSystem> fsm);

  // Task queue.
  void AddTask(std::shared_ptr<TaskInfo> task);
  void AddNewTask(std::shared_ptr<TaskInfo> task);
  void PerformTask();
  void CompleteTask();
  void CompleteAllTask();
  void NextTask();
  // The queue must not be empty (invalid-operation error).
  const std::shared_ptr<TaskInfo>& FirstTask() const;
  void SwitchFsmState(const std::string& fsmName, int32_t cmd, const sys::Args& msg);
  // Sends the current state a message; nothing without a machine.
  void SendToMachine(int32_t cmd, const sys::Args& msg);
  void CancelFsmDelay();

  // Walking on the grid of Data->PathID.
  void Join(int32_t pathId);
  void Leave();
  virtual void Walk(engine::Vector3 tarPos, Callback completeCb, PersonDir stopDir, bool playStopAnim);
  void CancelWalk();
  // The new facing of a person facing `current` that steps `step`.
  static PersonDir Facing(PersonDir current, PersonDir step);

  // Posing.
  void FlipX(bool filpX);
  void SetAnimConZ(float z);
  void RotateAnimCon(float angles);
  void PauseAnim(bool isPause);
  void ShowPlayer(bool show);
  void ShowContent(bool isShow);

  // Work-progress view; the first three do nothing without a view.
  void ShowWorkProgress(bool anim);
  void HideProgress(bool anim);
  void ShowProgressCon(bool show);
  void SetWorkProgress(float progress);
  void SetProgressCoin(int32_t coin);
  void PlayAddCoinAnim(int32_t coin);
  void PlayCollectCoinAnim();
  engine::Transform* WorkProgressTutPoint() const;

  // The template fields every person shares; kinds declared with a field list include them.
  static void DeclareFields(engine::FieldList<Person>& f);
  void ReadFields(const engine::ComponentFields& f);

 protected:
  void OnDestroy() override;

  DeckJPSUtility* _jpsUtility = nullptr;
  AssetsManager* _assetsManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  IVoyageEvents* _eventManager = nullptr;
  Vosk::UIExecutor* MainUIExecutor = nullptr;
  Marovia::IAnalytics* TrackManager = nullptr;

 private:
  BaseFsmImpl* _fsmImpl = nullptr;
  std::shared_ptr<FSMSystem> _fsm;
};

}  // namespace Marovia
