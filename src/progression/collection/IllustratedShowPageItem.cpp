/*
 * Builds one page of the collection book and keeps its cards up to date. Init sets up the progress
 * bar, clones a card for each entry of the kind's list and then sizes the page's parent to fit the
 * bar and the rows. People and special events share one template, grid and dictionary, while found
 * goods have their own. Later refreshes create nothing: they redraw the bar and look up a single
 * card by id in the dictionary that belongs to the page's kind.
 */
#include "progression/collection/IllustratedShowPageItem.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ScopeService.h"
#include "progression/collection/CollectionDetail.h"
#include "progression/collection/EventCollectionManager.h"
#include "progression/collection/FindGoodsCollectionManager.h"
#include "progression/collection/IllustratedFindItem.h"
#include "progression/collection/IllustratedItem.h"
#include "progression/collection/IllustratedProgressBar.h"
#include "progression/collection/RoleCollectionManager.h"
#include "ui/UiShown.h"

namespace Marovia {

using Vosk::Service;

IllustratedShowPageItem::~IllustratedShowPageItem() = default;

ENGINE_COMPONENT_FIELDS(IllustratedShowPageItem, "IllustratedShowPageItem", [](engine::FieldList<IllustratedShowPageItem>& f) {
  f.Link("progressBar", &IllustratedShowPageItem::progressBar);
  f.Link("itemConent", &IllustratedShowPageItem::itemConent);
  f.Link("FindContent", &IllustratedShowPageItem::FindContent);
  f.Link("itemCard", &IllustratedShowPageItem::itemCard);
  f.Link("findItemCard", &IllustratedShowPageItem::findItemCard);
});

// A started row counts in full, and every row brings one spacing, the last included. Seven cards
// in 3 columns, 200 high with spacing 10 under a bar of 100, make 3 rows: 600 + 30 + 148 = 778.
// With no columns only the bar and its margin remain.
float IllustratedShowPageItem::PageHeight(int32_t n, int32_t c, float h, float s, float barHeight) {
  const float rows = c > 0 ? std::ceil(static_cast<float>(n) / static_cast<float>(c)) : 0.0f;
  return rows * h + rows * s + (barHeight + BarMargin);
}

void IllustratedShowPageItem::Init(IllustratedType tempType) {
  // Kept because RefreshItemCardById later chooses the dictionary by it.
  _mineType = tempType;
  parent_ = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()->parent()));
  Vosk::ILifeScope* scope = ThisScope();
  if (IllustratedProgressBar* bar = progressBar.Get()) {
    bar->SetLifeScope(scope);
    bar->Init(tempType);
  }
  // The templates are hidden, so each clone is switched on explicitly once it has been filled.
  SetActive(itemCard, false);
  SetActive(findItemCard, false);
  const auto addCard = [this, scope, tempType](const std::shared_ptr<CollectionDetail>& detail, int32_t id) {
    IllustratedItem* templ = itemCard.Get();
    engine::GridLayoutGroup* grid = itemConent.Get();
    // Without a template or grid the entry is skipped, and a later refresh of its id only logs a
    // warning.
    if (!templ || !grid) return;
    engine::GameObject* go = engine::Instantiate(templ->gameObject(), grid->transform());
    go->SetName(templ->gameObject()->name() + "_" + std::to_string(id));  // a card a player can name
    go->transform()->SetLocalScale(engine::Vector3::one);
    auto* card = go->GetComponent<IllustratedItem>();
    card->SetLifeScope(scope);
    card->Init(detail, tempType);
    go->SetActive(true);
    // A card with a repeated id stays in the grid and counts towards the height, but refreshes by
    // id reach only the first one.
    if (!_itemDic.TryAdd(id, engine::Ref<IllustratedItem>(card)))
      engine::Debug::LogWarning("[Book] repeated card id " + std::to_string(id) + ": the first stays registered");
  };
  // If the kind's manager can't be found, the page simply gets no cards. An unknown kind logs an
  // error and still goes through the sizing below, using the shared grid.
  switch (tempType) {
    case IllustratedType::Person:
      if (auto* roles = Service<RoleCollectionManager>(scope))
        for (const auto& d : roles->RoleCollectionDetails()) addCard(d, static_cast<int32_t>(d->Id));
      break;
    case IllustratedType::SpecialEvent:
      if (auto* events = Service<EventCollectionManager>(scope))
        for (const auto& d : events->EventCollectDetailList()) addCard(d, static_cast<int32_t>(d->Id));
      break;
    case IllustratedType::FindGoods:
      if (auto* goods = Service<FindGoodsCollectionManager>(scope)) {
        for (const auto& d : goods->FindGoodsCollectDetailList()) {
          IllustratedFindItem* templ = findItemCard.Get();
          engine::GridLayoutGroup* grid = FindContent.Get();
          // This leaves only the loop over the entries; the sizing after the switch still runs.
          if (!templ || !grid) break;
          engine::GameObject* go = engine::Instantiate(templ->gameObject(), grid->transform());
          go->SetName(templ->gameObject()->name() + "_" + std::to_string(static_cast<int32_t>(d->Id)));
          go->transform()->SetLocalScale(engine::Vector3::one);
          auto* card = go->GetComponent<IllustratedFindItem>();
          card->SetLifeScope(scope);
          card->Init(d, tempType);
          go->SetActive(true);
          const auto id = static_cast<int32_t>(d->Id);
          if (!_itemFindDic.TryAdd(id, engine::Ref<IllustratedFindItem>(card)))
            engine::Debug::LogWarning("[Book] repeated card id " + std::to_string(id) + ": the first stays registered");
        }
      }
      break;
    default: engine::Debug::LogError("IllustratedType Error"); break;
  }
  const bool goods = tempType == IllustratedType::FindGoods;
  engine::GridLayoutGroup* grid = goods ? FindContent.Get() : itemConent.Get();
  // Only the grid of the page's kind stays visible; the other is switched off even if it is empty.
  SetActive(goods ? itemConent.Get() : FindContent.Get(), false);
  if (!grid) return;
  // The children are counted after all cards have been added, so the height matches what the grid
  // really holds, repeated ids included.
  SetActive(grid, true);
  // The card templates live outside the grids, so every child is a card.
  const int32_t n = grid->transform()->childCount();
  const IllustratedProgressBar* bar = progressBar.Get();
  const float barHeight = bar ? static_cast<engine::RectTransform*>(bar->transform())->rect().height : 0.0f;
  if (engine::RectTransform* parent = parent_.Get()) {
    const float h = PageHeight(n, grid->constraintCount(), grid->cellSize().y, grid->spacing().y, barHeight);
    // Only the height changes; the parent keeps its width. A page whose parent is not a
    // RectTransform is left unsized.
    parent->SetSizeDelta({parent->sizeDelta().x, h});
  }
}

