/*
 * Loads, shows, hides and destroys the single panel that an executor stands for. Show and Hide go
 * through UISystem when there is one; the work itself is in ShowPanel, which obtains a template
 * according to InstantiateMode, and in HidePanel. The panel reports back through PanelAction,
 * which destroys it after a quit if the last hide asked for that. monoPanel, showFlag, destroyFlag
 * and hideSerial_ tie these steps together, and _handles keeps loaded templates alive until the
 * panel is destroyed or the executor disposed.
 */
#include "framework/ui/UIExecutor.h"

#include <utility>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "framework/core/VoskException.h"
#include "framework/res/ResSubSystem.h"
#include "framework/ui/UISystem.h"
#include "runtime/text/Formatter.h"

namespace Vosk {

UIExecutor::UIExecutor() = default;
UIExecutor::~UIExecutor() {
  // The panel outlives this object only until the end of the frame; it must not call back.
  if (auto* panel = monoPanel.Get()) {
    panel->Executor = nullptr;
    panel->panelActionHandle = nullptr;
  }
}

std::string UIExecutor::PanelName() const {
  const std::string& full = PanelType().FullName();
  // Keeps what follows the last dot or colon, so a full name "Vosk.ShopPanel" gives "ShopPanel".
  size_t cut = full.find_last_of(".:");
  return cut == std::string::npos ? full : full.substr(cut + 1);
}

void UIExecutor::OnInit() {
  ILifeScope* scope = ThisScope();
  // Without a scope both systems stay null: Show then does nothing, and Hide works on the panel
  // directly.
  mUISystem = scope ? scope->Get<UISystem>(true) : nullptr;
  resSubSystem = scope ? scope->Get<ResSubSystem>(true) : nullptr;
  showFlag = false;
  ++showChanges_;
}

void UIExecutor::Show(const sys::Args& args) {
  if (mUISystem) mUISystem->ShowPanel(this, args);
}

void UIExecutor::Hide(bool destroy, bool hard) {
  if (mUISystem) {
    mUISystem->HidePanel(this, destroy, hard);
  } else {
    HidePanel(destroy, hard);
  }
}

void UIExecutor::Invoke(int32_t msgID, const sys::Args& args) {
  if (auto* panel = monoPanel.Get()) panel->Invoke(msgID, args);
}

std::any UIExecutor::InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args& args) {
  if (auto* panel = monoPanel.Get()) return panel->InvokeReturn(msgID, args);
  // The default is used only when there is no panel; an existing panel gives its own answer.
  return defaultValue;
}

void UIExecutor::ReportShowFailed() {
  if (!OnShowFailCb) return;
  // Moved out and cleared first, so one registration is called at most once and the callback may
  // register another.
  auto cb = std::move(OnShowFailCb);
  OnShowFailCb = nullptr;
  cb();
}

void UIExecutor::UpdateTextForce() {
  if (!showFlag) return;
  if (auto* panel = monoPanel.Get()) panel->UpdateText();
}

engine::Task<bool> UIExecutor::ShowPanel(engine::Ref<engine::Canvas> canvas, sys::Args args) {
  // Run through tasks_ so that disposal can cancel a show still waiting for its template.
  return tasks_.Run(ShowPanelAsync(std::move(canvas), std::move(args)));
}

std::string UIExecutor::AddressablePath() const {
  std::string format = AddressableSyncPath();
  if (format.empty()) throw VoskException("没有设置 AddressableSyncPath: " + PanelName(), &PanelType());
  return sys::Format(format, PanelName()) + engine::Template::kFileExtension;
}

// True means the panel was shown and false that nothing was; a missing template or layer canvas
// throws in most modes. The arguments are taken by value because the coroutine can outlive the
// call that started it.
engine::Task<bool> UIExecutor::ShowPanelAsync(engine::Ref<engine::Canvas> canvas, sys::Args args) {
  if (!_handles) _handles = std::make_unique<std::vector<LoadHandle>>();
  // A panel kept from an earlier show is reused, and none of the loading below runs.
  if (!monoPanel) {
    const std::string name = PanelName();
    switch (InstantiateMode()) {
      case EPanelInstantiateMode::resources: {
        engine::Ref<engine::Template> original = engine::Template::FromResources(sys::Format(PanelPath, name));
        if (!original) throw VoskException("找不到面板模板: " + sys::Format(PanelPath, name), &PanelType());
        CreatePanel(original.Get(), canvas.Get());
        break;
      }
      case EPanelInstantiateMode::addressableSync: {
        auto handle = engine::Addressables::LoadAssetAsync<engine::Template>(AddressablePath());
        _handles->emplace_back(handle);
        engine::Ref<engine::Template> original = handle.WaitForCompletion();
        if (!original) {
          _handles->back().Release();
          _handles->pop_back();
          throw VoskException("找不到面板模板: " + handle.DebugName(), &PanelType());
        }
        CreatePanel(original.Get(), canvas.Get());
        break;
      }
      case EPanelInstantiateMode::addressableAwait: {
        if (awaitLoadingFlag) co_return false;
        // Tells whether a hide came during the wait: if the serial is 4 here, one HidePanel makes
        // it 5 and the comparison after the load fails.
        const uint64_t serial = hideSerial_;
        auto handle = engine::Addressables::LoadAssetAsync<engine::Template>(AddressablePath());
        LoadHandle erased(handle);
        _handles->push_back(erased);
        // Set before the wait, so that another show arriving meanwhile does not start a second
        // load.
        awaitLoadingFlag = true;
        engine::Ref<engine::Template> original = co_await handle;
        if (!original) {
          awaitLoadingFlag = false;
          erased.Release();
          std::erase_if(*_handles, [](const LoadHandle& h) { return !h.IsValid(); });
          throw VoskException("找不到面板模板: " + handle.DebugName(), &PanelType());
        }
        if (hideSerial_ != serial || !canvas) {
          // Hidden (or the layer went away) while the template was loading: nothing is shown.
          awaitLoadingFlag = false;
          // After a hide that did not ask for destruction the handle stays in _handles, which
          // keeps the template loaded.
          if (destroyFlag || !canvas) {
            erased.Release();
            std::erase_if(*_handles, [](const LoadHandle& h) { return !h.IsValid(); });
          }
          co_return false;
        }
        CreatePanel(original.Get(), canvas.Get());
        break;
      }
      // Covers addressableAsync: the template comes ready from ResSubSystem, so no handle is
      // stored.
      default: {
        engine::Template* original = resSubSystem ? resSubSystem->GetTemplateWithPair(name) : nullptr;
        if (!original) throw VoskException("资源集中没有面板模板: " + name, &PanelType());
        CreatePanel(original, canvas.Get());
        break;
      }
    }
  }
  monoPanel->Show(args);
  showFlag = true;
  ++showChanges_;
  co_return true;
}

