#pragma once
// The tap ripple: a panel that stays open on the overlay layer for the whole game and shows a
// ripple wherever the player's primary finger goes down, from a fixed pool of PoolSize ripples
// (taps while every ripple still plays show nothing). A ripple goes back to the pool when its
// animation ends and deactivates it.
//
// Template fields read: "WaveObject" (path of the ripple object, which carries a component
// implementing IClickedWaveAnima), "PoolSize".
#include <cstdint>
#include <memory>

#include "common/widgets/Pool.h"
#include "engine/core/GameObject.h"
#include "framework/ui/UIExecutor.h"
#include "framework/ui/UIPanel.h"

namespace Marovia {

class ClickedWavePanel : public Vosk::UIPanel {
  SYS_TYPE(ClickedWavePanel, "Marovia.ClickedWavePanel", Vosk::UIPanel)
 public:
  ClickedWavePanel();
  ~ClickedWavePanel() override;

  void OnStart() override;
  void OnUpdate() override;
  // The ripple for a tap at `screenPosition`; false when every ripple is in use.
  bool CreateWave(engine::Vector2 screenPosition);
  // The first object under the current pointer that carries an image (null: none).
  static engine::GameObject* UiHitted();


  engine::Ref<engine::GameObject> WaveObject;
  int32_t PoolSize = 0;
  engine::Ref<engine::GameObject> CanvasMain;
  Pool poolClass;
};

class ClickedWaveExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ClickedWaveExecutor, "Marovia.ClickedWaveExecutor", Vosk::UIExecutor)
  ~ClickedWaveExecutor() override;
 public:
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::overlay; }
  const sys::TypeInfo& PanelType() const override { return sys::TypeOf<ClickedWavePanel>(); }
  // Closing panels by type leaves the ripples running.
  bool IsClosePanel() const override { return false; }
};

}  // namespace Marovia
