#pragma once
// Base of every panel's executor: where its panel lives (layer, sub-layer), how its template is
// obtained, whether the back key and a whole-layer close reach it. It creates the panel on first
// show and forwards messages to it; other code calls Show, Hide, Invoke and InvokeReturn and
// never holds the panel.
//
//   class ShopExecutor : public Vosk::UIExecutor {
//     SYS_TYPE(ShopExecutor, "Game.ShopExecutor", Vosk::UIExecutor)
//    public:
//     Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::top; }
//     const sys::TypeInfo& PanelType() const override { return sys::TypeOf<ShopPanel>(); }
//   };
//
// Executors are created with std::make_shared (the UI system keeps them weakly).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "engine/routine/TaskHost.h"
#include "engine/ui/Canvas.h"
#include "framework/res/LoadHandle.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/ui/UIEnums.h"
#include "framework/ui/UIPanel.h"
#include "runtime/core/TypeName.h"

namespace engine {
class Template;
}

namespace Vosk {

class UISystem;
class ResSubSystem;

class UIExecutor : public AbstractExecutor, public std::enable_shared_from_this<UIExecutor> {
  SYS_TYPE(UIExecutor, "Vosk.UIExecutor", AbstractExecutor)
 public:
  static constexpr const char* PanelPath = "UIPanels/{0}";

  UIExecutor();
  ~UIExecutor() override;

  virtual int32_t SubLayer() const { return 0; }
  virtual EUILayer UILayer() const = 0;
  // The simple name of PanelType: the template's name too.
  virtual std::string PanelName() const;
  virtual const sys::TypeInfo& PanelType() const = 0;
  virtual EPanelInstantiateMode InstantiateMode() const { return instantiateMode; }
  virtual bool IsClosePanel() const { return true; }
  virtual std::string AddressableSyncPath() const { return addressableSyncPath.value_or(std::string()); }
  virtual void Show(const sys::Args& args = {});
  // The back key: true when handled.
  virtual bool Escape() { return false; }

  void Hide(bool destroy = false, bool hard = false);

  void OnInit() override;
  // Dropped when the panel does not exist.
  void Invoke(int32_t msgID, const sys::Args& args) override;
  // The caller's default when the panel does not exist.
  std::any InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args& args) override;
  using AbstractExecutor::InvokeReturn;

  UIPanel* GetPanel() const { return monoPanel.Get(); }
  void UpdateTextForce();
  bool IsShown() const { return showFlag; }
  // Moves whenever any executor's shown flag is set or cleared: a watcher of panels that saw none
  // of its own shown need look again only after it moved.
  static uint64_t ShowChanges() { return showChanges_; }

  // --- called by UISystem only ---
  // Creates the panel when needed and shows it on `canvas`. True when shown; false when the
  // request was dropped (an awaited template load is already running) or the panel was hidden
  // before its template arrived. A template that cannot be had is an error.
  engine::Task<bool> ShowPanel(engine::Ref<engine::Canvas> canvas, sys::Args args);
  void HidePanel(bool destroy, bool hard);

  // Run once when the panel has finished hiding, then cleared.
  std::function<void()> OnHideCb;
  // Run once, then cleared, when a show through the UI system failed (the template could not be
  // had or the panel could not be made), so that whoever waits for the close can go on.
  std::function<void()> OnShowFailCb;
  // Takes and runs OnShowFailCb.
  void ReportShowFailed();

 protected:
  void Disposeable(bool disposing) override;
  virtual void PanelAction(EPanelAction action);
  void DestroyMono();

  EPanelInstantiateMode instantiateMode = EPanelInstantiateMode::addressableAsync;
  std::optional<std::string> addressableSyncPath;

  UISystem* mUISystem = nullptr;
  ResSubSystem* resSubSystem = nullptr;
  engine::Ref<UIPanel> monoPanel;
  bool destroyFlag = false;
  bool showFlag = false;
  bool awaitLoadingFlag = false;
  static inline uint64_t showChanges_ = 0;
  std::unique_ptr<std::vector<LoadHandle>> _handles;

 private:
  engine::Task<bool> ShowPanelAsync(engine::Ref<engine::Canvas> canvas, sys::Args args);
  void CreatePanel(const engine::Template* original, engine::Canvas* canvas);
  std::string AddressablePath() const;

  engine::TaskHost tasks_;
  // Counts hides, so that a show whose template arrives after a hide shows nothing.
  uint64_t hideSerial_ = 0;
};

}  // namespace Vosk