// An unlocked entry changes both the page's count and its own card, so both are redrawn.
void IllustratedShowPageItem::RefreshShowPage(int32_t tempCardId) {
  RefreshProgressBar();
  RefreshItemCardById(tempCardId);
}

void IllustratedShowPageItem::RefreshProgressBar() {
  // Passing false redraws the existing chests instead of cloning new ones.
  if (IllustratedProgressBar* bar = progressBar.Get()) bar->RefreshMineUi(false);
}

// An id that was never registered and a card that has since been destroyed end the same way, with
// a warning and no redraw.
void IllustratedShowPageItem::RefreshItemCardById(int32_t id) {
  if (_mineType == IllustratedType::FindGoods) {
    if (const auto* card = _itemFindDic.Find(id); card && card->Get()) {
      card->Get()->ReFreshMineUi();
      return;
    }
  } else if (const auto* card = _itemDic.Find(id); card && card->Get()) {
    card->Get()->ReFreshMineUi();
    return;
  }
  engine::Debug::LogWarning("[Book] no card " + std::to_string(id) + " on the page");
}

// A null gift is passed on as it is and closes the bubbles of all the page's chests.
void IllustratedShowPageItem::CloseOtherBtnTips(const ProgressBarGift* gift) {
  if (IllustratedProgressBar* bar = progressBar.Get()) bar->CloseOtherBtnTips(gift);
}

}  // namespace Marovia
