/*
 * Keeps a list of dirty layout roots and runs the passes over them. MarkLayoutForRebuild climbs to
 * the root and stores it; RebuildDirtyLayouts empties the list and hands each living, active root
 * to ForceRebuildLayoutImmediate. The flag rebuildingLayout in UiRuntime ties them together: while
 * it is set, marks are dropped and a nested RebuildDirtyLayouts returns at once.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRuntime.h"

namespace engine {

namespace {

template <class T>
std::vector<T*> UsableOf(const RectTransform* rect) {
  std::vector<T*> out;
  for (Component* c : rect->gameObject()->GetAllComponents()) {
    if (!LayoutRebuilder::IsUsable(c)) continue;
    if (auto* p = ComponentCast<T>(c)) out.push_back(p);
  }
  return out;
}

// Children go first because a group's totals are built from what its children report.
void Calculate(RectTransform* rect, bool horizontal) {
  if (!rect) return;
  auto elements = UsableOf<ILayoutElement>(rect);
  // Without layout elements here the subtree has its own roots.
  if (elements.empty()) return;
  for (int32_t i = 0; i < rect->childCount(); ++i) Calculate(ComponentCast<RectTransform>(rect->GetChild(i)), horizontal);
  for (ILayoutElement* e : elements) {
    if (horizontal) e->CalculateLayoutInputHorizontal();
    else e->CalculateLayoutInputVertical();
  }
}

// Works from the top down, since a child can only be arranged once its parent has its size. The
// descent ends at a rectangle without usable controllers, even if there are some further below.
void Control(RectTransform* rect, bool horizontal) {
  if (!rect) return;
  auto controllers = UsableOf<ILayoutController>(rect);
  if (controllers.empty()) return;
  // Self controllers go first so that the groups in the next loop divide the final size of this
  // rectangle.
  for (ILayoutController* c : controllers) {
    if (!dynamic_cast<ILayoutSelfController*>(c)) continue;
    if (horizontal) c->SetLayoutHorizontal();
    else c->SetLayoutVertical();
  }
  for (ILayoutController* c : controllers) {
    if (dynamic_cast<ILayoutSelfController*>(c)) continue;
    if (horizontal) c->SetLayoutHorizontal();
    else c->SetLayoutVertical();
  }
  for (int32_t i = 0; i < rect->childCount(); ++i) Control(ComponentCast<RectTransform>(rect->GetChild(i)), horizontal);
}

// A null rectangle counts as having none, which is what ends the climb in MarkLayoutForRebuild at
// the top of the tree.
bool HasUsable(const RectTransform* rect, bool groupsOnly) {
  if (!rect) return false;
  for (Component* c : rect->gameObject()->GetAllComponents()) {
    if (!LayoutRebuilder::IsUsable(c)) continue;
    if (groupsOnly ? ComponentCast<ILayoutGroup>(c) != nullptr : ComponentCast<ILayoutController>(c) != nullptr) return true;
  }
  return false;
}

int Depth(const Transform* t) {
  int d = 0;
  for (; t; t = t->parent()) ++d;
  return d;
}

// Restores the earlier value instead of clearing the flag, so a forced rebuild inside another one
// leaves the outer one still marked as running.
struct RebuildGuard {
  UiRuntime& rt;
  bool previous;
  explicit RebuildGuard(UiRuntime& r) : rt(r), previous(r.rebuildingLayout) { rt.rebuildingLayout = true; }
  ~RebuildGuard() { rt.rebuildingLayout = previous; }
};

}  // namespace

bool LayoutRebuilder::IsUsable(const Component* c) {
  if (auto* b = ComponentCast<Behaviour>(c)) return b->isActiveAndEnabled();
  return true;
}

bool LayoutRebuilder::IsRebuilding() {
  UiRuntime* rt = UiRuntime::IfExists();
  return rt && rt->rebuildingLayout;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root || !root->IsAlive()) return;
  RebuildGuard guard(UiRuntime::I());
  // Widths are final before any height is calculated, so a height may depend on a width, as with
  // wrapped text.
  Calculate(root, true);
  Control(root, true);
  Calculate(root, false);
  Control(root, false);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect || !rect->IsAlive()) return;
  UiRuntime* rt = UiRuntime::IfExists();
  if (rt && rt->rebuildingLayout) return;
  RectTransform* root = rect;
  // An element in a row group inside a column group yields the column group. A parent without a
  // usable group stops the climb, even if a group sits higher up.
  while (true) {
    auto* parent = root->parentRectTransform();
    if (!HasUsable(parent, true)) break;
    root = parent;
  }
  // With no group above and no controller on the rectangle itself, a rebuild would have nothing to
  // set.
  if (root == rect && !HasUsable(rect, false)) return;
  // Marking can happen while the world is torn down; a new registry is made only for live objects.
  UiRuntime& r = rt ? *rt : UiRuntime::I();
  UiRuntime::AddUnique(r.dirtyLayoutRoots, root);
}

void LayoutRebuilder::RebuildDirtyLayouts() {
  UiRuntime* rt = UiRuntime::IfExists();
  if (!rt || rt->rebuildingLayout) return;
  // A rebuild can dirty others (a fitter resizing a group's child): a few passes settle it.
  for (int pass = 0; pass < 4 && !rt->dirtyLayoutRoots.empty(); ++pass) {
    std::vector<Ref<RectTransform>> roots;
    // Taking the whole list first means that new marks go into an empty one and cannot disturb
    // this loop.
    roots.swap(rt->dirtyLayoutRoots);
    std::vector<RectTransform*> live;
    for (auto& r : roots)
      if (RectTransform* p = r.Get(); p && p->gameObject()->activeInHierarchy()) live.push_back(p);
    // A parent's rebuild can resize its descendants, so shallower roots come first; roots of equal
    // depth keep the order in which they were marked.
    std::stable_sort(live.begin(), live.end(),
                     [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
    for (RectTransform* p : live) ForceRebuildLayoutImmediate(p);
  }
}

}  // namespace engine
