/*
 * Lays out a long list once and then shows just the cells near the view. Init sizes the content
 * and has SpawnItems work out a centre for each item; RefreshItems turns the owner's two markers
 * into a window and compares it with those centres. Shown cells live in entityPair_ under their
 * item index, and Park returns them to the pool. Init must come first, as it makes the pool and
 * the holder for parked cells. It does not show cells itself: that waits for a scroll change,
 * FocusItem or RefreshItems.
 */
#include "utility/ui/RecycleScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Utility {

using engine::Mathf;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

void RecycleScrollRect::Init(ItemManager* manager, const ::Utility::LayoutData& layout) {
  RectTransform* c = content();
  if (!TempTran) {
    auto* go = engine::GameObject::Create("Temp", viewRect());
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetLocalScale(Vector3::one);
    go->SetActive(false);
    TempTran = rt;
    if (c) c->SetPivot(Vector2(0.5f, 0.0f));
  }
  Manager = manager;
  // The pool is built once, from the first manager's template. A later Init changes the manager
  // but keeps the pool and the shown cells.
  if (!created_) {
    created_ = true;
    removeCache.clear();
    CellPool = std::make_unique<ItemCellPool>(manager ? manager->Template() : nullptr);
    entityPair_.clear();
    itemDatas.clear();
  }
  // Only the count is compared: with an equal count the stored layout and positions stay. A first
  // call with count 0 also ends here, since the stored count starts at 0.
  if (layout.count == LayoutData.count) return;
  LayoutData = layout;
  if (!c) return;
  const Vector2 cell = layout.cellSize;
  const Vector2 gap = layout.spacing;
  const engine::Vector4 pad = layout.padding;  // left, right, top, bottom
  engine::Rect view = viewRect()->rect();
  switch (layout.layout) {
    case ItemLayout::Horizontal:
      Row = 1;
      Column = layout.count;
      c->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                   Mathf::Max(view.width, pad.x + pad.y + (cell.x + gap.x) * static_cast<float>(layout.count) - gap.x));
      break;
    case ItemLayout::Vertical:
      Column = 1;
      Row = layout.count;
      break;
    case ItemLayout::Grid: {
      // n cells need only n - 1 gaps, so one gap is added before dividing. Width 500, no padding,
      // cell 100 and gap 10 give 510 / 110 = 4.6, so 4 columns; 10 items then take (10 + 3) / 4 =
      // 3 rows.
      float fit = (c->rect().width - pad.x - pad.y + gap.x) / (gap.x + cell.x);
      // Not one whole cell fits: one column, so the list still shows its items.
      Column = std::isfinite(fit) ? Mathf::Max(1, Mathf::FloorToInt(fit)) : 1;
      Row = (layout.count + Column - 1) / Column;
      break;
    }
  }
  if (layout.layout == ItemLayout::Vertical || layout.layout == ItemLayout::Grid) {
    c->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                 Mathf::Max(view.height, pad.z + pad.w + (cell.y + gap.y) * static_cast<float>(Row) - gap.y));
  }
  // Must follow the resizing above, because SpawnItems reads the content's width.
  SpawnItems();
  // Clearing first keeps repeated calls from stacking refreshes; it also drops listeners added
  // elsewhere.
  onValueChanged().RemoveAllListeners();
  onValueChanged().AddListener([this](Vector2) { RefreshItems(); });
}

void RecycleScrollRect::SpawnItems() {
  itemDatas.clear();
  RectTransform* c = content();
  if (!c) return;
  const Vector2 cell = LayoutData.cellSize;
  const Vector2 gap = LayoutData.spacing;
  float C = static_cast<float>(Column);
  float W = c->rect().width;
  // Centres the block of columns in the content. Width 500 with 3 columns of 100 and gaps of 10 is
  // a block of 320, so the left margin is 90 and the first centre 140. Item 4 is in column 1, row
  // 1, at x = 250.
  float firstX = cell.x * 0.5f + (W * 0.5f - (C * 0.5f * cell.x + gap.x * (C - 1.0f) * 0.5f));
  float firstY = -(cell.y * 0.5f) - LayoutData.padding.z;
  int32_t columns = Column > 0 ? Column : 1;
  itemDatas.reserve(static_cast<size_t>(LayoutData.count > 0 ? LayoutData.count : 0));
  for (int32_t i = 0; i < LayoutData.count; ++i) {
    float col = static_cast<float>(i % columns);
    float row = static_cast<float>(i / columns);
    itemDatas.emplace_back(i, Vector2(firstX + (cell.x + gap.x) * col, firstY - (cell.y + gap.y) * row));
  }
}

