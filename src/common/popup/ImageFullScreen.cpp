/*
 * Works out a covering size from canvas and sprite, then writes it to the image's rectangle.
 */
#include "common/popup/ImageFullScreen.h"

#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(ImageFullScreen, "ImageFullScreen");

void ImageFullScreen::ReadFields(const engine::ComponentFields& fields) { fields.Reference("parent", parent); }

engine::Vector2 ImageFullScreen::CoverSize(engine::Vector2 canvas, engine::Vector2 sprite) {
  if (sprite.x <= 0.0f || sprite.y <= 0.0f || canvas.x <= 0.0f || canvas.y <= 0.0f) return engine::Vector2(0.0f, 0.0f);
  float height = sprite.y * canvas.x / sprite.x;
  engine::Vector2 size(canvas.x, height);
  // The width is matched first. A 1000 x 500 sprite on a 1080 x 1920 canvas gets height 540, which
  // is too short, so the width grows to 1080 * 1920 / 540 = 3840 and the result is 3840 x 1920.
  if (canvas.y > height) {
    size = engine::Vector2(canvas.x * canvas.y / height, canvas.y);
  }
  return size;
}

void ImageFullScreen::AdaptImg(engine::Vector2 realCanvasSize) {
  auto* image = gameObject()->GetComponent<engine::Image>();
  if (!image || !image->sprite()) return;
  const engine::Rect& r = image->sprite()->rect;
  engine::Vector2 size = CoverSize(realCanvasSize, engine::Vector2(r.width, r.height));
  // Keeps the rectangle's old size rather than collapsing it to (0, 0).
  if (size.x <= 0.0f) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetSizeDelta(size);
}

}  // namespace Marovia
