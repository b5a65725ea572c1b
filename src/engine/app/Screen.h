#pragma once
// The device screen. Defaults are those of a landscape phone: 2400 x 1080 pixels, 440 dpi,
// 60 Hz, safe area the whole screen. The runner and tests set them; SetResolution (what the game
// calls) is applied to width/height and recorded. Reset by StaticState.
#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "runtime/core/EnumNames.h"

namespace engine {

// Values as the engine numbers them.
SYS_ENUM(ScreenOrientation, int32_t,
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5
)

struct SleepTimeout {
  static constexpr int32_t NeverSleep = -1;
  static constexpr int32_t SystemSetting = -2;
};

struct Resolution {
  int32_t width = 0;
  int32_t height = 0;
  int32_t refreshRate = 60;
  friend bool operator==(const Resolution&, const Resolution&) = default;
};

class Screen {
 public:
  static int32_t width();
  static int32_t height();
  static float dpi();
  static Rect safeArea();
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
  static bool fullScreen();
  static void SetFullScreen(bool fullScreen);
  static int32_t sleepTimeout();
  static void SetSleepTimeout(int32_t timeout);
  // The display's own mode (SetResolution does not change it).
  static Resolution currentResolution();
  static std::vector<Resolution> resolutions() { return {currentResolution()}; }

  // Changes the rendering size; every call is recorded.
  static void SetResolution(int32_t width, int32_t height, bool fullscreen);
  static std::vector<Resolution> SetResolutionCalls();

  // The device (runner and tests): the display mode, and with it the rendering size and a safe
  // area of the whole screen.
  static void SetDevice(int32_t width, int32_t height, float dpi, int32_t refreshRate = 60);
  static void SetSafeArea(Rect area);
};

}  // namespace engine
