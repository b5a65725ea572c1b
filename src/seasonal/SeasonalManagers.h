#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include <string>

#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"
#include "framework/scope/PendingModel.h"
#include "framework/scope/PendingSystem.h"
#include "seasonal/HalloweenModelManager.h"

namespace Marovia {

using Vosk::PendingExecutor;
using Vosk::PendingModel;
using Vosk::PendingSystem;

// Halloween pass system.
class HalloweenSysManager : public PendingSystem, public virtual Vosk::IUpdate {
  SYS_TYPE(HalloweenSysManager, "Marovia.HalloweenSysManager", PendingSystem, Vosk::IUpdate)
  ~HalloweenSysManager() override;
 public:
  void Update(float) override {}
  // Reads the pass tables once the start-up load has filled them.
  virtual void InitModelData() {}
};

// Two-team Christmas contest.
class ChristmasActivityManager : public PendingExecutor {
  SYS_TYPE(ChristmasActivityManager, "Marovia.ChristmasActivityManager", PendingExecutor)
  ~ChristmasActivityManager() override;
 public:
  // The icon name of the player's contest team; none before a team is chosen.
  std::string GetChristmasIcon() const { return {}; }
  // The HUD's contest entry shows; not before the contest exists.
  virtual bool ShowEntry() const { return false; }
};

// Level pass state.
class EdPassCardModelManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(EdPassCardModelManager, "Marovia.EdPassCardModelManager", PendingExecutor, Vosk::IUpdate)
  ~EdPassCardModelManager() override;
 public:
  void Update(float) override {}
  // Reads the pass tables once the start-up load has filled them.
  virtual void InitData() {}
};

// Level pass system.
class EdPassCardSysManager : public PendingSystem {
  SYS_TYPE(EdPassCardSysManager, "Marovia.EdPassCardSysManager", PendingSystem)
  ~EdPassCardSysManager() override;
};

// Time pass state.
class TimePassCardModelManager : public PendingModel {
  SYS_TYPE(TimePassCardModelManager, "Marovia.TimePassCardModelManager", PendingModel)
  ~TimePassCardModelManager() override;
 public:
  // The time pass runs, and its HUD button has something to claim; neither before the pass exists.
  virtual bool IsActivity() const { return false; }
  virtual bool GetMainTimePassCardRedPoint() const { return false; }
};

// Time pass system.
class TimePassCardSysManager : public PendingSystem, public virtual Vosk::IUpdate {
  SYS_TYPE(TimePassCardSysManager, "Marovia.TimePassCardSysManager", PendingSystem, Vosk::IUpdate)
  ~TimePassCardSysManager() override;
 public:
  void Update(float) override {}
  // Reads the pass tables once the start-up load has filled them.
  virtual void InitPassCardSys() {}
};

}  // namespace Marovia
