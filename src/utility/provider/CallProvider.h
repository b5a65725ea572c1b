#pragma once
// Forwards the engine's per-frame, fixed-step and GUI passes to static listener lists, and runs a
// budgeted round-robin list of periodic listeners after the per-frame listeners.
#include <cstdint>
#include <vector>

#include "utility/provider/CallController.h"
#include "utility/provider/SingletonBehaviour.h"

namespace Stagio_Tools::Components {

using Listener = Core::CallListener<>;

class CallProvider : public SingletonBehaviour<CallProvider> {
  SYS_TYPE(CallProvider, "Stagio_Tools.Components.CallProvider", engine::MonoBehaviour)

 public:
  static void AddUpdateListener(const Listener& l) { Instance()->updateController.AddListener(l); }
  static void RemoveUpdateListener(const Listener& l) { Instance()->updateController.RemoveListener(l); }
  static void AddFixedUpdateListener(const Listener& l) { Instance()->fixedUpdateController.AddListener(l); }
  static void RemoveFixedUpdateListener(const Listener& l) { Instance()->fixedUpdateController.RemoveListener(l); }
  static void AddOnGuiListener(const Listener& l) { Instance()->onGuiController.AddListener(l); }
  static void RemoveOnGuiListener(const Listener& l) { Instance()->onGuiController.RemoveListener(l); }
  // Editor passes: no effect in the running game.
  static void AddEditorOnlyUpdateListener(const Listener&) {}
  static void RemoveEditorOnlyUpdateListener(const Listener&) {}
  static void AddOnGizmosListener(const Listener&) {}
  static void RemoveOnGizmosListener(const Listener&) {}
  static void AddPeriodicUpdateListener(const Listener& l);
  static void RemovePeriodicUpdateListener(const Listener& l);
  // Budget of the periodic pass in milliseconds; NaN or infinity throws std::invalid_argument.
  static float MaxPeriodicUpdateDuration() { return Instance()->maxPeriodicUpdateDuration; }
  static void SetMaxPeriodicUpdateDuration(float ms);

  void Update() override { UpdateTick(); }
  void FixedUpdate() override { fixedUpdateController.Invoke(); }
  // The GUI pass (the headless engine has none; kept for callers that drive it).
  void OnGUI() { onGuiController.Invoke(); }
  void UpdateTick();
  void FixedUpdateTick() { fixedUpdateController.Invoke(); }

  int32_t PeriodicUpdateIndex() const { return periodicUpdateIndex; }

 private:
  void PeriodicPass();

  Core::CallController<> fixedUpdateController;
  Core::CallController<> onGuiController;
  Core::CallController<> updateController;
  std::vector<Listener> periodicUpdateListeners;
  std::vector<Listener> puToAdd;
  std::vector<Listener> puToRemove;
  int32_t periodicUpdateIndex = 0;
  float maxPeriodicUpdateDuration = 0.0f;
};

}  // namespace Stagio_Tools::Components
