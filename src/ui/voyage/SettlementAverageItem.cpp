/*
 * Shows one level's average as either the amount or the empty text, switching two objects in
 * opposition so that they are not both on; references that are not set are skipped.
 */
#include "ui/voyage/SettlementAverageItem.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Marovia {

SettlementAverageItem::~SettlementAverageItem() = default;

void SettlementAverageItem::SetData(bool hasValue, const BigNum& amount) {
  if (engine::RectTransform* con = cashCon.Get()) con->gameObject()->SetActive(hasValue);
  if (engine::GameObject* none = noneText.Get()) none->SetActive(!hasValue);
  // The text is written even while its container is hidden, so an earlier amount does not linger.
  if (engine::Text* text = cashText.Get()) text->SetText(hasValue ? amount.ToString() : BigNum(0).ToString());
}

void SettlementAverageItem::ReadFields(const engine::ComponentFields& f) {
  f.Reference("cashCon", cashCon);
  f.Reference("cashText", cashText);
  f.Reference("noneText", noneText);
}

ENGINE_TEMPLATE_COMPONENT(SettlementAverageItem, "SettlementAverageItem");

}  // namespace Marovia
