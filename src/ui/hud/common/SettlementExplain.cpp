/*
 * Sets the explanation text and fits first the text box, then the bubble around it. Init ends by
 * calling Layout, which can also be called alone after the text has changed.
 */
#include "ui/hud/common/SettlementExplain.h"

#include <algorithm>

#include "common/i18n/I18n.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Marovia {

SettlementExplain::~SettlementExplain() = default;

void SettlementExplain::Init(const std::string& textKey) {
  gameObject()->SetActive(true);
  if (engine::Text* text = descrText.Get()) {
    // An unknown key is shown as it is.
    text->SetText(StagioSDK::I18n::Instance().GetTextOrNull(textKey).value_or(textKey));
  }
  Layout();
}

void SettlementExplain::Layout() {
  engine::Text* text = descrText.Get();
  if (!text) return;
  const float width = std::min(text->preferredWidth(), TextMaxWidth);
  engine::RectTransform* textRect = text->rectTransform();
  // The width must be applied before the preferred height is read, because the height depends on
  // where the lines wrap.
  textRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  const float height = text->preferredHeight();
  textRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
  if (auto* bubble = dynamic_cast<engine::RectTransform*>(transform())) {
    // A preferred width of 500 is cut to 410 and gives a 454 wide bubble; a text height of 40
    // gives 80, raised to 91.
    bubble->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width + 2.0f * TextLRPadding);
    bubble->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                      std::max(height + 2.0f * TextTBPadding, ExplainMinHeight));
  }
}

}  // namespace Marovia
