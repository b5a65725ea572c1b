/*
 * Gathers the obstacle handles below a tile area and gives each a depth so that they overlap in
 * the right order. SetAxisZ measures the handles in the tilted view, takes the sorting ones back
 * to grid space and ranks them by column and height there. All z values come from one falling
 * counter, so the order in which handles reach it is the draw order. The field list at the end
 * makes the settings available to templates by name.
 */
#include "utility/pathfinding/TileTestMono.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Utility {

std::vector<LayerHandle*> TileTestMono::GetChildrenLayerHandles() const {
  std::vector<LayerHandle*> out;
  for (LayerHandle* h : gameObject()->GetComponentsInChildren<LayerHandle>(false)) {
    if (h->gameObject() != gameObject()) out.push_back(h);
  }
  return out;
}

void TileTestMono::SetAxisZ(const engine::Matrix4x4& matrixView, float layerRate,
                            const std::vector<LayerHandle*>& handles) {
  float d = engine::Mathf::Pow(layerRate, static_cast<float>(layer));
  // The negated test also catches NaN; a rate that cannot be divided by falls back to 1. With rate
  // 10000 and layer 1, d is 10000 and the first handle gets z = -0.0001.
  if (!(d > 0.0f) || !std::isfinite(d)) d = 1.0f;
  float g = -1.0f;
  const engine::Matrix4x4 inverse = matrixView.inverse();
  auto toGrid = [&](engine::Vector2 p) {
    const engine::Vector3 v = inverse.MultiplyPoint3x4(engine::Vector3(p.x, p.y, 0.0f));
    return engine::Vector2(v.x, v.y);
  };
  auto placeZ = [&](LayerHandle* h) {
    engine::Vector3 w = h->transform()->position();
    w.z = g / d;
    h->transform()->SetPosition(w);
    g -= 1.0f;
  };

  struct Kept {
    LayerHandle* handle;
    std::shared_ptr<ObstacleBound> bound;
  };
  // Groups keep pointers into this vector, so it must be filled completely before the grouping
  // starts and must not grow afterwards.
  std::vector<Kept> kept;
  for (LayerHandle* h : handles) {
    if (!h || h->gameObject() == gameObject()) continue;
    auto b = h->GetBounds(matrixView, transform(), d);
    if (b->Sort) {
      b->LeftPos = toGrid(b->LeftPos);
      b->RightPos = toGrid(b->RightPos);
      b->CenterPos = toGrid(b->CenterPos);
      b->MinPos = toGrid(b->MinPos);
      kept.push_back({h, std::move(b)});
    } else {
      placeZ(h);
    }
  }

  struct Group {
    float key;
    std::vector<Kept*> members;
  };
  std::vector<Group> groups;
  for (Kept& k : kept) {
    const float x = k.bound->CenterPos.x;
    // A column's key stays the x of its first member. With depthYRange 1, centres 0, 0.9 and 1.8
    // give two columns: 0.9 joins 0, but 1.8 is compared with 0 and opens its own.
    auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& gr) { return std::fabs(gr.key - x) < depthYRange; });
    if (it == groups.end()) {
      groups.push_back({x, {&k}});
    } else {
      it->members.push_back(&k);
    }
  }
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.key > b.key; });
  float m = 0.0f;
  for (Group& gr : groups) {
    std::stable_sort(gr.members.begin(), gr.members.end(),
                     [](const Kept* a, const Kept* b) { return a->bound->CenterPos.y > b->bound->CenterPos.y; });
    for (size_t i = 0; i < gr.members.size(); ++i) {
      // The first column gets 0, -0.01, -0.02 and the next starts at -1, so one descending sort
      // yields columns first, then height.
      gr.members[i]->bound->RenderZDepth = m - 0.01f * static_cast<float>(i);
    }
    m -= 1.0f;
  }
  // Sorting moves the elements under the group pointers, so the groups must not be read from here
  // on.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Kept& a, const Kept& b) { return a.bound->RenderZDepth > b.bound->RenderZDepth; });
  for (Kept& k : kept) placeZ(k.handle);
}

ENGINE_COMPONENT_FIELDS(TileTestMono, "TileTestMono", [](engine::FieldList<TileTestMono>& f) {
  f.Value("layer", &TileTestMono::layer);
  f.Value("depthYRange", &TileTestMono::depthYRange);
  f.Link("BaseMap", &TileTestMono::BaseMap);
});

}  // namespace Utility
