#pragma once
// The roles of the layout system. A layout element reports minimum, preferred and flexible sizes
// (negative: no opinion); the highest layoutPriority with an opinion wins. Layout controllers set
// rectangles: self controllers their own, layout groups their children's. Raycast filters on an
// object or its parents can reject a screen point for the graphics below them.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

class Camera;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  virtual int32_t layoutPriority() const = 0;
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Controls the rectangles of its children.
class ILayoutGroup : public ILayoutController {};
// Controls its own rectangle.
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