void UIExecutor::CreatePanel(const engine::Template* original, engine::Canvas* canvas) {
  if (!canvas) throw VoskException("面板的层画布不存在: " + PanelName(), &PanelType());
  engine::GameObject* instance = original->Instantiate(canvas->transform());
  if (!instance) throw VoskException("面板模板无法实例化: " + PanelName(), &PanelType());
  auto* panel = instance->GetComponent<UIPanel>();
  if (!panel) {
    // Removed at once, so a template without a UIPanel leaves no stray object on the canvas.
    engine::Component::DestroyImmediate(instance);
    throw VoskException("面板模板上没有 UIPanel: " + PanelName(), &PanelType());
  }
  monoPanel = engine::Ref<UIPanel>(panel);
  instance->transform()->SetLocalPosition(engine::Vector3::zero);
  instance->transform()->SetLocalScale(engine::Vector3::one);
  // The panel's callback holds the executor weakly, so it neither prolongs its life nor reaches it
  // once it is gone.
  std::weak_ptr<UIExecutor> weak = weak_from_this();
  panel->Init(ThisScope(), this, mUISystem, [weak](EPanelAction action) {
    if (auto self = weak.lock()) self->PanelAction(action);
  });
}

// A shown panel is asked to hide and is destroyed later, by PanelAction, if `destroy` was set. A
// panel that exists but is not shown is destroyed immediately, whatever `destroy` says.
void UIExecutor::HidePanel(bool destroy, bool hard) {
  ++hideSerial_;
  // Stored before panel->Hide, because PanelAction reads it and a hide without animation may
  // finish inside that call.
  destroyFlag = destroy;
  const bool wasShown = showFlag;
  if (auto* panel = monoPanel.Get()) {
    if (showFlag) {
      panel->Hide(hard);
    } else {
      DestroyMono();
    }
  }
  showFlag = false;
  ++showChanges_;
  // Hidden before its show completed (its template still loading): the panel will not show, so
  // whoever waits for its close goes on now.
  if (!wasShown && OnHideCb) {
    // Dropped first, so the abandoned show is answered once, through OnHideCb, and not reported as
    // a failure too.
    OnShowFailCb = nullptr;
    auto cb = std::exchange(OnHideCb, nullptr);
    cb();
  }
}

void UIExecutor::PanelAction(EPanelAction action) {
  // With destroyFlag false the hidden panel stays in monoPanel for the next show.
  if (action == EPanelAction::quit && destroyFlag) DestroyMono();
}

void UIExecutor::DestroyMono() {
  if (auto* panel = monoPanel.Get()) {
    // The links are cut first because the object lives on until the end of the frame and must not
    // call back meanwhile.
    panel->Executor = nullptr;
    panel->panelActionHandle = nullptr;
    engine::Component::Destroy(panel->gameObject());
  }
  monoPanel.Reset();
  awaitLoadingFlag = false;
  if (_handles) {
    for (const LoadHandle& h : *_handles) h.Release();
    _handles->clear();
  }
}

void UIExecutor::Disposeable(bool disposing) {
  if (!disposing) return;
  // Also raises hideSerial_ and lets a waiting OnHideCb run if the panel was not shown.
  HidePanel(true, true);
  tasks_.CancelAll();
  awaitLoadingFlag = false;
  // A load still under way has no panel yet, so HidePanel did not reach DestroyMono; its handle is
  // released here, after the task waiting on it was cancelled.
  if (_handles) {
    for (const LoadHandle& h : *_handles) h.Release();
    _handles->clear();
  }
}

}  // namespace Vosk
