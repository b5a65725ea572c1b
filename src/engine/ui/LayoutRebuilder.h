#pragma once
// Runs the layout system over a tree of rectangles, in the engine's order: horizontal sizes are
// calculated bottom-up (children before parents) and set top-down (self controllers before
// groups, parents before children), then the same for vertical. A layout is rebuilt at once with
// ForceRebuildLayoutImmediate, or marked dirty and rebuilt at the start and at the end of the
// frame. Marking finds the layout root: the top-most ancestor reached through enabled layout
// groups. Marks made while a rebuild runs are ignored (the rebuild is already setting them).
#include <functional>

namespace engine {

class Component;
class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Rebuilds every layout marked dirty (parents first); what the frame hooks call.
  static void RebuildDirtyLayouts();
  static bool IsRebuilding();

  // Behaviours count when active and enabled; other components always.
  static bool IsUsable(const Component* c);
};

}  // namespace engine
