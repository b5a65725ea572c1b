/*
 * Simulates the device screen as one singleton state, read and changed through Locked. The display
 * mode and the rendering size are kept apart: SetResolution changes the rendering size and logs
 * the request, while SetDevice replaces the display and everything derived from it.
 */
#include "engine/app/Screen.h"

#include <mutex>

#include "runtime/core/StaticState.h"

namespace engine {

namespace {

struct ScreenState {
  std::mutex mutex;
  // The display's own mode, separate from width and height below, which hold the current rendering
  // size.
  Resolution display{2400, 1080, 60};
  int32_t width = 2400;
  int32_t height = 1080;
  float dpi = 440.0f;
  Rect safeArea{0.0f, 0.0f, 2400.0f, 1080.0f};
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  bool fullScreen = true;
  int32_t sleepTimeout = SleepTimeout::SystemSetting;
  std::vector<Resolution> setResolutionCalls;
};

ScreenState& CurrentScreenState() { return sys::Singleton<ScreenState>::I(); }

// Runs f on the state under the mutex. The plain auto return type returns by value, so no
// reference into the state leaves the lock. f must not call a Screen method, because the mutex is
// not recursive.
template <class F>
auto Locked(F f) {
  ScreenState& s = CurrentScreenState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return f(s);
}

}  // namespace

int32_t Screen::width() { return Locked([](ScreenState& s) { return s.width; }); }
int32_t Screen::height() { return Locked([](ScreenState& s) { return s.height; }); }
float Screen::dpi() { return Locked([](ScreenState& s) { return s.dpi; }); }
Rect Screen::safeArea() { return Locked([](ScreenState& s) { return s.safeArea; }); }
ScreenOrientation Screen::orientation() { return Locked([](ScreenState& s) { return s.orientation; }); }
void Screen::SetOrientation(ScreenOrientation o) {
  Locked([o](ScreenState& s) { s.orientation = o; });
}
bool Screen::fullScreen() { return Locked([](ScreenState& s) { return s.fullScreen; }); }
void Screen::SetFullScreen(bool f) {
  Locked([f](ScreenState& s) { s.fullScreen = f; });
}
int32_t Screen::sleepTimeout() { return Locked([](ScreenState& s) { return s.sleepTimeout; }); }
void Screen::SetSleepTimeout(int32_t t) {
  Locked([t](ScreenState& s) { s.sleepTimeout = t; });
}
Resolution Screen::currentResolution() { return Locked([](ScreenState& s) { return s.display; }); }

void Screen::SetResolution(int32_t w, int32_t h, bool fullscreen) {
  Locked([&](ScreenState& s) {
    // Recorded before the size check, so refused requests appear in the log too. The refresh rate
    // is the display's, as the caller does not supply one.
    s.setResolutionCalls.push_back({w, h, s.display.refreshRate});
    // A size that is not positive is ignored, as a real display would refuse it.
    if (w > 0 && h > 0) {
      s.width = w;
      s.height = h;
    }
    // The full-screen flag is applied even when the size was ignored.
    s.fullScreen = fullscreen;
  });
}

std::vector<Resolution> Screen::SetResolutionCalls() {
  return Locked([](ScreenState& s) { return s.setResolutionCalls; });
}

void Screen::SetDevice(int32_t w, int32_t h, float d, int32_t refreshRate) {
  Locked([&](ScreenState& s) {
    s.display = {w, h, refreshRate};
    s.width = w;
    s.height = h;
    s.dpi = d;
    // Replaces any safe area set earlier, so SetSafeArea has to come after SetDevice to last.
    s.safeArea = Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
    // A square screen counts as landscape; 1080 x 2400 gives Portrait.
    s.orientation = w >= h ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
  });
}

void Screen::SetSafeArea(Rect area) {
  Locked([area](ScreenState& s) { s.safeArea = area; });
}

}  // namespace engine
