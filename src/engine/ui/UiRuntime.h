#pragma once
// What the UI keeps between frames: the live canvases, scalers, layout controllers, raycasters
// and event systems (held as Ref, so destroyed ones drop out), and the frame hooks. At the start
// of each frame (Messages phase) scalers and canvases follow the screen, dirty layouts are rebuilt,
// the input of the frame is taken and the current event system delivers pointer events; at the
// end of the frame scalers, canvases and layouts are brought up to date again.
// Created on first use; reset by StaticState.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class CanvasScaler;
class UIBehaviour;
class BaseRaycaster;
class EventSystem;
class RectTransform;

class UiRuntime {
 public:
  UiRuntime();
  ~UiRuntime();
  UiRuntime(const UiRuntime&) = delete;
  UiRuntime& operator=(const UiRuntime&) = delete;

  static UiRuntime& I();
  // Null when not created yet (for code running while the world is being torn down).
  static UiRuntime* IfExists();

  template <class T>
  static void AddUnique(std::vector<Ref<T>>& list, T* item) {
    Prune(list);
    for (auto& r : list)
      if (r.Get() == item) return;
    list.push_back(Ref<T>(item));
  }
  template <class T>
  static void Prune(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
  }

  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<CanvasScaler>> scalers;
  // Layout groups and content-size fitters: checked every frame for changes of their rectangle
  // and of their children.
  std::vector<Ref<UIBehaviour>> layoutControllers;
  std::vector<Ref<BaseRaycaster>> raycasters;
  std::vector<Ref<EventSystem>> eventSystems;
  std::vector<Ref<RectTransform>> dirtyLayoutRoots;
  bool rebuildingLayout = false;

  // Scalers, canvases and dirty layouts brought up to date (Canvas::ForceUpdateCanvases).
  void UpdateCanvasesAndLayout();

 private:
  void BeginFrame();
  PhaseHookId beginHook_ = 0;
  PhaseHookId endHook_ = 0;
};

}  // namespace engine
