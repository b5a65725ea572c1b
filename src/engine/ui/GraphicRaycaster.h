#pragma once
// Raycasts the graphics of the canvas on its object, with the canvases nested in it that have no
// raycaster of their own. Hits carry the draw order (depth, later siblings on top) and the
// sorting order of the graphic's canvas. An overlay canvas ranks by its sorting order above
// camera and world canvases.
#include "engine/input/BaseRaycaster.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
 public:
  bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
  void SetIgnoreReversedGraphics(bool v) { ignoreReversedGraphics_ = v; }

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
  int32_t sortOrderPriority() const override;
  int32_t renderOrderPriority() const override;
  const BaseRaycaster* rootRaycaster() const override;
  GraphicRaycaster();
  ~GraphicRaycaster() override;

 private:
  Canvas* canvas() const;
  void Collect(Transform* t, std::vector<Graphic*>& out, bool root) const;
  bool ignoreReversedGraphics_ = true;
};

}  // namespace engine
