#pragma once
// The card row shared by the port list and a port's investment options: cards come from a pool,
// and the opening slides the row together from a tight overlap, the first card on top.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class RectTransform;
}

namespace Marovia::PortCardRow {

// The opening starts here (left inset, spacing) and ends at the panel's inset and this spacing.
constexpr int32_t StartLeft = -200;
constexpr int32_t StartSpacing = -240;
constexpr int32_t EndSpacing = 36;

// The last showing's cards go back to the pool, hidden.
template <class Card>
void Recycle(std::vector<engine::Ref<Card>>& items, std::vector<engine::Ref<Card>>& pool) {
  for (auto& card : items) {
    if (Card* c = card.Get()) {
      c->gameObject()->SetActive(false);
      pool.push_back(card);
    }
  }
  items.clear();
}

// A pooled card, else a new copy of `original` under `parent`; null without either.
template <class Card>
Card* Take(std::vector<engine::Ref<Card>>& pool, Card* original, engine::Transform* parent) {
  Card* card = nullptr;
  while (!card && !pool.empty()) {
    card = pool.back().Get();
    pool.pop_back();
  }
  if (!card && original) card = engine::Instantiate(original, parent);
  if (card) card->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  return card;
}

// Each card gets a sorting canvas, the first one on top (count + 1 down to 2); the orders given.
std::vector<int32_t> Lift(const std::vector<engine::GameObject*>& cards);
// The opening's end: the sorting canvases go and each card is shown afresh.
void Settle(const std::vector<engine::GameObject*>& cards);
// The row's horizontal layout at eased progress `e`: inset from StartLeft to `left`, spacing from
// StartSpacing to EndSpacing. No layout group, no change.
void Layout(engine::RectTransform* container, int32_t left, float e, int32_t* inset = nullptr,
            int32_t* spacing = nullptr);

template <class Card>
std::vector<engine::GameObject*> Objects(const std::vector<engine::Ref<Card>>& items) {
  std::vector<engine::GameObject*> out;
  for (const auto& card : items)
    if (Card* c = card.Get()) out.push_back(c->gameObject());
    else out.push_back(nullptr);
  return out;
}

}  // namespace Marovia::PortCardRow
