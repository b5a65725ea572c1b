// Colour conversions and colour text.
#include <cstdio>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/ColorUtility.h"

namespace engine {

// Each channel is widened to double explicitly, which is what %f takes through the variadic call.
// Text longer than the buffer is cut off, not written past its end.
std::string Color::ToString() const {
  char buf[128];
  std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r), static_cast<double>(g),
                static_cast<double>(b), static_cast<double>(a));
  return buf;
}

// Value is the largest channel and saturation is the spread divided by it. Hue counts sixths of
// the colour circle: (1, 0.5, 0) has a spread of 1, so hue is 0.5 / 6, about 0.083. Black and
// greys have no hue, so they return early with 0 and avoid dividing by zero.
void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  float max = rgb.maxColorComponent();
  float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
  float delta = max - min;
  v = max;
  if (max <= 0.0f || delta <= 0.0f) {
    h = 0.0f;
    s = 0.0f;
    return;
  }
  s = delta / max;
  float hue;
  if (rgb.r >= max) {
    hue = (rgb.g - rgb.b) / delta;
  } else if (rgb.g >= max) {
    hue = 2.0f + (rgb.b - rgb.r) / delta;
  } else {
    hue = 4.0f + (rgb.r - rgb.g) / delta;
  }
  hue /= 6.0f;
  // Only the red branch can go negative, when blue exceeds green: (1, 0, 0.5) gives -0.083, which
  // wraps to 0.917.
  if (hue < 0.0f) hue += 1.0f;
  h = hue;
}

// Hue wraps, so -0.25 acts as 0.75, while s and v are used as given. For (0.5, 1, 1), hh is 3, the
// sector is 3 and f is 0, giving p = 0 and q = 1, which is cyan. Alpha is 1 on every path.
Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1.0f};
  float hh = Mathf::Repeat(h, 1.0f) * 6.0f;
  int sector = Mathf::FloorToInt(hh);
  float f = hh - static_cast<float>(sector);
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float t = v * (1.0f - s * (1.0f - f));
  // Repeat may round up to its full length, making the sector 6; the modulo brings that back to
  // the red sector.
  switch (sector % 6) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Only the first argument is lowered, so the second must already be lower-case, as the names in
// kNamed are.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

struct NamedColor {
  const char* name;
  const char* hex;
};

// Digits are stored without '#', the form ParseHex takes. These values are separate from the Color
// constants: "green" here is 008000, while Color::green has its channel at full.
constexpr NamedColor kNamed[] = {
    {"red", "FF0000"},     {"cyan", "00FFFF"},      {"blue", "0000FF"},    {"darkblue", "0000A0"},
    {"lightblue", "ADD8E6"}, {"purple", "800080"},  {"yellow", "FFFF00"},  {"lime", "00FF00"},
    {"fuchsia", "FF00FF"}, {"white", "FFFFFF"},     {"silver", "C0C0C0"},  {"grey", "808080"},
    {"black", "000000"},   {"orange", "FFA500"},    {"brown", "A52A2A"},   {"maroon", "800000"},
    {"green", "008000"},   {"olive", "808000"},     {"navy", "000080"},    {"teal", "008080"},
    {"aqua", "00FFFF"},    {"magenta", "FF00FF"},
};

// The length test comes first because d holds eight digits at most. On failure `out` is left
// untouched.
bool ParseHex(std::string_view hex, Color32& out) {
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
  int d[8];
  for (size_t i = 0; i < hex.size(); ++i) {
    d[i] = HexDigit(hex[i]);
    if (d[i] < 0) return false;
  }
  // Multiplying by 17 repeats a digit: A is 10, and 10 * 17 = 170 = AA. Without alpha digits the
  // colour is opaque.
  switch (hex.size()) {
    case 3:
    case 4:
      // Short form: each digit doubled.
      out = {static_cast<uint8_t>(d[0] * 17), static_cast<uint8_t>(d[1] * 17), static_cast<uint8_t>(d[2] * 17),
             static_cast<uint8_t>(hex.size() == 4 ? d[3] * 17 : 255)};
      return true;
    case 6:
    case 8:
      out = {static_cast<uint8_t>(d[0] * 16 + d[1]), static_cast<uint8_t>(d[2] * 16 + d[3]),
             static_cast<uint8_t>(d[4] * 16 + d[5]), static_cast<uint8_t>(hex.size() == 8 ? d[6] * 16 + d[7] : 255)};
      return true;
    default:
      return false;
  }
}

// Going through Color32 clamps and rounds first, so 0.5 becomes 127.5, then 128, and prints as 80.
std::string Hex(Color c, bool alpha) {
  Color32 c32(c);
  char buf[16];
  if (alpha) {
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c32.r, c32.g, c32.b, c32.a);
  } else {
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c32.r, c32.g, c32.b);
  }
  return buf;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
  color = Color::clear;
  Color32 c32;
  if (!text.empty() && text[0] == '#') {
    if (!ParseHex(text.substr(1), c32)) return false;
    color = c32;
    return true;
  }
  for (const auto& named : kNamed) {
    if (EqualsIgnoreCase(text, named.name)) {
      // The result can be ignored because each table entry is six valid digits.
      ParseHex(named.hex, c32);
      color = c32;
      return true;
    }
  }
  return false;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) { return Hex(color, false); }
std::string ColorUtility::ToHtmlStringRGBA(Color color) { return Hex(color, true); }

}  // namespace engine
