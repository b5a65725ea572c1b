/*
 * Lifts the cards onto ordered canvases for the opening, computes the row's inset and spacing at
 * each step, and removes the canvases once the row has settled.
 */
#include "ui/ports/PortCardRow.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Marovia::PortCardRow {

// Three cards get orders 4, 3 and 2. A null card keeps order 0, so the result still lines up with
// `cards` by index.
std::vector<int32_t> Lift(const std::vector<engine::GameObject*>& cards) {
  const int32_t count = static_cast<int32_t>(cards.size());
  std::vector<int32_t> orders(cards.size(), 0);
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject* card = cards[static_cast<size_t>(i)];
    if (!card) continue;
    engine::Canvas* canvas = card->GetComponent<engine::Canvas>();
    if (!canvas) canvas = card->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(count + 1 - i);
    orders[static_cast<size_t>(i)] = count + 1 - i;
  }
  return orders;
}

void Settle(const std::vector<engine::GameObject*>& cards) {
  for (engine::GameObject* card : cards) {
    if (!card) continue;
    if (engine::Canvas* canvas = card->GetComponent<engine::Canvas>()) engine::Destroy(canvas);
    card->SetActive(false);
    card->SetActive(true);
  }
}

// With `left` 64 and `e` 0.5 the inset is -200 + 132 = -68 and the spacing -240 + 138 = -102. `e`
// is not clamped, so a curve rising above 1 overshoots the end values. `inset` and `spacing` are
// filled in even when there is no layout group.
void Layout(engine::RectTransform* container, int32_t left, float e, int32_t* inset, int32_t* spacing) {
  const int32_t i = StartLeft + static_cast<int32_t>((left - StartLeft) * e);
  const int32_t s = StartSpacing + static_cast<int32_t>((EndSpacing - StartSpacing) * e);
  if (inset) *inset = i;
  if (spacing) *spacing = s;
  auto* layout = container ? container->gameObject()->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
  if (!layout) return;
  engine::RectOffset padding = layout->padding();
  padding.left = i;
  layout->SetPadding(padding);
  layout->SetSpacing(static_cast<float>(s));
}

}  // namespace Marovia::PortCardRow
