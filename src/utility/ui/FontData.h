#pragma once
// The settings of a legacy UI text, kept by a TextBlend and applied to whichever backend it shows.
#include <cstdint>
#include <string>

#include "engine/ui/Text.h"

namespace Utility {

struct FontData {
  std::string font = "Default";
  int32_t fontSize = 14;
  engine::FontStyle fontStyle = engine::FontStyle::Normal;
  bool bestFit = false;
  int32_t minSize = 10;
  int32_t maxSize = 40;
  engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
  bool richText = true;
  engine::HorizontalWrapMode horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  engine::VerticalWrapMode verticalOverflow = engine::VerticalWrapMode::Truncate;
  float lineSpacing = 1.0f;
};

}  // namespace Utility
