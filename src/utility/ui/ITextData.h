#pragma once
// A text backend of a TextBlend: the legacy text or the right-to-left text.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "utility/ui/FontData.h"

namespace engine {
class Graphic;
class TextAsset;
}  // namespace engine

namespace Utility {

class ITextData {
 public:
  using Action = std::function<void()>;
  virtual ~ITextData() = default;

  // The drawable.
  virtual engine::Graphic* Graphic() = 0;
  virtual float preferredHeight() const = 0;
  virtual float preferredWidth() const = 0;
  virtual void Init(const FontData& fontData, engine::Color color, bool raycast, bool maskable, bool textAnchorForce,
                    engine::TextAsset* fontAR) = 0;
  virtual void SetText(const std::string& value) = 0;
  virtual void SetFont(const std::string& font) = 0;
  virtual void SetFont_AR(engine::TextAsset* font) = 0;
  virtual void SetFontStyle(engine::FontStyle fontStyle) = 0;
  virtual void SetFontSize(int32_t size) = 0;
  virtual void SetLineSpacing(float value) = 0;
  virtual void EnableRichText(bool value) = 0;
  virtual void SetTextAnchor(engine::TextAnchor anchor, bool force) = 0;
  virtual void SetHorizontalWrapMode(engine::HorizontalWrapMode mode) = 0;
  virtual void SetVerticalWrapMode(engine::VerticalWrapMode mode) = 0;
  virtual void EnableBestFit(bool value) = 0;
  virtual void SetFontMinSize(int32_t minSize) = 0;
  virtual void SetColor(engine::Color color) = 0;
  virtual void EnableRaycastTarget(bool value) = 0;
  virtual void EnableMaskable(bool value) = 0;
  // Typewriter reveal: one more character after each wait of `interval` seconds of game time,
  // then `call`.
  virtual void PlayEffect(float interval, Action call) = 0;
  // Shows every character at once.
  virtual void EffectEnd() = 0;
};

}  // namespace Utility
