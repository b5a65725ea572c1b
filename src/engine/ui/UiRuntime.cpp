/*
 * Two frame hooks drive the UI: one updates the canvases and layouts, takes input and processes
 * events, the other repeats the update at the end of the frame. The hooks go through IfExists, so
 * a hook that fires late does not create the runtime again.
 */
#include "engine/ui/UiRuntime.h"

#include "engine/core/ComponentCast.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "runtime/core/StaticState.h"

namespace engine {

UiRuntime::UiRuntime() {
  beginHook_ = Engine::AddPhaseHook(FramePhase::Messages, "ui.begin", [] {
    if (UiRuntime* rt = IfExists()) rt->BeginFrame();
  });
  endHook_ = Engine::AddPhaseHook(FramePhase::EndOfFrame, "ui.end", [] {
    if (UiRuntime* rt = IfExists()) rt->UpdateCanvasesAndLayout();
  });
}

UiRuntime::~UiRuntime() {
  Engine::RemovePhaseHook(beginHook_);
  Engine::RemovePhaseHook(endHook_);
}

UiRuntime& UiRuntime::I() { return sys::Singleton<UiRuntime>::I(); }

UiRuntime* UiRuntime::IfExists() { return sys::Singleton<UiRuntime>::Exists() ? &sys::Singleton<UiRuntime>::I() : nullptr; }

void UiRuntime::UpdateCanvasesAndLayout() {
  Prune(scalers);
  // Each pass walks a copy, so the calls may add to or prune the list meanwhile.
  auto s = scalers;
  for (auto& r : s)
    if (CanvasScaler* p = r.Get()) p->Handle();
  Prune(canvases);
  auto c = canvases;
  for (auto& r : c)
    if (Canvas* p = r.Get(); p && p->isActiveAndEnabled()) p->UpdateRootRect();
  Prune(layoutControllers);
  auto l = layoutControllers;
  for (auto& r : l)
    if (auto* g = ComponentCast<LayoutTracked>(r.Get()); g && r->isActiveAndEnabled()) g->CheckForChanges();
  // Comes last, so that changes found by the checks above are rebuilt in this same pass.
  LayoutRebuilder::RebuildDirtyLayouts();
}

void UiRuntime::BeginFrame() {
  // Before input, so events meet up-to-date rectangles.
  UpdateCanvasesAndLayout();
  Input::BeginFrame();
  if (EventSystem* es = EventSystem::current()) es->Process();
}

}  // namespace engine
