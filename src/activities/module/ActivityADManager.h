#pragma once
// The ten-minute cool-downs of the two prop packs sold for diamonds (grid dig shovels, bottle sort
// bottles). Their end and running flag live in the game's records; the remaining seconds shown
// are recomputed from the end when the props pop-up opens and counted down, a step per gathered
// second, only while a pop-up keeps `isStartUpdata` set. Each step saves the record and tells
// the props pop-up (message 0 when the cool-down ends, message 1 with every step).
#include <cstdint>
#include <string>

#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"

namespace Marovia {

class ActivityNotEnoughExecutor;
class ActivitySaveModel;

class ActivityADManager : public Vosk::AbstractExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(ActivityADManager, "Marovia.ActivityADManager", Vosk::AbstractExecutor, Vosk::IUpdate)
 public:
  static constexpr int32_t CoolDownMinutes = 10;

  ~ActivityADManager() override;
  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return {}; }

  void StartGridActivityCD();
  void StartBottleActivityCD();
  void InitGridActivityCD();
  void InitBottleActivityCD();
  // "mm:ss" of the seconds shown.
  std::string UpdateGridActivityCDText() const;
  std::string UpdateBottleActivityCDText() const;
  void Update(float deltaTime) override;

  // Seconds shown.
  int32_t gridActivityTime = 0;
  int32_t bottleActivityTime = 0;
  // Time gathered towards the next one-second step.
  float gTime = 0.0f;
  float bTime = 0.0f;
  bool isStartUpdata = false;

  static std::string CountdownText(int32_t seconds);

 private:
  ActivityNotEnoughExecutor* PopUp();
  void TellPopUp(int32_t msg);

  ActivitySaveModel* _saveModel = nullptr;
  ActivityNotEnoughExecutor* _notEnough = nullptr;
};

}  // namespace Marovia
