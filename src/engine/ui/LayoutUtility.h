#pragma once
// Reads the layout sizes of a rectangle from the layout elements on its object: for each
// property the highest layoutPriority with a value of 0 or more wins (among equals the largest);
// min defaults to 0, preferred is at least min, flexible defaults to 0.
#include <functional>

#include "engine/ui/RectTransform.h"

namespace engine {

class ILayoutElement;

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
  static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
  static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
  static float GetLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property,
                                 float defaultValue);
};

}  // namespace engine