bool RecycleScrollRect::Visible(const ::Utility::ItemData& data) const {
  switch (LayoutData.layout) {
    case ItemLayout::Vertical:
    case ItemLayout::Grid: {
      float half = LayoutData.cellSize.y * 0.5f;
      // Marker 0 has to be the upper one here, while the horizontal case takes either order.
      // Touching counts: with a window from 0 to -400 and cells 100 high, a centre at -450 is
      // still visible.
      return anchors[0] >= data.Pos.y - half && anchors[1] <= data.Pos.y + half;
    }
    case ItemLayout::Horizontal: {
      float half = LayoutData.cellSize.x * 0.5f;
      float lo = Mathf::Min(anchors[0], anchors[1]), hi = Mathf::Max(anchors[0], anchors[1]);
      return hi >= data.Pos.x - half && lo <= data.Pos.x + half;
    }
  }
  return false;
}

void RecycleScrollRect::Park(IItemEntity* cell) {
  cell->ItemHide();
  CellPool->PushOne(cell);
  if (RectTransform* rt = cell->RectTransform()) rt->SetParent(TempTran.Get(), false);
}

void RecycleScrollRect::RefreshItems() {
  if (itemDatas.empty()) return;
  RectTransform* c = content();
  ItemManager* manager = Manager.Get();
  if (!c || !manager) return;
  std::vector<engine::Transform*> markers = manager->Anchors();
  if (markers.size() < 2 || !markers[0] || !markers[1]) return;
  engine::Rect cr = c->rect();
  for (int k = 0; k < 2; ++k) {
    Vector3 local = c->InverseTransformPoint(markers[static_cast<size_t>(k)]->position());
    if (LayoutData.layout == ItemLayout::Horizontal) {
      // Items' x run from the content's left edge.
      anchors[static_cast<size_t>(k)] = local.x - cr.xMin();
    } else {
      // Items' y run down from the content's top edge.
      anchors[static_cast<size_t>(k)] = local.y - cr.yMax();
    }
  }

  if (!entityPair_.empty()) {
    // Indices are gathered first because erasing from the map inside this loop would invalidate
    // its iterator. Cells that no longer exist are dropped without being parked.
    for (auto& [index, cell] : entityPair_) {
      IItemEntity* e = cell.Get();
      if (!e || !Visible(e->ItemData())) removeCache.push_back(index);
    }
    for (int32_t index : removeCache) {
      auto it = entityPair_.find(index);
      if (IItemEntity* e = it->second.Get()) Park(e);
      entityPair_.erase(it);
    }
    removeCache.clear();
  }

  for (const ::Utility::ItemData& data : itemDatas) {
    if (!Visible(data) || entityPair_.count(data.Index)) continue;
    IItemEntity* cell = CellPool->PopOne();
    // With no cell to be had the pass ends, and the remaining items wait for a later refresh.
    if (!cell) return;
    RectTransform* rt = cell->RectTransform();
    if (!rt) continue;
    // The next refresh asks the cell for this record to decide whether it is still visible, so the
    // cell must return what it was given.
    cell->SetItemData(data);
    // Top-left anchors and a centred pivot make the anchored position equal to data.Pos.
    rt->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    rt->SetPivot(Vec2Half);
    rt->SetParent(c, false);
    rt->SetLocalScale(Vector3::one);
    cell->ItemShow(manager->GetEntityParams(data.Index));
    rt->SetAnchoredPosition(data.Pos);
    tempPos = rt->localPosition();
    tempPos.z = 0.0f;
    rt->SetLocalPosition(tempPos);
    entityPair_[data.Index] = cell;
  }
}

void RecycleScrollRect::FocusItem(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= itemDatas.size()) return;
  RectTransform* c = content();
  if (!c) return;
  float height = c->rect().height;
  float cy = itemDatas[static_cast<size_t>(index)].Pos.y + height - LayoutData.cellSize.y * 0.5f;
  float h = viewRect()->rect().height * 0.5f;
  // Keeps the target half a view away from both content ends. Content 1000, view 400, cell 100 and
  // centre -50 give cy = 900, held to 800.
  if (cy > height - h) cy = height - h;
  else if (cy < h) cy = h;
  c->SetAnchoredPosition(Vector2(0.0f, -cy));
  RefreshItems();
}

void RecycleScrollRect::OnHide() {
  if (!entityPair_.empty()) {
    for (auto& [index, cell] : entityPair_) {
      if (IItemEntity* e = cell.Get()) Park(e);
    }
  }
  // itemDatas is kept, so a later RefreshItems can fill the window again.
  entityPair_.clear();
}

}  // namespace Utility
