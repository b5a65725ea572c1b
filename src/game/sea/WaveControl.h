#pragma once
// The two endless wave trains of the sea around the ship. Each wave slides from its train's start
// to its end point as an "ANIMKEY" tween (so the game pause and speed reach it), then queues and
// runs again; the waves of a train set out 5 s (train 0) or 6 s (train 1) apart, which keeps their
// spacing. While the port building mode is on, a run that starts takes the train's other course.
#include <cstdint>
#include <deque>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "framework/scope/MonoBase.h"
#include "game/floor/IListenFloorChange.h"

namespace engine {
class ComponentFields;
class GameObject;
}  // namespace engine

namespace Marovia {

class PortBuildingManager;

class WaveControl : public Vosk::MonoBase, public IListenFloorChange {
  SYS_TYPE(WaveControl, "Marovia.WaveControl", Vosk::MonoBase)
 public:
  static constexpr float TrainSpacing_0 = 5.0f;
  static constexpr float TrainSpacing_1 = 6.0f;
  static constexpr float RunTime_0 = 20.0f;
  static constexpr float RunTime_1 = 24.0f;

  ~WaveControl() override;
  std::type_index LifeScopeType() const override;

  void Init();
  bool IsInit() const { return init_; }
  // Both trains back at their start points and started again.
  void Refresh();
  void ShowAndHideHaiLang(bool isShow);
  // Outside view: scale 1, waves 3; deck views: scale 2.8, waves 2.
  void FloorChange(int32_t cur) override;
  int32_t Refreshes() const { return refreshes_; }
  // Init takes it from the scope; set here when the component has none.
  void SetPortBuildingManager(PortBuildingManager* manager) { portBuildingManager_ = manager; }

  std::vector<engine::Ref<engine::Transform>> hailang_0, hailang_1;
  engine::Ref<engine::GameObject> hailangObj, hailangObj_1;
  engine::Vector3 startPos_0, endPos_0, startPos_1, endPos_1;
  engine::Vector3 startPos_2, endPos_2, startPos_3, endPos_3;


 private:
  void PlayAniam();
  void PlayAniam_1();
  void StartTrain(int32_t train);
  engine::Routine AwaitAnima(int32_t train, engine::Ref<engine::Transform> wave, float delay);
  void Run(int32_t train, engine::Transform* wave);

  std::deque<engine::Ref<engine::Transform>> endTransQueue_0, endTransQueue_1;
  PortBuildingManager* portBuildingManager_ = nullptr;
  bool init_ = false;
  int32_t refreshes_ = 0;
};

}  // namespace Marovia
