/*
 * Shows a text in a bubble sized to fit it, up to the limits the caller gives. The longer Show
 * first places the object above an item and then hands over to the shorter one, which sets the
 * text, sizes text and bubble, and starts the timed sequence that ends by deactivating the object.
 */
#include "ui/hud/common/PopUpDetailView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Marovia {

PopUpDetailView::~PopUpDetailView() = default;

void PopUpDetailView::Show(engine::RectTransform* item, float offsetY, float maxTextW, float maxTextH,
                           const std::string& str) {
  auto* own = dynamic_cast<engine::RectTransform*>(transform());
  if (item && own) {
    engine::Transform* parent = own->parent();
    // The item may sit under another parent, so its world position is converted into the space of
    // this object's parent.
    engine::Vector3 p = parent ? parent->InverseTransformPoint(item->position()) : item->position();
    own->SetAnchoredPosition({p.x, p.y});
    engine::Vector2 a = own->anchoredPosition();
    // Height times (1 - pivot y) is the distance from the item's pivot to its top edge. An item
    // 100 high with pivot 0.5 and an offset of 10 raises the bubble by 60.
    own->SetAnchoredPosition({a.x, a.y + item->rect().height * (1.0f - item->pivot().y) + offsetY});
  }
  Show(maxTextW, maxTextH, str);
}

void PopUpDetailView::Show(float maxTextW, float maxTextH, const std::string& str) {
  gameObject()->SetActive(true);
  engine::Text* text = detailText.Get();
  engine::RectTransform* bubble = view.Get();
  if (!text || !bubble) return;
  text->SetText(str);
  engine::RectTransform* textRect = text->rectTransform();
  // A short text keeps its natural width; a longer one is held to maxTextW and wraps.
  const float textW = std::min(text->preferredWidth(), maxTextW);
  textRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, textW);
  bubble->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, textW + 2.0f * TextLRPadding);
  // The height wraps at the width just set.
  const float textH = std::min(text->preferredHeight(), maxTextH);
  textRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, textH);
  bubble->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, textH + TextTopPadding + TextBottomPadding);
  bubble->SetLocalScale({0.0f, 0.0f, 0.0f});
  // Stops the previous run, whose final callback would otherwise deactivate the object during this
  // one.
  if (_seq) _seq->Kill();
  engine::Ref<engine::GameObject> self(gameObject());
  engine::Transform* own = transform();
  _seq = engine::Tweens::Sequence();
  _seq->Append(engine::TweenScale(own, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  _seq->AppendInterval(1.0f);
  _seq->Append(engine::TweenScale(own, 0.0f, 0.3f)->SetEase(engine::Ease::OutExpo));
  _seq->AppendCallback([self] {
    if (engine::GameObject* go = self.Get()) go->SetActive(false);
  });
}

void PopUpDetailView::OnDestroy() {
  if (_seq) _seq->Kill();
}

void PopUpDetailView::ReadFields(const engine::ComponentFields& f) {
  f.Reference("detailText", detailText);
  f.Reference("view", view);
}

ENGINE_TEMPLATE_COMPONENT(PopUpDetailView, "PopUpDetailView");

}  // namespace Marovia
