/*
 * Keeps an image's sprite and fill settings and turns the sprite's pixel size into layout sizes.
 * The preferred sizes and SetNativeSize all read overrideSprite(), which falls back to the plain
 * sprite, and scale by pixelsPerUnit(). Sprite setters mark the layout dirty because those sizes
 * depend on the sprite.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> s) {
  // Setting the same sprite again returns early and causes no new layout.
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

// A sprite with 200 pixels per unit on a canvas with reference 100 gives 2, so 300 pixels become
// 150 canvas units. Without a sprite or canvas the missing side counts as 100.
float Image::pixelsPerUnit() const {
  float spritePpu = 100.0f;
  if (const auto& s = overrideSprite()) spritePpu = s->pixelsPerUnit;
  float reference = 100.0f;
  if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
  // A reference of zero or less cannot be divided by, so the ratio falls back to 1.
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
  // sizeDelta is relative to the distance between the anchors, so it equals the real size only
  // once they coincide. pixelsPerUnitMultiplier_ affects the preferred sizes but not this one.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({s->rect.width / ppu, s->rect.height / ppu});
}

Image::Image() = default;
Image::~Image() = default;

void Image::DeclareFields(FieldList<Image>& f) {
  f.Base(&Graphic::DeclareFields);
  f.Value("sprite", &Image::sprite, &Image::SetSprite);
  f.Kept("overrideSprite", &Image::overrideSprite_);
  // "type" names the component, so the image's own type is "imageType".
  f.Value("imageType", &Image::type, &Image::SetType);
  // SetFillMethod resets the origin to 0, so fillOrigin has to come after it for a value to
  // survive setters run in list order.
  f.Value("fillMethod", &Image::fillMethod, &Image::SetFillMethod);
  f.Value("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
  f.Value("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin);
  f.Value("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise);
  f.Kept("fillCenter", &Image::fillCenter_);
  f.Value("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect);
  f.Kept("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_);
  f.Kept("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold_);
  f.Kept("useSpriteMesh", &Image::useSpriteMesh_);
}

ENGINE_COMPONENT_FIELDS(Image, "Image", &Image::DeclareFields);
ENGINE_LINK_ANCHOR(Image);

}  // namespace engine
