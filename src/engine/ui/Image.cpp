#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> s) {
  if (sprite_ == s) return;
  sprite_ = std::move(s);
  SetLayoutDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> s) {
  if (overrideSprite_ == s) return;
  overrideSprite_ = std::move(s);
  SetLayoutDirty();
}

void Image::SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

float Image::pixelsPerUnit() const {
  float spritePpu = 100.0f;
  if (const auto& s = overrideSprite()) spritePpu = s->pixelsPerUnit;
  float reference = 100.0f;
  if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
  return reference > 0.0f ? spritePpu / reference : 1.0f;
}

float Image::preferredWidth() const {
  const auto& s = overrideSprite();
  if (!s) return 0.0f;
  float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
  if (type_ == Type::Sliced || type_ == Type::Tiled) return s->minSize().x / ppu;
  return s->rect.width / ppu;
}

float Image::preferredHeight() const {
  const auto& s = overrideSprite();
  if (!s) return 0.0f;
  float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
  if (type_ == Type::Sliced || type_ == Type::Tiled) return s->minSize().y / ppu;
  return s->rect.height / ppu;
}

void Image::SetNativeSize() {
  const auto& s = overrideSprite();
  if (!s) return;
  float ppu = pixelsPerUnit();
  RectTransform* rt = rectTransform();
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({s->rect.width / ppu, s->rect.height / ppu});
}

std::unique_ptr<Component> Image::Clone() const {
  auto c = std::make_unique<Image>();
  CopyGraphicTo(*c);
  c->sprite_ = sprite_;
  c->overrideSprite_ = overrideSprite_;
  c->type_ = type_;
  c->fillMethod_ = fillMethod_;
  c->fillAmount_ = fillAmount_;
  c->fillClockwise_ = fillClockwise_;
  c->fillOrigin_ = fillOrigin_;
  c->fillCenter_ = fillCenter_;
  c->preserveAspect_ = preserveAspect_;
  c->pixelsPerUnitMultiplier_ = pixelsPerUnitMultiplier_;
  c->alphaHitTestMinimumThreshold_ = alphaHitTestMinimumThreshold_;
  c->useSpriteMesh_ = useSpriteMesh_;
  return c;
}

}  // namespace engine
