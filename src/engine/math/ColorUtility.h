#pragma once
// Colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex, either case) and the named colours
// red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey, black,
// orange, brown, maroon, green, olive, navy, teal, aqua, magenta (either case).
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

struct ColorUtility {
  // False (and `color` = clear) when the text is none of the forms above.
  static bool TryParseHtmlString(std::string_view htmlString, Color& color);
  // "RRGGBB" / "RRGGBBAA", upper-case, without '#'.
  static std::string ToHtmlStringRGB(Color color);
  static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine
