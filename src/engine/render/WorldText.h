#pragma once
// A text drawn in the scene (not on a canvas) with its own colour: floating numbers and labels
// over objects. Headless, it keeps what would be drawn. Template type "WorldText": "text",
// "color", "fontSize".
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class WorldText final : public Component {
 public:
  ~WorldText() override;

  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  // The vertex colour of every glyph (white by default).
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s; }

 private:
  std::string text_;
  Color color_ = Color::white;
  float fontSize_ = 1.0f;
};

}  // namespace engine
